/*
 * Plays each script of the catalogue on the headless host and checks that it closes, that it
 * repeats exactly, and that its handlers get used. handlersOf collects the names of the handlers
 * that a script defines, while WatchingTrace collects those that ran and the timers that nobody
 * answered. The difference is compared with the two lists of known exceptions. All of these sets
 * use the format of fullName, so their entries can be compared directly.
 */
#include "battlescript/catalogue.hpp"

#include <set>
#include <span>
#include <sstream>
#include <string>

#include "battlescript/headless/play.hpp"
#include "support/transcript.hpp"

namespace battlescript::test {
namespace {

using Handlers = std::set<std::string>;

// Gives names such as "b4eaeeb6 SkillStart.dici", the form in which the exception lists are
// written.
std::string fullName(Name script, Name table, Name handler) {
  return std::string(script) + ' ' + std::string(table) + '.' + std::string(handler);
}

// The timers that are armed although their script has no such handler.
const Handlers kTimersWithoutHandler = {
    "053c438c SkillStart.mowang",
    "a8ac5eaa SkillStart.mowang",
    "b4eaeeb6 SkillStart.dici",
    "d059af78 SkillStart.shifayinxiao",
};

// The handlers that no headless play reaches, each with its reason.
const Handlers kNeverRun = {};

// Runs the source's definition on a fresh script and plays nothing, so it also finds handlers that
// no play reaches. Events are looked up one by one from the given list; Enter and the named steps
// are asked for separately.
template <class H>
Handlers handlersOf(const ScriptSource<H>& source, std::span<const EventInfo> events) {
  Script<H> script(source.id());
  source.define(script);
  Handlers handlers;
  for (const TableBase* table : script.tables()) {
    const auto add = [&](Name handler) { handlers.insert(fullName(source.id(), table->name().text, handler)); };
    if (table->handler(Enter)) add(Enter.name);
    for (const EventInfo& event : events) {
      if (table->handler(event)) add(event.name);
    }
    for (const Name step : table->stepNames()) add(step);
  }
  return handlers;
}

// Every kind other than Stage is looked up among the duel scripts. The unchecked dereference
// relies on kind and registry agreeing, which the last test verifies.
Handlers handlersOf(const CatalogueEntry& entry) {
  return entry.kind == ScriptKind::Stage ? handlersOf(*findStage(entry.id), stage::kEvents)
                                         : handlersOf(*findDuelScript(entry.id), duel::kEvents);
}

// Works by prefix, because a full name begins with its script's id.
Handlers ofScript(Name id, Handlers handlers) {
  std::erase_if(handlers, [id](const std::string& handler) { return !handler.starts_with(id); });
  return handlers;
}

class WatchingTrace : public headless::Trace {
 public:
  using Trace::Trace;

  void delivering(const Delivery& delivery) override {
    Trace::delivering(delivery);
    const std::string name = fullName(delivery.script, delivery.table, delivery.handler);
    if (delivery.handled) ran.insert(name);
    // Unhandled deliveries from other causes are ignored; only a timer that was armed and found no
    // handler is recorded.
    if (!delivery.handled && delivery.cause == Delivery::Cause::Timer) unanswered.insert(name);
  }

  Handlers ran;
  Handlers unanswered;
};

class EveryScript : public ::testing::TestWithParam<std::size_t> {};

TEST_P(EveryScript, PlaysItsWholeShowToItsClose) {
  const CatalogueEntry& script = allScripts()[GetParam()];
  std::ostringstream out;
  WatchingTrace trace(out);
  // One trace serves all six plays, two for each way of playing, so a handler counts as reached if
  // any of them runs it.
  for (const headless::PlayOptions options : {headless::PlayOptions{}, {.replay = true}, {.lose = true}}) {
    SCOPED_TRACE(options.replay ? "replay" : options.lose ? "loss" : "first win");
    const auto playOnce = [&] {
      // Empties the text but leaves the trace attached to the stream, so that each play can be
      // compared alone.
      out.str("");
      EXPECT_EQ(headless::play(script, options, trace), std::nullopt);
      return out.str();
    };
    const std::string first = playOnce();
    EXPECT_TRUE(Transcript(first).of(script.id).closed());
    // Compares inside EXPECT_TRUE so that a mismatch does not print both traces in full.
    EXPECT_TRUE(first == playOnce()) << "two plays differ";
  }

  Handlers neverRun = handlersOf(script);
  std::erase_if(neverRun, [&trace](const std::string& handler) { return trace.ran.contains(handler); });
  // The sets must be equal, so a listed exception that begins to run fails the test just as a new
  // unreached handler does. The timers below are held to the same rule.
  EXPECT_EQ(neverRun, ofScript(script.id, kNeverRun));
  EXPECT_EQ(ofScript(script.id, trace.unanswered), ofScript(script.id, kTimersWithoutHandler));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryScript, ::testing::Range<std::size_t>(0, allScripts().size()),
                         [](const auto& each) { return std::string(allScripts()[each.param].id); });

TEST(Catalogue, FindsEachScriptUnderAnIdOfItsOwn) {
  for (const CatalogueEntry& script : allScripts()) {
    // Compares addresses: if two entries shared an id, the lookup could return just one of them,
    // and the other would fail here.
    EXPECT_EQ(findScript(script.id), &script) << script.id;
    EXPECT_EQ(findStage(script.id) != nullptr, script.kind == ScriptKind::Stage) << script.id;
    EXPECT_EQ(findDuelScript(script.id) != nullptr, script.kind != ScriptKind::Stage) << script.id;
  }
  // An existing id, ba0d7367, without its last digit: a prefix must not match.
  EXPECT_EQ(findScript("ba0d736"), nullptr);
}

}  // namespace
}  // namespace battlescript::test

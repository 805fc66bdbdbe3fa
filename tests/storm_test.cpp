/*
 * Runs every script of the catalogue against a host that misbehaves at random, and checks that the
 * runtime keeps its promises. A Storm is both the observer of the runtime and the trace of the
 * recording host, so it sees deliveries and operations alike and can interfere from within them.
 * Its random numbers come from a fixed seed, so a failure can be repeated.
 */
#include <cstdint>
#include <iterator>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "battlescript/catalogue.hpp"
#include "battlescript/core/runtime.hpp"
#include "battlescript/headless/recording/cues.hpp"
#include "battlescript/headless/recording/recording_pve.hpp"
#include "battlescript/headless/recording/recording_pvp.hpp"
#include "support/transcript.hpp"

// A host that does everything wrong: phases in any order, events with odd arguments and from inside operations,
// operations that throw, and a clock that jumps. The sanitizers watch for the rest.

namespace battlescript::test {
namespace {

using namespace std::chrono_literals;

// A type of its own, so that survive swallows only the failures that the storm throws itself, and
// any other exception still fails the test.
struct OperationFailed {};

// Odd values, and enough of those that the scripts test for to get into their branches.
constexpr int kNumbers[] = {0,   1,   2,   3,   4,   5,      10,     11,     25,     35,        75,       105,
                            110, 113, 133, 136, 408, 600,    100016, 100017, 100026, 210030,    210031,   -1,
                            475, 142, 201, 116, 800, 100028, 100031, 350,    850,    INT32_MIN, INT32_MAX};
// Besides names, the list holds an empty text and one with a quote, a backslash, a byte that is
// not ASCII and a line break.
constexpr Name kTexts[] = {"zj",    "boss",  "boss1",  "boss2",  "BOSS1", "cc", "dj",         "fei1",
                           "hurt1", "hurt2", "move_1", "move_2", "move2", "",   "\"\\\xff\n", "task_pve_1_5_3_baowu"};
// One and five seconds stand here twice, so that pick chooses them twice as often as the others.
constexpr BattleTime kSteps[] = {0us, 1us, 17ms, 100ms, 1s, 1s, 5s, 5s, 30s, 2min};

template <class H>
class Storm : public headless::Trace {
 public:
  Storm(std::ostream& sink, headless::Vocabulary vocabulary, std::uint32_t seed)
      : Trace(sink), vocabulary_(std::move(vocabulary)), random_(seed) {}

  // The host must have been built on this same storm, or called never hears of its operations. The
  // runtime lives only as long as this call, which is why runtime_ is cleared at the end.
  void rage(const ScriptSource<H>& source, H& host) {
    Runtime<H> runtime(host);
    runtime_ = &runtime;
    runtime.observe(this);
    script_ = runtime.start(source);
    // Each turn is guarded by itself, so a failed operation ends only its own turn and the storm
    // goes on.
    for (int turn = 0; turn < 60; ++turn) survive([this] { meddle(); });
    // From here on operations neither fail nor meddle, so the last advance runs undisturbed.
    meddling_ = false;
    survive([this] { runtime_->advanceBy(chance(12) ? 2h : 0h); });
    if (chance(2)) script_.close();  // Otherwise it is dropped with its timers pending.
    EXPECT_EQ(closes_, script_.closed() ? 1 : 0);
    runtime_ = nullptr;
  }

  headless::Answers answers;

 private:
  // Holds for each delivery: the script is still open, no host operation is under way, and time
  // does not run backwards. An event fired from inside an operation therefore has to wait until
  // the operation is over.
  void delivering(const Delivery& delivery) override {
    EXPECT_FALSE(script_.closed()) << delivery.handler << " came after the close";
    EXPECT_FALSE(inOperation_) << delivery.handler << " came inside an operation";
    EXPECT_GE(delivery.time, lastTime_);
    lastTime_ = delivery.time;
  }

  void closed(BattleTime, Name) override { ++closes_; }

  void called(Name) override {
    if (!meddling_) return;
    if (chance(40)) throw OperationFailed{};
    // Meddling can lead to further operations, which come back here. The limit of 100 for the
    // whole storm keeps that from going on without end.
    if (!chance(10) || ++meddledInside_ > 100) return;
    inOperation_ = true;
    meddle();
    inOperation_ = false;
  }

  // Each chance is taken only if those before it failed. Of 15 turns about three enter a phase,
  // four move the clock, one changes the answers and seven fire an event.
  void meddle() {
    if (chance(5)) return script_.enter(Phase<H>{pick(vocabulary_.phases)});
    if (chance(3)) return runtime_->advanceBy(pick(kSteps));
    if (chance(8)) return changeAnswers();
    const EventInfo& event = pick(vocabulary_.events);
    std::vector<Argument> arguments;
    for (const char letter : event.signature) arguments.push_back(argumentFor(letter));
    const auto table =
        chance(4) ? std::optional(chance(2) ? pick(vocabulary_.phases) : pick(vocabulary_.otherTables)) : std::nullopt;
    // Read before the event is fired, because the event itself may close the script.
    const bool open = !script_.closed();
    EXPECT_EQ(script_.tryFire(table, event, arguments), open);
  }

  // The letter 'b' gives a flag and 's' a text, 'a' gives a text or a number with even odds, and
  // any other letter a number.
  Argument argumentFor(char letter) {
    if (letter == 'b') return chance(2);
    if (letter == 's' || (letter == 'a' && chance(2))) return pick(kTexts);
    return pick(kNumbers);
  }

  void changeAnswers() {
    for (const char* query : {"isGateClear()", "isWin()", "isMySkill()"}) answers[query] = chance(2);
    answers["getMasterHP()"] = chance(2) ? 0.0 : -1e300;
    answers["getKillerPoint()"] = Point{static_cast<double>(pick(kNumbers)), 1e300};
    const Name enemy = pick(kTexts);
    // The key is the text of the call with its argument, so the answer holds for this one enemy
    // only.
    answers[headless::CallText("isEnemyAlive", enemy).str()] = chance(2);
    answers[headless::CallText("getEnemyPos", enemy).str()] = Point{-1e300, static_cast<double>(pick(kNumbers))};
  }

  template <class Fn>
  static void survive(Fn fn) {
    try {
      fn();
    } catch (const OperationFailed&) {
    }
  }

  bool chance(unsigned oneIn) { return random_() % oneIn == 0; }

  // The range must not be empty, and must outlive the reference that is returned.
  template <class Range>
  const auto& pick(const Range& range) {
    return range[random_() % std::size(range)];
  }

  headless::Vocabulary vocabulary_;
  std::mt19937 random_;
  Runtime<H>* runtime_ = nullptr;
  RunningScript<H> script_;
  BattleTime lastTime_{};
  bool meddling_ = true;
  bool inOperation_ = false;
  // Counts over the whole storm and is not reset between turns.
  int meddledInside_ = 0;
  int closes_ = 0;
};

class Storms : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(Storms, LeaveEveryScriptAndItsRuntimeSound) {
  using namespace headless;
  std::ostringstream sink;
  // Each script gets its own seed: parameter 3 gives 3001 to the first script, 3002 to the second,
  // and so on.
  std::uint32_t seed = GetParam() * 1000;
  for (const CatalogueEntry& script : allScripts()) {
    SCOPED_TRACE(script.id);
    if (script.kind == ScriptKind::Stage) {
      Storm<stage::Pve> storm(sink, stageVocabulary(), ++seed);
      RecordingPve pve({storm, kPveQueries, storm.answers});
      storm.rage(*findStage(script.id), pve);
    } else {
      Storm<duel::Pvp> storm(sink, duelVocabulary(), ++seed);
      storm.rage(*findDuelScript(script.id), *recordingPvp({storm, kPvpQueries, storm.answers}));
    }
  }
}

// The end of the range is excluded, so the seeds run from 0 to 31.
INSTANTIATE_TEST_SUITE_P(Seeded, Storms, ::testing::Range<std::uint32_t>(0, 32));

}  // namespace
}  // namespace battlescript::test

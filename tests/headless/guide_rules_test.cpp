// The guide states rules about whole families of scripts, and about all of them: which ones handle an event, define a
// table, make a call, or need something of the game. Each test here finds what the scripts do, by playing them on the
// headless hosts or by looking at their tables, and holds the guide's statement against it, so that neither can change
// without the other.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "battlescript/catalogue.hpp"
#include "battlescript/core/runtime.hpp"
#include "battlescript/headless/play.hpp"
#include "headless/needs/stage_needs.hpp"
#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

using Ids = std::set<std::string>;

// The guide, its lines joined by spaces, so that a statement reads as one text wherever its lines break.
const std::string& guide() {
  static const std::string text = [] {
    std::ifstream in(std::string(BATTLESCRIPT_DOCS_DIR) + "/integration.md");
    std::string joined;
    for (std::string line; std::getline(in, line);)
      joined += line.substr(std::min(line.find_first_not_of(' '), line.size())) + ' ';
    return joined;
  }();
  return text;
}

// The statement that begins with `opening`, up to the end of its sentence.
std::string statement(Name opening) {
  const std::size_t start = guide().find(opening);
  if (start == std::string::npos) {
    ADD_FAILURE() << "The guide no longer says \"" << opening << "\"";
    return {};
  }
  const std::size_t end = guide().find(". ", start + opening.size());
  return guide().substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Whether the guide says that, in so many words.
::testing::AssertionResult saysThat(const std::string& words) {
  if (guide().find(words) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "The guide does not say \"" << words << "\"";
}

// The scripts of the catalogue that a text names by their ids.
Ids scriptsIn(const std::string& text) {
  Ids ids;
  static const std::regex kId(R"(\b[0-9a-f]{8}\b)");
  for (auto match = std::sregex_iterator(text.begin(), text.end(), kId); match != std::sregex_iterator(); ++match) {
    if (findScript(match->str()) != nullptr) ids.insert(match->str());
  }
  return ids;
}

Ids scriptsOf(ScriptKind kind, const std::function<bool(const CatalogueEntry&)>& chosen) {
  Ids ids;
  for (const CatalogueEntry& entry : allScripts()) {
    if (entry.kind == kind && chosen(entry)) ids.emplace(entry.id);
  }
  return ids;
}

Ids familyOf(Name family) {
  Ids ids;
  for (const CatalogueEntry& entry : allScripts()) {
    if (entry.family == family) ids.emplace(entry.id);
  }
  return ids;
}

// What a script's tables are, as a start of it fills them.
template <class H>
struct Tables {
  explicit Tables(const ScriptSource<H>& source) : script(source.id()) { source.define(script); }

  [[nodiscard]] bool handleAnywhere(const EventInfo& event) const {
    return std::ranges::any_of(script.tables(),
                               [&event](const TableBase* table) { return bool(table->handler(event)); });
  }
  [[nodiscard]] bool define(TableName table) const { return script.find(table) != nullptr; }

  Script<H> script;
};

Ids stagesThat(const std::function<bool(const Tables<stage::Pve>&)>& test) {
  return scriptsOf(ScriptKind::Stage,
                   [&test](const CatalogueEntry& entry) { return test(Tables(*findStage(entry.id))); });
}

Ids flowsThat(const std::function<bool(const Tables<duel::Pvp>&)>& test) {
  return scriptsOf(ScriptKind::Duel,
                   [&test](const CatalogueEntry& entry) { return test(Tables(*findDuelScript(entry.id))); });
}

// Rules that name the stages or duel flows with a handler or a table that few have.
TEST(GuideRules, NameTheScriptsThatHandleWhatFewHandle) {
  const struct {
    Name opening;
    Ids scripts;
  } rules[] = {
      {"`towerId` is yours: the one script that handles `onTowerMaxAnger`",
       stagesThat([](const auto& tables) { return tables.handleAnywhere(stage::onTowerMaxAnger); })},
      {"No script handles `onRoundStart`",
       stagesThat([](const auto& tables) { return tables.handleAnywhere(stage::onRoundStart); })},
      {"f2b46b0c and 3a26809a answer three barricade phases", stagesThat([](const auto& tables) {
         return tables.handleAnywhere(stage::MasetArrived) || tables.handleAnywhere(stage::PhaseEnd);
       })},
      {"91a8d5f0 and its tutorial e9574242, the two stages that define `init_set`",
       stagesThat([](const auto& tables) { return tables.define(stage::init_set); })},
      {"No flow script defines both `initEnd` and `XuZhanStart`: the hooks",
       flowsThat([](const auto& tables) { return tables.define(duel::initEnd); })},
  };
  for (const auto& [opening, scripts] : rules) EXPECT_EQ(scriptsIn(statement(opening)), scripts) << opening;

  EXPECT_THAT(statement("No flow script defines both `initEnd` and `XuZhanStart`"),
              HasSubstr("the tactic openers `XuZhanStart`"));
  EXPECT_EQ(flowsThat([](const auto& tables) { return tables.define(duel::XuZhanStart); }), familyOf("tactic-opener"));
}

// The opening charge has three tables, and its `beforInit` does nothing.
TEST(GuideRules, SayWhichTablesTheOpeningChargeHas) {
  const Tables charge(*findDuelScript("e0a44137"));
  std::set<std::string> tables;
  for (const TableBase* table : charge.script.tables()) tables.emplace(table->name().text);
  std::set<std::string> said;
  const std::string text = statement("It defines `beforInit` (with nothing in it)");
  for (const TableName table : duel::kPhases) {
    if (text.find(fmt::format("`{}`", table.text)) != std::string::npos) said.emplace(table.text);
  }
  EXPECT_EQ(said, tables);
  EXPECT_FALSE(charge.script.find(duel::beforInit)->handler(Enter));
}

// A stage's three plays on the headless battle, by their places in this list.
constexpr headless::PlayOptions kPlays[] = {{}, {.replay = true}, {.lose = true}};
constexpr int kFirstPlay = 0;
constexpr int kReplay = 1;
constexpr int kLoss = 2;

// What a stage called in its three plays.
struct StageCalls {
  std::map<int, std::set<std::string>> namesOfType;  // of the enemies that it creates by name, on the map or the layout
  std::set<double> paths;
  std::vector<Point> namedStarts;  // where it creates enemies by name on the map
  bool asksForActionEnds = false;
  bool callsBackStartWar = false;
  std::set<std::string> layoutNodesOfEnemies;
  std::set<std::string> spinesPlayedToTheirEnd;
  bool freezesTheField = false;
  bool armsTimers = false;
  std::vector<std::string> linesAtOrAbove;  // Y lines armed for an enemy who does not stand above them
  std::set<int> typesThatComeBackByThemselves;
  std::set<int> playsWithATimerToComeAtTheEnd;  // by their place in the three
};

// Notes what the stage asks for, and lets the battle answer as ever.
class Watcher final : public headless::RecordingPve {
 public:
  explicit Watcher(StageCalls& calls) : calls_(calls) {}

  void AddIndestructibleEnemy(int npcId, Name enemyName, double x, double y,
                              std::optional<stage::LoadCallback> callbackEvent,
                              std::optional<TableName> stateName) override {
    created(npcId, enemyName, {x, y});
    RecordingPve::AddIndestructibleEnemy(npcId, enemyName, x, y, callbackEvent, stateName);
  }
  void AddIndestructibleEnemyTarvo(int npcId, Name enemyName, double x, double y,
                                   stage::LoadCallback callbackEvent) override {
    created(npcId, enemyName, {x, y});
    RecordingPve::AddIndestructibleEnemyTarvo(npcId, enemyName, x, y, callbackEvent);
  }
  void AddEnemyOnCsbBg(int npcId, Name enemyName, double x, double y, Name layoutNodeName) override {
    calls_.namesOfType[npcId].emplace(enemyName);
    calls_.layoutNodesOfEnemies.emplace(layoutNodeName);
    types_[std::string(enemyName)] = npcId;
    RecordingPve::AddEnemyOnCsbBg(npcId, enemyName, x, y, layoutNodeName);
  }

  void MoveEnemyByPath(Name enemyName, int pathNo) override {
    calls_.paths.insert(pathNo);
    RecordingPve::MoveEnemyByPath(enemyName, pathNo);
  }
  void MoveEnemyTarvoByPath(Name enemyName, int pathNo) override {
    calls_.paths.insert(pathNo);
    RecordingPve::MoveEnemyTarvoByPath(enemyName, pathNo);
  }
  void AddEnemyToPath(Name enemyName, int firstId, int pathNo, double y, double timeValue, int lastId) override {
    calls_.paths.insert(pathNo);
    RecordingPve::AddEnemyToPath(enemyName, firstId, pathNo, y, timeValue, lastId);
  }
  void AddEnemyInPathWithOffset(Name enemyName, int npcId, int pathNo, Point base, Point offset, int extraA, int extraB,
                                int extraC) override {
    calls_.paths.insert(pathNo);
    RecordingPve::AddEnemyInPathWithOffset(enemyName, npcId, pathNo, base, offset, extraA, extraB, extraC);
  }
  void FlyBallAddEnemyToPath(Name ballAnimPath, Point from, Point to, double speed, Name enemyName, int npcId,
                             double pathNo, int effectId) override {
    calls_.paths.insert(pathNo);
    RecordingPve::FlyBallAddEnemyToPath(ballAnimPath, from, to, speed, enemyName, npcId, pathNo, effectId);
  }

  void PlayCustomAction(Name enemyName, Name animName, std::optional<int> repeatCount,
                        std::optional<stage::ActionCallback> callbackEvent) override {
    calls_.asksForActionEnds = calls_.asksForActionEnds || callbackEvent.has_value();
    RecordingPve::PlayCustomAction(enemyName, animName, repeatCount, callbackEvent);
  }
  void PlaySpineWithEnd(Name nodeName, Name animName, bool loop, int endBase, int endStep) override {
    calls_.spinesPlayedToTheirEnd.emplace(nodeName);
    RecordingPve::PlaySpineWithEnd(nodeName, animName, loop, endBase, endStep);
  }
  void BackStartWar() override {
    calls_.callsBackStartWar = true;
    RecordingPve::BackStartWar();
  }
  void pauseAllChildrenSchedule() override {
    calls_.freezesTheField = true;
    RecordingPve::pauseAllChildrenSchedule();
  }
  void RegEventDelayCustom(double seconds, StepName handlerName) override {
    ++timers_.toCome;
    calls_.armsTimers = true;
    RecordingPve::RegEventDelayCustom(seconds, handlerName);
  }
  void RegEventDelay(double seconds) override {
    ++timers_.toCome;
    calls_.armsTimers = true;
    RecordingPve::RegEventDelay(seconds);
  }
  void RegEventDelayGlobal(double interval, int repeatCount, double firstDelay, TableName stateName,
                           StepName handlerName) override {
    timers_.toCome += std::max(repeatCount, 0);
    calls_.armsTimers = true;
    RecordingPve::RegEventDelayGlobal(interval, repeatCount, firstDelay, stateName, handlerName);
  }

  void insertYEvent(Name enemyName, int y) override {
    if (const double standsAt = RecordingPve::getEnemyPos(enemyName).y; standsAt <= y) {
      calls_.linesAtOrAbove.push_back(fmt::format("{} at {} for `{}` at {}", id_, y, enemyName, standsAt));
    }
    RecordingPve::insertYEvent(enemyName, y);
  }
  void RegEventEnemyReborn(Name enemyName) override {
    rebornArmed_.emplace(enemyName);
    RecordingPve::RegEventEnemyReborn(enemyName);
  }
  void WaitReborn(Name enemyName, double seconds) override {
    broughtBack_.emplace(enemyName);
    RecordingPve::WaitReborn(enemyName, seconds);
  }

  void play(const stage::StageSource& stage, headless::PlayOptions options, int playNumber) {
    id_ = stage.id();
    timers_.stageId = id_;
    EXPECT_FALSE(headless::play(stage, *this, options, timers_)) << id_;
    if (timers_.toComeAtTheEnd) calls_.playsWithATimerToComeAtTheEnd.insert(playNumber);
    for (const std::string& name : rebornArmed_) {
      if (!broughtBack_.contains(name)) calls_.typesThatComeBackByThemselves.insert(types_.at(name));
    }
  }

 private:
  void created(int npcId, Name name, Point point) {
    calls_.namesOfType[npcId].emplace(name);
    calls_.namedStarts.push_back(point);
    types_[std::string(name)] = npcId;
  }

  // Counts the stage's timers as they are armed and as they fall due, and writes nothing.
  class Timers final : public headless::Trace {
   public:
    Timers() : Trace(nowhere_) {}

    void delivering(const Delivery& delivery) override {
      if (delivery.script == stageId && delivery.cause == Delivery::Cause::Timer) --toCome;
      if (delivery.script == stageId && delivery.cause == Delivery::Cause::Phase &&
          delivery.table == stage::State_End.text && !endSeen) {
        endSeen = true;
        toComeAtTheEnd = toCome > 0;
      }
      Trace::delivering(delivery);
    }

    Name stageId;
    int toCome = 0;
    bool endSeen = false;
    bool toComeAtTheEnd = false;

   private:
    std::ostream nowhere_{nullptr};
  };

  StageCalls& calls_;
  Timers timers_;
  Name id_;
  std::map<std::string, int> types_;
  std::set<std::string> rebornArmed_;
  std::set<std::string> broughtBack_;
};

const std::map<std::string, StageCalls>& stageCalls() {
  static const std::map<std::string, StageCalls> all = [] {
    std::map<std::string, StageCalls> byStage;
    for (const CatalogueEntry& entry : allScripts()) {
      if (entry.kind != ScriptKind::Stage) continue;
      StageCalls& calls = byStage[std::string(entry.id)];
      for (std::size_t play = 0; play < std::size(kPlays); ++play) {
        Watcher(calls).play(*findStage(entry.id), kPlays[play], static_cast<int>(play));
      }
    }
    return byStage;
  }();
  return all;
}

Ids stagesWhose(const std::function<bool(const StageCalls&)>& test) {
  Ids ids;
  for (const auto& [id, calls] : stageCalls()) {
    if (test(calls)) ids.insert(id);
  }
  return ids;
}

// Rules that name the stages that make a call that few make.
TEST(GuideRules, NameTheStagesThatAskWhatFewAsk) {
  const struct {
    Name opening;
    Ids stages;
  } rules[] = {
      {"The one script that asks for it,",
       stagesWhose([](const StageCalls& calls) { return calls.asksForActionEnds; })},
      {"and guides go on too, and must: the one script that freezes the battle,",
       stagesWhose([](const StageCalls& calls) { return calls.freezesTheField; })},
      {"Where a stage creates several enemies of one type by name", stagesWhose([](const StageCalls& calls) {
         return std::ranges::any_of(calls.namesOfType, [](const auto& type) { return type.second.size() > 1; });
       })},
  };
  for (const auto& [opening, stages] : rules) EXPECT_EQ(scriptsIn(statement(opening)), stages) << opening;

  const Ids goOnWithoutBackStartWar = stagesWhose([](const StageCalls& calls) { return !calls.callsBackStartWar; });
  Ids war = stagesThat([](const auto& tables) { return tables.define(stage::State_War); });
  std::erase_if(war, [&](const std::string& id) { return !goOnWithoutBackStartWar.contains(id); });
  EXPECT_EQ(scriptsIn(statement("From `State_War`, go on at `BackStartWar`")), war);

  std::set<std::string> layoutNodes;
  for (const auto& [id, calls] : stageCalls())
    layoutNodes.insert(calls.layoutNodesOfEnemies.begin(), calls.layoutNodesOfEnemies.end());
  ASSERT_EQ(layoutNodes.size(), 1U);
  EXPECT_TRUE(saysThat(fmt::format("\"{}\" in every call", *layoutNodes.begin())));

  EXPECT_TRUE(saysThat("That script arms no timer"));

  EXPECT_THAT(stagesWhose([](const StageCalls& calls) { return calls.freezesTheField && calls.armsTimers; }),
              IsEmpty());
}

TEST(GuideRules, ArmEveryYLineAboveItsEnemy) {
  ASSERT_TRUE(saysThat("the scripts arm every line while the boss stands above it"));
  std::vector<std::string> below;
  for (const auto& [id, calls] : stageCalls())
    below.insert(below.end(), calls.linesAtOrAbove.begin(), calls.linesAtOrAbove.end());
  EXPECT_THAT(below, IsEmpty());
}

// A stage's timers in a play on the headless battle with data of its own: whether one is armed while the fight runs,
// whether one is still to come when it is over, and the longest series of `RegEventDelayGlobal`.
class FightTimers final : public headless::RecordingPve {
 public:
  struct Found {
    bool closed = false;
    bool armedInTheFight = false;
    bool toComeAtTheEnd = false;
    int longestSeries = 0;
  };

  // Each named enemy that is not a soldier takes `endurance` times as long to fall.
  static Found of(Name id, const headless::StagePlan& plan, headless::PlayOptions options, double endurance) {
    FightTimers host;
    Phases trace(host, id);
    headless::Agenda agenda;
    headless::Battle battle(
        agenda, trace, *findStage(id), plan, options,
        [&agenda](const std::function<void()>& whenOver) { agenda.after(1, whenOver); }, host);
    std::set<std::string> changed;
    agenda.every(headless::kTick, [&] {
      for (headless::Enemy& enemy : battle.field.all()) {
        if (!enemy.name.empty() && !enemy.type.isSoldier() && changed.insert(enemy.name).second) {
          enemy.type.endurance *= endurance;
        }
      }
      return !battle.closed();
    });
    host.found_.closed = agenda.runUntil(agenda.in(3600), [&battle] { return battle.closed(); });
    return host.found_;
  }

  void RegEventDelayCustom(double seconds, StepName handlerName) override {
    arm(1);
    RecordingPve::RegEventDelayCustom(seconds, handlerName);
  }
  void RegEventDelay(double seconds) override {
    arm(1);
    RecordingPve::RegEventDelay(seconds);
  }
  void RegEventDelayGlobal(double interval, int repeatCount, double firstDelay, TableName stateName,
                           StepName handlerName) override {
    arm(std::max(repeatCount, 0));
    found_.longestSeries = std::max(found_.longestSeries, repeatCount);
    RecordingPve::RegEventDelayGlobal(interval, repeatCount, firstDelay, stateName, handlerName);
  }

 private:
  // Counts the stage's timers as they fall due, and sees its fight start and end. Writes nothing.
  class Phases final : public headless::Trace {
   public:
    Phases(FightTimers& host, Name id) : Trace(nowhere_), host_(host), id_(id) {}

    void delivering(const Delivery& delivery) override {
      if (delivery.script == id_ && delivery.cause == Delivery::Cause::Timer) --host_.toCome_;
      if (delivery.script == id_ && delivery.cause == Delivery::Cause::Phase) {
        if (delivery.table == stage::State_Begin.text && !host_.ended_) host_.fighting_ = true;
        if (delivery.table == stage::State_End.text && !host_.ended_) {
          host_.ended_ = true;
          host_.fighting_ = false;
          host_.found_.toComeAtTheEnd = host_.toCome_ > 0;
        }
      }
      Trace::delivering(delivery);
    }

   private:
    std::ostream nowhere_{nullptr};
    FightTimers& host_;
    Name id_;
  };

  void arm(int timers) {
    toCome_ += timers;
    if (fighting_) found_.armedInTheFight = true;
  }

  Found found_;
  int toCome_ = 0;
  bool fighting_ = false;
  bool ended_ = false;
};

// Which stages still have a timer to come when their fight is over, as the game's data make it last: on the headless
// battle, with one short round, and with slower fights.
TEST(GuideRules, SayWhichStagesStillHaveATimerToComeWhenTheirFightIsOver) {
  const auto shortRound = [](headless::StagePlan plan) {
    plan.rounds = 1;
    plan.batches = 1;
    plan.batchInterval = 2;
    return plan;
  };
  const auto slower = [](headless::StagePlan plan) {
    plan.batchInterval = 40;
    return plan;
  };
  Ids always;
  Ids never;
  Ids afterAShortRound;
  std::map<std::string, int> series;
  for (const CatalogueEntry& entry : allScripts()) {
    if (entry.kind != ScriptKind::Stage || headless::planOf(entry.id).scriptRunsFight) continue;
    const headless::StagePlan plan = headless::planOf(entry.id);
    std::vector<FightTimers::Found> plays;  // each data on a first play, then each on a replay, then a lost play
    constexpr std::size_t kAShortRoundFirst = 1;
    constexpr std::size_t kAShortRoundReplay = 4;
    for (const int play : {kFirstPlay, kReplay}) {
      plays.push_back(FightTimers::of(entry.id, plan, kPlays[play], 1));
      plays.push_back(FightTimers::of(entry.id, shortRound(plan), kPlays[play], 1));
      plays.push_back(FightTimers::of(entry.id, slower(plan), kPlays[play], 4));
    }
    plays.push_back(FightTimers::of(entry.id, plan, {.lose = true}, 1));
    const auto closes = [](const FightTimers::Found& found) { return found.closed; };
    const auto toCome = [](const FightTimers::Found& found) { return found.closed && found.toComeAtTheEnd; };
    if (std::ranges::any_of(plays, closes) &&
        std::ranges::all_of(plays, [&](const auto& found) { return !found.closed || toCome(found); })) {
      always.emplace(entry.id);
    }
    if (std::ranges::none_of(plays, &FightTimers::Found::armedInTheFight)) {
      never.emplace(entry.id);
      EXPECT_TRUE(std::ranges::none_of(plays, toCome)) << entry.id;
    }
    if (toCome(plays[kAShortRoundFirst]) || toCome(plays[kAShortRoundReplay])) afterAShortRound.emplace(entry.id);
    series[std::string(entry.id)] = std::ranges::max(plays, {}, &FightTimers::Found::longestSeries).longestSeries;
  }
  int longest = 0;
  for (const auto& [id, count] : series) longest = std::max(longest, count);
  Ids longSeries;
  for (const auto& [id, count] : series) {
    if (count == longest) longSeries.insert(id);
  }
  ASSERT_TRUE(std::ranges::includes(always, longSeries));
  Ids others;
  std::ranges::set_difference(always, longSeries, std::inserter(others, others.end()));

  const std::string said = statement("stages always have one");
  EXPECT_THAT(said, StartsWith(fmt::format("stages always have one: {} stages whose `RegEventDelayGlobal` arms a "
                                           "series of {} casts, and",
                                           longSeries.size(), longest)));
  EXPECT_TRUE(saysThat(fmt::format("{} stages always have one", always.size())));
  EXPECT_EQ(scriptsIn(said), others);
  EXPECT_TRUE(saysThat(fmt::format("{} never have one, for they arm no timer in their fight", never.size())));

  const Ids onTheHeadlessBattle = stagesWhose([](const StageCalls& calls) {
    return calls.playsWithATimerToComeAtTheEnd.contains(kFirstPlay) ||
           calls.playsWithATimerToComeAtTheEnd.contains(kReplay);
  });
  const std::string headlessSaid = statement(
      fmt::format("on the headless battle {} stages in all still have a timer to come when their fight is over",
                  onTheHeadlessBattle.size()));
  const Ids named = scriptsIn(headlessSaid);
  EXPECT_FALSE(named.empty());
  EXPECT_TRUE(std::ranges::includes(onTheHeadlessBattle, named));
  for (const std::string& id : named) EXPECT_FALSE(always.contains(id) || never.contains(id)) << id;
  EXPECT_THAT(headlessSaid, HasSubstr("and shorter fights leave more"));
  EXPECT_GT(afterAShortRound.size(), onTheHeadlessBattle.size());
}

// Whole numbers as a run of ranges ("1 to 11, 14 and 28"), and others one by one.
std::string listed(const std::vector<double>& numbers) {
  std::vector<std::string> parts;
  for (std::size_t i = 0; i < numbers.size();) {
    std::size_t last = i;
    while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1 && std::floor(numbers[i]) == numbers[i])
      ++last;
    parts.push_back(last > i + 1 ? fmt::format("{} to {}", numbers[i], numbers[last]) : fmt::format("{}", numbers[i]));
    if (last == i + 1) parts.push_back(fmt::format("{}", numbers[last]));
    i = last + 1;
  }
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
  }
  return text;
}

TEST(GuideRules, SayWhichPathsTheScriptsUseAndWhereTheirEnemiesStart) {
  std::set<double> whole;
  std::set<double> branches;
  double lowest = std::numeric_limits<double>::infinity();
  double left = lowest;
  double right = -left;
  for (const auto& [id, calls] : stageCalls()) {
    for (const double path : calls.paths) (std::floor(path) == path ? whole : branches).insert(path);
    for (const Point start : calls.namedStarts) {
      lowest = std::min(lowest, start.y);
      left = std::min(left, start.x);
      right = std::max(right, start.x);
    }
  }
  EXPECT_TRUE(saysThat(fmt::format("paths {}, and the branches {}", listed({whole.begin(), whole.end()}),
                                   listed({branches.begin(), branches.end()}))));
  EXPECT_TRUE(saysThat(fmt::format("from x {} to x {} and from y {} up", left, right, lowest)));
}

// A game whose enemies leave at the end of their path without a death: those who walk reach it at once, and go. Which
// stages then never close, when the bosses go, or the soldiers that the stages create by name.
Ids stagesThatHangWhenTheyLeave(bool bosses) {
  Ids hang;
  for (const CatalogueEntry& entry : allScripts()) {
    if (entry.kind != ScriptKind::Stage) continue;
    for (const int play : {kFirstPlay, kReplay}) {
      TestBattle battle(entry.id, kPlays[play]);
      battle.agenda.every(headless::kTick, [&battle, bosses] {
        for (headless::Enemy& enemy : battle->field.all()) {
          const bool leaves = bosses ? !enemy.type.isSoldier() : enemy.type.isSoldier() && !enemy.name.empty();
          if (leaves && enemy.walking() && !enemy.invulnerable) enemy.life = headless::Enemy::Life::Gone;
        }
        return !battle->closed();
      });
      if (!battle.runToClose()) hang.emplace(entry.id);
    }
  }
  return hang;
}

TEST(GuideRules, NameTheStagesThatWaitForABossAtTheEndOfHisPath) {
  EXPECT_EQ(scriptsIn(statement("A boss who reaches the end of his path")), stagesThatHangWhenTheyLeave(true));
  EXPECT_TRUE(saysThat("A soldier, named or not, may strike the gate and leave without a death"));
  EXPECT_THAT(stagesThatHangWhenTheyLeave(false), IsEmpty());
}

// The script of each cast, started afresh and left to run.
Transcript cinematic(const CatalogueEntry& entry) {
  const Name table = entry.kind == ScriptKind::Transform ? "TransformStart" : "SkillStart";
  return cued(entry.id, fmt::format("0 enter {}\n30 end", table));
}

TEST(GuideRules, SayWhichCinematicsStartAnAnimationWithFrameEvents) {
  const auto isCinematic = [](const CatalogueEntry& entry) {
    return entry.kind == ScriptKind::Skill || entry.kind == ScriptKind::Transform;
  };
  Ids startNone;
  Ids waitForNone;
  for (const CatalogueEntry& entry : allScripts()) {
    if (!isCinematic(entry)) continue;
    const Transcript cast = cinematic(entry);
    const std::size_t started = cast.calls("killerSetAnimationWithEvent(").size() +
                                cast.calls("ConstellationSetAnimationWithEvent(").size() +
                                cast.calls("transformSetAnimationWithEvent(").size();
    EXPECT_LE(started, 1U) << entry.id;
    if (started == 0) startNone.emplace(entry.id);
    if (started == 1 && frameEventsOf(entry.id).empty()) waitForNone.emplace(entry.id);
  }
  EXPECT_EQ(scriptsIn(statement("Each cinematic of the library starts at most one animation with frame events")),
            startNone);
  EXPECT_EQ(scriptsIn(statement("Of those that start one")), waitForNone);

  ASSERT_TRUE(saysThat("`TransformStart` has no handler for it"));
  for (const std::string& id : familyOf("transformation")) {
    const Tables transformation(*findDuelScript(id));
    EXPECT_FALSE(transformation.handleAnywhere(duel::transformSetAnimationWithEvent)) << id;
  }
}

// The guide's table of the enemy types whose second life the game's data give, by the stages that need one.
std::map<std::string, std::set<int>> secondLivesInTheGuide() {
  std::map<std::string, std::set<int>> types;
  std::ifstream in(std::string(BATTLESCRIPT_DOCS_DIR) + "/integration.md");
  bool inTable = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("| Stages | Enemy types with a second life |")) inTable = true;
    if (!inTable || line.starts_with("| Stages") || line.starts_with("|---")) continue;
    if (!line.starts_with("| ")) break;
    const std::string stages = line.substr(0, line.find(" | ", 2));
    const std::string typesText = line.substr(stages.size());
    std::vector<int> numbers;
    static const std::regex kNumber(R"(\d+)");
    for (auto n = std::sregex_iterator(typesText.begin(), typesText.end(), kNumber); n != std::sregex_iterator(); ++n) {
      numbers.push_back(std::stoi(n->str()));
    }
    // "the chapter's boss, 51091 + 100000 × the chapter (3, 15, ...)": a type for each chapter.
    if (typesText.find(" × ") != std::string::npos && numbers.size() > 2) {
      const int base = numbers[0];
      const int step = numbers[1];
      numbers.erase(numbers.begin(), numbers.begin() + 2);
      for (int& chapter : numbers) chapter = base + step * chapter;
    }
    for (const std::string& stage : scriptsIn(stages)) types[stage].insert(numbers.begin(), numbers.end());
  }
  return types;
}

// A stage that arms the rebirth of an enemy whom it never brings back itself counts on the game's data for it.
TEST(GuideRules, ListTheEnemyTypesWhoseSecondLifeTheStagesNeed) {
  std::map<std::string, std::set<int>> needed;
  for (const auto& [id, calls] : stageCalls()) {
    if (!calls.typesThatComeBackByThemselves.empty()) needed[id] = calls.typesThatComeBackByThemselves;
  }
  const std::map<std::string, std::set<int>> said = secondLivesInTheGuide();
  ASSERT_EQ(said.size(), needed.size());
  for (const auto& [stage, types] : needed) {
    ASSERT_TRUE(said.contains(stage)) << stage;
    EXPECT_TRUE(std::ranges::includes(said.at(stage), types)) << stage;
  }
  // A row's types are those of its stages.
  std::set<int> all;
  std::set<int> allSaid;
  for (const auto& [stage, types] : needed) all.insert(types.begin(), types.end());
  for (const auto& [stage, types] : said) allSaid.insert(types.begin(), types.end());
  EXPECT_EQ(allSaid, all);
}

// What each stage does when the game announces a second round, after the map and its first round's pieces are laid.
std::vector<std::string> callsOnASecondRound(Name id) {
  const Transcript play = cued(id,
                               "0 enter init_script\n"
                               "0 fire State_Common.loudRoundRes(1)\n"
                               "0 fire State_Common.loudRoundRes(2)\n"
                               "0 end");
  std::vector<std::string> calls;
  bool after = false;
  for (const Transcript::Line& line : play.lines()) {
    if (!line.isCall) after = line.text == "fire State_Common.loudRoundRes(2)";
    if (after && line.isCall) calls.push_back(line.text);
  }
  return calls;
}

TEST(GuideRules, NameTheStagesThatLayTheirPiecesAgainForASecondRound) {
  Ids again;
  for (const CatalogueEntry& entry : allScripts()) {
    if (entry.kind != ScriptKind::Stage) continue;
    const std::vector<std::string> calls = callsOnASecondRound(entry.id);
    if (!calls.empty()) again.emplace(entry.id);
    for (const std::string& call : calls) {
      EXPECT_FALSE(call.find("Enemy") != std::string::npos || call.starts_with("Remove") ||
                   call.find("Completed") != std::string::npos)
          << entry.id << ": " << call;
    }
  }
  const std::string said = statement("At `loudRoundRes(2)`");
  EXPECT_EQ(scriptsIn(said), again);
  EXPECT_THAT(said, HasSubstr(fmt::format("{} stages lay their scenery", again.size())));
}

// Every tactic opener weakens the enemy's heroes before the fight, and no other flow does.
TEST(GuideRules, SayWhichFlowsTakeHealthBeforeTheFight) {
  Ids weakening;
  std::set<double> shares;
  for (const CatalogueEntry& entry : allScripts()) {
    if (entry.kind != ScriptKind::Duel) continue;
    for (const std::string& call : played(entry.id).of(entry.id).calls("decHpBeforPkOnAllEnemyHero(")) {
      weakening.emplace(entry.id);
      shares.insert(std::stod(call.substr(call.find('(') + 1)));
    }
  }
  EXPECT_EQ(weakening, familyOf("tactic-opener"));
  ASSERT_FALSE(shares.empty());
  EXPECT_TRUE(saysThat(fmt::format("every tactic opener takes {:g}% to {:g}% of the enemy heroes' health",
                                   *shares.begin() * 100, *shares.rbegin() * 100)));
}

// Notes the timers that fall due with no handler of their name, and writes nothing.
class UnhandledTimers final : public headless::Trace {
 public:
  UnhandledTimers() : Trace(nowhere_) {}

  void delivering(const Delivery& delivery) override {
    if (delivery.cause == Delivery::Cause::Timer && !delivery.handled) {
      timers.insert(fmt::format("{} {}.{}", delivery.script, delivery.table, delivery.handler));
    }
    Trace::delivering(delivery);
  }

  std::set<std::string> timers;

 private:
  std::ostream nowhere_{nullptr};
};

// Across every play of every script, the cinematics that they start included.
TEST(GuideRules, CountTheTimersThatNameNoHandler) {
  UnhandledTimers trace;
  for (const CatalogueEntry& entry : allScripts()) {
    for (const headless::PlayOptions options : kPlays) {
      EXPECT_FALSE(headless::play(entry, options, trace)) << entry.id;
    }
  }
  constexpr Name kCounts[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
  ASSERT_LT(trace.timers.size(), std::size(kCounts));
  EXPECT_TRUE(saysThat(fmt::format("{} timers that name no handler", kCounts[trace.timers.size()])));
}

// The duel flows that the guide names family by family, and those that lay out their own rosters.
TEST(GuideRules, NameTheDuelFlowsOfEachKind) {
  const auto listedAfter = [](Name opening) {
    const std::size_t start = guide().find(opening);
    return start == std::string::npos ? Ids{} : scriptsIn(guide().substr(start, guide().find(')', start) - start));
  };
  EXPECT_EQ(listedAfter("a hook ("), familyOf("duel-hook"));
  EXPECT_EQ(listedAfter("or a second duel ("), familyOf("second-duel"));

  Ids rosters;
  for (const CatalogueEntry& entry : allScripts()) {
    if (entry.kind == ScriptKind::Duel && !cued(entry.id, "0 enter beforInit\n1 end").calls().empty()) {
      rosters.emplace(entry.id);
    }
  }
  EXPECT_EQ(scriptsIn(statement("Only the second duels set theirs in `beforInit`")), rosters);
  EXPECT_EQ(rosters, familyOf("second-duel"));
}

// The table of what each stage needs, which a test of its own holds against the scripts, row by row: its cells.
std::vector<std::vector<std::string>> stageNeedsRows() {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(std::string(BATTLESCRIPT_DOCS_DIR) + "/stage-needs.md");
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("| ") || scriptsIn(line.substr(0, 12)).empty()) continue;
    std::vector<std::string> cells;
    for (std::size_t start = 2, end = 0; (end = line.find(" |", start)) != std::string::npos; start = end + 3) {
      cells.push_back(line.substr(start, end - start));
    }
    rows.push_back(cells);
  }
  return rows;
}

// The guide's summary of that table: what the game must keep out of reach, and how long the stages take.
TEST(GuideRules, SumUpWhatTheTableOfStageNeedsSays) {
  constexpr std::size_t kStage = 0;
  constexpr std::size_t kOutOfReach = 4;
  constexpr std::size_t kLongest = 5;
  const std::vector<std::vector<std::string>> rows = stageNeedsRows();
  ASSERT_FALSE(rows.empty());
  Ids parking;
  std::vector<std::pair<double, std::string>> lengths;
  for (const std::vector<std::string>& row : rows) {
    ASSERT_GT(row.size(), kLongest) << row.front();
    if (row[kOutOfReach] != "—") parking.insert(row[kStage]);
    lengths.emplace_back(std::stod(row[kLongest]), row[kStage]);
  }
  std::ranges::sort(lengths);
  const auto& [longest, longestStage] = lengths.back();
  EXPECT_EQ(scriptsIn(statement("**Out of reach.**")), parking);
  EXPECT_TRUE(saysThat(fmt::format("a stage takes from {:.1f} s to {:.1f} s, but the long parade {}",
                                   lengths.front().first, lengths[lengths.size() - 2].first, longestStage)));
  EXPECT_TRUE(saysThat(fmt::format("closes at {:.1f} s", longest)));
}

// The guide's word on the stages that short waves end too, which the table says row by row: which stages, and how
// short each round must be.
TEST(GuideRules, SayWhichShortWavesEndAStage) {
  constexpr std::size_t kStage = 0;
  constexpr std::size_t kBatches = 2;
  Ids shortWavesEnd;
  std::set<int> most;
  for (const std::vector<std::string>& row : stageNeedsRows()) {
    ASSERT_GT(row.size(), kBatches) << row.front();
    const std::optional<Batches> batches = batchesOfCell(row[kBatches]);
    ASSERT_TRUE(batches) << row[kStage];
    if (batches->orNoRoundOfMoreThan) {
      shortWavesEnd.insert(row[kStage]);
      most.insert(*batches->orNoRoundOfMoreThan);
    }
  }
  ASSERT_THAT(most, SizeIs(1));
  constexpr std::array kCounts{"no", "one", "two", "three", "four"};
  constexpr std::array kOrdinals{"first", "second", "third", "fourth", "fifth"};
  const auto count = static_cast<std::size_t>(*most.begin());
  ASSERT_LT(count + 1, kOrdinals.size());
  EXPECT_EQ(shortWavesEnd, familyOf("two-form-boss"));
  EXPECT_TRUE(
      saysThat(fmt::format("the two-form bosses' first form comes on only after a {} batch of a round, so waves "
                           "in which no round has more than {} batches, in as many rounds as the game likes",
                           kOrdinals.at(count), kCounts.at(count))));
}

// Whether the start button was locked when the fight began: the player could not have started it.
bool startsLocked(Name id, headless::PlayOptions options) {
  TestBattle battle(id, options);
  bool tappable = false;
  battle.agenda.every(headless::kTick, [&] {
    tappable = battle->controls.canTapStart();
    return battle->fight.stage() < headless::Fight::Stage::Fighting;
  });
  EXPECT_TRUE(battle.runUntil([&] { return battle->fight.stage() >= headless::Fight::Stage::Fighting; })) << id;
  return !tappable;
}

TEST(GuideRules, NameTheStagesWhoseStartStaysLocked) {
  Ids locked;
  Ids onlyOnAReplay;
  for (const CatalogueEntry& entry : allScripts()) {
    if (entry.kind != ScriptKind::Stage || headless::planOf(entry.id).scriptRunsFight) continue;
    const bool first = startsLocked(entry.id, kPlays[kFirstPlay]);
    const bool replay = startsLocked(entry.id, kPlays[kReplay]);
    if (first || replay) locked.emplace(entry.id);
    if (replay && !first) onlyOnAReplay.emplace(entry.id);
  }
  const std::string said = statement("If it stays locked with nothing left to wait for");
  EXPECT_EQ(scriptsIn(said), locked);
  EXPECT_EQ(scriptsIn(said.substr(0, said.find("on a replay"))), onlyOnAReplay);
}

// How many ends of a play of a node a stage hears, on a first play, when the node that the game lays on the map as the
// fight ends is there or not.
std::size_t spineEndsHeard(Name id, bool withTreasure) {
  headless::StagePlan plan = headless::planOf(id);
  if (!withTreasure) plan.treasure = {};
  TestBattle battle(*findStage(id), plan);
  EXPECT_TRUE(battle.runToClose()) << id;
  return battle.transcript().of(id).timesOf("fire SpineEnd(").size();
}

// A stage that waits for the end of a play on a node that only the game lays on the map misses it without the node.
TEST(GuideRules, NameTheStagesThatPlayTheGamesTreasure) {
  Ids need;
  for (const CatalogueEntry& entry : allScripts()) {
    if (entry.kind == ScriptKind::Stage && spineEndsHeard(entry.id, false) < spineEndsHeard(entry.id, true)) {
      need.emplace(entry.id);
    }
  }
  const std::string said = statement("Put the big treasure");
  EXPECT_EQ(scriptsIn(said), need);
  for (const std::string& stage : need) {
    const std::set<std::string>& played = stageCalls().at(stage).spinesPlayedToTheirEnd;
    EXPECT_TRUE(std::ranges::any_of(played, [&said](const std::string& node) {
      return said.find(fmt::format("\"{}\"", node)) != std::string::npos;
    })) << stage;
  }
}

// The types that a statement gives in parentheses, each for the stages that it names since the last parentheses.
std::map<std::string, std::set<int>> typesByStageIn(const std::string& text) {
  std::map<std::string, std::set<int>> types;
  Ids named;
  static const std::regex kPart(R"(\(([^)]*)\)|\b[0-9a-f]{8}\b)");
  static const std::regex kNumber(R"(\d+)");
  for (auto part = std::sregex_iterator(text.begin(), text.end(), kPart); part != std::sregex_iterator(); ++part) {
    if (!(*part)[1].matched) {
      if (findScript(part->str()) != nullptr) named.insert(part->str());
      continue;
    }
    const std::string inside = (*part)[1].str();
    for (auto n = std::sregex_iterator(inside.begin(), inside.end(), kNumber); n != std::sregex_iterator(); ++n) {
      for (const std::string& stage : named) types[stage].insert(std::stoi(n->str()));
    }
    named.clear();
  }
  return types;
}

TEST(GuideRules, GiveTheTypesOfTheTroopsStageByStage) {
  std::map<std::string, std::set<int>> troops;
  for (const auto& [id, calls] : stageCalls()) {
    for (const auto& [type, names] : calls.namesOfType) {
      if (names.size() > 1) troops[id].insert(type);
    }
  }
  EXPECT_EQ(typesByStageIn(statement("Where a stage creates several enemies of one type by name")), troops);
}

// Of the stages whose start stays locked, those that start their fight themselves.
TEST(GuideRules, NameTheLockedStagesThatStartTheirFightThemselves) {
  const std::string said = statement("If it stays locked with nothing left to wait for");
  const auto startsItsFight = [](Name id, headless::PlayOptions options) {
    const Transcript play = played(id, options).of(id);
    const double fight = play.timeOf("enter State_Begin");
    return std::ranges::any_of(std::array<Name, 2>{"onStartGame()", "BeginFight()"}, [&](Name start) {
      return std::ranges::any_of(play.timesOf(start), [fight](double time) { return time <= fight; });
    });
  };
  Ids starters;
  for (const std::string& id : scriptsIn(said)) {
    if (startsItsFight(id, kPlays[kFirstPlay]) && startsItsFight(id, kPlays[kReplay])) starters.insert(id);
  }
  ASSERT_FALSE(starters.empty());
  const std::size_t after = said.rfind("on a replay");
  const std::size_t itself = said.find("starts the fight itself");
  ASSERT_NE(itself, std::string::npos) << said;
  ASSERT_LT(after, itself) << said;
  EXPECT_EQ(scriptsIn(said.substr(after, itself - after)), starters);
}

// How long the long parade keeps its boss from his path, from the start of its fight.
TEST(GuideRules, SayHowLongTheLongParadeHoldsItsBoss) {
  const std::string said = statement("but the long parade");
  const Ids parade = scriptsIn(said);
  ASSERT_EQ(parade.size(), 1U) << said;
  const std::string& id = *parade.begin();
  const Transcript play = played(id).of(id);
  const std::vector<std::string> created = play.calls("AddIndestructibleEnemy(");
  ASSERT_EQ(created.size(), 1U);
  const std::string boss = created.front().substr(created.front().find('"'));
  const std::string name = boss.substr(0, boss.find('"', 1) + 1);
  const double held = play.timeOf(fmt::format("MoveEnemyByPath({}", name)) - play.timeOf("enter State_Begin");
  EXPECT_THAT(said, HasSubstr(fmt::format("{} holds its boss back for {:g} s of the fight", id, held)));
}

// The node of the game's that a stage's treasure reveal plays: of the nodes that it plays to their end, the one that
// brings it every end of its first play when the game lays it on the map.
std::optional<std::string> treasureOf(Name id) {
  const std::size_t all = spineEndsHeard(id, true);
  for (const std::string& node : stageCalls().at(std::string(id)).spinesPlayedToTheirEnd) {
    headless::StagePlan plan = headless::planOf(id);
    plan.treasure = node;
    TestBattle battle(*findStage(id), plan);
    EXPECT_TRUE(battle.runToClose()) << id;
    if (battle.transcript().of(id).timesOf("fire SpineEnd(").size() == all) return node;
  }
  return std::nullopt;
}

TEST(GuideRules, NameEachStagesBigTreasure) {
  const std::string said = statement("Put the big treasure");
  std::map<std::string, std::string> saidFor;
  static const std::regex kNamed(R"rx("([a-z]+)" for ([0-9a-f]{8}(?:(?:, | and )[0-9a-f]{8})*))rx");
  for (auto named = std::sregex_iterator(said.begin(), said.end(), kNamed); named != std::sregex_iterator(); ++named) {
    for (const std::string& stage : scriptsIn((*named)[2].str())) saidFor[stage] = (*named)[1].str();
  }
  ASSERT_FALSE(saidFor.empty()) << said;
  for (const auto& [stage, node] : saidFor) EXPECT_EQ(treasureOf(stage), node) << stage;
}

// Where the stages park an enemy that can be hurt above the map: alive, out of any layout, and standing above its top
// for ten seconds or more.
TEST(GuideRules, SayWhereTheStagesParkAnEnemyAboveTheMap) {
  constexpr double kParked = 10;
  std::map<std::string, std::set<std::string>> parked;
  for (const CatalogueEntry& entry : allScripts()) {
    if (entry.kind != ScriptKind::Stage) continue;
    for (const int play : {kFirstPlay, kReplay}) {
      TestBattle battle(entry.id, kPlays[play]);
      std::map<std::string, BattleTime> standingSince;  // by the enemy and his point
      battle.agenda.every(headless::kTick, [&] {
        const BattleTime now = battle.now();
        for (const headless::Enemy& enemy : battle->field.all()) {
          const Point point = enemy.place.at(now);
          if (!enemy.alive() || enemy.invulnerable || !enemy.layoutNode.empty() || enemy.walking() ||
              enemy.place.movingAt(now) || point.y <= headless::kMapHeight) {
            continue;
          }
          const std::string place = fmt::format("`{}`, at ({}, {})", enemy.name, point.x, point.y);
          if (now - standingSince.try_emplace(place, now).first->second >= fromSeconds(kParked)) {
            parked[std::string(entry.id)].insert(place);
          }
        }
        return !battle->closed();
      });
      EXPECT_TRUE(battle.runToClose()) << entry.id;
    }
  }
  const std::string said = statement("**Out of reach.**");
  Ids stages;
  for (const auto& [stage, places] : parked) {
    stages.insert(stage);
    for (const std::string& place : places) EXPECT_THAT(said, HasSubstr(place)) << stage;
  }
  EXPECT_EQ(scriptsIn(said), stages);
}

// A stage scene whose one operation throws the first time that it is called, once the trace has the call.
class ThrowingScene final : public headless::RecordingPve {
 public:
  ThrowingScene(headless::Trace& trace, Name operation)
      : RecordingPve(headless::PveRecorder(trace, headless::kPveQueries, kNoAnswers)), operation_(operation) {}

  void PreloadSpine(int spineId) override {
    RecordingPve::PreloadSpine(spineId);
    fail(__func__);
  }
  void addCardToCardMap(int cardId) override {
    RecordingPve::addCardToCardMap(cardId);
    fail(__func__);
  }

 private:
  static inline const headless::Answers kNoAnswers;

  void fail(Name operation) {
    if (operation != operation_ || std::exchange(failed_, true)) return;
    throw std::runtime_error("the game's data have no such row");
  }

  Name operation_;
  bool failed_ = false;
};

// What the handler that called a throwing operation had still to do never comes, and nothing else brings the script on.
TEST(GuideRules, SayWhatAnOperationThatThrowsLoses) {
  const struct {
    Name stage;
    std::vector<Phase<stage::Pve>> phases;  // the last is the one whose handler calls the operation
    std::vector<Phase<stage::Pve>> later;   // what the game enters next without waiting on the script
    Name operation;
    Name said;
  } cases[] = {
      {"2f77dcc0",
       {stage::init_script},
       {stage::State_Construct},
       "PreloadSpine",
       "The prologue stays in `init_script`, with no timer to come, when a `PreloadSpine` throws before its "
       "`RegEventDelay`"},
      {"e9574242",
       {stage::init_script, stage::init_set},
       {},
       "addCardToCardMap",
       "when the first `addCardToCardMap` throws in the `init_set` of e9574242, its deck stays empty and its hand gets "
       "none of its rules"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    EXPECT_TRUE(saysThat(std::string(c.said)));
    std::ostringstream out;
    headless::Trace trace(out);
    ThrowingScene scene(trace, c.operation);
    Runtime<stage::Pve> runtime(scene);
    runtime.observe(&trace);
    const RunningScript<stage::Pve> script = runtime.start(*findStage(c.stage));
    for (std::size_t i = 0; i + 1 < c.phases.size(); ++i) script.enter(c.phases[i]);
    EXPECT_THROW(script.enter(c.phases.back()), std::runtime_error);
    for (const Phase<stage::Pve>& phase : c.later) script.enter(phase);
    runtime.advanceBy(std::chrono::hours(1));

    EXPECT_EQ(script.currentTable(), TableName(c.phases.back()));
    EXPECT_FALSE(script.hasPendingTimers());
    const std::vector<std::string> calls = Transcript(out.str()).calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_THAT(calls.back(), StartsWith(c.operation));
    EXPECT_EQ(std::ranges::count_if(calls, [&](const std::string& call) { return call.starts_with(c.operation); }), 1);
  }
}

// Only the flows that break off a duel for a second one hear its fight events, and only in `stratFight`, which they
// leave for the second fight: the events go to the table that is current.
TEST(GuideRules, SayWhichFlowsHearTheFightEventsAndWhere) {
  Ids hearing;
  for (const CatalogueEntry& entry : allScripts()) {
    if (entry.kind != ScriptKind::Duel) continue;
    const Tables flow(*findDuelScript(entry.id));
    for (const TableBase* table : flow.script.tables()) {
      if (!table->handler(duel::onFightEvent)) continue;
      hearing.insert(std::string(entry.id));
      EXPECT_EQ(table->name(), duel::stratFight) << entry.id;
    }
  }
  EXPECT_EQ(hearing, familyOf("second-duel"));
  EXPECT_EQ(scriptsIn(statement("Send that event to the current table")), hearing);
  for (const std::string& id : hearing) {
    const Transcript play = played(id);
    EXPECT_THAT(play.of(id).calls("ChangeState(\"startFightTwo\")"), SizeIs(1)) << id;
    EXPECT_THAT(play.timesOf("fire onFightEvent("), Not(IsEmpty())) << id;
    EXPECT_THAT(play.timesOf("fire stratFight.onFightEvent("), IsEmpty()) << id;
  }
}

// The end of the prologue's timeline at Lü Bu's return changes nothing when it comes before the next act's first
// timeline starts, or not at all, as when that timeline replaces it; later it is taken for the end of that one.
TEST(GuideRules, SayWhenTheEndOfThePrologueRebirthTimelineMayCome) {
  constexpr Name kPrologue = "2f77dcc0";
  const Transcript play = played(kPrologue).of(kPrologue);
  ASSERT_FALSE(play.lines().empty());
  const double fall = play.timeOf("fire EnemyDie(");
  const double reborn = play.timeOf("fire EnemyReborn(");
  const double rebirthTimeline = play.timeOf("PlayCsbAnimation(\"animation6\"");
  const double nextTimeline = play.timeOf("PlayCsbAnimation(\"animation10\"");

  // The host's side of the play as cues, with the end of that timeline moved, or left out.
  std::vector<std::pair<double, std::string>> cues;
  std::optional<std::size_t> itsEnd;
  for (const Transcript::Line& line : play.lines()) {
    if (line.isCall || !(line.text.starts_with("enter ") || line.text.starts_with("fire "))) continue;
    if (!itsEnd && line.text == "fire AnimationEnd()" && line.time > rebirthTimeline) itsEnd = cues.size();
    cues.emplace_back(line.time, line.text);
  }
  ASSERT_TRUE(itsEnd);
  ASSERT_LT(cues[*itsEnd].first, nextTimeline);
  const auto callsWithItsEndAt = [&](std::optional<double> at) {
    std::vector<std::pair<double, std::string>> moved = cues;
    moved.erase(moved.begin() + static_cast<std::ptrdiff_t>(*itsEnd));
    if (at) moved.emplace_back(*at, "fire AnimationEnd()");
    std::ranges::stable_sort(moved, {}, &std::pair<double, std::string>::first);
    std::string text;
    for (const auto& [time, cue] : moved) text += fmt::format("{:.3f} {}\n", time, cue);
    const Transcript cued = test::cued(kPrologue, text + fmt::format("{:.3f} end\n", moved.back().first + 60));
    EXPECT_TRUE(cued.closed());
    std::vector<std::string> calls;
    for (const Transcript::Line& line : cued.lines()) {
      if (line.isCall) calls.push_back(fmt::format("{:.3f} {}", line.time, line.text));
    }
    return calls;
  };
  const std::vector<std::string> asPlayed = callsWithItsEndAt(cues[*itsEnd].first);
  for (const double at : {rebirthTimeline + 0.1, nextTimeline - 0.1}) EXPECT_EQ(callsWithItsEndAt(at), asPlayed) << at;
  EXPECT_EQ(callsWithItsEndAt(std::nullopt), asPlayed);
  EXPECT_NE(callsWithItsEndAt(nextTimeline + 0.1), asPlayed);

  EXPECT_TRUE(saysThat(fmt::format("which it plays {:g} s after his fall", rebirthTimeline - fall)));
  EXPECT_TRUE(saysThat(fmt::format("\"animation10\", starts, {:g} s after `EnemyReborn`", nextTimeline - reborn)));
  EXPECT_TRUE(saysThat(fmt::format("({:g} s after \"animation6\" when he is reborn {:g} s after his fall)",
                                   nextTimeline - rebirthTimeline, reborn - fall)));
}

// The numbers that a text gives for each stage that it names beside them, part by part ("1 in aaaaaaaa; 2 in
// bbbbbbbb").
std::map<std::string, std::set<int>> numbersByStageIn(const std::string& text) {
  std::map<std::string, std::set<int>> numbers;
  static const std::regex kNumber(R"(\b\d+\b)");
  std::istringstream parts(text);
  for (std::string part; std::getline(parts, part, ';');) {
    const Ids stages = scriptsIn(part);
    for (auto n = std::sregex_iterator(part.begin(), part.end(), kNumber); n != std::sregex_iterator(); ++n) {
      if (stages.contains(n->str())) continue;
      for (const std::string& stage : stages) numbers[stage].insert(std::stoi(n->str()));
    }
  }
  return numbers;
}

// The two ids of the summons: the first never changes, the last is the stage's soldier, and one stage sends another
// soldier down its last path, which its script knows as the rightmost.
TEST(GuideRules, SayWhichIdOfTheSummonsIsTheSoldier) {
  std::set<int> firstIds;
  std::map<std::string, std::set<int>> lastIds;
  std::map<std::string, std::map<int, std::set<int>>> pathsOfType;  // by the stage, then by `lastId`
  for (const CatalogueEntry& entry : allScripts()) {
    if (entry.kind != ScriptKind::Stage) continue;
    for (const headless::PlayOptions options : kPlays) {
      for (const std::string& call : played(entry.id, options).of(entry.id).calls("AddEnemyToPath(")) {
        std::vector<std::string> arguments;
        std::istringstream in(call.substr(call.find('(') + 1));
        for (std::string argument; std::getline(in, argument, ',');) arguments.push_back(argument);
        ASSERT_EQ(arguments.size(), 6U) << call;
        firstIds.insert(std::stoi(arguments[1]));
        lastIds[std::string(entry.id)].insert(std::stoi(arguments[5]));
        pathsOfType[std::string(entry.id)][std::stoi(arguments[5])].insert(std::stoi(arguments[2]));
      }
    }
  }
  ASSERT_EQ(firstIds.size(), 1U);
  const std::string said = statement("`AddEnemyToPath` passes");
  EXPECT_THAT(said, HasSubstr(fmt::format("passes {} as `firstId` in every call", *firstIds.begin())));
  const std::string byStage = said.substr(said.find('('), said.find(')') - said.find('('));
  EXPECT_EQ(numbersByStageIn(byStage), lastIds);

  std::map<std::string, std::set<int>> onlyOnTheLastPath;
  for (const auto& [stage, types] : pathsOfType) {
    int last = 0;
    for (const auto& [type, paths] : types) last = std::max(last, *paths.rbegin());
    for (const auto& [type, paths] : types) {
      if (types.size() > 1 && paths == std::set{last}) onlyOnTheLastPath[stage].insert(type);
    }
  }
  ASSERT_FALSE(onlyOnTheLastPath.empty());
  std::map<std::string, std::set<int>> saidOnTheRightmost;
  static const std::regex kRightmost(R"((\d+) on the rightmost path)");
  std::istringstream parts(byStage);
  for (std::string part; std::getline(parts, part, ';');) {
    for (auto n = std::sregex_iterator(part.begin(), part.end(), kRightmost); n != std::sregex_iterator(); ++n) {
      for (const std::string& stage : scriptsIn(part)) saidOnTheRightmost[stage].insert(std::stoi((*n)[1].str()));
    }
  }
  EXPECT_EQ(saidOnTheRightmost, onlyOnTheLastPath);
}

// The heroes that the duel scripts name by number: the first three of each side.
TEST(GuideRules, SayWhichHeroesTheDuelScriptsName) {
  std::set<double> own;
  std::set<double> enemies;
  for (const CatalogueEntry& entry : allScripts()) {
    if (entry.kind == ScriptKind::Stage) continue;
    for (const std::string& call : played(entry.id).calls()) {
      const std::size_t byNumber = call.find("ByNum(");
      if (byNumber == std::string::npos || byNumber > call.find('(')) continue;
      const int hero = std::stoi(call.substr(byNumber + 6));
      (hero >= duel::kFirstEnemyHero ? enemies : own).insert(hero);
    }
  }
  ASSERT_FALSE(own.empty());
  ASSERT_FALSE(enemies.empty());
  EXPECT_TRUE(saysThat(fmt::format("by lane or by number: the numbers that they name are {}, and {}.",
                                   listed({own.begin(), own.end()}), listed({enemies.begin(), enemies.end()}))));
}

// A host whose plays of a node never report their end.
class NoSpineEnds final : public headless::RecordingPve {
 public:
  void PlaySpineWithEnd(Name /*nodeName*/, Name /*animName*/, bool /*loop*/, int /*endBase*/,
                        int /*endStep*/) override {}
};

// A first play of a stage on the headless battle, with the game's treasure laid on the map or not, and with every play
// of a node reporting its end or none.
Transcript revealPlayed(Name id, bool withTreasure, bool withSpineEnds) {
  headless::StagePlan plan = headless::planOf(id);
  if (!withTreasure) plan.treasure = {};
  std::ostringstream out;
  headless::Trace trace(out);
  headless::Agenda agenda;
  headless::RecordingPve ends;
  NoSpineEnds noEnds;
  headless::Battle battle(
      agenda, trace, *findStage(id), plan, {},
      [&agenda](const std::function<void()>& whenOver) { agenda.after(1, whenOver); },
      withSpineEnds ? ends : static_cast<headless::RecordingPve&>(noEnds));
  EXPECT_TRUE(agenda.runUntil(agenda.in(900), [&battle] { return battle.closed(); })) << id;
  return Transcript(out.str()).of(id);
}

// The treasure reveal goes on by itself: what the end of the treasure's rise does, that the reveal keeps its time
// without the treasure and without any end of a play, and after which fights it comes.
TEST(GuideRules, TheTreasureRevealWaitsForNoEndOfAPlay) {
  const std::string said = statement("Put the big treasure");
  EXPECT_TRUE(
      saysThat("on that play's `SpineEnd` sets it hovering, in a loop that reports no end. The `SpineEnd` does "
               "nothing more, and nothing waits for it"));
  EXPECT_TRUE(
      saysThat("closes with `FightEndToGovernment` at the same time without the node and without any "
               "`SpineEnd`"));
  EXPECT_TRUE(saysThat("the small treasure rises at (0, 0)"));
  Ids revealed;
  Ids onlyAfterAFirstWin;
  Ids afterEveryFight;
  for (const CatalogueEntry& entry : allScripts()) {
    if (entry.kind != ScriptKind::Stage || headless::planOf(entry.id).treasure.empty()) continue;
    const std::string treasure(headless::planOf(entry.id).treasure);
    const Transcript full = revealPlayed(entry.id, true, true);
    if (full.calls("FightEndToGovernment(").empty()) continue;
    revealed.emplace(entry.id);
    const double handOver = full.timeOf("FightEndToGovernment(");

    // Each end that the stage hears sets the treasure hovering, and does nothing else.
    for (const double heard : full.timesOf("fire SpineEnd(")) {
      EXPECT_THAT(full.callsAt(heard),
                  ElementsAre(fmt::format("PlaySpineWithEnd(\"{}\", \"loop_2\", true, 3, 1)", treasure)))
          << entry.id << " at " << heard;
    }
    const Transcript bare = revealPlayed(entry.id, false, false);
    EXPECT_TRUE(bare.closed()) << entry.id;
    EXPECT_THAT(bare.timesOf("fire SpineEnd("), IsEmpty()) << entry.id;
    EXPECT_THAT(bare.timesOf("FightEndToGovernment("), ElementsAre(handOver)) << entry.id;
    const std::vector<std::string> smallTreasure = bare.calls("AddSpineBaowu(");
    ASSERT_THAT(smallTreasure, SizeIs(1)) << entry.id;
    EXPECT_THAT(smallTreasure.front(), HasSubstr(", false, 0, 0, \"xiaoyuxi\"")) << entry.id;

    // Which fights beside a first win show the reveal: a replay, a lost fight.
    std::size_t laterReveals = 0;
    for (const headless::PlayOptions options : {kPlays[kReplay], kPlays[kLoss]}) {
      TestBattle later(entry.id, options);
      EXPECT_TRUE(later.runToClose()) << entry.id;
      laterReveals += later.transcript().of(entry.id).calls("FightEndToGovernment(").size();
    }
    if (laterReveals == 0) onlyAfterAFirstWin.emplace(entry.id);
    if (laterReveals == 2) afterEveryFight.emplace(entry.id);
  }
  EXPECT_EQ(scriptsIn(said), revealed);
  const std::string when = statement("The reveal comes only after the first win in");
  const std::size_t every = when.find("after every fight");
  EXPECT_EQ(scriptsIn(when.substr(0, every)), onlyAfterAFirstWin);
  EXPECT_EQ(scriptsIn(when.substr(std::min(every, when.size()))), afterEveryFight);
  EXPECT_THAT(when, HasSubstr("a replay or a lost one too"));
  EXPECT_EQ(onlyAfterAFirstWin.size() + afterEveryFight.size(), revealed.size());
}

// A time in a play in which a named enemy who can be hurt stood still on the map: where, since when, for how long,
// whether he had walked before, and how it ended.
struct Hold {
  enum class End { Walk, Death, Other, Close };

  std::string enemy;
  Point at;
  bool beforeAnyWalk = false;
  double from = 0;
  double until = 0;
  End end = End::Other;
  std::optional<double> pathAfter;
};

// A play of a stage, and every time in it that one of its named enemies stood still, open to harm.
struct HeldPlay {
  std::vector<Hold> holds;
  Transcript transcript{""};
};

HeldPlay heldIn(Name id, const headless::StagePlan& plan, headless::PlayOptions options) {
  TestBattle battle(*findStage(id), plan, options);
  struct Watch {
    bool walked = false;
    std::optional<Hold> open;
  };
  std::map<std::string, Watch> watches;
  HeldPlay play;
  const auto finish = [&play](Watch& watch, BattleTime now, Hold::End end, std::optional<double> path) {
    watch.open->until = toSeconds(now);
    watch.open->end = end;
    watch.open->pathAfter = path;
    play.holds.push_back(*std::exchange(watch.open, std::nullopt));
  };
  battle.agenda.every(headless::kTick, [&] {
    const BattleTime now = battle.now();
    for (const headless::Enemy& enemy : battle->field.all()) {
      if (enemy.name.empty() || enemy.npcId == headless::kBarricade) continue;
      Watch& watch = watches[enemy.name];
      const Point here = enemy.place.at(now);
      const bool still = enemy.exposedAt(now) && !enemy.walking() && !enemy.place.movingAt(now);
      if (watch.open && (!still || here != watch.open->at)) {
        using enum Hold::End;
        finish(watch, now, !enemy.alive() ? Death : enemy.walking() ? Walk : Other, enemy.path);
      }
      watch.walked = watch.walked || enemy.walking();
      if (still && !watch.open) {
        watch.open = Hold{.enemy = enemy.name, .at = here, .beforeAnyWalk = !watch.walked, .from = toSeconds(now)};
      }
    }
    return !battle->closed();
  });
  // Some timings keep a stage from its close, as the table of stage needs says; the holds that came are still told.
  static_cast<void>(battle.runToClose());
  for (auto& [name, watch] : watches) {
    if (watch.open) finish(watch, battle.now(), Hold::End::Close, std::nullopt);
  }
  play.transcript = battle.transcript().of(id);
  return play;
}

// A row of the guide's table of bosses held where they stand.
struct HeldRow {
  std::string place;  // "stage `enemy` (x, y)"
  std::string howLong;
};

std::vector<HeldRow> heldRowsOfGuide() {
  std::vector<HeldRow> rows;
  std::ifstream in(std::string(BATTLESCRIPT_DOCS_DIR) + "/integration.md");
  bool inTable = false;
  static const std::regex kRow(R"(^\| ([0-9a-f]{8}) \| (`[^`]+`) \| (\([^)]*\)) \| (.+) \|$)");
  for (std::string line; std::getline(in, line);) {
    if (line == "| Stage | Enemy | Held at | For how long |") inTable = true;
    if (!inTable || line.starts_with("| Stage") || line.starts_with("|---")) continue;
    if (!line.starts_with("| ")) break;
    std::smatch row;
    if (!std::regex_match(line, row, kRow)) {
      ADD_FAILURE() << "A row of the held bosses cannot be read: " << line;
      continue;
    }
    rows.push_back({.place = fmt::format("{} {} {}", row[1].str(), row[2].str(), row[3].str()), .howLong = row[4]});
  }
  return rows;
}

// When the guide says that a held boss walks: so long after a batch of a round starts, on a path.
struct WalkAfterBatch {
  double seconds = 0;
  int batch = 0;
  int round = 0;
  double path = 0;
};

std::optional<WalkAfterBatch> walkAfterBatchIn(const std::string& howLong) {
  static const std::regex kWalk(
      R"(^until (\d+(?:\.\d+)?) s after batch (\d+) of round (\d+) starts, when he walks path (\d+); in a first )"
      R"(round of fewer batches, the whole fight$)");
  std::smatch walk;
  if (!std::regex_match(howLong, walk, kWalk)) return std::nullopt;
  return WalkAfterBatch{.seconds = std::stod(walk[1]),
                        .batch = std::stoi(walk[2]),
                        .round = std::stoi(walk[3]),
                        .path = std::stod(walk[4])};
}

// The guide names each boss whom a script holds still, open to harm, where it put him, and says for how long, under
// the timings of the waves that the table of stage needs names; and how long at most any other named enemy stands.
TEST(GuideRules, NameTheBossesHeldWhereTheyStand) {
  const std::vector<HeldRow> rows = heldRowsOfGuide();
  std::map<std::string, std::string> said;
  for (const HeldRow& row : rows) said[row.place] = row.howLong;
  ASSERT_EQ(said.size(), rows.size());

  std::map<std::string, std::string> found;  // each hold since the script put him, and what broke the guide's word
  double longestStop = 0;
  std::string longestStopOf;
  std::set<std::string> walkedAfterBatch;
  Ids unlistedStages;  // where a named enemy stands still before his first walk, but not for long
  double unlistedLongest = 0;
  for (const CatalogueEntry& entry : allScripts()) {
    if (entry.kind != ScriptKind::Stage) continue;
    const headless::StagePlan usual = headless::planOf(entry.id);
    std::vector<std::pair<headless::StagePlan, headless::PlayOptions>> plays;
    for (const double interval : {usual.batchInterval, 2.0, 60.0}) {
      headless::StagePlan plan = usual;
      plan.batchInterval = interval;
      for (const headless::PlayOptions options : kPlays) plays.emplace_back(plan, options);
    }
    for (const auto& [stage, howLong] : said) {
      const std::optional<WalkAfterBatch> walk = walkAfterBatchIn(howLong);
      if (!stage.starts_with(entry.id) || !walk) continue;
      headless::StagePlan shorter = usual;
      shorter.rounds = std::max(shorter.rounds, walk->round);
      shorter.batchesOfRound.at(static_cast<std::size_t>(walk->round - 1)) = walk->batch - 1;
      plays.emplace_back(shorter, headless::PlayOptions{});
    }
    for (const auto& planAndOptions : plays) {
      const headless::StagePlan& plan = planAndOptions.first;
      const headless::PlayOptions options = planAndOptions.second;
      const HeldPlay play = heldIn(entry.id, plan, options);
      const double fightStart = play.transcript.timeOf("enter State_Begin");
      for (const Hold& hold : play.holds) {
        const std::string place = fmt::format("{} `{}` ({:g}, {:g})", entry.id, hold.enemy, hold.at.x, hold.at.y);
        if (!hold.beforeAnyWalk) {
          if (hold.until - hold.from > longestStop) {
            longestStop = hold.until - hold.from;
            longestStopOf = entry.id;
          }
          continue;
        }
        if (hold.until - hold.from < 1) continue;
        const auto row = said.find(place);
        if (row == said.end()) {
          unlistedStages.emplace(entry.id);
          unlistedLongest = std::max(unlistedLongest, hold.until - hold.from);
          continue;
        }
        std::string& broken = found[place];
        const auto breaks = [&](const std::string& what) {
          if (broken.empty()) {
            broken = fmt::format("{}, with batches {:g} s apart{}{}", what, plan.batchInterval,
                                 options.replay ? ", on a replay" : "", options.lose ? ", in a loss" : "");
          }
        };
        if (std::abs(hold.from - fightStart) > headless::kTick * 1.5) breaks("held since another time");
        const bool fell = hold.end == Hold::End::Death || hold.end == Hold::End::Close;
        if (row->second == "the whole fight") {
          if (!fell) breaks("not held for the whole fight");
          continue;
        }
        const std::optional<WalkAfterBatch> walk = walkAfterBatchIn(row->second);
        if (!walk) {
          breaks("for a time that the test cannot read");
          continue;
        }
        const std::vector<double> batch =
            play.transcript.timesOf(fmt::format("fire onRoundBatchStart({}, {})", walk->round, walk->batch));
        if (batch.empty()) {
          if (!fell) breaks("walks, though his batch never came");
        } else if (hold.end != Hold::End::Walk || hold.pathAfter != walk->path) {
          if (!fell || hold.until > batch.front() + walk->seconds) breaks("does not walk that path after his batch");
        } else if (std::abs(hold.until - (batch.front() + walk->seconds)) > headless::kTick * 1.5) {
          breaks("walks at another time after his batch");
        } else {
          walkedAfterBatch.insert(place);
        }
      }
    }
  }
  for (const auto& [place, broken] : found) {
    if (!broken.empty()) ADD_FAILURE() << place << ": " << broken << ", unlike what the guide says";
  }
  for (const auto& [place, howLong] : said) {
    if (!found.contains(place)) ADD_FAILURE() << "The guide names " << place << ", whom no script holds there";
    if (walkAfterBatchIn(howLong) && !walkedAfterBatch.contains(place)) {
      ADD_FAILURE() << place << " never walks after the batch that the guide names";
    }
  }
  EXPECT_TRUE(saysThat(fmt::format("{} stages hold their boss still on the map from the fight's start",
                                   std::array{"No", "One", "Two", "Three", "Four", "Five", "Six"}.at(found.size()))));
  const std::string beside = statement("Beside these four, a named enemy stands still");
  const std::string beforeHisWalk = beside.substr(0, beside.find("; and after it"));
  EXPECT_EQ(scriptsIn(beforeHisWalk), unlistedStages);
  EXPECT_THAT(beforeHisWalk, HasSubstr(fmt::format(" up to {:.1f} s ", unlistedLongest)));
  EXPECT_THAT(beside, HasSubstr(fmt::format("at most {:.1f} s at a time on the headless battle (the boss of {} ",
                                            longestStop, longestStopOf)));
}

}  // namespace
}  // namespace battlescript::test

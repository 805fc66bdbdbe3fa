#pragma once

#include <functional>
#include <sstream>

#include "battlescript/catalogue.hpp"
#include "battlescript/headless/agenda.hpp"
#include "battlescript/headless/battle/battle.hpp"
#include "support/transcript.hpp"

namespace battlescript::test {

/// A headless battle that a test runs bit by bit, reads, and meddles with. Its duel is over in a second.
class TestBattle {
  std::ostringstream out_;
  headless::Trace trace_{out_};
  headless::RecordingPve host_;

 public:
  explicit TestBattle(Name id, headless::PlayOptions options = {})
      : TestBattle(*findStage(id), headless::planOf(id), options) {}

  TestBattle(const stage::StageSource& source, const headless::StagePlan& plan, headless::PlayOptions options = {})
      : battle(
            agenda, trace_, source, plan, options,
            [this](const std::function<void()>& whenOver) { agenda.after(1, whenOver); }, host_) {}

  headless::Battle* operator->() { return &battle; }

  void run(double seconds) { agenda.runUntil(agenda.in(seconds)); }

  /// False if it does not come true within a quarter of an hour.
  [[nodiscard]] bool runUntil(const std::function<bool()>& done) { return agenda.runUntil(agenda.in(900), done); }

  /// Runs to the start of the fight, and returns when that is.
  double runToFight() {
    EXPECT_TRUE(runUntil([this] { return battle.fight.stage() == headless::Fight::Stage::Fighting; }));
    return toSeconds(now());
  }

  [[nodiscard]] bool runToClose() {
    return runUntil([this] { return battle.closed(); });
  }

  [[nodiscard]] BattleTime now() const { return agenda.now(); }
  [[nodiscard]] Transcript transcript() const { return Transcript(out_.str()); }

  headless::Agenda agenda;
  headless::Battle battle;
};

}  // namespace battlescript::test

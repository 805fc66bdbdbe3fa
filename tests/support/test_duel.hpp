/*
 * Runs one headless duel on an agenda of its own, so that a test decides how far time goes. The
 * duel writes its trace into a string stream, which transcript() parses on demand. Between runs a
 * test can reach the duel, its heroes and the clock directly.
 */
#pragma once

#include <functional>
#include <sstream>
#include <utility>

#include "battlescript/catalogue.hpp"
#include "battlescript/headless/agenda.hpp"
#include "battlescript/headless/duel/duel.hpp"
#include "support/transcript.hpp"

namespace battlescript::test {

// The id has to be in the catalogue, since the found entry is dereferenced at once.
inline headless::DuelPlan duelAround(Name id) { return headless::duelPlanOf(*findScript(id)); }

/// A headless duel that a test runs bit by bit, reads, and meddles with.
class TestDuel {
  std::ostringstream out_;
  headless::Trace trace_{out_};

 public:
  using Stage = headless::DuelFlow::Stage;

  explicit TestDuel(Name id, headless::PlayOptions options = {}) : TestDuel(duelAround(id), options) {}

  explicit TestDuel(headless::DuelPlan plan, headless::PlayOptions options = {})
      : duel(agenda, trace_, std::move(plan), options, [this] { ++timesOver; }) {}

  headless::Duel* operator->() { return &duel; }

  void run(double seconds) { agenda.runUntil(agenda.in(seconds)); }

  /// False if it does not come true within a quarter of an hour.
  [[nodiscard]] bool runUntil(const std::function<bool()>& done) { return agenda.runUntil(agenda.in(900), done); }

  [[nodiscard]] bool runTo(Stage stage) {
    return runUntil([this, stage] { return duel.flow.stage() == stage; });
  }

  [[nodiscard]] bool runToShow() {
    return runUntil([this] { return duel.casts.onShow(); });
  }

  // The condition also holds while no show has begun, so runToShow() has to come first to wait out
  // a whole one.
  [[nodiscard]] bool runToEndOfShow() {
    return runUntil([this] { return !duel.casts.onShow(); });
  }

  [[nodiscard]] headless::Duelist& hero(int number) { return *duel.heroes.byNumber(number); }
  [[nodiscard]] Point placeOf(int number) { return hero(number).place.at(now()); }
  [[nodiscard]] Name poseOf(int number) { return hero(number).body.current(now()); }

  [[nodiscard]] BattleTime now() const { return agenda.now(); }
  // Parses what has been traced so far; a transcript taken earlier does not grow with later runs.
  [[nodiscard]] Transcript transcript() const { return Transcript(out_.str()); }

  // These two stand before the duel because members are built in order of declaration: its
  // constructor takes the agenda, and its callback counts here.
  int timesOver = 0;
  headless::Agenda agenda;
  headless::Duel duel;
};

}  // namespace battlescript::test

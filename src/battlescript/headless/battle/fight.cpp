/*
 * Carries a stage from loading to its end on one repeating tick. A phase ends when its wait in
 * `busyUntil_` is over and nothing is pending, or earlier by a call from the script, and
 * comparisons of `stage_` keep a late call from starting the fight again. During the fight each
 * tick judges first and then steps the battle. The remaining calls pass a request on to the part
 * of the battle concerned, or just record it.
 */
#include "battlescript/headless/battle/fight.hpp"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "battlescript/headless/battle/battle.hpp"

namespace battlescript::headless {

void Fight::start() {
  context_.script.enter(stage::init_script);
  if (context_.plan.dealsCardHand) context_.script.enter(stage::init_set);
  context_.script.fire(stage::State_Common, stage::loudRoundRes, 1);
  busyUntil_ = context_.agenda.in(kTitleTime);
  context_.agenda.every(kTick, [this] {
    if (context_.script.closed()) return false;
    tick();
    return true;
  });
}

void Fight::tick() {
  // A duel halts the whole stage, stories included, until its closing callback clears the flag.
  if (inDuel_) return;
  if (stage_ < Stage::Fighting) battle_.sentries.tickBeforeFight();
  switch (stage_) {
    case Stage::Loading:
      if (context_.now() >= busyUntil_ && !battle_.enemies.anyLoading()) {
        // The phase is set before the script is entered. Should a handler begin the fight within
        // that call, a later assignment would throw the stage back.
        stage_ = Stage::Construction;
        context_.script.enter(stage::State_Construct);
        return;
      }
      break;
    case Stage::Construction: construct(); break;
    case Stage::War:
      if (nothingToWaitFor()) begin();
      break;
    case Stage::Fighting:
      // Freezing stops both the judging and the battle, while the stories below go on.
      if (frozen_) break;
      judge();
      // Judging may just have ended the fight, and then the battle must not take another step.
      if (stage_ == Stage::Fighting) battle_.step();
      break;
    case Stage::Over: break;
  }
  battle_.stories.tick();
}

// The player presses the start button when he is ready. If it stays locked, the host starts the fight without him.
void Fight::construct() {
  const bool built = battle_.player.build();
  if (!built || !nothingToWaitFor()) {
    // Each busy tick pushes the deadline ahead, so the wait for a locked button counts from the
    // last moment something was going on.
    busyUntil_ = context_.agenda.in(kLockedStartWait);
  } else if (battle_.controls.canTapStart() || context_.now() >= busyUntil_) {
    onStartGame();
  }
}

void Fight::onStartGame() {
  if (stage_ > Stage::Construction) return;
  // Only chapter mode has a war phase between construction and the fight.
  if (!context_.plan.chapterMode) return begin();
  stage_ = Stage::War;
  context_.script.enter(stage::State_War);
}

void Fight::BackStartWar() {
  if (stage_ == Stage::War) begin();
}

void Fight::BeginFight() {
  // Unlike BackStartWar, this works from any earlier phase, even while loading.
  if (stage_ < Stage::Fighting) begin();
}

void Fight::begin() {
  stage_ = Stage::Fighting;
  // The hand is filled first, so that the script's opening handlers already find the cards.
  battle_.cards.fillHand();
  context_.script.enter(stage::State_Begin);
}

// The fight is won when the field has stayed clear for a moment, which lets a boss's last timers run. An invulnerable
// enemy keeps it open only while the script has something to wait for.
void Fight::judge() {
  const bool clear = battle_.waves.over() && !battle_.field.anyToFight();
  // This comes before the return below, because a script that runs its own fight may also wait for
  // the event that all are dead.
  if (clear) battle_.enemies.fieldIsClear();
  if (context_.plan.scriptRunsFight) return;
  if (!clear || replyIsDue() || (battle_.field.anyInvulnerable() && context_.script.hasPendingTimers())) {
    // The deadline moves on as long as anything is open, so only an unbroken quiet spell of this
    // length ends the fight.
    busyUntil_ = context_.agenda.in(kQuietBeforeEnd);
  }
  // A fallen lord ends the fight at once, without the quiet spell.
  if (!isWin() || context_.now() >= busyUntil_) end();
}

void Fight::end() {
  stage_ = Stage::Over;
  if (const Name treasure = context_.plan.treasure; !treasure.empty()) {
    battle_.scenery.AddSpine(0, "loop_1", true, kTreasurePoint.x, kTreasurePoint.y, treasure, 0);
  }
  context_.script.enter(stage::State_End);
  // Without a handler for the end, no script code is there to finish the stage, so it is closed
  // here, which also stops the tick.
  if (!context_.script.defines(stage::State_End)) context_.script.close();
}

void Fight::onFightEnd(std::optional<bool> settleNow) {
  stage_ = Stage::Over;
  // An absent value differs from false, so only an explicit false goes on to the reveal, and only
  // the first time: the flag turns away repeated calls.
  if (settleNow != false || std::exchange(keptOnScreen_, true)) return;
  context_.agenda.after(kRevealDelay, [this] { context_.script.fire(stage::State_End, stage::Baowu_Delay); });
}

void Fight::onFightEndToGovernment(int treasureNo) { treasureHandedOver = treasureNo; }

bool Fight::replyIsDue() const {
  return inDuel_ || !battle_.stories.open().empty() || battle_.enemies.anyLoading() || battle_.layout.timelinePlays();
}

std::string Fight::waitingFor() const {
  if (inDuel_) return "the end of its duel";
  if (const Name open = battle_.stories.open(); !open.empty()) return fmt::format("the player to get through {}", open);
  if (stage_ < Stage::Fighting) return "the start of the fight";
  if (stage_ == Stage::Over || context_.plan.scriptRunsFight) return "the script to end the fight";
  if (frozen_) return "the frozen battle to run on";
  return battle_.field.anyToFight() ? "the last enemy to fall" : "an invulnerable enemy's timers to run out";
}

bool Fight::isGateClear() { return context_.options.replay; }

bool Fight::isWin() { return battle_.field.lordHealth() > 0; }

// Rounding up keeps the answer in step with isWin: 0.3 health left reads as 1, and 0 appears only
// when the lord has fallen.
double Fight::getMasterHP() { return std::ceil(battle_.field.lordHealth()); }

// The stand-in player takes the reward after his first play.
int Fight::bFirstConsumeTaked() { return context_.options.replay ? 1 : 0; }

void Fight::setGameSpeed(double factor) {
  // Zero or a negative factor leaves the speed as it was.
  if (factor > 0) context_.gameSpeed = factor;
}

void Fight::setAutoFight(bool enabled) { battle_.player.autoFight = enabled; }

void Fight::pauseAllChildrenSchedule() { frozen_ = true; }

void Fight::resumeAllChildrenSchedule() { frozen_ = false; }

void Fight::StopSkillC() { battle_.player.stopSkillC(); }

// The death line hurts the soldiers who walk across it.
void Fight::setDieLineInfo(double x1, double y1, double x2, double y2) { battle_.field.setDieLine({x1, y1}, {x2, y2}); }

void Fight::addReinforcements(int reinforcementId) { battle_.waves.reinforcements.push_back(reinforcementId); }

void Fight::ShowBlood(double barIndex, double barOffsetY) { battle_.waves.barricadeBar = Point{barIndex, barOffsetY}; }

void Fight::preloadPvp(int /*ownHeroId*/, int /*enemyHeroId*/, Name /*enemyDisplayName*/, int /*portraitId*/,
                       int /*level*/, Name duelScriptPath) {
  preloadedDuel = duelScriptPath;
}

// The duel starts once the calling handler has returned, so that its scripts do not run inside that handler.
void Fight::StartProloguePvp() {
  if (std::exchange(inDuel_, true)) return;
  context_.agenda.after(0, [this] {
    startDuel_([this] {
      // Cleared before the event is sent, so that a handler can start another duel right away.
      inDuel_ = false;
      context_.send(stage::PvpEnd);
    });
  });
}

void Fight::setShowStep(int showStep) { gameShowStep = showStep; }

void Fight::LogGuidePveStep(int logStepId) { tutorialLog.push_back(logStepId); }

void Fight::PrintMsg(Name text) { debugLog.emplace_back(text); }

}  // namespace battlescript::headless

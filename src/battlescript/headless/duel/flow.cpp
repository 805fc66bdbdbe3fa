/*
 * Takes a duel from its opening to its close through stages that the scripts and the agenda push
 * forward. `start` enters the opening tables and sets up a repeating tick. The tick plays bouts
 * while the stage is `Fighting`, the charge is over and no cast pauses the fight, until a side has
 * nobody standing. Scripts can break the fight off, start it again or bring on the result. Where
 * none defines the charge or the ending, the host supplies its own.
 */
#include "battlescript/headless/duel/flow.hpp"

#include <algorithm>
#include <utility>

namespace battlescript::headless {

DuelFlow::DuelFlow(DuelContext& context, Heroes& heroes, DuelScene& scene, Casts& casts, std::function<void()> whenOver)
    : context_(context),
      heroes_(heroes),
      scene_(scene),
      casts_(casts),
      bouts_(heroes, casts,
             [this](bool mine, int eventType, int count) {
               // Events of the bouts reach just the scripts that define `stratFight`, in the order
               // in which they were started.
               for (const auto& script : scriptsWith(duel::stratFight)) {
                 script.fire(duel::onFightEvent, mine, eventType, count);
               }
             }),
      whenOver_(std::move(whenOver)),
      gameSpeed_(context.plan.gameSpeed) {}

std::vector<RunningDuelScript> DuelFlow::scriptsWith(TableName table) const {
  // Filters a copy, so `scripts_` stays whole.
  std::vector<RunningDuelScript> scripts = scripts_;
  std::erase_if(scripts, [table](const RunningDuelScript& script) { return !script.defines(table); });
  return scripts;
}

bool DuelFlow::enter(const Phase<duel::Pvp>& phase) {
  const std::vector<RunningDuelScript> scripts = scriptsWith(phase);
  for (const auto& script : scripts) script.enter(phase);
  return !scripts.empty();
}

// The opening

void DuelFlow::start() {
  for (const duel::DuelSource* source : context_.plan.flowScripts) {
    const RunningDuelScript& script = scripts_.emplace_back(context_.runtime->start(*source));
    if (script.defines(duel::initEnd) || script.defines(duel::XuZhanStart)) yetToStart_.push_back(script);
  }
  // Scripts can still change the rosters here, since the heroes are made from them right after.
  enter(duel::beforInit);
  heroes_.makeFromRosters();
  heroes_.resetInfo();
  enter(duel::initPkMove);
  // With no script to wait for, the fight begins here, before `initEnd` and `XuZhanStart` are
  // entered.
  if (yetToStart_.empty()) beginFight();
  enter(duel::initEnd);
  enter(duel::XuZhanStart);
  context_.agenda.every(kBoutInterval, [this] {
    if (stage_ >= Stage::Decided) return false;
    tick();
    return true;
  });
}

void DuelFlow::startFight() {
  // With two scripts waited for, the call of one changes nothing more and the call of the other
  // begins the fight. The list is not refilled, so after a break-off a single call is enough.
  std::erase(yetToStart_, context_.runtime->caller());
  if (yetToStart_.empty() && (stage_ == Stage::Opening || stage_ == Stage::BrokenOff)) beginFight();
}

void DuelFlow::beginFight() {
  stage_ = Stage::Fighting;
  const bool isFirst = ++fightsStarted == 1;
  const bool playerLoses = context_.options.lose || (isFirst && context_.plan.breaksOffAtOwnDefeat);
  bouts_.begin(playerLoses ? duel::kEnemySide : duel::kOwnSide);
  // A later fight never enters `startPvpMove`, and has a run-in only if the charge flags are still
  // up or were raised again, as `initPkMove` does.
  const bool scriptCharges = isFirst && enter(duel::startPvpMove);
  if (!scriptCharges && charging()) runIn();
  enter(duel::stratFight);
}

void DuelFlow::runIn() {
  heroes_.runToPosts();
  // Both flags have to change, because `charging` holds while either of them says so.
  context_.agenda.after(kRunInTime, [this] {
    setPKEnd(true);
    setInitPkMove(false);
  });
}

void DuelFlow::initPkMove() {
  setPKEnd(false);
  setInitPkMove(true);
}

void DuelFlow::setInitPkMove(bool flag) { heroesRunIn_ = flag; }

void DuelFlow::setPKEnd(bool flag) { lastLaneReached_ = flag; }

void DuelFlow::froceGetFightTimeLine() {
  if (stage_ == Stage::Fighting) bouts_.clash();
}

// The fight

void DuelFlow::tick() {
  if (stage_ == Stage::Fighting && !charging() && !casts_.pausesFight()) fight();
}

// A death takes a tick of its own, so that a script which hears of it can break the fight off before it is judged.
void DuelFlow::fight() {
  if (bouts_.fellOne()) return;
  if (heroes_.firstStanding(duel::kOwnSide) != nullptr && heroes_.firstStanding(duel::kEnemySide) != nullptr) {
    bouts_.next();
  } else if (!casts_.onShow()) {
    // One side is down, but the verdict waits for a cinematic on show. A later tick asks again.
    decide();
  }
}

void DuelFlow::setEnd(bool flag) {
  // The other stages are left alone, so a late call cannot reopen a duel that is decided.
  if (stage_ == Stage::Fighting || stage_ == Stage::BrokenOff) stage_ = flag ? Stage::BrokenOff : Stage::Fighting;
}

void DuelFlow::stopAllActionAndSelecter() {
  casts_.end();
  heroes_.halt();
  scene_.halt();
}

void DuelFlow::cleanSence() {
  casts_.end();
  scene_.clean();
}

// The end

void DuelFlow::decide() {
  stage_ = Stage::Decided;
  // If nobody stands on either side, the player has lost.
  playerWon = heroes_.firstStanding(duel::kOwnSide) != nullptr;
  // A script that has `FightEnd` must call for the result itself. Without one the result follows
  // at once.
  if (!enter(duel::FightEnd)) onResult();
}

void DuelFlow::onResult() {
  // The stage changes before anything is closed, so a second call, even from within this one, does
  // nothing.
  if (std::exchange(stage_, Stage::Closed) == Stage::Closed) return;
  casts_.end();
  for (const auto& script : scripts_) script.close();
  if (whenOver_) context_.agenda.after(0, whenOver_);
}

std::string DuelFlow::waitingFor() const {
  if (stage_ == Stage::Opening) return "a call of startFight";
  if (stage_ == Stage::BrokenOff) return "the second fight to start";
  if (stage_ == Stage::Decided) return "a call of doResult";
  if (charging()) return "the end of the charge";
  return casts_.onShow() ? "a cinematic's timers to run out" : "the last hero of a side to fall";
}

// Talks and settings

// The player reads one talk after the other.
void DuelFlow::onPlayTalk(int talkId) {
  talks.push_back(talkId);
  // If a talk lasts 2 seconds, two that are asked for at second 10 end at 12 and 14. A greater
  // game speed factor makes talks longer, and a change of it does not move those already on the
  // agenda.
  talksEnd_ = later(std::max(talksEnd_, context_.now()), fromSeconds(kDuelTalkTime * gameSpeed_));
  context_.agenda.at(talksEnd_, [talkId, script = context_.runtime->caller()] { script.fire(duel::StoryEnd, talkId); });
}

double DuelFlow::getGameSpeed() { return gameSpeed_; }

void DuelFlow::setGameSpeed(double factor) {
  // Zero and negative factors leave the last one in force.
  if (factor > 0) gameSpeed_ = factor;
}

void DuelFlow::setPvpType(int pvpType) { type = std::to_string(pvpType); }

void DuelFlow::setPvpQVL2Type() { type = "QVL2"; }

void DuelFlow::addQxPt(int dx, int dy) { points.push_back({static_cast<double>(dx), static_cast<double>(dy)}); }

void DuelFlow::addQxHp(int hp) { healthMarks.push_back(hp); }

void DuelFlow::setSSilver(int amount) { silver.small = amount; }

void DuelFlow::setMSilver(int amount) { silver.medium = amount; }

void DuelFlow::setLSilver(int amount) { silver.large = amount; }

}  // namespace battlescript::headless

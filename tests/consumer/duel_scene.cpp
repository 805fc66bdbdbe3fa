#include "duel_scene.hpp"

#include <battlescript/catalogue.hpp>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <utility>

namespace game {
namespace {

// How long things take in this game, in battle seconds.
constexpr double kTalkSeconds = 1;
constexpr double kRunInSeconds = 1.5;  // the heroes run in by themselves when no script charges
constexpr double kClashSeconds = 1;    // the winning side fells a hero at each clash
constexpr double kWindUpSeconds = 1;   // of a caster's animation, before its first frame event
constexpr double kFrameEventInterval = 0.2;
constexpr double kRecoverySeconds = 1;  // after its last

// A side's heroes take the lanes in this order.
constexpr duel::Lane kLaneOrder[] = {duel::PVP_HERO_PLACE_MID, duel::PVP_HERO_PLACE_UP, duel::PVP_HERO_PLACE_DOWN};

}  // namespace

DuelScene::DuelScene(std::span<const Name> flowScripts, Rosters rosters, Name ownHeroesSkill)
    : flowIds_(flowScripts.begin(), flowScripts.end()), rosters_(std::move(rosters)), ownHeroesSkill_(ownHeroesSkill) {}

// The course of the duel

void DuelScene::open() {
  for (const Name id : flowIds_) {
    const FlowScript& script = flow_.emplace_back(runtime_.start(*findDuelScript(id)));
    if (script.defines(duel::initEnd) || script.defines(duel::XuZhanStart)) yetToStart_.push_back(script);
  }
  enter(duel::beforInit);
  makeHeroes();
  enter(duel::initPkMove);
  if (yetToStart_.empty()) beginFight();
  enter(duel::initEnd);
  enter(duel::XuZhanStart);
  later_.at(now_ + fromSeconds(kClashSeconds), [this] { clash(); });
}

void DuelScene::update(double realSeconds) {
  const BattleTime step = fromSeconds(realSeconds * gameSpeed_);
  runtime_.advanceBy(step);
  now_ += step;
  later_.doDue(now_);
  // The cast is over when its caster's animation has ended and the cinematic waits for no timer.
  if (!cast_.script.closed() && now_ >= cast_.animationEnds && !cast_.script.hasPendingTimers()) endCast();
}

bool DuelScene::enter(const Phase<duel::Pvp>& phase) {
  bool entered = false;
  for (const FlowScript& script : flow_) {
    if (!script.defines(phase)) continue;
    script.enter(phase);
    entered = true;
  }
  return entered;
}

// The first fight waits for every script that defines `initEnd` or `XuZhanStart`; a later one starts at once.
void DuelScene::startFight() {
  std::erase(yetToStart_, runtime_.caller());
  if (yetToStart_.empty() && (course_ == Course::Opening || course_ == Course::BrokenOff)) beginFight();
}

void DuelScene::beginFight() {
  course_ = Course::Fighting;
  castInThisFight_ = false;
  counts_ = {};
  const bool scriptCharges = ++fights_ == 1 && enter(duel::startPvpMove);
  if (!scriptCharges && !chargeIsOver_) {
    later_.at(now_ + fromSeconds(kRunInSeconds), [this] { chargeIsOver_ = true; });
  }
  enter(duel::stratFight);
}

void DuelScene::setEnd(bool flag) {
  if (course_ == Course::Fighting || course_ == Course::BrokenOff)
    course_ = flag ? Course::BrokenOff : Course::Fighting;
}

// The player's side wins every clash, once the charge is over and while no cast holds the fight. His first hero
// casts, once in each fight, at its first clash.
void DuelScene::clash() {
  if (course_ == Course::Decided || course_ == Course::Over) return;
  later_.at(now_ + fromSeconds(kClashSeconds), [this] { clash(); });
  if (course_ != Course::Fighting || !chargeIsOver_ || cast_.paused) return;
  Hero* own = firstStanding(duel::kOwnSide);
  Hero* enemy = firstStanding(duel::kEnemySide);
  if (own != nullptr && enemy != nullptr) {
    if (!std::exchange(castInThisFight_, true)) return cast(*own);
    enemy->standing = false;
    fightEvent(duel::kEnemySide, duel::pvpFightEventType_HeroDie);
  } else if (cast_.script.closed()) {
    decide();
  }
}

void DuelScene::fightEvent(bool mine, int type) {
  const int count = ++counts_.at(mine ? 1 : 0).at(type == duel::pvpFightEventType_HeroSkill ? 1 : 0);
  for (const FlowScript& script : flow_) {
    if (!script.defines(duel::stratFight)) continue;
    ++eventsSent_;
    script.fire(duel::onFightEvent, mine, type, count);
  }
}

void DuelScene::decide() {
  course_ = Course::Decided;
  if (!enter(duel::FightEnd)) close();
}

void DuelScene::onResult() { close(); }

// The result closes every script of the duel that has not closed itself.
void DuelScene::close() {
  if (std::exchange(course_, Course::Over) == Course::Over) return;
  endCast();
  for (const FlowScript& script : flow_) script.close();
}

void DuelScene::onScriptClosed(Name scriptId) {
  if (std::ranges::find(flowIds_, scriptId) != flowIds_.end()) ++closedFlowScripts_;
}

void DuelScene::setGameSpeed(double factor) {
  if (factor > 0) gameSpeed_ = factor;
}

// Talks are read one after the other, and each end goes to the script that showed it.
void DuelScene::onPlayTalk(int talkId) {
  talksEnd_ = std::max(talksEnd_, now_) + fromSeconds(kTalkSeconds);
  later_.at(talksEnd_, [this, talkId, script = runtime_.caller()] {
    ++eventsSent_;
    script.fire(duel::StoryEnd, talkId);
  });
}

// Heroes

void DuelScene::makeHeroes() {
  heroes_.clear();
  for (const bool mine : {duel::kOwnSide, duel::kEnemySide}) {
    const std::vector<int>& roster = rosterOf(mine);
    for (std::size_t i = 0; i < roster.size() && i < std::size(kLaneOrder); ++i) {
      heroes_.push_back({.id = roster[i], .mine = mine, .lane = kLaneOrder[i]});
    }
  }
}

DuelScene::Hero* DuelScene::firstStanding(bool mine) {
  const auto hero = std::ranges::find_if(heroes_, [mine](const Hero& h) { return h.mine == mine && h.standing; });
  return hero != heroes_.end() ? &*hero : nullptr;
}

bool DuelScene::isHaveHeroOnPlace(duel::Lane lane, bool mine) {
  return std::ranges::any_of(heroes_, [&](const Hero& h) { return h.lane == lane && h.mine == mine && h.standing; });
}

// Casts

// The game chooses killer and victim, starts the skill's cinematic afresh and enters `SkillStart`.
void DuelScene::cast(const Hero& killer) {
  endCast();
  const double x = killer.mine ? duel::kCentreX - 80 : duel::kCentreX + 80;
  cast_ = {.script = runtime_.start(*findDuelScript(ownHeroesSkill_)),
           .killerIsMine = killer.mine,
           .killersPoint = {x, duel::rowOf(killer.lane)},
           .everyFrameEventSent = frameEventsOf(ownHeroesSkill_).empty()};
  cast_.script.enter(duel::SkillStart);
  fightEvent(killer.mine, duel::pvpFightEventType_HeroSkill);
}

// Closing the cinematic is the game's: it then lifts the pause, and would hide the mask and restore the layers. The
// cast counts if its cinematic has heard each frame event that its caster's animation owes it.
void DuelScene::endCast() {
  if (!cast_.script.closed() && cast_.everyFrameEventSent) ++casts_;
  cast_.paused = false;
  std::exchange(cast_, {}).script.close();
}

// Each frame event of the animation goes, by its name, to the cinematic that started the animation.
void DuelScene::animate(bool withEvents, bool transformation) {
  const int take = ++animationTake_;
  const FlowScript cinematic = runtime_.caller();
  double at = kWindUpSeconds;
  if (withEvents && animationsHaveFrameEvents) {
    const std::span<const Name> events = frameEventsOf(cinematic.id());
    for (std::size_t i = 0; i < events.size(); ++i) {
      later_.at(now_ + fromSeconds(at),
                [this, take, cinematic, event = events[i], last = i + 1 == events.size(), transformation] {
                  if (take != animationTake_) return;
                  ++eventsSent_;
                  if (transformation) {
                    cinematic.fire(duel::transformSetAnimationWithEvent);
                  } else {
                    cinematic.fire(duel::killerSetAnimationWithEvent, event);
                  }
                  if (last && cinematic == cast_.script) cast_.everyFrameEventSent = true;
                });
      at += kFrameEventInterval;
    }
  }
  cast_.animationEnds = now_ + fromSeconds(at + kRecoverySeconds);
}

void DuelScene::killerSetAnimationWithEvent(Name /*animName*/, bool /*loop*/) { animate(true, false); }
void DuelScene::killerSetAnimation(Name /*animName*/, bool /*loop*/) { animate(false, false); }
void DuelScene::ConstellationSetAnimationWithEvent(int /*spineId*/, Name /*animName*/, bool /*loop*/, int /*zOrder*/) {
  animate(true, false);
}
void DuelScene::transformSetAnimationWithEvent(Name /*animName*/, bool /*loop*/) { animate(true, true); }

}  // namespace game

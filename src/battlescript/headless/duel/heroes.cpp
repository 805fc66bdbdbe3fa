/*
 * Keeps the rosters of both sides and turns them into the heroes on the field. Scripts edit the
 * rosters first; `makeFromRosters` then builds all heroes anew, and later calls find them by lane
 * or by number. Lane lookups pass over the fallen, while number lookups and calls for a whole side
 * still reach them. A call for a hero who is not there does nothing. Moves and animations take
 * their start time from the shared agenda.
 */
#include "battlescript/headless/duel/heroes.hpp"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace battlescript::headless {
namespace {

using duel::kEnemySide;
using duel::kOwnSide;
using duel::Lane;

constexpr bool kSides[] = {kOwnSide, kEnemySide};

template <class Test>
Duelist* firstOf(std::vector<Duelist>& heroes, Test test) {
  const auto found = std::find_if(heroes.begin(), heroes.end(), test);
  // The pointer leads into the vector itself, so it must not be kept across `makeFromRosters`,
  // which empties and refills it.
  return found != heroes.end() ? &*found : nullptr;
}

}  // namespace

Duelist* Heroes::byNumber(int heroNum) {
  return firstOf(heroes_, [=](const Duelist& hero) { return hero.number == heroNum; });
}

Duelist* Heroes::onLane(Lane lane, bool mine) {
  return firstOf(heroes_, [=](const Duelist& hero) { return !hero.fallen && hero.mine == mine && hero.lane == lane; });
}

Duelist* Heroes::firstStanding(bool mine) {
  return firstOf(heroes_, [=](const Duelist& hero) { return !hero.fallen && hero.mine == mine; });
}

// Rosters

void Heroes::clearHeroBeforFight(bool mine) { side(mine).roster.clear(); }

void Heroes::addHeroBeforFight(bool mine, int heroId, int /*extra*/) { side(mine).roster.push_back(heroId); }

void Heroes::addPreloadHero(bool mine, int heroId) { side(mine).listed.push_back(heroId); }

void Heroes::initPreloadHero() {
  // Copies the lists as they stand: an id listed later counts only after another call.
  for (const bool mine : kSides) side(mine).preloaded = side(mine).listed;
}

void Heroes::PreloadHeroToUseHero() {
  for (const bool mine : kSides) {
    const std::vector<int>& loaded = side(mine).preloaded;
    // Keeps the roster's order and its duplicates, and drops each id that was not preloaded. With
    // roster 1, 2, 3 and preloaded 3, 1, the roster becomes 1, 3. If nothing was preloaded it ends
    // up empty.
    std::erase_if(side(mine).roster, [&loaded](int id) { return std::count(loaded.begin(), loaded.end(), id) == 0; });
  }
  makeFromRosters();
}

void Heroes::makeFromRosters() {
  // Health, anger, buffs and places of the old heroes go with them.
  heroes_.clear();
  for (const bool mine : kSides) make(mine);
}

void Heroes::make(bool mine) {
  const std::vector<int>& roster = side(mine).roster;
  int number = mine ? duel::kFirstOwnHero : duel::kFirstEnemyHero;
  // The roster's order decides lanes and numbers: the first id gets the first lane of `kLaneOrder`
  // and the side's first number, the second id the next of both. Ids beyond the last lane are
  // passed over.
  for (std::size_t i = 0; i < std::min(roster.size(), std::size(kLaneOrder)); ++i) {
    Duelist& hero =
        heroes_.emplace_back(Duelist{.id = roster[i], .number = number++, .mine = mine, .lane = kLaneOrder[i]});
    hero.place = hero.ownHalf(kStartDistance);
    hero.body.play("idle", true, kHeroActionTime, context_.now());
  }
  // Only the first hero of the roster gets the side's cinematics. An empty side has no leader and
  // shows none.
  if (Duelist* leader = firstStanding(mine)) {
    leader->transformation = context_.planOf(mine).transformation;
    leader->skill = context_.planOf(mine).skill;
  }
}

void Heroes::resetInfo() {
  for (const bool mine : kSides) {
    const Duelist* leader = firstStanding(mine);
    // The portrait changes only here, so it does not follow when its hero falls. A side with
    // nobody standing has no portrait.
    side(mine).portrait = leader != nullptr ? std::optional(leader->id) : std::nullopt;
  }
}

// Places and poses

bool Heroes::isHaveHeroOnPlace(Lane lane, bool mine) { return onLane(lane, mine) != nullptr; }

// A move of zero seconds ends as it begins, so the hero is at the point at once.
void Heroes::setHeroPoint(Lane lane, bool mine, Point position) { heroMoveTo(lane, mine, 0, position); }

void Heroes::heroMoveTo(Lane lane, bool mine, double seconds, Point position) {
  if (Duelist* hero = onLane(lane, mine)) hero->place.moveTo(position, context_.now(), seconds);
}

void Heroes::heroSetAnimation(Lane lane, bool mine, Name animName, bool loop) {
  if (Duelist* hero = onLane(lane, mine)) hero->body.play(animName, loop, kHeroActionTime, context_.now());
}

void Heroes::heroYanSetAnimation(Lane lane, bool mine, Name animName, bool loop) {
  if (Duelist* hero = onLane(lane, mine)) hero->smoke.play(animName, loop, kHeroActionTime, context_.now());
}

void Heroes::heroSetFight(Lane lane, bool mine, bool fighting) {
  if (Duelist* hero = onLane(lane, mine)) hero->fighting = fighting;
}

void Heroes::setHeroPointByNum(int heroNum, Point position) { heroMoveToByNum(heroNum, 0, position); }

void Heroes::heroMoveToByNum(int heroNum, double seconds, Point position) {
  // Unlike a move by lane, this also reaches a hero who has fallen.
  if (Duelist* hero = byNumber(heroNum)) hero->place.moveTo(position, context_.now(), seconds);
}

void Heroes::setHeroVisibleByNum(int heroNum, bool visible) {
  if (Duelist* hero = byNumber(heroNum)) hero->visible = visible;
}

void Heroes::runToPosts() {
  for (Duelist& hero : heroes_) hero.place.moveTo(hero.ownHalf(kPostDistance), context_.now(), kRunInTime);
}

void Heroes::halt() {
  // Assigning a bare point makes a motion that stands still there, which drops the rest of the
  // move.
  for (Duelist& hero : heroes_) hero.place = hero.place.at(context_.now());
}

// Health, buffs and anger

void Heroes::decHpBeforPkOnAllEnemyHero(double share) {
  for (Duelist& hero : heroes_) {
    // The share is of full health, not of what is left: two calls with 0.3 take 0.6 of it. Health
    // stops at zero, and a hero brought there here is not yet marked as fallen.
    if (!hero.mine) hero.hurt(share * kDuelistHealth);
  }
}

void Heroes::AddBuffInBeforPkOnAllEnemyHero(int buffId) { addBuff(kEnemySide, buffId); }

void Heroes::AddBuffInBeforPkOnAllMyHero(int buffId) { addBuff(kOwnSide, buffId); }

void Heroes::addBuff(bool mine, int buffId) {
  for (Duelist& hero : heroes_) {
    // The same buff given twice is listed twice.
    if (hero.mine == mine) hero.buffs.push_back(buffId);
  }
}

void Heroes::AddHeroAnger(bool mine, int amount) {
  for (Duelist& hero : heroes_) {
    if (hero.mine == mine) hero.anger += amount;
  }
}

}  // namespace battlescript::headless

/*
 * Fights a duel bout by bout, going round the lanes with a counter that shows and plain blows both
 * advance. A fight opens with begin, which settles who strikes hard and gives that side the anger
 * its shows need. Blows only take health; a hero without any left falls, and is reported, when
 * fellOne is called.
 */
#include "battlescript/headless/duel/bouts.hpp"

#include <iterator>

namespace battlescript::headless {

void Bouts::begin(bool strongerSide) {
  strongerSide_ = strongerSide;
  fought_ = 0;
  eventCounts_.clear();
  heroes_.AddHeroAnger(strongerSide, kDuelistFullAnger);
}

void Bouts::next() {
  const duel::Lane lane = nextLane();
  for (const bool mine : {duel::kOwnSide, duel::kEnemySide}) {
    if (Duelist* hero = heroes_.onLane(lane, mine); hero != nullptr && startShow(*hero)) return;
  }
  exchangeBlows(lane);
}

void Bouts::clash() { exchangeBlows(nextLane()); }

duel::Lane Bouts::nextLane() { return kLaneOrder[fought_++ % std::size(kLaneOrder)]; }

bool Bouts::startShow(Duelist& hero) {
  const Duelist* foe = foeOf(hero);
  if (casts_.onShow() || hero.anger < kDuelistFullAnger || foe == nullptr) return false;
  // The transformation goes first and takes no anger here, so the same anger can still pay for the
  // skill in a later bout. Taking the pointer out keeps either from being shown twice.
  if (hero.transformation != nullptr) {
    casts_.transform(*std::exchange(hero.transformation, nullptr), hero);
    return true;
  }
  if (hero.skill == nullptr) return false;
  hero.anger -= kDuelistFullAnger;
  casts_.cast(*std::exchange(hero.skill, nullptr), hero, *foe);
  report(hero.mine, duel::pvpFightEventType_HeroSkill);
  return true;
}

void Bouts::exchangeBlows(duel::Lane lane) {
  for (const bool mine : {duel::kOwnSide, duel::kEnemySide}) {
    const Duelist* hero = heroes_.onLane(lane, mine);
    Duelist* foe = hero != nullptr ? foeOf(*hero) : nullptr;
    if (foe == nullptr) continue;
    double blow = mine == strongerSide_ ? kStrongBlow : kWeakBlow;
    // Factors multiply: a strong blow of 80 becomes 96 with buff 3000, and 76.8 with 3001 as well.
    for (const int buff : hero->buffs) blow *= blowFactorOf(buff);
    foe->hurt(blow);
  }
}

Duelist* Bouts::foeOf(const Duelist& hero) {
  Duelist* opposite = heroes_.onLane(hero.lane, !hero.mine);
  return opposite != nullptr ? opposite : heroes_.firstStanding(!hero.mine);
}

bool Bouts::fellOne() {
  for (Duelist& hero : heroes_.all()) {
    if (hero.fallen || hero.health > 0) continue;
    // One hero falls per call; the mark makes the next call pass over him.
    hero.fallen = true;
    report(hero.mine, duel::pvpFightEventType_HeroDie);
    return true;
  }
  return false;
}

void Bouts::report(bool mine, int type) { report_(mine, type, ++eventCounts_[{mine, type}]); }

}  // namespace battlescript::headless

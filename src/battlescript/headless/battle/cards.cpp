/*
 * Moves cards from the map to the hand and from there to the played ones, on the script's orders
 * or by itself on a tick.
 */
#include "battlescript/headless/battle/cards.hpp"

#include <algorithm>
#include <iterator>

namespace battlescript::headless {

bool Cards::deal() {
  if (cardMap.empty() || std::ssize(hand) >= handSize_) return false;
  hand.push_back(cardMap.front());
  cardMap.pop_front();
  return true;
}

void Cards::fillHand() {
  while (deal()) {
  }
}

void Cards::playAt(Point point) {
  if (!canPlay()) return;
  // Among equal highest cards the first is taken: a hand of 3, 7, 7 plays the middle one.
  const auto card = playsInOrder_ ? hand.begin() : std::max_element(hand.begin(), hand.end());
  played.push_back(*card);
  hand.erase(card);
  field_.hurtAround(point, kSkillRadius, kCardDamage);
}

void Cards::tick() {
  if (refills_) fillHand();
  if (!playsByItself_ || !canPlay() || context_.now() < nextPlay_) return;
  if (const Enemy* target = field_.targetFrom(kLordPoint, kMapHeight)) {
    // Only a play starts the interval, so a card held back for want of a target can go on the
    // first tick that finds one.
    nextPlay_ = context_.agenda.in(kCardInterval);
    playAt(target->place.at(context_.now()));
  }
}

}  // namespace battlescript::headless

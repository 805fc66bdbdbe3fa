#pragma once

#include "battlescript/core/host.hpp"

namespace battlescript::stage {

/// The card-hand mode. The host deals the opening hand when the fight starts.
class CardOps : public Interface {
 public:
  /// Empties the card map, the list of cards that are still to be dealt.
  virtual void clearCardMap() = 0;
  /// Appends a card to the card map.
  virtual void addCardToCardMap(int cardId) = 0;
  /// Deals the next card at once. With a full hand or an empty card map it does nothing.
  virtual void sendCard() = 0;
  /// Sets how many cards the hand holds.
  virtual void setMaxHandCardCount(int count) = 0;
  /// Whether the host plays the hand by itself.
  virtual void setAutoSendCard(bool enabled) = 0;
  /// Whether cards are played in the order in which they stand in the hand.
  virtual void setSendCardByOrder(bool enabled) = 0;
  /// Whether the host refills the hand by itself.
  virtual void setAutoRefreshCard(bool enabled) = 0;
  /// Whether tapping a card opens its details.
  virtual void setCanInfoTouchEnabled(bool enabled) = 0;
  /// Whether cards may be played at all. True until it is set.
  virtual void setCanOutCards(bool enabled) = 0;
};

}  // namespace battlescript::stage

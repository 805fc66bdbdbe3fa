#pragma once

#include <deque>
#include <vector>

#include "battlescript/headless/battle/field.hpp"

namespace battlescript::headless {

/// The card map and the hand. A card that is played strikes the enemies around its point.
class Cards final : public stage::CardOps {
 public:
  Cards(BattleContext& context, Field& field) : context_(context), field_(field) {}

  void clearCardMap() override { cardMap.clear(); }
  void addCardToCardMap(int cardId) override { cardMap.push_back(cardId); }
  void sendCard() override { deal(); }
  void setMaxHandCardCount(int count) override { handSize_ = count; }
  void setAutoSendCard(bool enabled) override { playsByItself_ = enabled; }
  void setSendCardByOrder(bool enabled) override { playsInOrder_ = enabled; }
  void setAutoRefreshCard(bool enabled) override { refills_ = enabled; }
  void setCanInfoTouchEnabled(bool enabled) override { showsDetails = enabled; }
  void setCanOutCards(bool enabled) override { unlocked_ = enabled; }

  void fillHand();
  [[nodiscard]] bool canPlay() const { return unlocked_ && !hand.empty(); }

  /// Plays the first card of the hand, or where the order is free the highest, if one may be played.
  void playAt(Point point);

  void tick();

  std::deque<int> cardMap;
  std::vector<int> hand;
  std::vector<int> played;
  bool showsDetails = true;

 private:
  bool deal();

  BattleContext& context_;
  Field& field_;
  int handSize_ = 0;
  bool playsByItself_ = false;
  bool playsInOrder_ = false;
  bool refills_ = false;
  bool unlocked_ = true;
  BattleTime nextPlay_{};
};

}  // namespace battlescript::headless

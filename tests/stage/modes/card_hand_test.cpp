/*
 * Follows the hand of cards through a guided tutorial stage and through a stage that plays by
 * itself. The tutorial tests run from one guide step to the next and look at the hand, at the
 * cards played and at whether a card can be played.
 */
#include <string>
#include <utility>

#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

constexpr int kOddCard = 5001001;
constexpr int kEvenCard = 5009001;

// Stops as soon as the story with this step's text is open, and returns false if that does not
// come within the time limit of TestBattle::runUntil.
[[nodiscard]] bool runToStep(TestBattle& stage, int step) {
  return stage.runUntil([&] { return stage->stories.open() == "guide step " + std::to_string(step); });
}

TEST(CardHand, EachStepOfTheTutorialFindsItsCardInTheHand) {
  constexpr std::pair<int, int> kCardAtStep[] = {{100031, kOddCard},  {100025, kOddCard},  {100026, kOddCard},
                                                 {100027, kEvenCard}, {100028, kEvenCard}, {100029, kOddCard},
                                                 {100030, kOddCard}};
  TestBattle stage("e9574242");
  for (const auto& [step, card] : kCardAtStep) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(runToStep(stage, step));
    EXPECT_THAT(stage->cards.hand, ElementsAre(card));
    EXPECT_TRUE(stage->cards.canPlay());
  }
  // Seven steps, but only two plays: the odd card of the last two steps is still in the hand.
  EXPECT_THAT(stage->cards.played, ElementsAre(kOddCard, kEvenCard));

  // The host plays on, and no card is lost between its refills and the script's deals.
  ASSERT_TRUE(stage.runUntil([&] { return stage->cards.played.size() == 5; }));
  EXPECT_THAT(stage->cards.played, ElementsAre(kOddCard, kEvenCard, kOddCard, kEvenCard, kOddCard));
}

TEST(CardHand, NoCardCanBePlayedBetweenTheSteps) {
  TestBattle stage("e9574242");
  ASSERT_TRUE(runToStep(stage, 100026));
  stage.run(10);
  EXPECT_THAT(stage->cards.hand, IsEmpty());

  ASSERT_TRUE(runToStep(stage, 100028));
  stage.run(4);
  // The next card is already dealt, but the attempt to play it must leave both the hand and the
  // count of plays as they were.
  stage->cards.playAt({320, 700});
  EXPECT_THAT(stage->cards.hand, ElementsAre(kOddCard));
  EXPECT_THAT(stage->cards.played, SizeIs(2));
}

TEST(CardHand, AGuideThatIsNoStepOfTheTutorialChangesNothing) {
  // One argument is a number outside the tutorial, the other a real step's number given as text.
  const Transcript play = cued("e9574242", R"(
      0 enter State_Begin
      1 fire GuideStepEnd(100016)
      1 fire GuideStepEnd("100025"))");
  EXPECT_THAT(play.from(1).calls(), IsEmpty());
}

TEST(CardHand, TheStagePlaysAndRefillsAHandOfFourByItself) {
  TestBattle stage("91a8d5f0");
  stage.runToFight();
  EXPECT_THAT(stage->cards.hand, ElementsAre(5020001, 5020001, 5020001, 5022001));
  ASSERT_TRUE(stage.runUntil([&] { return stage->cards.played.size() == 5; }));
  // The run stops at the fifth play, so the hand gets one tick to refill.
  stage.run(headless::kTick);
  EXPECT_THAT(stage->cards.hand, SizeIs(4));
  // Of 24 cards five are played and four are in the hand, which leaves 15.
  EXPECT_THAT(stage->cards.cardMap, SizeIs(24 - 5 - 4));
}

}  // namespace
}  // namespace battlescript::test

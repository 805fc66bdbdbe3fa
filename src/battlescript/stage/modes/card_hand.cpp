#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/modes/families.hpp"

namespace battlescript::stage {
namespace {

// The card-hand mode, in which the player fights with the cards that the host deals him.

struct HandRules {
  int handSize;
  bool playsByItself;
  bool playsInOrder;
  bool refills;
  bool showsMenu;
};

void setRules(Pve& pve, const HandRules& rules) {
  pve.setMaxHandCardCount(rules.handSize);
  pve.setAutoSendCard(rules.playsByItself);
  pve.setSendCardByOrder(rules.playsInOrder);
  pve.setAutoRefreshCard(rules.refills);
  pve.setNodeVisible("btnMenu", rules.showsMenu);
  pve.setCanInfoTouchEnabled(false);
}

// The stage itself only lays down the deck and the rules.

constexpr int kCards[] = {5020001, 5022001, 5023001, 5024001, 5025001, 5026001, 5027001, 5028001};
constexpr int kCopiesOfEach = 3;

void defineStage(StageScript& script) {
  script.table(init_set).on(Enter, [](Pve& pve) {
    pve.clearCardMap();
    for (const int card : kCards) {
      for (int copy = 0; copy < kCopiesOfEach; ++copy) pve.addCardToCardMap(card);
    }
    setRules(pve, {.handSize = 4, .playsByItself = true, .playsInOrder = false, .refills = true, .showsMenu = true});
  });
  defineEmpty(script, {init_script, State_Construct, State_Begin});
}

// The tutorial has the player pick and play three cards, and leaves the rest of the deck to the host. Play is locked
// but while a step waits for him. It runs on a replay too.

constexpr int kTutorialCards[] = {5001001, 5009001};
constexpr int kTutorialDeckSize = 11;

constexpr int kHowToWin = 100031;
constexpr int kPickFirst = 100025;
constexpr int kPlayFirst = 100026;
constexpr int kPickSecond = 100027;
constexpr int kPlaySecond = 100028;
constexpr int kPickThird = 100029;
constexpr int kPlayThird = 100030;

constexpr Point kNearSpot{320, 280};
constexpr Point kFarSpot{320, 700};

// The steps, in the order in which they come.
constexpr StepName kAskHowToWin{"showGuide0"};
constexpr StepName kAskToPickFirst{"showGuide1"};
constexpr StepName kAskToPlayFirst{"Delay_Guide1"};
constexpr StepName kDealSecond{"showGuide2"};
constexpr StepName kAskToPickSecond{"showGuide1000"};
constexpr StepName kAskToPlaySecond{"Delay_Guide2"};
constexpr StepName kAskToPickThird{"showGuide3"};
constexpr StepName kAskToPlayThird{"Delay_Guide3"};
constexpr StepName kLetGo{"Delay_Guide4"};

/// The step that comes when the player has done a guide's step.
struct Sequel {
  int guide;
  double pause;
  StepName next;
};

// clang-format off
constexpr Sequel kSequels[] = {
    // after      pause  comes
    {kHowToWin,    0,    kAskToPickFirst},
    {kPickFirst,   0,    kAskToPlayFirst},
    {kPlayFirst,  12,    kDealSecond},
    {kPickSecond,  0,    kAskToPlaySecond},
    {kPlaySecond,  4,    kAskToPickThird},
    {kPickThird,   0,    kAskToPlayThird},
    {kPlayThird,   0,    kLetGo},
};
// clang-format on

void lock(Pve& pve) { pve.setCanOutCards(false); }

void unlock(Pve& pve) { pve.setCanOutCards(true); }

void askForTap(Pve& pve, int step) {
  unlock(pve);
  pve.ShowGuideStepWithMove(step, false);
}

void askForPlay(Pve& pve, int step, Point spot) {
  unlock(pve);
  pve.ShowGuideStepWithRect(spot.x, spot.y, 50, step, false);
}

void defineTutorial(StageScript& script) {
  script.table(init_set).on(Enter, [](Pve& pve) {
    pve.clearCardMap();
    for (int i = 0; i < kTutorialDeckSize; ++i) pve.addCardToCardMap(kTutorialCards[i % 2]);
    setRules(pve, {.handSize = 1, .playsByItself = false, .playsInOrder = true, .refills = false, .showsMenu = false});
  });
  defineEmpty(script, {init_script, State_Construct});

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    lock(pve);
    pve.RegEventDelayCustom(0, kAskHowToWin);
  });
  fight.on(GuideStepEnd, [](Pve& pve, Guide guide) {
    for (const Sequel& sequel : kSequels) {
      if (guide != sequel.guide) continue;
      lock(pve);
      pve.RegEventDelayCustom(sequel.pause, sequel.next);
    }
  });
  fight.on(kAskHowToWin, [](Pve& pve) { askForTap(pve, kHowToWin); });

  // The first card comes with the host's opening deal.
  fight.on(kAskToPickFirst, [](Pve& pve) { askForTap(pve, kPickFirst); });
  fight.on(kAskToPlayFirst, [](Pve& pve) { askForPlay(pve, kPlayFirst, kNearSpot); });

  // In this order, as it is meant to be: the next step is armed before the deal, and play is locked after it.
  fight.on(kDealSecond, [](Pve& pve) {
    pve.RegEventDelayCustom(0.1, kAskToPickSecond);
    pve.setAutoRefreshCard(true);
    pve.sendCard();
    lock(pve);
  });
  fight.on(kAskToPickSecond, [](Pve& pve) { askForTap(pve, kPickSecond); });
  fight.on(kAskToPlaySecond, [](Pve& pve) { askForPlay(pve, kPlaySecond, kFarSpot); });

  fight.on(kAskToPickThird, [](Pve& pve) {
    pve.sendCard();
    askForTap(pve, kPickThird);
  });
  fight.on(kAskToPlayThird, [](Pve& pve) { askForPlay(pve, kPlayThird, kFarSpot); });

  fight.on(kLetGo, [](Pve& pve) {
    unlock(pve);
    pve.sendCard();
    pve.setAutoSendCard(true);
  });
}

}  // namespace

void addCardHandStages(StageRegistry& registry) {
  registry.add("card-hand", "91a8d5f0", defineStage);
  registry.add("card-hand", "e9574242", defineTutorial);
}

}  // namespace battlescript::stage

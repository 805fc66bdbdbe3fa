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

struct Sequel {
  int step;
  double pause;
  Name next;
};

// clang-format off
constexpr Sequel kSequels[] = {
    // after      pause  comes
    {kHowToWin,    0,    "showGuide1"},
    {kPickFirst,   0,    "Delay_Guide1"},
    {kPlayFirst,  12,    "showGuide2"},
    {kPickSecond,  0,    "Delay_Guide2"},
    {kPlaySecond,  4,    "showGuide3"},
    {kPickThird,   0,    "Delay_Guide3"},
    {kPlayThird,   0,    "Delay_Guide4"},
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
    pve.RegEventDelayCustom(0, "showGuide0");
  });
  fight.on(GuideStepEnd, [](Pve& pve, Guide guide) {
    for (const Sequel& sequel : kSequels) {
      if (guide != sequel.step) continue;
      lock(pve);
      pve.RegEventDelayCustom(sequel.pause, sequel.next);
    }
  });
  fight.on("showGuide0", [](Pve& pve) { askForTap(pve, kHowToWin); });

  // The first card comes with the host's opening deal.
  fight.on("showGuide1", [](Pve& pve) { askForTap(pve, kPickFirst); });
  fight.on("Delay_Guide1", [](Pve& pve) { askForPlay(pve, kPlayFirst, kNearSpot); });

  fight.on("showGuide2", [](Pve& pve) {
    pve.RegEventDelayCustom(0.1, "showGuide1000");
    pve.setAutoRefreshCard(true);
    pve.sendCard();
    lock(pve);
  });
  fight.on("showGuide1000", [](Pve& pve) { askForTap(pve, kPickSecond); });
  fight.on("Delay_Guide2", [](Pve& pve) { askForPlay(pve, kPlaySecond, kFarSpot); });

  fight.on("showGuide3", [](Pve& pve) {
    pve.sendCard();
    askForTap(pve, kPickThird);
  });
  fight.on("Delay_Guide3", [](Pve& pve) { askForPlay(pve, kPlayThird, kFarSpot); });

  fight.on("Delay_Guide4", [](Pve& pve) {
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

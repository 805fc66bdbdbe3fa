/*
 * Turns the end of a fight into a chain of events in the `State_End` table, where each handler
 * starts what later triggers the next. After `FightEnd(false)`, `Baowu_Delay` brings the stories;
 * the last story's end shows the first guide, and that guide's end raises the treasures. A timer
 * then offers the small treasure with the second guide, whose end starts the activation and the
 * timer for the hand-over. Both chapters share the helpers and differ in their `Reveal` row, their
 * timing and their extra effects.
 */
#include "battlescript/stage/chapter/treasure_reveal.hpp"

#include "battlescript/stage/kit/phases.hpp"

namespace battlescript::stage {
namespace {

constexpr Name kSmallTreasure = "xiaoyuxi";
constexpr Name kActivation = "jihuo";
constexpr Point kMiddle{320, 586};
constexpr Point kEffectPoint{320, 538};

// What `SpineEnd` carries when the big treasure has risen.
constexpr int kRisen = 2;

// Chapter one's steps from its first guide on, in the order in which they run. Chapter four shows the appearance at
// once, and offers the small treasure on `Delay`, the step of `RegEventDelay`.
constexpr StepName kAppearance{"Delay_end_1"};
constexpr StepName kSmallTreasureOffer{"Delay_end_2"};
// The hand-over to the government screen, a second after the small treasure is tapped.
constexpr StepName kHandOver{"Government"};

// What differs between the two reveals. `guideAfterStories` keeps a reference to the row it is
// given, so a `Reveal` must outlive the script's handlers, as the two constants below do.
struct Reveal {
  int treasureNo;
  Name bigTreasure;
  StoryList stories;
  Guide firstGuide;
  Guide secondGuide;
  int smallTreasureSpine;
  int smallTreasureLayer;
  int appearanceLayer;
  int activationLayer;
};

constexpr Reveal kChapterOne{
    .treasureNo = 1,
    .bigTreasure = "taipingyaoshu",
    .stories = {90953003, 90953005},
    .firstGuide = "task_pve_1_5_3_baowu",
    .secondGuide = "task_pve_1_5_3_baowu_2",
    .smallTreasureSpine = 49018,
    .smallTreasureLayer = 419999,
    .appearanceLayer = 420001,
    .activationLayer = 430500,
};

constexpr Reveal kChapterFour{
    .treasureNo = 2,  // a row of the treasure table, not the chapter
    .bigTreasure = "hetuluoshu",
    .stories = {110451001, 110451002},
    .firstGuide = 210030,
    .secondGuide = 210031,
    .smallTreasureSpine = 49017,
    .smallTreasureLayer = 309999,
    .appearanceLayer = 310001,
    .activationLayer = 300500,
};

// A guide holds either a name or a number, and each kind has its own call: chapter one's
// "task_pve_1_5_3_baowu" goes to `RunGuideTask`, chapter four's 210030 to
// `ShowGuideStepWithOutPause`.
void showGuide(Pve& pve, Guide guide) {
  if (guide.kind() == Guide::Kind::Text) {
    pve.RunGuideTask(guide.as<Name>());
  } else {
    pve.ShowGuideStepWithOutPause(guide.as<int>());
  }
}

// Only the last story counts: with chapter one's row the end of 90953003 does nothing, and the end
// of 90953005 shows the guide.
void guideAfterStories(StageTable& end, const Reveal& reveal) {
  end.on(StoryEnd, [&reveal](Pve& pve, int story) {
    if (story == reveal.stories.back()) showGuide(pve, reveal.firstGuide);
  });
}

// Adds the small treasure at the spot where the big one stands at that moment. It must therefore
// run before `moveTreasuresToMiddle`, which also finds the small one by the name given here.
void raiseTreasures(Pve& pve, const Reveal& reveal) {
  pve.setSpineClickEvent(reveal.bigTreasure, 0, 0, false);
  pve.PlaySpineWithEnd(reveal.bigTreasure, "shangsheng", false, 1, 1);
  const Point point = pve.getNodePos(reveal.bigTreasure);
  pve.AddSpineBaowu(reveal.smallTreasureSpine, "chuxian", false, point.x, point.y, kSmallTreasure,
                    reveal.smallTreasureLayer);
}

void moveTreasuresToMiddle(Pve& pve, const Reveal& reveal) {
  for (const Name treasure : {reveal.bigTreasure, kSmallTreasure}) pve.MoveSpineTo(treasure, kMiddle.x, kMiddle.y, 2);
}

void showAppearance(Pve& pve, const Reveal& reveal) {
  pve.AddSpine(49001, "appear", false, kEffectPoint.x, kEffectPoint.y, "YX_active", reveal.appearanceLayer);
}

void hoverBigTreasure(Pve& pve, const Reveal& reveal) {
  pve.PlaySpineWithEnd(reveal.bigTreasure, "loop_2", true, 3, 1);
}

// Makes the small treasure answer taps, which `activateSmallTreasure` ends again.
void offerSmallTreasure(Pve& pve, const Reveal& reveal) {
  pve.setSpineClickEvent(kSmallTreasure, 640, 1136, true);
  pve.PlaySpineWithSpineID(kSmallTreasure, "loop_1", true, 0);
  showGuide(pve, reveal.secondGuide);
}

// Arms `kHandOver`, so the table whose handler calls this must also answer that step, or the
// reveal stops after the activation.
void activateSmallTreasure(Pve& pve, const Reveal& reveal) {
  pve.setSpineClickEvent(kSmallTreasure, 0, 0, false);
  pve.AddSpine(49015, "active", false, kEffectPoint.x, kEffectPoint.y, kActivation, reveal.activationLayer);
  pve.PlaySpineWithEnd(kActivation, "active", false, 3, 1);
  pve.RegEventDelayCustom(1, kHandOver);
}

void playDarkOverlay(Pve& pve, Name timeline) {
  pve.PlayCsdAnimation("UI/PveTreasure/NewTreasure/TreasurePVEGetBlack", "back", timeline, false, false, 200000);
}

}  // namespace

void defineChapterOneReveal(StageScript& script) {
  StageTable& end = script.table(State_End);
  end.on(Enter, [](Pve& pve) { pve.FightEnd(false); });
  end.on(Baowu_Delay, [](Pve& pve) {
    showStories(pve, kChapterOne.stories);
    pve.PlaySound(3);
  });
  guideAfterStories(end, kChapterOne);
  end.on(GuideStepEnd, [](Pve& pve, Guide guide) {
    if (guide == kChapterOne.firstGuide) {
      pve.PlaySound(10901);
      raiseTreasures(pve, kChapterOne);
      moveTreasuresToMiddle(pve, kChapterOne);
      // The small treasure is offered 1.9 + 1.5 = 3.4 s after the first guide's end, as
      // `kAppearance` arms the second wait.
      pve.RegEventDelayCustom(1.9, kAppearance);
    } else if (guide == kChapterOne.secondGuide) {
      pve.PlaySound(101);
      activateSmallTreasure(pve, kChapterOne);
    }
  });
  end.on(SpineEnd, [](Pve& pve, int number) {
    if (number == kRisen) hoverBigTreasure(pve, kChapterOne);
  });
  end.on(kAppearance, [](Pve& pve) {
    showAppearance(pve, kChapterOne);
    pve.RegEventDelayCustom(1.5, kSmallTreasureOffer);
  });
  end.on(kSmallTreasureOffer, [](Pve& pve) { offerSmallTreasure(pve, kChapterOne); });
  end.on(kHandOver, [](Pve& pve) { pve.FightEndToGovernment(kChapterOne.treasureNo); });
}

void defineChapterFourReveal(StageScript& script) {
  StageTable& end = script.table(State_End);
  end.on(Enter, [](Pve& pve) {
    // Without a first win the handler leaves here, before the big treasure is made to answer taps.
    if (!isFirstWin(pve)) return pve.FightEnd();
    pve.setSpineClickEvent(kChapterFour.bigTreasure, 120, 120, true);
    pve.FightEnd(false);
  });
  end.on(Baowu_Delay, [](Pve& pve) { showStories(pve, kChapterFour.stories); });
  guideAfterStories(end, kChapterFour);
  end.on(GuideStepEnd, [](Pve& pve, Guide guide) {
    if (guide == kChapterFour.firstGuide) {
      playDarkOverlay(pve, "play");
      raiseTreasures(pve, kChapterFour);
      showAppearance(pve, kChapterFour);
      moveTreasuresToMiddle(pve, kChapterFour);
      // One wait takes the place of chapter one's two, since the appearance is already on screen:
      // the offer comes after 2.7 s.
      pve.RegEventDelay(2.7);
    } else if (guide == kChapterFour.secondGuide) {
      activateSmallTreasure(pve, kChapterFour);
    }
  });
  end.on(SpineEnd, [](Pve& pve, int number) {
    if (number == kRisen) hoverBigTreasure(pve, kChapterFour);
    // No play of the reveal ends with 3, but a host that sends it gets the hand-over at once.
    if (number == 3) pve.FightEndToGovernment(kChapterFour.treasureNo);
  });
  end.on(Delay, [](Pve& pve) { offerSmallTreasure(pve, kChapterFour); });
  end.on(kHandOver, [](Pve& pve) {
    playDarkOverlay(pve, "play1");
    pve.FightEndToGovernment(kChapterFour.treasureNo);
  });
}

}  // namespace battlescript::stage

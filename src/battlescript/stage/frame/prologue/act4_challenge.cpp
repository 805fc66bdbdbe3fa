#include "battlescript/stage/frame/prologue/acts.hpp"
#include "battlescript/stage/frame/prologue/cast.hpp"

namespace battlescript::stage::prologue {
namespace {

// The view goes down to the village, where three heroes step forward, and back up with them to Lü Bu.

constexpr Name kExclamationMark = "gantanhao";

// The steps, in the order in which they come.
constexpr StepName kStartled{"Delay_AddStory"};
constexpr StepName kShowMark{"Delay_AddGantanhao"};
constexpr StepName kHideMark{"Delay_RemoveGantanhao"};
constexpr StepName kDownToVillage{"Delay_MoveToBottom"};
constexpr StepName kUpToLuBu{"Delay_MoveToTop"};
constexpr StepName kHeroesTalk{"Delay_Talk"};
constexpr StepName kStartDuel{"Delay_StartPVP"};
constexpr StepName kClose{"Delay_End"};

/// `AnimationEnd` does not say which timeline has ended, so this act remembers the last one that it played.
enum class Timeline { None, DownToVillage, UpToLuBu, Closing };

void luBuIsStartled(StageTable& scene, Timeline& lastAnimation) {
  scene.on(Enter, [](Pve& pve) {
    pve.RegEventDelayCustom(0.5, kStartled);
    pve.RegEventDelayCustom(1, kShowMark);
    // Armed in this order, as it is meant to be: the mark is gone before Lü Bu leaves the map.
    pve.RegEventDelayCustom(1.5, kHideMark);
    pve.RegEventDelayCustom(1.5, kDownToVillage);
  });
  scene.on(kStartled, [](Pve& pve) {
    pve.HideShout(kLuBu);
    tell(pve, {{134, 1047}});
  });
  scene.on(kShowMark, [](Pve& pve) {
    pve.HideShout(kLuBu);
    const Point point = pve.getEnemyPos(kLuBu) + Point{20, 100};
    pve.AddSpine(20011, "idle", false, point.x, point.y, kExclamationMark, 300000);
  });
  scene.on(kHideMark, [](Pve& pve) { pve.RemoveSpine(kExclamationMark); });
  scene.on(kDownToVillage, [&lastAnimation](Pve& pve) {
    pve.MoveEnemyFromMapToCsb(kLuBu, kBattlefield);
    for (const Ruin& ruin : {kMaChaosRuin, kFirstTowerRuin, kThirdTowerRuin})
      pve.MoveSpineToCsbBg(ruin.node, kBattlefield);
    lastAnimation = Timeline::DownToVillage;
    pve.PlayCsbAnimation("animation10", false);
  });
}

void threeHeroesStepForward(StageTable& scene, Timeline& lastAnimation) {
  scene.on(AnimationEnd, [&lastAnimation](Pve& pve) {
    switch (lastAnimation) {
      case Timeline::None: break;  // "animation6", left over from the act before
      case Timeline::DownToVillage:
        villagersPlay(pve, "lgz", "lgz_idle");
        pve.RegEventDelayCustom(3, kUpToLuBu);
        break;
      case Timeline::UpToLuBu: pve.RegEventDelayCustom(0.5, kHeroesTalk); break;
      case Timeline::Closing:
        tell(pve, {{127, 3001}, {128, 3002}, {137, 3003}, {138, 3004}, {140, 3005}, {141, 3006}, {142, 3007}});
        pve.ResumeEnemyAvatar(kLuBu);  // he is gone by now, and the host ignores it
        break;
    }
  });
  scene.on(kUpToLuBu, [&lastAnimation](Pve& pve) {
    lastAnimation = Timeline::UpToLuBu;
    pve.PlayCsbAnimation("animation11", false);
  });
  scene.on(kHeroesTalk, [](Pve& pve) {
    tell(pve, {{135, 1048}, {121, 1049}, {122, 1050}, {123, 1051}, {136, 1052}});
    pve.ResumeEnemyAvatar(kLuBu);
  });
}

void theDuelDecides(StageTable& scene, Timeline& lastAnimation) {
  scene.on(StoryEnd, [](Pve& pve, int story) {
    if (story == 136) {  // he accepts
      pve.PlayCustomAction(kLuBu, "talk");
      roar(pve, "三人齐上，奉先何惧？");
      pve.PlaySpine(kVillagers, "liubei", false);
      pve.RegEventDelayCustom(1, kStartDuel);
    } else if (story == 142) {  // the last word
      pve.RegEventDelayCustom(1, kClose);
    }
  });
  scene.on(kStartDuel, [](Pve& pve) { pve.StartProloguePvp(); });
  // Whoever won, Lü Bu leaves. The ruin of Ma Chao's tower is meant to stay.
  scene.on(PvpEnd, [&lastAnimation](Pve& pve) {
    pve.HideUI();
    pve.MoveEnemyFromCsbToMap(kLuBu);
    pve.RemoveEnemy(kLuBu);
    lastAnimation = Timeline::Closing;
    pve.PlayCsbAnimation("animation99", false);
    pve.PlaySpineAddAnim(kVillagers, "duihua", true);
    for (const Ruin& ruin : {kChargedRuin, kFirstTowerRuin, kThirdTowerRuin}) pve.RemoveSpine(ruin.node);
  });
  scene.on(kClose, [](Pve& pve) {
    pve.setShowStep(6);
    pve.FightEnd();
  });
}

}  // namespace

void defineChallenge(StageScript& script) {
  StageTable& scene = script.table(State_Begin_04);
  Timeline& lastAnimation = script.keep(Timeline::None);
  luBuIsStartled(scene, lastAnimation);
  threeHeroesStepForward(scene, lastAnimation);
  theDuelDecides(scene, lastAnimation);
}

}  // namespace battlescript::stage::prologue

#include "battlescript/stage/frame/families.hpp"
#include "battlescript/stage/kit/parade.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"

namespace battlescript::stage {
namespace {

// Two early stages in which rows of archers and a guest hero do the fighting for the player.

// The archers shoot from below the map, walk in at 17 s, and are joined by Ma Chao at 35 s.

constexpr Parade kMarchingParade{.seats = Parade::Seats::Inner24, .start = Parade::Start::BelowMap, .power = 20};
constexpr int kMaChao = 1800001;

constexpr StepName kRowsStart{"Delay_toStart"};
constexpr StepName kWalkIn{"Delay_archerwalk"};
constexpr StepName kSecondStory{"Delay_talk2"};
constexpr StepName kMaChaoJoins{"machao"};
constexpr StepName kMaChaoCasts{"skill"};
constexpr StepName kThirdStory{"Delay_talk3"};
constexpr StepName kMarchersStop{"Delay_stop_2"};
constexpr StepName kFourthStory{"Delay_talk4"};

void defineMarchingParade(StageScript& script) {
  script.table(init_script).on(Enter, [](Pve& pve) { pve.setDieLineInfo(0, 300, 640, 310); });
  script.table(State_Construct).on(Enter, [](Pve& pve) {
    addArchers(pve, kMarchingParade);
    pve.SetNodeZOrder(kLord, kBeforeArchers);
  });

  StageTable& fight = script.table(State_Begin);
  // The archers' stop is armed last, as it is meant to be: at 56 s the story opens before they stop.
  fight.on(Enter, [](Pve& pve) {
    pve.RegEventDelayCustom(5, kRowsStart);
    pve.RegEventDelayCustom(17, kWalkIn);
    pve.RegEventDelayCustom(34, kSecondStory);
    pve.RegEventDelayCustom(35, kMaChaoJoins);
    pve.RegEventDelayCustom(36, kMaChaoCasts);
    pve.RegEventDelayCustom(56, kThirdStory);
    pve.RegEventDelayCustom(57, kMaChaoCasts);
    pve.RegEventDelayCustom(67, kFourthStory);
    pve.RegEventDelayCustom(56, kMarchersStop);
  });
  fight.on(kRowsStart, armRowStarts);
  defineRowStarts(fight, kMarchingParade);
  fight.on(kWalkIn, [](Pve& pve) { walkIn(pve, kMarchingParade); });
  fight.on(kSecondStory, [](Pve& pve) { showStories(pve, {90942007}); });
  fight.on(kMaChaoJoins, [](Pve& pve) {
    buildGuestHero(pve, kMaChao, 5000);
    pve.ShowTowerSpaceWithoutEight();
  });
  fight.on(kMaChaoCasts, [](Pve& pve) { pve.CastHeroSkill(kGuestSlot); });
  fight.on(kThirdStory, [](Pve& pve) { showStories(pve, {90942008}); });
  fight.on(kMarchersStop, [](Pve& pve) { stopArchers(pve, kMarchingParade); });
  fight.on(kFourthStory, [](Pve& pve) { showStories(pve, {90942009}); });
}

// The archers stand ready and shoot until 53 s. The guest comes until the first-purchase reward is taken.

constexpr Parade kStandingParade{.seats = Parade::Seats::All36, .start = Parade::Start::Shooting, .power = 60};

constexpr StepName kStandersStop{"Delay_stop_1"};

void defineStandingParade(StageScript& script) {
  script.table(init_script).on(Enter, [](Pve& pve) {
    if (pve.bFirstConsumeTaked() == 0) buildGuestHero(pve, kTutorialGuest, 8000);
    addArchers(pve, kStandingParade);
    if (!pve.isGateClear()) pve.preloadPvp(19005, 19006, "大贤良师·张角", 1, 99, "pvpScript/pvpBaseScript/pvp_MaChao");
  });
  script.table(State_Construct).on(Enter, [](Pve& pve) { pve.SetNodeZOrder(kLordsHealth, kBeforeArchers); });

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    armRowStarts(pve);  // they shoot already, and keep their pace
    pve.RegEventDelayCustom(53, kStandersStop);
  });
  defineRowStarts(fight, kStandingParade);
  fight.on(kStandersStop, [](Pve& pve) { stopArchers(pve, kStandingParade); });
}

}  // namespace

void addGuestParades(StageRegistry& registry) {
  registry.add("parade", "87c5cc48", defineMarchingParade);
  registry.add("parade", "9d4e088e", defineStandingParade);
}

}  // namespace battlescript::stage

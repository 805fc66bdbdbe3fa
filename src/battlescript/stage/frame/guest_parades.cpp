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

void defineMarchingParade(StageScript& script) {
  script.table(init_script).on(Enter, [](Pve& pve) { pve.setDieLineInfo(0, 300, 640, 310); });
  script.table(State_Construct).on(Enter, [](Pve& pve) {
    addArchers(pve, kMarchingParade);
    pve.SetNodeZOrder(kLord, kBeforeArchers);
  });

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    pve.RegEventDelayCustom(5, "Delay_toStart");
    pve.RegEventDelayCustom(17, "Delay_archerwalk");
    pve.RegEventDelayCustom(34, "Delay_talk2");
    pve.RegEventDelayCustom(35, "machao");
    pve.RegEventDelayCustom(36, "skill");
    pve.RegEventDelayCustom(56, "Delay_talk3");
    pve.RegEventDelayCustom(57, "skill");
    pve.RegEventDelayCustom(67, "Delay_talk4");
    pve.RegEventDelayCustom(56, "Delay_stop_2");
  });
  fight.on("Delay_toStart", armRowStarts);
  defineRowStarts(fight, kMarchingParade);
  fight.on("Delay_archerwalk", [](Pve& pve) { walkIn(pve, kMarchingParade); });
  fight.on("Delay_talk2", [](Pve& pve) { showStories(pve, {90942007}); });
  fight.on("machao", [](Pve& pve) {
    buildGuestHero(pve, kMaChao, 5000);
    pve.ShowTowerSpaceWithoutEight();
  });
  fight.on("skill", [](Pve& pve) { pve.CastHeroSkill(kGuestSlot); });
  fight.on("Delay_talk3", [](Pve& pve) { showStories(pve, {90942008}); });
  fight.on("Delay_stop_2", [](Pve& pve) { stopArchers(pve, kMarchingParade); });
  fight.on("Delay_talk4", [](Pve& pve) { showStories(pve, {90942009}); });
}

// The archers stand ready and shoot until 53 s. The guest comes until the first-purchase reward is taken.

constexpr Parade kStandingParade{.seats = Parade::Seats::All36, .start = Parade::Start::Shooting, .power = 60};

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
    pve.RegEventDelayCustom(53, "Delay_stop_1");
  });
  defineRowStarts(fight, kStandingParade);
  fight.on("Delay_stop_1", [](Pve& pve) { stopArchers(pve, kStandingParade); });
}

}  // namespace

void addGuestParades(StageRegistry& registry) {
  registry.add("parade", "87c5cc48", defineMarchingParade);
  registry.add("parade", "9d4e088e", defineStandingParade);
}

}  // namespace battlescript::stage

#include "battlescript/core/short_list.hpp"
#include "battlescript/duel/flow/closing_talk.hpp"
#include "battlescript/duel/flow/families.hpp"

namespace battlescript::duel {
namespace {

// A duel that is broken off, once, at a death: after a talk, heroes loaded ahead of time run in for a second duel.

using Roster = ShortList<int, 3>;

// The steps, by the names that both scripts give them.
constexpr StepName kStop{"stop"};
constexpr StepName kShout{"shout"};
constexpr StepName kChange{"change"};
constexpr StepName kChange2{"change2"};
constexpr StepName kStartFight2{"startFight2"};
constexpr StepName kShow{"show"};

constexpr int kOwnHero = kFirstOwnHero;
constexpr int kEnemyLeader = kFirstEnemyHero;

// The own hero runs in from as far left as the background scrolls, while the enemies leave the screen to the right.
constexpr Point kScroll{2560, 0};
constexpr Point kOwnPlace{100, rowOf(PVP_HERO_PLACE_MID)};
constexpr double kEnemyStartX = 400;
constexpr double kOffScreenX = 800;

struct Retreat {
  int hero;
  Lane lane;
  double seconds;
};

constexpr Retreat kLeaderRetreat{kEnemyLeader, PVP_HERO_PLACE_MID, 0.16};

void addHeroes(Pvp& pvp, bool side, Roster heroes) {
  for (const int hero : heroes) pvp.addHeroBeforFight(side, hero, 0);
}

void listPreloads(Pvp& pvp, Roster own, Roster enemies) {
  for (const int hero : own) pvp.addPreloadHero(kOwnSide, hero);
  for (const int hero : enemies) pvp.addPreloadHero(kEnemySide, hero);
}

void bringInPreloads(Pvp& pvp, Roster own, Roster enemies) {
  pvp.clearHeroBeforFight(kOwnSide);
  pvp.clearHeroBeforFight(kEnemySide);
  addHeroes(pvp, kOwnSide, own);
  addHeroes(pvp, kEnemySide, enemies);
  pvp.PreloadHeroToUseHero();
  pvp.setHeroPointByNum(kOwnHero, kOwnPlace - kScroll);
}

void place(Pvp& pvp, Retreat enemy) { pvp.setHeroPointByNum(enemy.hero, {kEnemyStartX, rowOf(enemy.lane)}); }

void retreat(Pvp& pvp, Retreat enemy) {
  pvp.heroMoveToByNum(enemy.hero, enemy.seconds, {kOffScreenX, rowOf(enemy.lane)});
}

void runIn(Pvp& pvp) {
  pvp.pvpBgMoveBy(1, kScroll);
  pvp.heroMoveToByNum(kOwnHero, 1, kOwnPlace);
}

void changeAfterTalk(DuelTable& fight, int talk) {
  fight.on(StoryEnd, [talk](Pvp& pvp, int id) {
    if (id == talk) pvp.RegEventDelayCustom(0.1, kChange);
  });
}

// When the player's three heroes have fallen, a champion of each side takes over.

constexpr Roster kOwnVanguard{40014, 40015, 40016};
constexpr Roster kEnemyVanguard{40001, 40006, 40001};  // Two of a kind, as meant.
constexpr Roster kOwnChampion{40007};
constexpr Roster kEnemyChampion{40008};
constexpr int kChampionsDuelType = 0x0D00000E;
constexpr int kVanguardFallenTalk = 4;
constexpr int kChampionsClosingTalk = 5;
constexpr int kEnemySkillTalk = 6;

void defineChampions(DuelScript& script) {
  bool& switched = script.keep(false);  // the scripts' bDo: set once, when the switch begins

  script.table(beforInit).on(Enter, [](Pvp& pvp) {
    pvp.clearHeroBeforFight(kOwnSide);
    addHeroes(pvp, kOwnSide, kOwnVanguard);
    pvp.clearHeroBeforFight(kEnemySide);
    addHeroes(pvp, kEnemySide, kEnemyVanguard);
    listPreloads(pvp, kOwnChampion, kEnemyChampion);
    pvp.initPreloadHero();
  });

  DuelTable& fight = script.table(stratFight);
  fight.on(onFightEvent, [&switched](Pvp& pvp, bool side, int type, int count) {
    if (switched) return;
    if (side == kOwnSide && type == pvpFightEventType_HeroDie && count == 3) {
      switched = true;
      pvp.setEnd(true);
      pvp.stopAllActionAndSelecter();
      pvp.onPlayTalk(kVanguardFallenTalk);
    } else if (side == kEnemySide && type == pvpFightEventType_HeroSkill && count == 1) {
      pvp.onPlayTalk(kEnemySkillTalk);
    }
  });
  changeAfterTalk(fight, kVanguardFallenTalk);
  fight.on(kChange, [](Pvp& pvp) {
    pvp.cleanSence();
    pvp.setPvpType(kChampionsDuelType);
    bringInPreloads(pvp, kOwnChampion, kEnemyChampion);
    place(pvp, kLeaderRetreat);
    pvp.setHeroVisibleByNum(kOwnHero, true);
    pvp.setHeroVisibleByNum(kEnemyLeader, true);
    pvp.RegEventDelayCustom(2, kChange2);
  });
  fight.on(kChange2, [](Pvp& pvp) {
    pvp.resetInfo();
    pvp.ChangeState(startFightTwo);
  });

  DuelTable& second = script.table(startFightTwo);
  second.on(Enter, [](Pvp& pvp) {
    runIn(pvp);
    retreat(pvp, kLeaderRetreat);
    pvp.RegEventDelayCustom(1.2, kStartFight2);
  });
  second.on(kStartFight2, [](Pvp& pvp) {
    pvp.initPkMove();
    pvp.startFight();
  });

  defineClosingTalk(script, kChampionsClosingTalk);
}

// At the first death on either side, one hero meets the same three again, this time full of anger.

constexpr Roster kTheOne{41117};
constexpr Roster kTheThree{20002, 20001, 20003};
constexpr Retreat kThreeRetreats[] = {
    kLeaderRetreat, {kEnemyLeader + 1, PVP_HERO_PLACE_UP, 0.32}, {kEnemyLeader + 2, PVP_HERO_PLACE_DOWN, 0.32}};
constexpr int kRematchAnger = 510;
constexpr int kRematchTalk = 10;
constexpr int kRematchClosingTalk = 11;

void showTheThree(Pvp& pvp, bool visible) {
  for (const Retreat& enemy : kThreeRetreats) pvp.setHeroVisibleByNum(enemy.hero, visible);
}

void defineRematch(DuelScript& script) {
  bool& switched = script.keep(false);

  // The own side is not cleared, and is meant to keep whoever the host has put there.
  script.table(beforInit).on(Enter, [](Pvp& pvp) {
    pvp.clearHeroBeforFight(kEnemySide);
    listPreloads(pvp, kTheOne, kTheThree);
    addHeroes(pvp, kOwnSide, kTheOne);
    addHeroes(pvp, kEnemySide, kTheThree);
    pvp.initPreloadHero();
  });

  DuelTable& fight = script.table(stratFight);
  fight.on(onFightEvent, [&switched](Pvp& pvp, bool /*side*/, int type, int count) {
    if (switched || type != pvpFightEventType_HeroDie || count != 1) return;
    switched = true;
    pvp.setEnd(true);
    // Meant: the later shout is armed before the stop.
    pvp.RegEventDelayCustom(2, kShout);
    pvp.RegEventDelayCustom(0.5, kStop);
  });
  fight.on(kStop, [](Pvp& pvp) { pvp.stopAllActionAndSelecter(); });
  fight.on(kShout, [](Pvp& pvp) { pvp.onPlayTalk(kRematchTalk); });
  changeAfterTalk(fight, kRematchTalk);
  fight.on(kChange, [](Pvp& pvp) {
    pvp.cleanSence();
    pvp.setPvpQVL2Type();
    pvp.RegEventDelayCustom(0.5, kChange2);
  });
  fight.on(kChange2, [](Pvp& pvp) {
    bringInPreloads(pvp, kTheOne, kTheThree);
    for (const Retreat& enemy : kThreeRetreats) place(pvp, enemy);
    pvp.setHeroVisibleByNum(kOwnHero, true);
    showTheThree(pvp, false);
    pvp.resetInfo();
    pvp.ChangeState(startFightTwo);
  });

  DuelTable& second = script.table(startFightTwo);
  second.on(Enter, [](Pvp& pvp) {
    runIn(pvp);
    for (const Retreat& enemy : kThreeRetreats) retreat(pvp, enemy);
    pvp.RegEventDelayCustom(0.5, kStartFight2);
  });
  second.on(kStartFight2, [](Pvp& pvp) {
    pvp.initPkMove();
    pvp.startFight();
    pvp.AddHeroAnger(kOwnSide, kRematchAnger);
    pvp.RegEventDelayCustom(1, kShow);
  });
  second.on(kShow, [](Pvp& pvp) { showTheThree(pvp, true); });

  defineClosingTalk(script, kRematchClosingTalk);
}

}  // namespace

void addSecondDuels(DuelRegistry& registry) {
  registry.add("second-duel", "a3288d1e", defineChampions);
  registry.add("second-duel", "711f9984", defineRematch);
}

}  // namespace battlescript::duel

#include "battlescript/duel/flow/families.hpp"

namespace battlescript::duel {
namespace {

// Before the fight the two sides talk, and the player's tactic costs every enemy hero health and leaves him weakened.

constexpr int kOwnBuff = 3000;
constexpr int kEnemyDebuff = 3001;
constexpr int kBlowSound = 121;
constexpr int kDamageEffect = 103;
constexpr int kDebuffEffect = 105;

// The steps, by the names that the openers give them.
constexpr StepName kHurtEnemy{"HurtEnemy"};
constexpr StepName kEnemyTalk{"EnemyTalk"};
constexpr StepName kEnemyAddDebuff{"EnemyAddDebuff"};
constexpr StepName kAddBuff{"AddBuff"};
constexpr StepName kStartFight{"startFight"};

enum class Speed { AsItIs, HeldAtOne };

struct Opener {
  Name id;
  int tactic;  ///< the opener's FtId, from which its talk ids follow
  double damageRate;
  Speed speed = Speed::AsItIs;

  [[nodiscard]] constexpr int ownTalk() const { return (tactic - 4000 + 500) * 10 + 1; }
  [[nodiscard]] constexpr int enemyTalk() const { return ownTalk() + 1; }
};

// clang-format off
constexpr Opener kOpeners[] = {
    // id        tactic  health taken  game speed
    {"43e44b8e", 4004,   0.9,          Speed::HeldAtOne},
    {"bc91c711", 4009,   0.9},
    {"4ce66ddf", 4014,   0.8},
    {"067cfcd6", 4019,   0.7},
    {"55512b2a", 4024,   0.6},
    {"1fc9410b", 4029,   0.5},
    {"05d5583b", 4034,   0.4},
    {"a4087ad8", 4039,   0.3},
    {"5e01022d", 4044,   0.1},  // Not 0.2: the game's balance may rest on it.
    {"bade43f0", 4049,   0.1},
};
// clang-format on

void defineOpener(DuelScript& script, const Opener& opener) {
  struct Progress {
    bool ownTalkIsOver = false;  ///< the openers' Step: SELF_TALK until the first talk ends, then ENEMY_TALK
    double speedBefore = 1;
  };
  Progress& progress = script.keep(Progress{});

  DuelTable& tactic = script.table(XuZhanStart);
  tactic.on(Enter, [&opener, &progress](Pvp& pvp) {
    progress.ownTalkIsOver = false;
    pvp.onPlayTalk(opener.ownTalk());
    if (opener.speed == Speed::HeldAtOne) {
      progress.speedBefore = pvp.getGameSpeed();
      pvp.setGameSpeed(1);
    }
  });
  // The order of the talks decides, whatever their ids.
  tactic.on(StoryEnd, [&progress](Pvp& pvp) {
    if (!progress.ownTalkIsOver) {
      progress.ownTalkIsOver = true;
      pvp.RegEventDelayCustom(0.5, kHurtEnemy);
      pvp.RegEventDelayCustom(1, kEnemyTalk);
    } else {
      // Meant: armed first, so that the debuff lands before the fight starts in the same instant.
      pvp.RegEventDelayCustom(1, kEnemyAddDebuff);
      pvp.RegEventDelayCustom(1, kStartFight);
    }
  });
  tactic.on(kHurtEnemy, [&opener](Pvp& pvp) {
    pvp.decHpBeforPkOnAllEnemyHero(opener.damageRate);
    pvp.playSound(kBlowSound);
    pvp.shake(2, kAlongY, 40, 0);
    pvp.addEffectOnEnemyRoleHead(kDamageEffect, "DamageEffect", 1);
  });
  tactic.on(kEnemyTalk, [&opener](Pvp& pvp) { pvp.onPlayTalk(opener.enemyTalk()); });
  tactic.on(kEnemyAddDebuff, [](Pvp& pvp) {
    pvp.shake(2, kAlongX, 40, 0);
    pvp.addEffectOnEnemyRoleHead(kDebuffEffect, "DebuffEffect", 1);
    pvp.AddBuffInBeforPkOnAllEnemyHero(kEnemyDebuff);
  });
  tactic.on(kStartFight, [&opener, &progress](Pvp& pvp) {
    if (opener.speed == Speed::HeldAtOne) pvp.setGameSpeed(progress.speedBefore);
    pvp.startFight();
  });
}

// The older form has one talk and one blow, and buffs the player's side as well.

constexpr int kPlainTalk = 1;
constexpr int kMaChaoTalk = 2;
constexpr int kMaChao = 153;
constexpr int kOwnPortraitEffect = 102;
constexpr int kEnemyPortraitEffect = 101;

void defineOlderOpener(DuelScript& script) {
  DuelTable& tactic = script.table(XuZhanStart);
  tactic.on(Enter, [](Pvp& pvp) { pvp.onPlayTalk(kMaChaoTalk); });
  // The script never shows the plain talk, but is meant to go on after it too.
  tactic.on(StoryEnd, [](Pvp& pvp, int talk) {
    if (talk == kMaChaoTalk) {
      pvp.playSpine(kMaChao, PVP_Z_ORDER_SKILL_HERO, "machao", "skill", /*loop=*/false, /*removeWhenDone=*/true);
    }
    if (talk == kMaChaoTalk || talk == kPlainTalk) pvp.RegEventDelayCustom(3, kAddBuff);
  });
  tactic.on(kAddBuff, [](Pvp& pvp) {
    pvp.AddBuffInBeforPkOnAllMyHero(kOwnBuff);
    pvp.AddBuffInBeforPkOnAllEnemyHero(kEnemyDebuff);
    pvp.decHpBeforPkOnAllEnemyHero(0.3);
    pvp.playSound(kBlowSound);
    pvp.shake(1, kAlongBoth, 40, 0);
    pvp.addEffectOnMyRoleHead(kOwnPortraitEffect, "myEffect", 1);
    pvp.addEffectOnEnemyRoleHead(kEnemyPortraitEffect, "EnemyEffect", 1);
    pvp.RegEventDelayCustom(2, kStartFight);
  });
  tactic.on(kStartFight, [](Pvp& pvp) { pvp.startFight(); });
}

}  // namespace

void addTacticOpeners(DuelRegistry& registry) {
  registry.add("tactic-opener", kOpeners, defineOpener);
  registry.add("tactic-opener", "7ea72fee", defineOlderOpener);
}

}  // namespace battlescript::duel

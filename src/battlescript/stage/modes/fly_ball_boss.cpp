#include <array>
#include <cstddef>
#include <string>

#include "battlescript/stage/kit/boss.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/sentries.hpp"
#include "battlescript/stage/modes/families.hpp"

namespace battlescript::stage {
namespace {

// A boss who throws balls that land as soldiers, and later walks. At 75 % and at 35 % of his health he stops for seven
// seconds, to seal towers and drop soldiers in turn.
//
// No step asks whether he lives, as it is meant to be: once he has fallen, the balls fly from where he died.

constexpr Name kBoss = "BOSS1";
constexpr int kBossPath = 2;
constexpr Point kThrowingHand{-40, 80};
constexpr int kThrowSound = 10504;
constexpr int kRoarSound = 10509;

/// Where a ball lands, seen from the boss's hand, and the path that its soldier takes.
struct Landing {
  Point offset;
  int path;
};

/// The enemy types of three balls, in the order in which they are thrown.
using Trio = std::array<int, 3>;

constexpr Trio allOf(int npcId) { return {npcId, npcId, npcId}; }

// The volleys. Each lands the same three soldiers in two files.

constexpr double kVolleySpeed = 230;
constexpr Landing kFiles[2][3] = {
    {{{15, -150}, 1}, {{15, -250}, 1}, {{15, -350}, 1}},
    {{{65, -150}, 3}, {{65, -250}, 3}, {{65, -350}, 3}},
};

constexpr StepName kVolley1{"Delay_BossAddEnemy1"};
constexpr StepName kVolley2{"Delay_BossAddEnemy2"};
constexpr StepName kVolley3{"Delay_BossAddEnemy3"};
constexpr StepName kVolley4{"Delay_BossAddEnemy4"};
constexpr std::array kVolleys{kVolley1, kVolley2, kVolley3, kVolley4};

constexpr StepName kWalk{"Delay_1"};

struct Timetable {
  double walksAt;
  TimedSteps whileHeld;     // from the start of the fight
  TimedSteps whileWalking;  // from the start of his walk
};

constexpr Timetable kSixVolleys{
    .walksAt = 32,
    .whileHeld = {{1, kVolley1}, {7, kVolley2}, {13, kVolley1}, {19, kVolley3}, {25, kVolley4}, {30, kVolley3}},
    .whileWalking = {{5, kVolley1}, {12, kVolley2}},
};

constexpr Timetable kFourVolleys{
    .walksAt = 21,
    .whileHeld = {{2, kVolley1}, {8, kVolley2}, {14, kVolley3}, {18, kVolley4}},
};

// The rages, one at each threshold of his health. Their steps come a second apart.

constexpr double kRageBallSpeed = 300;
constexpr double kSealSeconds = 5;
constexpr int kBallSealEffect = 11037;

struct Rage {
  int hp;
  bool roars;
  std::array<StepName, 8> steps;
};

constexpr Rage kFirstRage{
    .hp = 75,
    .roars = false,
    .steps = {StepName{"Delay_FengYinTower1a"}, StepName{"Delay_FengYinTower1b"}, StepName{"Delay_FengYinTower1c"},
              StepName{"Delay_FengYinTower1d"}, StepName{"Delay_FengYinTower1e"}, StepName{"Delay_FengYinTower1f"},
              StepName{"Delay_FengYinTower1g"}, StepName{"Delay_resumeWalk1"}},
};

constexpr Rage kSecondRage{
    .hp = 35,
    .roars = true,
    .steps = {StepName{"Delay_FengYinTower2a"}, StepName{"Delay_FengYinTower2b"}, StepName{"Delay_FengYinTower2c"},
              StepName{"Delay_FengYinTower2d"}, StepName{"Delay_FengYinTower2e"}, StepName{"Delay_FengYinTower2f"},
              StepName{"Delay_FengYinTower2g"}, StepName{"Delay_resumeWalk2"}},
};

// The stages.

struct Army {
  int boss;
  std::array<Trio, kVolleys.size()> volleys;
  Trio firstRage;
  Trio secondRage;
};

constexpr Army kStoryArmy{
    .boss = 250891,
    .volleys = {allOf(230801), allOf(230813), allOf(230803), {230807, 230802, 230802}},
    .firstRage = {230807, 230807, 230813},
    .secondRage = {230813, 230807, 230813},
};

constexpr Army kHardArmy{
    .boss = 1350891,
    .volleys = {allOf(1330801), allOf(1330813), allOf(1330803), {1330807, 1330802, 1330802}},
    .firstRage = {1330807, 1330807, 1330813},
    .secondRage = {1330813, 1330807, 1330813},
};

constexpr Army kMixedArmy{
    .boss = 259991,
    .volleys = {allOf(230801), {230802, 230802, 230806}, allOf(230803), {230807, 230802, 230806}},
    .firstRage = allOf(230806),
    .secondRage = allOf(230806),
};

struct BallLayout {
  Name path;
  Name extension;
};

constexpr Name kLayoutExtension = ".layout";
constexpr BallLayout kBallByName{kFireBallLayout};
constexpr BallLayout kBallByFile{"UI/Pve/pve_uieffect/Boss_FireBall", kLayoutExtension};

struct FlyBallStage {
  Name id;
  const Timetable& timetable;
  const Army& army;
  BallLayout ball;
  bool catapults = false;
  Construction construction = Construction::Absent;
  StoryList intro;  // the start button is locked until it has been read
  Ending ending = Ending::ByHost;
  StoryList closingStories;
};

// clang-format off
constexpr FlyBallStage kStages[] = {
    {.id = "1067f728", .timetable = kSixVolleys,  .army = kStoryArmy, .ball = kBallByName,
     .intro = {110230802, 110230803, 110230804}, .ending = Ending::Gated, .closingStories = {110230809, 110230812}},
    {.id = "b06927cf", .timetable = kSixVolleys,  .army = kHardArmy,  .ball = kBallByName,
     .construction = Construction::Empty, .ending = Ending::Gated},
    {.id = "e9f2947c", .timetable = kFourVolleys, .army = kMixedArmy, .ball = kBallByFile},
    {.id = "a4c6253b", .timetable = kFourVolleys, .army = kMixedArmy, .ball = kBallByFile, .catapults = true},
};
// clang-format on

/// The balls of one step, which all start where the boss's hand was when the step began.
class Throw {
 public:
  Throw(Pve& pve, Name ball) : pve_(pve), ball_(ball), hand_(pve.getEnemyPos(kBoss) + kThrowingHand) {}

  void soldier(int npcId, Landing landing, double speed) const {
    pve_.FlyBallAddEnemyToPath(ball_, hand_, hand_ + landing.offset, speed, "", npcId, landing.path, -1);
  }

  void sealOn(int towerSlot) const {
    pve_.FlyBallFreezeTower(ball_, hand_, kRageBallSpeed, towerSlot, kSealSeconds, kBallSealEffect);
  }

 private:
  Pve& pve_;
  Name ball_;
  Point hand_;
};

void defineBallVolley(StageTable& fight, StepName step, Name ball, const Trio& soldiers) {
  fight.on(step, [ball, &soldiers](Pve& pve) {
    const Throw throws(pve, ball);
    pve.PlayCustomAction(kBoss, "skillA");
    pve.PlaySound(kThrowSound);
    for (const auto& file : kFiles) {
      for (std::size_t i = 0; i < soldiers.size(); ++i) throws.soldier(soldiers[i], file[i], kVolleySpeed);
    }
  });
}

void armRage(Pve& pve, const Rage& rage) {
  int seconds = 0;
  for (const StepName step : rage.steps) pve.RegEventDelayCustom(++seconds, step);
}

void defineRage(StageTable& fight, const Rage& rage, Name ball, const Trio& soldiers) {
  const auto dropOf = [ball](int npcId, Landing landing) {
    return [=](Pve& pve) {
      Throw(pve, ball).soldier(npcId, landing, kRageBallSpeed);
      pve.PlaySound(kThrowSound);
    };
  };
  const auto sealOn = [ball](int towerSlot) {
    return [=](Pve& pve) {
      Throw(pve, ball).sealOn(towerSlot);
      pve.PlaySound(kThrowSound);
    };
  };

  const auto& [a, b, c, d, e, f, g, walkOn] = rage.steps;
  fight.on(a, [&rage, ball](Pve& pve) {
    const Throw throws(pve, ball);
    pve.PauseWalk(kBoss);
    pve.PlaySound(rage.roars ? kRoarSound : kThrowSound);
    pve.PlayCustomAction(kBoss, "skillB");
    if (rage.roars) pve.PlaySound(kThrowSound);
    pve.addBuffOnEnemy(kBoss, 1001, false);
    pve.addBuffOnEnemy(kBoss, 1002, false);
    throws.sealOn(2);
  });
  fight.on(b, dropOf(soldiers[0], {{15, -100}, 1}));
  fight.on(c, [ball](Pve& pve) { Throw(pve, ball).sealOn(3); });  // The one throw without a sound.
  fight.on(d, dropOf(soldiers[1], {{65, -150}, 3}));
  fight.on(e, sealOn(4));
  fight.on(f, dropOf(soldiers[2], {{40, -200}, 2}));
  fight.on(g, sealOn(5));
  fight.on(walkOn, [](Pve& pve) { pve.ResumeWalk(kBoss); });
}

void defineOpening(StageScript& script, const FlyBallStage& stage) {
  StageTable& entry = script.table(init_script);
  entry.on(Enter, [&stage](Pve& pve) {
    addOverlay(pve, kLake);
    pve.AddEnemyPreview(stage.army.boss, 1);
    if (stage.catapults) addCatapults(pve, kOpenPair, 1500);
    createBoss(pve, stage.army.boss, kBoss, {320, 950});
  });
  onLoaded(entry, kBoss, [&stage](Pve& pve) {
    pve.PauseWalk(kBoss);
    pve.insertHpEvent(kBoss, kFirstRage.hp);
    pve.insertHpEvent(kBoss, kSecondRage.hp);
    // On a replay too, where no story frees it. That is meant: the host starts that fight.
    if (!stage.intro.empty()) pve.SetNodeTouchEnable(kStartButton, false);
  });

  defineConstruction(script, stage.construction);
  if (!stage.intro.empty()) defineIntroThatFreesStart(script, stage.intro);
}

void defineFight(StageScript& script, const FlyBallStage& stage) {
  const Name ball = script.keep(std::string(stage.ball.path).append(stage.ball.extension));

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [&stage](Pve& pve) {
    pve.RegEventDelayCustom(stage.timetable.walksAt, kWalk);
    armSteps(pve, stage.timetable.whileHeld);
  });
  fight.on(kWalk, [&stage](Pve& pve) {
    release(pve, kBoss, kBossPath);
    armSteps(pve, stage.timetable.whileWalking);
  });
  for (std::size_t i = 0; i < kVolleys.size(); ++i) defineBallVolley(fight, kVolleys[i], ball, stage.army.volleys[i]);

  fight.on(onHpEvent, [](Pve& pve, Name /*enemyName*/, int hp) {
    if (hp == kFirstRage.hp) armRage(pve, kFirstRage);
    if (hp == kSecondRage.hp) armRage(pve, kSecondRage);
  });
  defineRage(fight, kFirstRage, ball, stage.army.firstRage);
  defineRage(fight, kSecondRage, ball, stage.army.secondRage);
}

void define(StageScript& script, const FlyBallStage& stage) {
  defineOpening(script, stage);
  defineFight(script, stage);
  defineEnding(script, stage.ending, stage.closingStories);
}

}  // namespace

void addFlyBallBosses(StageRegistry& registry) { registry.add("fly-ball-boss", kStages, define); }

}  // namespace battlescript::stage

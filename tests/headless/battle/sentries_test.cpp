/*
 * Tests archers who shoot into a circle around a fixed aim. The script creates them before the
 * fight and then starts, stops and walks them, while the test reads shot counts, the last shot's
 * flight and the archer's place at chosen moments. The archers can be looked up only once the
 * script has run that far, which is why runToFight comes first.
 */
#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

using headless::Sentry;
using stage::Pve;

constexpr Point kSeat{100, -200};
constexpr Point kAim{300, 900};
constexpr double kAimRadius = 35;

void addArcher(Pve& pve, Name name, bool startNow) {
  pve.AddSentry(name, 21007, 19, 300, kSeat.x, kSeat.y, kAim.x, kAim.y, kAimRadius, startNow);
}

TEST(Sentries, AnArcherShootsIntoHisCircleFromWhereverHisWalkHasTakenHim) {
  const stage::StageSource source("test", "walker", [](stage::StageScript& script) {
    script.table(stage::init_script).on(Enter, [](Pve& pve) { addArcher(pve, "left1_1", false); });
    stage::StageTable& fight = script.table(stage::State_Begin);
    fight.on(Enter, [](Pve& pve) {
      pve.StartSentryAttack("left1_1");
      // A walk of 300 in 6 seconds makes 50 a second, the rate that the check on each shot relies
      // on.
      pve.SentryWalkBy("left1_1", 6, 0, 300);
      pve.RegEventDelayCustom(10, StepName{"leave"});
    });
    fight.on(StepName{"leave"}, [](Pve& pve) {
      pve.StopSentryAttack("left1_1");
      pve.SentryWalkBy("left1_1", 6, 0, -300);
    });
  });
  TestBattle stage(source, {});
  const double start = stage.runToFight();
  const Sentry& archer = stage->sentries.all().front();

  for (int shot = 1; shot <= 6; ++shot) {
    // This stops on the tick of the shot, so now() is the moment at which it left. A shot after 2
    // seconds must start at -200 + 50 * 2 = -100.
    ASSERT_TRUE(stage.runUntil([&] { return archer.shots == shot; }));
    const double walked = toSeconds(stage.now()) - start;
    // Past 6 seconds he stands still and the formula below no longer holds.
    ASSERT_LT(walked, 6);
    ASSERT_TRUE(archer.lastLob);
    EXPECT_NEAR(archer.lastLob->from.y, kSeat.y + 50 * walked, 1e-6);
    EXPECT_LE(headless::distance(archer.lastLob->to, kAim), kAimRadius);
  }

  // Runs up to second 10 of the fight, when the script has him stop and walk back.
  stage.run(start + 10 - toSeconds(stage.now()));
  const int shotsBeforeLeaving = archer.shots;
  stage.run(6);
  EXPECT_EQ(archer.shots, shotsBeforeLeaving);
  EXPECT_EQ(archer.place.at(stage.now()), kSeat);
}

TEST(Sentries, AnArcherWhoShootsFromHisCreationKeepsHisPaceWhenHeIsStartedAgain) {
  const stage::StageSource source("test", "eager", [](stage::StageScript& script) {
    script.table(stage::init_script).on(Enter, [](Pve& pve) {
      addArcher(pve, "restarted", true);
      addArcher(pve, "left alone", true);
    });
    stage::StageTable& fight = script.table(stage::State_Begin);
    fight.on(Enter, [](Pve& pve) { pve.RegEventDelayGlobal(0.3, 20, 0, stage::State_Begin, StepName{"again"}); });
    fight.on(StepName{"again"}, [](Pve& pve) {
      // Coming between two shots, this would put him behind his untouched twin if it began his
      // wait anew.
      pve.StartSentryAttack("restarted");
      pve.StopSentryAttack("nobody");
    });
  });
  TestBattle stage(source, {});
  stage.runToFight();
  const std::vector<Sentry>& archers = stage->sentries.all();
  const int beforeFight = archers[0].shots;
  EXPECT_GT(beforeFight, 0);
  stage.run(10);
  // The pace is one shot a second, so ten seconds must bring ten more.
  EXPECT_EQ(archers[0].shots, beforeFight + 10);
  EXPECT_EQ(archers[1].shots, archers[0].shots);
}

}  // namespace
}  // namespace battlescript::test

/*
 * Checks stages with guests. One test compares two simulated battles, taking the seats from the
 * first and looking the archers of the second up by name; the other shows that guest and duel hang
 * on two different answers.
 */
#include <map>
#include <string>

#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

using headless::Sentry;

TEST(GuestParades, TheMarchingArchersEndUpOnTheSeatsOfTheStandingOnes) {
  TestBattle standing("9d4e088e");
  std::map<std::string, Point> seats;
  for (const Sentry& archer : standing->sentries.all()) seats[archer.name] = archer.place.at(standing.now());
  // The map is keyed by name, so two archers of the same name would make it smaller.
  EXPECT_THAT(seats, SizeIs(36));

  TestBattle marching("87c5cc48");
  marching.runToFight();
  marching.run(23);
  ASSERT_THAT(marching->sentries.all(), SizeIs(24));
  for (const Sentry& archer : marching->sentries.all()) {
    // An archer whose name has no seat makes at throw, which fails the test too.
    EXPECT_EQ(archer.place.at(marching.now()), seats.at(archer.name)) << archer.name;
  }
}

TEST(GuestParades, TheGuestGoesByTheRewardAndTheDuelByTheFirstPlay) {
  const Transcript taken = cued("9d4e088e", "0 answer bFirstConsumeTaked() = 1\n0 enter init_script");
  // The answers stand before init_script is entered. With the reward taken the guest is left out,
  // but the duel still comes on a first play; the replay turns both round.
  EXPECT_THAT(taken.calls("BuildFakeTower"), IsEmpty());
  EXPECT_THAT(taken.calls("preloadPvp"), SizeIs(1));

  const Transcript replay = cued("9d4e088e", "0 answer isGateClear() = true\n0 enter init_script");
  EXPECT_THAT(replay.calls("BuildFakeTower"), SizeIs(1));
  EXPECT_THAT(replay.calls("preloadPvp"), IsEmpty());
}

}  // namespace
}  // namespace battlescript::test

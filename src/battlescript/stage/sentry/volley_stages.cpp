/*
 * Builds the stages in which an archer grid and two catapults face the player, from a table of
 * power tiers, seats and extras. On entry the handlers place the overlay, the archers and the
 * catapults; when the fight begins, they arm the volley and, where a row asks for it, a timed
 * banner. Arming starts the timers, while defineVolley and defineTimedBanner supply the handlers
 * that answer them, so the two halves must be kept in step.
 */
#include <optional>

#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/sentries.hpp"
#include "battlescript/stage/kit/signs.hpp"
#include "battlescript/stage/sentry/families.hpp"

namespace battlescript::stage {
namespace {

// Two catapults guard the road through the marsh, and twelve archers open fire one by one as the fight starts.

struct Tier {
  int archerPower;
  int catapultPower;
};

// A tier sets both powers together, and kHard is ten times kNormal in each: 3000 against 300, and
// 10000 against 1000.
constexpr Tier kNormal{.archerPower = 300, .catapultPower = 1000};
constexpr Tier kHard{.archerPower = 3000, .catapultPower = 10000};

struct VolleyStage {
  Name id;
  Tier tier;
  RoadSeats seats = kUsualSeats;
  // Has no default of its own, unlike the seats, so a row that left it out would get a
  // value-initialized pair. The rows below each name one.
  CatapultPair catapults;
  Construction construction = Construction::Empty;
  StoryList intro;
  std::optional<double> bannerAt;
  Ending ending = Ending::ByHost;
};

// clang-format off
constexpr VolleyStage kStages[] = {
    {.id = "001c4e8d", .tier = kNormal, .catapults = kRoadPairLow},
    {.id = "b7206f73", .tier = kNormal, .catapults = kRoadPairLow},
    {.id = "47312ae4", .tier = kNormal, .seats = kCloseSeats, .catapults = kRoadPairLow},
    {.id = "d43ff943", .tier = kNormal, .seats = kCloseSeats, .catapults = kRoadPairLow},
    {.id = "6bf7cb0c", .tier = kNormal, .seats = kCloseSeats, .catapults = kRoadPairLow, .bannerAt = 25},
    {.id = "d2542a51", .tier = kNormal, .seats = kCloseSeats, .catapults = kRoadPairLow,
     .construction = Construction::AsksGate},
    {.id = "ebae0451", .tier = kNormal, .catapults = kRoadPairHigh, .intro = {110250101, 110250104},
     .ending = Ending::Gated},

    {.id = "1aee02a4", .tier = kHard, .catapults = kRoadPairHigh},
    {.id = "dc2b0b4a", .tier = kHard, .catapults = kRoadPairHigh},
    {.id = "37d33a42", .tier = kHard, .catapults = kRoadPairHigh, .bannerAt = 25},
    {.id = "f0ddd7fb", .tier = kHard, .catapults = kRoadPairHigh, .construction = Construction::AsksGate},
    {.id = "8d73fd85", .tier = kHard, .catapults = kRoadPairHigh, .ending = Ending::Gated},
};
// clang-format on

void define(StageScript& script, const VolleyStage& stage) {
  script.table(init_script).on(Enter, [&stage](Pve& pve) {
    addOverlay(pve, kMarsh);
    addArcherGrid(pve, stage.tier.archerPower, stage.seats);
    addCatapults(pve, stage.catapults, stage.tier.catapultPower);
  });

  defineConstruction(script, stage.construction);
  if (!stage.intro.empty()) defineIntro(script, stage.intro);

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [&stage](Pve& pve) {
    // Armed before the volley. Steps that fall on the same instant run in the order of arming, so
    // swapping these calls could change the order of the trace.
    if (stage.bannerAt) armTimedBanner(pve, *stage.bannerAt);
    armVolley(pve);
  });
  defineVolley(fight);
  // Must test the same condition as the arming above. A banner armed without its handler would
  // leave a timer unanswered, and a handler without the arming would not be reached.
  if (stage.bannerAt) defineTimedBanner(fight);

  defineEnding(script, stage.ending);
}

}  // namespace

void addVolleyStages(StageRegistry& registry) { registry.add("volley", kStages, define); }

}  // namespace battlescript::stage

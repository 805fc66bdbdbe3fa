/*
 * Registers two families of stages built around machines: logs that roll in from the map's edges,
 * and pairs of catapults by a lake. Most log stages are rows that pair a map function with a power
 * and optional extras, and defineLogs turns a row into handlers. One log stage has a definition of
 * its own, because it changes the player's controls on a first play. The catapult stages share one
 * map and differ in whether a panel is shown.
 */
#include <optional>

#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/sentries.hpp"
#include "battlescript/stage/kit/signs.hpp"
#include "battlescript/stage/sentry/families.hpp"

namespace battlescript::stage {
namespace {

// Logs that roll across the road from the edges of the map.

using LayOut = void (*)(Pve& pve, int power);

void emberMap(Pve& pve, int power) {
  addOverlay(pve, kEmbers);
  addRollingLog(pve, kEmberLog, power);
}

void addCampLogs(Pve& pve, int power) {
  addRollingLog(pve, {{580, 840}, kRollsLeft}, power);
  addRollingLog(pve, {{70, 600}, kRollsRight}, power);
}

// Differs from campMapLogsFirst in nothing but the order of its calls to the host. The two stay
// apart because merging them would change that order for the stages of one group.
void campMapFlagsFirst(Pve& pve, int power) {
  addOverlay(pve, kCampFlags);
  addCampLogs(pve, power);
}

void campMapLogsFirst(Pve& pve, int power) {
  addCampLogs(pve, power);
  addOverlay(pve, kCampFlags);
}

void rapidsMap(Pve& pve, int power) {
  addOverlay(pve, kRapids);
  addRollingLog(pve, kUpperRapidsLog, power);
  addRollingLog(pve, kLowerRapidsLog, power);
  buildRapidsTower(pve);
}

// Shares the overlay with rapidsMap, but gives its logs their own positions and track ids and
// builds no tower.
void rapidsMapWithTracks(Pve& pve, int power) {
  addOverlay(pve, kRapids);
  addRollingLog(pve, {.position = {45, 860}, .facing = kRollsRight, .trackId = 21022}, power);
  addRollingLog(pve, {.position = {590, 190}, .facing = kRollsLeft, .trackId = 21026}, power);
}

// The fields with defaults, the story lists and the banner time may be left out of a row, so a row
// names just what sets it apart. 06619370, for example, gives a map and a power, and gets set-up
// on entry, no intro, no banner and an ending by the host.
struct LogStage {
  Name id;
  LayOut map;
  int power;
  SetUp setUp = SetUp::OnEntry;
  StoryList intro;
  // In the units that defineBannerFight takes. An empty value means that no banner fight is
  // defined; 3baeeae7 gives 19.
  std::optional<double> bannerAt;
  Ending ending = Ending::ByHost;
  StoryList closingStories;
};

// clang-format off
constexpr LogStage kLogStages[] = {
    {.id = "06619370", .map = emberMap, .power = 300},
    {.id = "0937a7a2", .map = emberMap, .power = 300},
    {.id = "3baeeae7", .map = emberMap, .power = 300, .bannerAt = 19},
    {.id = "11942a49", .map = emberMap, .power = 300, .setUp = SetUp::EachRound},
    {.id = "09afea75", .map = emberMap, .power = 300, .ending = Ending::Gated},
    {.id = "934d7261", .map = emberMap, .power = 300, .ending = Ending::Gated},
    {.id = "5ae9fb9d", .map = emberMap, .power = 300, .ending = Ending::Gated},
    {.id = "e0b25109", .map = emberMap, .power = 300, .intro = {110330101, 110330104}, .ending = Ending::Gated},
    {.id = "62717cad", .map = emberMap, .power = 900},

    {.id = "0447ef37", .map = campMapFlagsFirst, .power =  2000},
    {.id = "c28b5f64", .map = campMapFlagsFirst, .power =  2000},
    {.id = "5952d287", .map = campMapFlagsFirst, .power =  2000},
    {.id = "54bd1d0d", .map = campMapFlagsFirst, .power =  2000, .setUp = SetUp::EachRound},
    {.id = "4ce6f626", .map = campMapFlagsFirst, .power =  2000, .ending = Ending::Gated,
     .closingStories = {110431001, 110431002, 110431003}},
    {.id = "5b7bbf66", .map = campMapFlagsFirst, .power =  3500},
    {.id = "57ba3d21", .map = campMapFlagsFirst, .power = 20000},
    {.id = "720c040f", .map = campMapFlagsFirst, .power = 20000, .setUp = SetUp::EachRound},

    {.id = "6ab4138b", .map = campMapLogsFirst,  .power =  2000},
    {.id = "c018fdf9", .map = campMapLogsFirst,  .power =  2000, .intro = {110430101, 110430103, 110430104}},
    {.id = "12c2ba29", .map = campMapLogsFirst,  .power = 20000},

    {.id = "080cd25f", .map = rapidsMap,           .power = 300},
    {.id = "4a7da2d1", .map = rapidsMap,           .power = 300},
    {.id = "208c305d", .map = rapidsMapWithTracks, .power = 900},
};
// clang-format on

void defineLogs(StageScript& script, const LogStage& stage) {
  // The row is held by reference until the set-up runs, so it must come from storage that outlives
  // the script, as kLogStages does.
  defineSetUp(script, stage.setUp, [&stage](Pve& pve) { stage.map(pve, stage.power); });
  if (!stage.intro.empty()) defineIntro(script, stage.intro);
  if (stage.bannerAt) defineBannerFight(script, *stage.bannerAt);
  // The closing stories are handed over for every kind of ending and are empty unless the row
  // lists them, as 4ce6f626 does beside its gated ending.
  defineEnding(script, stage.ending, stage.closingStories);
}

// The rapids for a newcomer, whose first play goes without the chat and without skill B. Neither is given back.
void defineNewcomersRapids(StageScript& script) {
  constexpr int kSkillButtonB = 2;
  script.table(init_script).on(Enter, [](Pve& pve) {
    // isGateClear is true once the stage has been won, so a replay leaves the chat button as it
    // is. The map is laid out either way.
    if (!pve.isGateClear()) pve.setChatButtonState(false);
    rapidsMap(pve, 300);
  });
  // The gate is asked again here because the two handlers share no state.
  script.table(State_Construct).on(Enter, [](Pve& pve) {
    if (!pve.isGateClear()) pve.SetSkillVisible(kSkillButtonB, false);
  });
}

// Two catapults on the shore of the lake.

enum class Panel { None, OnFirstPlay };

struct CatapultStage {
  Name id;
  Panel panel;
};

constexpr CatapultStage kCatapultStages[] = {
    {"08d7c014", Panel::None},
    {"a200f10a", Panel::None},
    {"67c7d268", Panel::OnFirstPlay},
};

void defineCatapults(StageScript& script, const CatapultStage& stage) {
  script.table(init_script).on(Enter, [](Pve& pve) {
    addOverlay(pve, kLake);
    addCatapults(pve, kOpenPair, 1000);
  });
  // Without a panel the construction phase gets no handler from this function. With one, the
  // handler still asks the gate when it runs, so a replay of 67c7d268 shows nothing.
  if (stage.panel == Panel::None) return;
  script.table(State_Construct).on(Enter, [](Pve& pve) {
    if (!pve.isGateClear()) pve.showSpineInfo(21025, "投石机", false);
  });
}

}  // namespace

// A family can be filled from a table, whose definition also takes a row, or by a single id, whose
// definition takes the script alone. Both log registrations use the same family name.
void addMachineStages(StageRegistry& registry) {
  registry.add("rolling-log", kLogStages, defineLogs);
  registry.add("rolling-log", "274b5fe1", defineNewcomersRapids);
  registry.add("catapult", kCatapultStages, defineCatapults);
}

}  // namespace battlescript::stage

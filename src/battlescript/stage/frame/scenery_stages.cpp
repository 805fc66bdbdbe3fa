/*
 * Builds stage scripts from tables: a row holds a stage's id and its choices, and the family's
 * define function turns it into handlers and empty tables on a `StageScript`. `addSceneryStages`
 * pairs each array with its function. Many handlers keep a reference to their row instead of a
 * copy, so the row must outlive the script; the arrays are `constexpr` at namespace scope and last
 * as long as the program.
 */
#include <optional>

#include "battlescript/stage/frame/families.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/signs.hpp"

namespace battlescript::stage {
namespace {

// Rain, over a second overlay.

struct WeatherStage {
  Name id;
  // Rows use an overlay as it is or move it with `onLayer`, which yields another overlay and
  // leaves the shared constant alone: the clouds come on their own layer, on 18000 and on 1.
  Overlay underRain;
};

// clang-format off
constexpr WeatherStage kWeatherStages[] = {
    // id        under the rain
    {"00d573e4", kWaterfall},
    {"079ac440", kWaterfall},
    {"015fe19c", kDrizzle},
    {"0576b407", kDrizzle},
    {"05233ded", kFog},
    {"0fb99d73", kFog},
    {"01e1988f", kFlags.onLayer(1)},
    {"26b0ab73", kFlags.onLayer(1)},
    {"0cbd083f", kFlags},
    {"212c5cc6", kFlags},
    {"10281012", kClouds},
    {"1c29a335", kClouds.onLayer(18000)},
    {"20008b8f", kClouds.onLayer(18000)},
    {"5c7f3da1", kClouds.onLayer(1)},
};
// clang-format on

void defineWeather(StageScript& script, const WeatherStage& stage) {
  script.table(init_script).on(Enter, [&stage](Pve& pve) {
    addOverlay(pve, kRain);
    addOverlay(pve, stage.underRain);
  });
}

// One overlay.

struct AmbientStage {
  Name id;
  Overlay overlay;
  SetUp setUp;
  // The four `kLake` rows agree in overlay and set-up and differ only here: three are `Empty`, the
  // last is `AsksGate`.
  Construction construction;
};

// clang-format off
constexpr AmbientStage kAmbientStages[] = {
    // id        overlay       laid out          State_Construct
    {"0c50a205", kFlames,      SetUp::OnEntry,   Construction::Absent},
    {"334418dc", kFlames,      SetUp::EachRound, Construction::Absent},
    {"0dba7579", kLavaFloor,   SetUp::OnEntry,   Construction::Absent},
    {"5e913057", kLavaFloor,   SetUp::EachRound, Construction::Absent},
    {"14c88ef8", kLava,        SetUp::OnEntry,   Construction::Absent},
    {"119e90bd", kPond,        SetUp::OnEntry,   Construction::Absent},
    {"17f3dd88", kPond,        SetUp::OnEntry,   Construction::Absent},
    {"19903e39", kGroundFlags, SetUp::OnEntry,   Construction::Absent},
    {"2239cd4c", kLake,        SetUp::OnEntry,   Construction::Empty},
    {"32d3347f", kLake,        SetUp::OnEntry,   Construction::Empty},
    {"56a6587b", kLake,        SetUp::OnEntry,   Construction::Empty},
    {"0eea5a48", kLake,        SetUp::OnEntry,   Construction::AsksGate},
};
// clang-format on

void defineAmbient(StageScript& script, const AmbientStage& stage) {
  // One action serves both kinds of set-up, and `setUp` alone decides when it runs: `0c50a205` and
  // `334418dc` differ in nothing else.
  defineSetUp(script, stage.setUp, [&stage](Pve& pve) { addOverlay(pve, stage.overlay); });
  defineConstruction(script, stage.construction);
}

// A river with its bridge.

struct BridgeStage {
  Name id;
  Point bridgePoint;
  TableList emptyTables;
};

// clang-format off
constexpr BridgeStage kBridgeStages[] = {
    // id        bridge at     empty tables
    {"7ca4d546", kBridgePoint, {}},
    {"cf057b5f", kBridgePoint, {State_Construct, State_Begin}},
    {"698866ab", {0, 0},       {State_Construct, State_Begin}},
};
// clang-format on

void defineBridge(StageScript& script, const BridgeStage& stage) {
  script.table(init_script).on(Enter, [&stage](Pve& pve) { addBridgeMap(pve, stage.bridgePoint); });
  defineEmpty(script, stage.emptyTables);
}

// An overlay, and the banner for a boss whom the stage's own waves bring.

struct BannerStage {
  Name id;
  std::optional<Overlay> overlay;
  std::optional<double> bannerAt;
  // Read only when `bannerAt` is set. Rows that leave it out get `kBannerLayer`; `1e3ac189` asks
  // for 500.
  int bannerLayer = kBannerLayer;
};

// clang-format off
constexpr BannerStage kBannerStages[] = {
    // id        overlay       banner at     layer
    {"d4c23103", kPond,        20},
    {"2fd13fcd", kPond,        21},
    {"21286ed4", kFlames,      17},
    {"3a86109c", kLava,        24},
    {"71d304a4", kLavaFloor,   29},
    {"1e3ac189", std::nullopt, 31,           500},
    {"02fdf4a4", kPond,        std::nullopt},
    {"7056cb8a", kPond,        std::nullopt},
};
// clang-format on

void defineBanner(StageScript& script, const BannerStage& stage) {
  if (stage.overlay) {
    // Copies the overlay out of the optional, so the handler needs neither the row nor a second
    // check.
    script.table(init_script).on(Enter, [overlay = *stage.overlay](Pve& pve) { addOverlay(pve, overlay); });
  }
  // Stands outside both checks, so `State_Begin` is declared even for `02fdf4a4`, which has no
  // banner.
  defineEmpty(script, {State_Begin});
  if (stage.bannerAt) defineBannerFight(script, *stage.bannerAt, stage.bannerLayer);
}

// The walled map with eight tower spaces.

struct EightSeatStage {
  Name id;
  bool guestTower = false;
  std::optional<double> bannerAt;
  Construction construction = Construction::Empty;
};

// A row names only what departs from the defaults, in the order of the members, as designated
// initialisers require. `185d11cd` thus has no guest, no banner and an `Empty` construction.
constexpr EightSeatStage kEightSeatStages[] = {
    {.id = "6a455774", .guestTower = true, .bannerAt = 15, .construction = Construction::Absent},
    {.id = "23883c7c", .guestTower = true},
    {.id = "185d11cd"},
    {.id = "33d644d0"},
};

void defineEightSeat(StageScript& script, const EightSeatStage& stage) {
  script.table(init_script).on(Enter, [&stage](Pve& pve) {
    addEightSeatMap(pve);
    // The map is laid out first, so its tower spaces are there when the guest's tower is built.
    if (stage.guestTower) buildGuestTower(pve);
  });
  defineConstruction(script, stage.construction);
  if (stage.bannerAt) defineBannerFight(script, *stage.bannerAt);
}

// Stages that leave everything to the host.

struct BareStage {
  Name id;
  TableList emptyTables;
  Name debugText;
};

// clang-format off
constexpr BareStage kBareStages[] = {
    // id        empty tables                    logs at map entry
    {"02d4296e", {init_script}},
    {"03ed7a27", {init_script}},
    {"078f59bd", {init_script}},
    {"0b717881", {init_script}},
    {"0d8efcd5", {init_script, State_Construct}},
    {"47261bd6", {init_script, State_Begin}},
    {"8354e7f4", {State_Construct, State_Begin}, "asdf;lkj,qwer."},
};
// clang-format on

void defineBare(StageScript& script, const BareStage& stage) {
  // Only `8354e7f4` has a text, and it is the one row that does not list `init_script` as empty.
  // That table is thus either given a handler here or declared empty below, not both.
  if (!stage.debugText.empty()) {
    script.table(init_script).on(Enter, [&stage](Pve& pve) { pve.PrintMsg(stage.debugText); });
  }
  defineEmpty(script, stage.emptyTables);
}

}  // namespace

// A new row in a table needs no change here; a new family needs a line of its own.
void addSceneryStages(StageRegistry& registry) {
  registry.add("weather", kWeatherStages, defineWeather);
  registry.add("ambient", kAmbientStages, defineAmbient);
  registry.add("bridge", kBridgeStages, defineBridge);
  registry.add("banner", kBannerStages, defineBanner);
  registry.add("eight-seat", kEightSeatStages, defineEightSeat);
  registry.add("bare", kBareStages, defineBare);
}

}  // namespace battlescript::stage

/*
 * Turns the rows of a table into stages that differ in the ballista's power, in when the map is
 * set up, in how the construction phase and the ending are handled, and in an optional overlay.
 * The registry receives the table together with define, which puts handlers on a stage's script.
 * Those handlers place the scenery and the ballista later, when the host reaches the phase in
 * question.
 */
#include <optional>

#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/sentries.hpp"
#include "battlescript/stage/sentry/families.hpp"

namespace battlescript::stage {
namespace {

// One light ballista in the middle of the map.

constexpr Overlay kStream{21074, "shui", 18000};

struct BallistaStage {
  Name id;
  int power;
  SetUp setUp;
  Construction construction;
  Ending ending;
  // Empty when a row stops at its ending; 5f004f91 gives kStream and so gets its overlay before
  // the ballista.
  std::optional<Overlay> overlay;
};

// clang-format off
constexpr BallistaStage kStages[] = {
    // id        power   set up            construction          ending          overlay
    {"085555da",   1500, SetUp::OnEntry,   Construction::Absent, Ending::ByHost},
    {"0cecb0d8",   1500, SetUp::OnEntry,   Construction::Empty,  Ending::ByHost},
    {"5f004f91",   1500, SetUp::OnEntry,   Construction::Absent, Ending::ByHost, kStream},
    {"a2aafc3b",   1500, SetUp::OnEntry,   Construction::Absent, Ending::AtOnce},
    {"d21a1f64",   1500, SetUp::OnEntry,   Construction::Absent, Ending::AtOnce},
    {"0afe384e",   2000, SetUp::OnEntry,   Construction::Absent, Ending::ByHost},
    {"02f18319",  15000, SetUp::EachRound, Construction::Absent, Ending::ByHost},
    {"122e509d",  15000, SetUp::OnEntry,   Construction::Empty,  Ending::ByHost},
    {"1ad507c5",  15000, SetUp::OnEntry,   Construction::Absent, Ending::ByHost},
    {"abf6c663",  15000, SetUp::OnEntry,   Construction::Absent, Ending::AtOnce},
    {"12abe52c", 150000, SetUp::OnEntry,   Construction::Empty,  Ending::ByHost},
    {"730ba696", 150000, SetUp::EachRound, Construction::Absent, Ending::ByHost},
    {"a12f076e", 150000, SetUp::OnEntry,   Construction::Absent, Ending::ByHost},
};
// clang-format on

void define(StageScript& script, const BallistaStage& stage) {
  // The callback keeps a reference to the row, so the row must outlive the script. The rows of
  // kStages last as long as the program.
  defineSetUp(script, stage.setUp, [&stage](Pve& pve) {
    if (stage.overlay) addOverlay(pve, *stage.overlay);
    addBallista(pve, kLightBallista, stage.power);
  });
  defineConstruction(script, stage.construction);
  defineEnding(script, stage.ending);
}

}  // namespace

void addBallistaStages(StageRegistry& registry) { registry.add("ballista", kStages, define); }

}  // namespace battlescript::stage

#include "battlescript/stage/frame/families.hpp"
#include "battlescript/stage/frame/prologue/acts.hpp"

namespace battlescript::stage {
namespace {

// The game's first stage: a cut scene that turns into a guided fight, and that into a duel. It starts and ends its
// fight itself, so it has neither `State_Construct` nor `State_End`, and it plays the same way every time.
void define(StageScript& script) {
  prologue::defineVillage(script);
  prologue::defineAssault(script);
  prologue::defineCharge(script);
  prologue::defineChallenge(script);
}

}  // namespace

void addPrologue(StageRegistry& registry) { registry.add("prologue", "2f77dcc0", define); }

}  // namespace battlescript::stage

#pragma once

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// The treasure reveal is the `State_End` of a chapter's last stage. The stage stays on screen for two stories; the
// player taps the big treasure, which rises with a small one; he taps that, and is taken to the government screen.

/// Defines `State_End` to reveal "taipingyaoshu" after every fight: a lost one and a replay too, as it is meant to be.
void defineChapterOneReveal(StageScript& script);

/// Defines `State_End` to reveal "hetuluoshu" after a first win, and otherwise to close the stage at once.
void defineChapterFourReveal(StageScript& script);

}  // namespace battlescript::stage

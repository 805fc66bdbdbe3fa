/*
 * Declares the factory for a recording duel host, the recorder type it needs, and the table of
 * operations that must return an answer.
 */
#pragma once

#include <memory>

#include "battlescript/duel/host/pvp.hpp"
#include "battlescript/headless/recording/answers.hpp"
#include "battlescript/headless/recording/recorder.hpp"

namespace battlescript::headless {

using PvpRecorder = Recorder<duel::FlowOps, duel::HeroOps, duel::SceneOps, duel::CastOps>;

// The names must equal those the overrides pass to ask through __func__, and each last value has
// the type its method returns: 1.0, not 1, because getGameSpeed returns a double.
inline constexpr Query kPvpQueries[] = {
    {"isHaveHeroOnPlace", kSignature<int, bool>, true},
    {"isMySkill", kSignature<>, true},
    {"getGameSpeed", kSignature<>, 1.0},
    {"getKillerPoint", kSignature<>, Point{}},
};

/// A duel host that passes every call through the recorder.
std::unique_ptr<duel::Pvp> recordingPvp(PvpRecorder recorder);

}  // namespace battlescript::headless

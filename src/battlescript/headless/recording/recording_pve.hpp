#pragma once

#include <memory>

#include "battlescript/headless/recording/answers.hpp"
#include "battlescript/headless/recording/recorder.hpp"
#include "battlescript/stage/host/pve.hpp"

namespace battlescript::headless {

using PveRecorder =
    Recorder<stage::FightOps, stage::SceneryOps, stage::LayoutOps, stage::EffectOps, stage::StoryOps, stage::ControlOps,
             stage::EnemyOps, stage::BossOps, stage::TowerOps, stage::SentryOps, stage::CardOps>;

inline constexpr Query kPveQueries[] = {
    {"isGateClear", kSignature<>, false},      {"isWin", kSignature<>, true},
    {"getMasterHP", kSignature<>, 100.0},      {"bFirstConsumeTaked", kSignature<>, 0},
    {"isEnemyAlive", kSignature<Name>, true},  {"getEnemyPos", kSignature<Name>, Point{}},
    {"getNodePos", kSignature<Name>, Point{}}, {"getTowerPos", kSignature<int>, Point{}},
};

/// A battle host that passes every call through the recorder.
std::unique_ptr<stage::Pve> recordingPve(PveRecorder recorder);

}  // namespace battlescript::headless

// A small game on the script library: a stage scene and a duel scene that draw nothing, driven by a plain frame loop.
// It plays a chapter boss, the prologue with its duel, and a duel with a tactic opener, each at 60 and at 30 frames
// a second, and then every stage and every duel flow of the library once, and a duel for each skill, which the
// player's heroes cast. It fails unless each comes to its close.
#include <battlescript/catalogue.hpp>

#include <cstdio>
#include <functional>
#include <span>

#include "duel_scene.hpp"
#include "stage_scene.hpp"

namespace {

using namespace battlescript;

// Far longer than any of these plays takes.
constexpr double kPatienceSeconds = 1800;

constexpr Name kChapterBoss = "ba0d7367";
constexpr Name kPrologue = "2f77dcc0";

// A duel runs the opening charge beside its own flow script.
constexpr Name kOpeningCharge = "e0a44137";
constexpr Name kTacticDuel[] = {kOpeningCharge, "05d5583b"};
constexpr Name kHookDuel[] = {kOpeningCharge, "1b58e250"};

struct Outcome {
  bool closed;
  double seconds;
  int duels;
  int casts;
  int events;
};

template <class Scene>
Outcome runFrames(Scene& scene, int framesPerSecond, const std::function<bool()>& closed) {
  const double frame = 1.0 / framesPerSecond;
  for (double real = 0; real < kPatienceSeconds && !closed(); real += frame) scene.update(frame);
  return {closed(), scene.seconds(), 0, 0, 0};
}

Outcome playStage(Name id, int framesPerSecond) {
  game::StageScene scene(*findStage(id), /*scriptEndsFight=*/id == kPrologue);
  scene.open();
  Outcome outcome = runFrames(scene, framesPerSecond, [&scene] { return scene.closed(); });
  outcome.duels = scene.duels();
  outcome.casts = scene.casts();
  outcome.events = scene.eventsSent();
  return outcome;
}

Outcome playDuel(std::span<const Name> flowScripts, int framesPerSecond, Name skill = "5cf83b96") {
  game::DuelScene scene(flowScripts, {{10001, 10002, 10003}, {20011, 20012, 20013}}, skill);
  scene.open();
  Outcome outcome = runFrames(scene, framesPerSecond, [&scene] { return scene.over(); });
  outcome.duels = 1;
  outcome.casts = scene.casts();
  outcome.events = scene.eventsSent();
  return outcome;
}

bool report(Name what, int framesPerSecond, const Outcome& outcome, bool castsAreDue) {
  const bool good = outcome.closed && (!castsAreDue || outcome.casts > 0);
  std::printf("%-26.*s at %d fps: %s after %.3f s, %d events sent, %d duel(s), %d cast(s)\n",
              static_cast<int>(what.size()), what.data(), framesPerSecond, good ? "closed" : "NOT CLOSED",
              outcome.seconds, outcome.events, outcome.duels, outcome.casts);
  return good;
}

}  // namespace

int main() {
  bool good = true;
  for (const int framesPerSecond : {60, 30}) {
    good &= report("chapter boss ba0d7367", framesPerSecond, playStage(kChapterBoss, framesPerSecond), false);
    good &= report("prologue 2f77dcc0", framesPerSecond, playStage(kPrologue, framesPerSecond), true);
    good &= report("tactic duel 05d5583b", framesPerSecond, playDuel(kTacticDuel, framesPerSecond), true);
  }
  int plays = 0;
  for (const CatalogueEntry& script : allScripts()) {
    const Name alone[] = {script.id};
    const Name besideTheCharge[] = {kOpeningCharge, script.id};
    Outcome outcome{};
    if (script.kind == ScriptKind::Stage) {
      outcome = playStage(script.id, 60);
    } else if (script.kind == ScriptKind::Duel) {
      outcome = playDuel(script.id == kOpeningCharge ? std::span<const Name>(alone) : besideTheCharge, 60);
    } else if (script.kind == ScriptKind::Skill) {
      outcome = playDuel(kHookDuel, 60, script.id);
      outcome.closed = outcome.closed && outcome.casts > 0;
    } else {
      continue;
    }
    ++plays;
    if (!outcome.closed) good &= report(script.id, 60, outcome, false);
  }
  std::printf("%d stages, duels and skills of the library played at 60 fps\n", plays);
  return good ? 0 : 1;
}

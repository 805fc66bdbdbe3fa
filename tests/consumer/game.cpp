// A small game on the script library: a stage scene and a duel scene that draw nothing, driven by a plain frame loop.
// It plays a chapter boss, the prologue with its duel, and a duel with a tactic opener, each at 60 and at 30 frames
// a second, and that duel again with animations that carry no frame events, which must end without a cast. Then it
// plays every stage of the library with wave data of its own, some with batches 2 s apart, and holds which stages
// close and which cannot against the guide's table of what each stage needs of the game's data; and every duel flow,
// and a duel for each skill, which the player's heroes cast. It fails on any play that does not end as it should.
#include <battlescript/catalogue.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "duel_scene.hpp"
#include "stage_needs.hpp"
#include "stage_scene.hpp"

// The build says where the guide's table lies; from the project's root it is here.
#ifndef GAME_STAGE_NEEDS
#define GAME_STAGE_NEEDS "docs/stage-needs.md"
#endif

namespace {

using namespace battlescript;

constexpr Name kChapterBoss = "ba0d7367";
constexpr Name kPrologue = "2f77dcc0";

// A duel runs the opening charge beside its own flow script.
constexpr Name kOpeningCharge = "e0a44137";
constexpr Name kTacticDuel[] = {kOpeningCharge, "05d5583b"};
constexpr Name kHookDuel[] = {kOpeningCharge, "1b58e250"};
constexpr double kDuelPatienceSeconds = 600;

// The game's own data for its stages. Its designers give each round one to six batches, and at least as many as
// the guide's table says that the stage needs of it; every third stage plays a second round. A stage's enemies are
// of one of three kinds, and two maps have barricades.
constexpr int kBatchesOfRounds[] = {3, 5, 4, 1, 6};
constexpr std::size_t kSecondRoundEvery = 3;

struct EnemyKind {
  double bossEndurance;
  double soldierEndurance;
  double walkSpeed;
};
constexpr EnemyKind kEnemyKinds[] = {{20, 5, 40}, {30, 7, 30}, {14, 4, 55}};

constexpr Name kBarricadeMaps[] = {"f2b46b0c", "3a26809a"};

// Every fourth stage, on a map without barricades, sends the batches of each round 2 s apart from its start, so that a
// batch that the table says must come after something comes too soon, unless its round starts late enough.
constexpr std::size_t kCloseBatchesEvery = 4;
constexpr double kCloseBatchGap = 2;

// So that the table is tried both ways, every second stage that needs a batch is given one batch less than the last
// that it needs, in every round, for a stage's batch steps come again with each round; or, if that batch lies in a
// later round, one round less. A stage whose batch may come in any round, and that is not cut short, plays two rounds
// and hears that batch in its second only.
constexpr std::size_t kShortEvery = 2;

// A stage that cannot end is given up after twice its longest play on the headless battle, and two minutes more.
double patienceFor(const game::StageNeeds& needs) { return 2 * needs.longestSeconds + 120; }

// The last batch start that the stage needs, if the stage can be cut short of it: by a round, or by a batch.
std::optional<game::BatchStart> lastNeeded(const game::StageNeeds& needs) {
  if (needs.batches.empty()) return std::nullopt;
  const game::BatchStart last = std::ranges::max(
      needs.batches, {}, [](const game::BatchStart& start) { return std::pair(start.round, start.batch); });
  if (last.round <= 1 && last.batch == 1) return std::nullopt;
  return last;
}

game::StageData dataFor(const game::StageNeeds& needs, std::size_t index, bool shortOfNeeds) {
  game::StageData data;
  data.scriptEndsFight = needs.stage == kPrologue;
  int rounds = index % kSecondRoundEvery == 0 ? 2 : 1;
  if (data.scriptEndsFight) rounds = 0;  // the prologue has no waves
  for (const game::BatchStart& start : needs.batches) rounds = std::max(rounds, start.round);
  for (int round = 0; round < rounds; ++round) {
    data.batches.push_back(kBatchesOfRounds[(index + static_cast<std::size_t>(round)) % std::size(kBatchesOfRounds)]);
  }
  const auto anyRound = [](const game::BatchStart& start) { return start.round == game::kAnyRound; };
  const bool laterRoundServes = !shortOfNeeds && rounds > 0 && std::ranges::any_of(needs.batches, anyRound);
  if (laterRoundServes && rounds < 2) {
    data.batches.push_back(kBatchesOfRounds[(index + 1) % std::size(kBatchesOfRounds)]);
  }
  for (const game::BatchStart& start : needs.batches) {
    if (anyRound(start) && laterRoundServes) data.batches.front() = std::min(data.batches.front(), start.batch - 1);
    int& batches = anyRound(start) ? data.batches.back() : data.batches[static_cast<std::size_t>(start.round) - 1];
    batches = std::max(batches, start.batch);
  }
  if (const std::optional<game::BatchStart> last = lastNeeded(needs); shortOfNeeds && last) {
    if (last->round > 1) {
      data.batches.resize(static_cast<std::size_t>(last->round) - 1);
    } else {
      for (int& batches : data.batches) batches = std::min(batches, last->batch - 1);
    }
  }
  const EnemyKind& kind = kEnemyKinds[index % std::size(kEnemyKinds)];
  data.bossEndurance = kind.bossEndurance;
  data.soldierEndurance = kind.soldierEndurance;
  data.walkSpeed = kind.walkSpeed;
  data.barricades = std::ranges::find(kBarricadeMaps, Name(needs.stage)) != std::end(kBarricadeMaps);
  if (index % kCloseBatchesEvery == 2 && !data.barricades) data.batchGaps.assign(data.batches.size(), kCloseBatchGap);
  data.outOfReach = needs.keepOutOfReach;
  return data;
}

// Whether the guide's table says that the stage can end with these waves.
bool canEnd(const game::StageNeeds& needs, const game::StageData& data) {
  if (needs.orNoRoundOfMoreThan &&
      std::ranges::all_of(data.batches, [most = *needs.orNoRoundOfMoreThan](int batches) { return batches <= most; })) {
    return true;
  }
  return std::ranges::all_of(needs.batches, [&data](const game::BatchStart& start) {
    if (start.round != game::kAnyRound) return data.batchesOf(start.round) >= start.batch;
    return std::ranges::any_of(data.batches, [&start](int batches) { return batches >= start.batch; });
  });
}

// Whether each batch whose order the table gives started, in some round that it may come in, after what it names:
// the game knows that only once it has played, since it does not time the script's changes of state.
bool cameInOrder(const game::StageNeeds& needs, const game::Heard& heard) {
  return std::ranges::all_of(needs.batches, [&heard](const game::BatchStart& start) {
    if (start.after.empty()) return true;
    const auto after = std::ranges::find(heard.milestones, start.after);
    if (after == heard.milestones.end()) return false;
    const auto before = static_cast<std::size_t>(after - heard.milestones.begin()) + 1;
    return std::ranges::any_of(heard.batches, [&start, before](const game::Heard::Batch& batch) {
      return batch.batch == start.batch && (start.round == game::kAnyRound || batch.round == start.round) &&
             batch.afterMilestones >= before;
    });
  });
}

std::string wavesOf(const game::StageData& data) {
  if (data.rounds() == 0) return "no waves";
  std::string words;
  for (const int batches : data.batches) words += (words.empty() ? "" : " + ") + std::to_string(batches);
  words += data.rounds() == 1 && data.batches[0] == 1 ? " batch" : " batches";
  if (data.rounds() > 1) words += " in " + std::to_string(data.rounds()) + " rounds";
  if (!data.batchGaps.empty()) words += ", " + std::to_string(static_cast<int>(kCloseBatchGap)) + " s apart";
  return words;
}

struct Outcome {
  bool closed;
  double seconds;
  int duels;
  int casts;
  int events;
  bool inOrder = true;  // each batch came after what the table says it must
};

// The game gives a play up after so many seconds of its own clock.
template <class Scene>
Outcome runFrames(Scene& scene, int framesPerSecond, double patienceSeconds, const std::function<bool()>& closed) {
  const double frame = 1.0 / framesPerSecond;
  for (double real = 0; real < patienceSeconds && !closed(); real += frame) scene.update(frame);
  return {closed(), scene.seconds(), 0, 0, 0};
}

Outcome playStage(const game::StageNeeds& needs, const game::StageData& data, int framesPerSecond) {
  game::StageScene scene(*findStage(needs.stage), data);
  scene.open();
  Outcome outcome = runFrames(scene, framesPerSecond, patienceFor(needs), [&scene] { return scene.closed(); });
  outcome.duels = scene.duels();
  outcome.casts = scene.casts();
  outcome.events = scene.eventsSent();
  outcome.inOrder = cameInOrder(needs, scene.heard());
  return outcome;
}

// Plays a stage of the table with its needs met.
Outcome playStage(std::span<const game::StageNeeds> table, Name id, int framesPerSecond) {
  const auto row = std::ranges::find(table, id, &game::StageNeeds::stage);
  const auto index = static_cast<std::size_t>(row - table.begin());
  return playStage(*row, dataFor(*row, index, false), framesPerSecond);
}

Outcome playDuel(std::span<const Name> flowScripts, int framesPerSecond, Name skill = "5cf83b96",
                 bool frameEvents = true) {
  game::DuelScene scene(flowScripts, {{10001, 10002, 10003}, {20011, 20012, 20013}}, skill);
  scene.animationsHaveFrameEvents = frameEvents;
  scene.open();
  Outcome outcome = runFrames(scene, framesPerSecond, kDuelPatienceSeconds, [&scene] { return scene.over(); });
  outcome.duels = 1;
  outcome.casts = scene.casts();
  outcome.events = scene.eventsSent();
  return outcome;
}

// A cast counts only once its cinematic has heard every frame event that it waits for.
bool endedWell(const Outcome& outcome, bool castsAreDue) {
  return outcome.closed && (!castsAreDue || outcome.casts > 0);
}

bool report(Name what, int framesPerSecond, const Outcome& outcome, bool castsAreDue) {
  const char* verdict = !outcome.closed                   ? "NOT CLOSED"
                        : endedWell(outcome, castsAreDue) ? "closed"
                                                          : "closed WITHOUT A CAST";
  std::printf("%-26.*s at %d fps: %s after %.3f s, %d events sent, %d duel(s), %d cast(s)\n",
              static_cast<int>(what.size()), what.data(), framesPerSecond, verdict, outcome.seconds, outcome.events,
              outcome.duels, outcome.casts);
  return endedWell(outcome, castsAreDue);
}

// The table has a row for each stage of the library, in the library's order.
bool tableFitsTheLibrary(std::span<const game::StageNeeds> table) {
  std::vector<const CatalogueEntry*> stages;
  for (const CatalogueEntry& script : allScripts()) {
    if (script.kind == ScriptKind::Stage) stages.push_back(&script);
  }
  for (std::size_t i = 0; i < table.size() && i < stages.size(); ++i) {
    if (table[i].stage == stages[i]->id && table[i].family == stages[i]->family) continue;
    std::printf("row %zu of the guide's table is %s of %s, where the library has %.*s of %.*s\n", i + 1,
                table[i].stage.c_str(), table[i].family.c_str(), static_cast<int>(stages[i]->id.size()),
                stages[i]->id.data(), static_cast<int>(stages[i]->family.size()), stages[i]->family.data());
    return false;
  }
  if (table.size() == stages.size()) return true;
  std::printf("the guide's table has %zu stages, the library %zu\n", table.size(), stages.size());
  return false;
}

// Plays every stage with the game's data, and holds what happens against the table.
bool playTheStages(std::span<const game::StageNeeds> table) {
  bool good = true;
  int closed = 0;
  int cannot = 0;
  int secondRounds = 0;
  int shortOnes = 0;
  int laterRound = 0;
  int closeBatches = 0;
  int tooSoon = 0;
  std::size_t needy = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const game::StageNeeds& needs = table[i];
    bool shortOfNeeds = false;
    if (lastNeeded(needs)) shortOfNeeds = ++needy % kShortEvery == 0;
    const game::StageData data = dataFor(needs, i, shortOfNeeds);
    secondRounds += data.rounds() > 1 ? 1 : 0;
    const bool onlyInALaterRound = std::ranges::any_of(needs.batches, [&data](const game::BatchStart& start) {
      return start.round == game::kAnyRound && data.batches.front() < start.batch;
    });
    laterRound += !shortOfNeeds && onlyInALaterRound ? 1 : 0;
    shortOnes += shortOfNeeds ? 1 : 0;
    closeBatches += data.batchGaps.empty() ? 0 : 1;
    const Outcome outcome = playStage(needs, data, 60);
    const bool expected = canEnd(needs, data) && outcome.inOrder;
    tooSoon += canEnd(needs, data) && !outcome.inOrder ? 1 : 0;
    const bool agrees = outcome.closed == expected;
    good &= agrees;
    (outcome.closed ? closed : cannot) += 1;
    if (agrees && outcome.closed) continue;
    std::printf("stage %s with %s: %s after %.1f s%s\n", needs.stage.c_str(), wavesOf(data).c_str(),
                outcome.closed ? "closed" : "never closed, given up", outcome.seconds,
                agrees     ? ", as the guide says"
                : expected ? ", though the guide says it can end"
                           : ", though the guide says it cannot");
  }
  std::printf(
      "%d stages closed and %d could not, with the game's own waves: %d in two rounds, %d short of a batch that "
      "they need, %d given it in their second round only, %d with batches %g s apart, %d given a batch too soon\n",
      closed, cannot, secondRounds, shortOnes, laterRound, closeBatches, kCloseBatchGap, tooSoon);
  return good;
}

}  // namespace

int main() {
  std::string whyNot;
  const std::optional<std::vector<game::StageNeeds>> table = game::readStageNeeds(GAME_STAGE_NEEDS, whyNot);
  if (!table) {
    std::printf("%s\n", whyNot.c_str());
    return 1;
  }
  if (!tableFitsTheLibrary(*table)) return 1;

  bool good = true;
  for (const int framesPerSecond : {60, 30}) {
    good &= report("chapter boss ba0d7367", framesPerSecond, playStage(*table, kChapterBoss, framesPerSecond), false);
    good &= report("prologue 2f77dcc0", framesPerSecond, playStage(*table, kPrologue, framesPerSecond), true);
    good &= report("tactic duel 05d5583b", framesPerSecond, playDuel(kTacticDuel, framesPerSecond), true);
  }

  // The game's check that a cast reached its cinematic can fail: when the casters' animations carry no frame events,
  // the duel still ends, but without a cast.
  const Outcome unheard = playDuel(kTacticDuel, 60, "5cf83b96", false);
  if (!unheard.closed || endedWell(unheard, true) || unheard.casts != 0) {
    report("tactic duel 05d5583b", 60, unheard, true);
    std::printf("  with no frame event heard, the duel should close with no cast counted\n");
    good = false;
  }

  good &= playTheStages(*table);

  int plays = 0;
  for (const CatalogueEntry& script : allScripts()) {
    const Name alone[] = {script.id};
    const Name besideTheCharge[] = {kOpeningCharge, script.id};
    const bool skill = script.kind == ScriptKind::Skill;
    Outcome outcome{};
    if (script.kind == ScriptKind::Duel) {
      outcome = playDuel(script.id == kOpeningCharge ? std::span<const Name>(alone) : besideTheCharge, 60);
    } else if (skill) {
      outcome = playDuel(kHookDuel, 60, script.id);
    } else {
      continue;
    }
    ++plays;
    if (!endedWell(outcome, skill)) good &= report(script.id, 60, outcome, skill);
  }
  std::printf("%d duel flows and skills of the library played at 60 fps\n", plays);
  return good ? 0 : 1;
}

#include "headless/needs/stage_needs.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <ostream>

#include "battlescript/catalogue.hpp"
#include "battlescript/headless/play.hpp"

namespace battlescript::test {
namespace {

using headless::PlayOptions;
using headless::StagePlan;

constexpr PlayOptions kFirstPlay{};
constexpr PlayOptions kReplay{.replay = true};
constexpr PlayOptions kLoss{.lose = true};

constexpr Name kIntroduction = R"(# What each stage needs of the game's data

A stage reaches its end only if the game's data lets it: its waves, and where its enemies go and when they fall. This
table says, for each stage of the library, what must come for it to end. It is made by playing each stage on the
headless battle with its waves cut short, round by round and batch by batch, and a test holds it against the scripts
as they stand; `battlescript_stage_needs`, built with the tests, writes it afresh.

- **batches**: the batch starts that the stage must hear, as (round, batch), each counted from 1. The stage can reach
  its end with the game's waves if and only if each round listed exists and has at least that many batches, given that
  the rest of what it waits for comes. A dash: no batch matters.
- **also waits for**: the other events that must come, beyond the replies that every script is owed.
- **keep out of reach**: the enemies, by the names that the script gives them, that the game must neither strike nor
  move, or the stage ends before its last act.
- **longest**: the longest of the stage's three plays on the headless battle (a first play, a replay and a loss), in
  battle seconds. The game's own waves and enemies make its plays shorter or longer.

)";

// What the waves cannot show: the other events that a family's end waits for, and the enemies that it keeps where
// the towers must not reach them.
struct FamilyNeeds {
  Name family;
  Name alsoWaitsFor;
  Name keepOutOfReach;
};

constexpr Name kSecondLife = "the boss's second life (`EnemyReborn`)";

constexpr FamilyNeeds kFamilyNeeds[] = {
    {"prologue", "its soldiers' `EnemyAllDie`; the duel's `PvpEnd`", ""},
    {"two-form-boss", "the first form's second life (`EnemyReborn`)",
     "`boss1`, parked at y = 5000 after his second life, until `KillAllEnemy`"},
    {"height-sealer", kSecondLife, ""},
    {"two-generals", "the first general's second life (`EnemyReborn`)", ""},
    {"seal-caster", kSecondLife, ""},
};

const FamilyNeeds* familyNeeds(Name family) {
  const auto* found = std::ranges::find(kFamilyNeeds, family, &FamilyNeeds::family);
  return found == std::end(kFamilyNeeds) ? nullptr : found;
}

// Writes nothing, and notes when the stage itself closes.
class CloseClock final : public headless::Trace {
 public:
  explicit CloseClock(Name stageId) : Trace(nowhere_), stageId_(stageId) {}

  void closed(BattleTime time, Name script) override {
    if (script == stageId_) closedAt = time;
    Trace::closed(time, script);
  }

  std::optional<BattleTime> closedAt;

 private:
  std::ostream nowhere_{nullptr};
  Name stageId_;
};

std::optional<BattleTime> closesAt(const stage::StageSource& stage, const StagePlan& plan, PlayOptions options) {
  CloseClock clock(stage.id());
  if (headless::playStage(stage, plan, options, clock)) return std::nullopt;
  return clock.closedAt;
}

// The stage has to end both on a first play and on a replay, which may take another way.
bool closes(const stage::StageSource& stage, const StagePlan& plan) {
  return closesAt(stage, plan, kFirstPlay) && closesAt(stage, plan, kReplay);
}

StagePlan withBatches(StagePlan plan, int round, int batches) {
  plan.batchesOfRound.at(static_cast<std::size_t>(round - 1)) = batches;
  return plan;
}

}  // namespace

StageNeeds measureNeeds(Name stageId) {
  const CatalogueEntry& entry = *findScript(stageId);
  const stage::StageSource& stage = *findStage(stageId);
  StageNeeds needs{.id = entry.id, .family = entry.family};
  if (const FamilyNeeds* family = familyNeeds(entry.family)) {
    needs.alsoWaitsFor = family->alsoWaitsFor;
    needs.keepOutOfReach = family->keepOutOfReach;
  }

  StagePlan plan = headless::planOf(stageId);
  for (const PlayOptions options : {kFirstPlay, kReplay, kLoss}) {
    const std::optional<BattleTime> end = closesAt(stage, plan, options);
    needs.longestSeconds = std::max(needs.longestSeconds, end ? toSeconds(*end) : 0.0);
  }

  // Each round on its own is cut short, batch by batch, while the others keep theirs.
  if (plan.rounds > 1) {
    StagePlan oneRoundFewer = plan;
    --oneRoundFewer.rounds;
    if (closes(stage, oneRoundFewer)) plan = oneRoundFewer;
  }
  for (int round = 1; round <= plan.rounds; ++round) {
    int needed = plan.batchesIn(round);
    while (needed > 0 && closes(stage, withBatches(plan, round, needed - 1))) --needed;
    if (needed > 0 || round > 1) needs.batches.emplace_back(round, needed);
  }
  return needs;
}

std::vector<StageNeeds> measureAllNeeds() {
  std::vector<StageNeeds> stages;
  for (const CatalogueEntry& entry : allScripts()) {
    if (entry.kind == ScriptKind::Stage) stages.push_back(measureNeeds(entry.id));
  }
  return stages;
}

std::string needsDocument(const std::vector<StageNeeds>& stages) {
  std::string text(kIntroduction);
  text += "| stage | family | batches | also waits for | keep out of reach | longest |\n";
  text += "|---|---|---|---|---|---|\n";
  const auto orDash = [](Name words) { return words.empty() ? std::string("—") : std::string(words); };
  for (const StageNeeds& needs : stages) {
    std::string batches;
    for (const auto& [round, batch] : needs.batches) {
      batches += fmt::format("{}({}, {})", batches.empty() ? "" : " ", round, batch);
    }
    text += fmt::format("| {} | {} | {} | {} | {} | {:.1f} s |\n", needs.id, needs.family, orDash(batches),
                        orDash(needs.alsoWaitsFor), orDash(needs.keepOutOfReach), needs.longestSeconds);
  }
  return text;
}

}  // namespace battlescript::test

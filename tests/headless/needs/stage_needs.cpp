#include "headless/needs/stage_needs.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <functional>
#include <list>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "battlescript/catalogue.hpp"
#include "battlescript/headless/agenda.hpp"
#include "battlescript/headless/data/duel_data.hpp"
#include "battlescript/headless/duel/duel.hpp"

namespace battlescript::test {
namespace {

using headless::PlayOptions;
using headless::StagePlan;

// Three times the longest play.
constexpr BattleTime kPatience = fromSeconds(1800);

constexpr PlayOptions kFirstPlay{};
constexpr PlayOptions kReplay{.replay = true};
constexpr PlayOptions kLoss{.lose = true};

// Batches close together from the fight's start, and far apart.
constexpr double kCloseInterval = 2;
constexpr double kFarInterval = 60;

constexpr Name kIntroduction = R"(# What each stage needs of the game's data

A stage reaches its end only if the game's data lets it: its waves, and where its enemies go and when they fall. This
table says, for each stage of the library, what must come for it to end, and what the game must leave alone. It is
made by playing each stage on the headless battle as games with other data would, and a test holds it against the
scripts as they stand; `battlescript_stage_needs`, built with the tests, writes it afresh.

- **batches**: the batch starts that the stage must hear, as (round, batch), each counted from 1, or as (any, batch)
  when that batch may come in any round, since a stage's batch steps come again with each round. "After" names what
  must have come before that batch: a change of the stage's state, or an event that it hears; a batch that starts
  sooner is lost to the stage, which then waits for that batch of a further round. A dash: no batch matters, not even
  one.

  What a row promises: given the rest of what the stage waits for, the stage closes, which is its end, if the game's
  waves bring each batch start that the row lists, each after what it names, and never closes if they do not. "Or no
  round of more than N batches" names the only other way to its end: waves in which no round has more batches than
  that, in as many rounds as the game likes, so that the enemy whom a later batch of a round brings on never comes.
  A row takes for granted that the towers can fell each boss where the stage holds him, open to harm: the guide names
  the bosses so held, where, and for how long.

  How that was tried, on a first play and a replay: the counts by cutting each round short, batch by batch, down to
  none, by giving the last batch to a further round instead, and with two rounds, each of any count from none to the
  last batch that the row names, or to one for a dash; the order with the batches of each round 2 s apart from the
  fight's start, at the headless battle's own interval, and 60 s apart; with the batches 2 s apart but each batch
  that a row lists held back until just after each change of state and each event that the stage heard before it on
  the headless battle (the replies that it is owed, the deaths and second lives of its enemies); and, for a batch
  with an "after", with that batch too soon in a first round and after what it names in a second. No other timing
  was tried.
- **also waits for**: the other events that must come, beyond the replies that every script is owed: the second lives
  without which the stage never closes, found by withholding them, and the events with which a stage that ends itself
  closes.
- **keep out of reach**: the enemies, by the names that the script gives them, that the script parks open to harm
  where no tower reaches, above the map or on the layout, and that the game must neither strike nor move there: struck,
  they cost the stage its end or a step.
- **longest**: the longest of the stage's three plays on the headless battle (a first play, a replay and a loss), in
  battle seconds. The game's own waves and enemies make its plays shorter or longer.
- **cut short by a sooner death**: whether the stage reaches fewer of its steps, on a first play or a replay, when
  every enemy that the script names lives a shorter time on the headless battle: already at a quarter of its
  endurance, or only at a tenth. The guide says, family by family, which steps are lost.

)";

// What no play can show: a stage that closes itself once its own events have come.
struct OwnEnd {
  Name stageId;
  Name waitsFor;
};

constexpr OwnEnd kOwnEnds[] = {
    {"2f77dcc0", "`EnemyAllDie` of its soldiers; `PvpEnd` after its duel"},
};

// Writes nothing, and notes where the play of the stage went.
class CourseTrace final : public headless::Trace {
 public:
  explicit CourseTrace(Name stageId) : Trace(nowhere_), stageId_(stageId) {}

  void delivering(const Delivery& delivery) override {
    if (delivery.script == stageId_) note(delivery);
    Trace::delivering(delivery);
  }

  void closed(BattleTime time, Name script) override {
    if (script == stageId_) course.closedAt = time;
    Trace::closed(time, script);
  }

  Course course;

 private:
  void note(const Delivery& delivery) {
    if (delivery.handled) course.handlers.insert(std::string(delivery.table) + '.' + std::string(delivery.handler));
    if (delivery.handler == stage::onRoundBatchStart.name && delivery.arguments.size() == 2) {
      course.batches.push_back({.round = delivery.arguments[0].as<int>(),
                                .batch = delivery.arguments[1].as<int>(),
                                .afterMilestones = course.milestones.size()});
      return;
    }
    std::string milestone;
    using enum Delivery::Cause;
    if ((delivery.cause == Phase || delivery.cause == StateChange) && !delivery.table.empty()) {
      milestone = fmt::format("the change to `{}`", delivery.table);
    } else if ((delivery.cause == Event || delivery.cause == AddressedEvent) && delivery.handled &&
               delivery.handler != stage::onRoundStart.name) {
      milestone = fmt::format("`{}` in `{}`", delivery.handler, delivery.table);
    }
    if (!milestone.empty() && std::ranges::find(course.milestones, milestone) == course.milestones.end()) {
      course.milestones.push_back(std::move(milestone));
    }
  }

  std::ostream nowhere_{nullptr};
  Name stageId_;
};

}  // namespace

Course follow(const stage::StageSource& stage, const StagePlan& plan, PlayOptions options, const Meddler& meddle,
              const BatchGate& gate) {
  CourseTrace trace(stage.id());
  headless::Agenda agenda;
  std::list<headless::Duel> duels;
  headless::RecordingPve host;
  headless::Battle battle(
      agenda, trace, stage, plan, options,
      [&](std::function<void()> whenOver) {
        duels.emplace_back(agenda, trace, headless::prologueDuelPlan(), options, std::move(whenOver));
      },
      host);
  if (gate) {
    battle.waves.batchMayStart = [&gate, &trace](int round, int batch) { return gate(round, batch, trace.course); };
  }
  if (meddle) {
    agenda.every(headless::kTick, [&] {
      meddle(battle, agenda.now());
      return !battle.closed();
    });
  }
  agenda.runUntil(kPatience, [&battle] { return battle.closed(); });
  return std::move(trace.course);
}

namespace {

// Whether the need names this batch start.
bool names(const BatchNeed& need, const BatchCame& came) {
  return came.batch == need.batch && (need.round == kAnyRound || came.round == need.round);
}

}  // namespace

bool heardAll(const std::vector<BatchNeed>& needs, const Course& course) {
  return std::ranges::all_of(needs, [&course](const BatchNeed& need) {
    const auto after = std::ranges::find(course.milestones, need.after);
    const auto mustFollow = need.after.empty() ? 0 : static_cast<std::size_t>(after - course.milestones.begin()) + 1;
    if (!need.after.empty() && after == course.milestones.end()) return false;
    return std::ranges::any_of(course.batches, [&need, mustFollow](const BatchCame& came) {
      return names(need, came) && came.afterMilestones >= mustFollow;
    });
  });
}

namespace {

// The stage has to end both on a first play and on a replay, which may take another way.
bool closes(const stage::StageSource& stage, const StagePlan& plan) {
  return follow(stage, plan, kFirstPlay).closedAt && follow(stage, plan, kReplay).closedAt;
}

StagePlan withBatches(StagePlan plan, int round, int batches) {
  plan.batchesOfRound.at(static_cast<std::size_t>(round - 1)) = batches;
  return plan;
}

// Whether the last round's last batch that the stage needs may come in a further round instead, and only that batch
// matters: one more round, in which that batch comes, lets the stage end, and the same round a batch short does not.
bool comesInAnyRound(const stage::StageSource& stage, const StagePlan& plan, int batch) {
  if (batch < 1 || plan.rounds >= static_cast<int>(plan.batchesOfRound.size())) return false;
  StagePlan further = withBatches(plan, plan.rounds, batch - 1);
  ++further.rounds;
  return closes(stage, withBatches(further, further.rounds, batch)) &&
         !closes(stage, withBatches(further, further.rounds, batch - 1));
}

// The plan with one round fewer, if the stage still ends with it.
StagePlan roundsNeeded(const stage::StageSource& stage, StagePlan plan) {
  if (plan.rounds > 1) {
    StagePlan oneRoundFewer = plan;
    --oneRoundFewer.rounds;
    if (closes(stage, oneRoundFewer)) plan = oneRoundFewer;
  }
  return plan;
}

// The round that a need names: a batch of any round is sought in the plan's last.
int roundOf(const BatchNeed& need, const StagePlan& plan) { return need.round == kAnyRound ? plan.rounds : need.round; }

// The waves that the stage must hear: each round on its own is cut short, batch by batch, while the others keep theirs.
std::vector<BatchNeed> batchesNeeded(const stage::StageSource& stage, const StagePlan& plan) {
  std::vector<BatchNeed> needed;
  for (int round = 1; round <= plan.rounds; ++round) {
    int batches = plan.batchesIn(round);
    while (batches > 0 && closes(stage, withBatches(plan, round, batches - 1))) --batches;
    if (batches > 0 || round > 1) needed.push_back({.round = round, .batch = batches, .after = {}});
  }
  if (!needed.empty() && needed.back().round == plan.rounds && comesInAnyRound(stage, plan, needed.back().batch)) {
    needed.back().round = kAnyRound;
  }
  return needed;
}

// The plan with two rounds, of the counts given.
StagePlan withTwoRounds(StagePlan plan, int first, int second) {
  plan.rounds = 2;
  return withBatches(withBatches(plan, 1, first), 2, second);
}

// Fewer batches than a stage needs may end it as well, when the enemy that a later batch of a round brings on then
// never comes. The table has words for that only where every count up to some number does so in a fight of one round,
// and every two rounds of such counts, and three, do so too; a stage whose counts take another shape stops the table
// from being written.
std::optional<int> fewWavesThatEnd(const stage::StageSource& stage, const StagePlan& plan,
                                   const std::vector<BatchNeed>& needs) {
  std::optional<int> most;
  for (const BatchNeed& need : needs) {
    for (int batches = 0; batches < need.batch - 1; ++batches) {
      if (!closes(stage, withBatches(plan, roundOf(need, plan), batches))) continue;
      if (plan.rounds != 1 || batches != (most ? *most + 1 : 0)) {
        throw std::runtime_error(
            fmt::format("{} ends with {} batches in round {} but not with some fewer, or in a "
                        "fight of more rounds: the table has no words for that",
                        stage.id(), batches, roundOf(need, plan)));
      }
      most = batches;
    }
  }
  if (!most) return most;
  StagePlan threeRounds = withTwoRounds(plan, *most, *most);
  threeRounds.rounds = 3;
  threeRounds.batches = *most;
  bool everyShapeEnds = closes(stage, threeRounds);
  for (int first = 0; first <= *most; ++first) {
    for (int second = 0; second <= *most; ++second) everyShapeEnds &= closes(stage, withTwoRounds(plan, first, second));
  }
  if (!everyShapeEnds) {
    throw std::runtime_error(
        fmt::format("{} ends with one round of at most {} batches, but not with every fight of "
                    "more rounds that short: the table has no words for that",
                    stage.id(), *most));
  }
  return most;
}

// How a game may time its waves, beyond their counts: the batches of each round a fixed time apart, and, for a batch
// that the stage needs, that batch held back until just after one of the play's milestones while the others come
// close together.
struct Timing {
  std::optional<double> batchInterval;  // the plan's own when unset
  std::optional<BatchNeed> held;        // the batch, and the milestone that it waits for
  int rounds = 0;                       // the plan's own when 0

  [[nodiscard]] std::string words(const StagePlan& plan) const {
    const double interval = batchInterval.value_or(plan.batchInterval);
    std::string words = fmt::format("batches {:g} s apart", interval);
    if (rounds != 0) words += fmt::format(" in {} rounds", rounds);
    if (!held) return interval == kCloseInterval ? words + " from the fight's start" : words;
    const std::string ofRound = held->round == kAnyRound ? "" : fmt::format(" of round {}", held->round);
    return fmt::format("{}, and batch {}{} held until just after {}", words, held->batch, ofRound, held->after);
  }
};

Course followTimed(const stage::StageSource& stage, StagePlan plan, PlayOptions options, const Timing& timing) {
  if (timing.batchInterval) plan.batchInterval = *timing.batchInterval;
  if (timing.rounds != 0) plan.rounds = timing.rounds;
  if (!timing.held) return follow(stage, plan, options);
  return follow(stage, plan, options, {}, [held = *timing.held](int round, int batch, const Course& soFar) {
    if (!names(held, {.round = round, .batch = batch, .afterMilestones = 0})) return true;
    return std::ranges::find(soFar.milestones, held.after) != soFar.milestones.end();
  });
}

// The timings that the table's legend names: the headless battle's own, batches close together and far apart, and
// each batch that the stage needs held until just after each milestone that came before it on the headless battle;
// and for a batch of any round that must come after something, that batch too soon in a first round and in time in a
// second.
std::vector<Timing> timingsFor(const stage::StageSource& stage, const StagePlan& plan,
                               const std::vector<BatchNeed>& needs) {
  std::vector<Timing> timings{
      {}, {.batchInterval = kCloseInterval, .held = {}}, {.batchInterval = kFarInterval, .held = {}}};
  std::set<std::string> tried;
  for (const PlayOptions options : {kFirstPlay, kReplay}) {
    const Course usual = follow(stage, plan, options);
    for (const BatchNeed& need : needs) {
      const auto came =
          std::ranges::find_if(usual.batches, [&need](const BatchCame& batch) { return names(need, batch); });
      if (came == usual.batches.end()) continue;
      for (std::size_t i = 0; i < came->afterMilestones; ++i) {
        const BatchNeed held{.round = need.round, .batch = need.batch, .after = usual.milestones[i]};
        if (tried.insert(fmt::format("{} {} {}", held.round, held.batch, held.after)).second) {
          timings.push_back({.batchInterval = kCloseInterval, .held = held});
        }
      }
    }
  }
  for (const BatchNeed& need : needs) {
    if (need.round != kAnyRound || need.after.empty() || plan.rounds != 1) continue;
    timings.push_back({.batchInterval = kCloseInterval,
                       .held = BatchNeed{.round = 2, .batch = need.batch, .after = need.after},
                       .rounds = 2});
  }
  return timings;
}

// For each batch that the stage needs and that cannot come as soon as the game likes, the milestone that it must come
// after: held back until just after that one, or any later one before it on the headless battle, the batch lets the
// stage close, and held back until just after the one before, it comes too soon.
void orderNeeds(const stage::StageSource& stage, const StagePlan& plan, std::vector<BatchNeed>& needs) {
  const auto closesUnder = [&](const Timing& timing) {
    return followTimed(stage, plan, kFirstPlay, timing).closedAt && followTimed(stage, plan, kReplay, timing).closedAt;
  };
  for (BatchNeed& need : needs) {
    const Course usual = follow(stage, plan, kFirstPlay);
    const auto came =
        std::ranges::find_if(usual.batches, [&need](const BatchCame& batch) { return names(need, batch); });
    const bool orderMatters =
        came != usual.batches.end() && !closesUnder({.batchInterval = kCloseInterval, .held = {}});
    if (!orderMatters) continue;
    std::size_t first = came->afterMilestones;
    while (first > 0) {
      const BatchNeed held{.round = need.round, .batch = need.batch, .after = usual.milestones[first - 1]};
      if (!closesUnder({.batchInterval = kCloseInterval, .held = held})) break;
      --first;
    }
    if (first > 0 && first < came->afterMilestones) need.after = usual.milestones[first];
  }
}

// Whether a play that a game changed lost the end, or a step that the full play reached.
bool cutShort(const Course& full, const Course& changed) {
  return !changed.closedAt || !std::ranges::includes(changed.handlers, full.handlers);
}

std::string listed(const std::set<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : "; ") + name;
  return text;
}

// A game that strikes what the script has put away where no tower reaches: a living enemy that can be hurt, out of
// sight above the map or on the layout, standing still.
std::string keptOutOfReach(const stage::StageSource& stage, const StagePlan& plan) {
  std::set<std::string> cutBy;
  for (const PlayOptions options : {kFirstPlay, kReplay}) {
    std::set<std::string> struck;
    const Course struckPlay = follow(stage, plan, options, [&struck](headless::Battle& battle, BattleTime now) {
      for (headless::Enemy& enemy : battle.field.all()) {
        const Point here = enemy.place.at(now);
        const bool parked = !enemy.walking() && here == enemy.place.at(later(now, fromSeconds(1)));
        if (enemy.alive() && !enemy.invulnerable && !enemy.name.empty() && !enemy.exposedAt(now) && parked) {
          struck.insert(fmt::format("`{}`, parked at ({}, {})", enemy.name, here.x, here.y));
          battle.field.kill(enemy);
        }
      }
    });
    if (cutShort(follow(stage, plan, options), struckPlay)) cutBy.merge(struck);
  }
  return listed(cutBy);
}

// A second life that the game's data must give, or the stage never closes.
std::string secondLivesNeeded(const stage::StageSource& stage, const StagePlan& plan) {
  std::set<std::string> needed;
  for (const PlayOptions options : {kFirstPlay, kReplay}) {
    std::set<std::string> withheld;
    const Course mortal = follow(stage, plan, options, [&withheld](headless::Battle& battle, BattleTime /*now*/) {
      for (headless::Enemy& enemy : battle.field.all()) {
        if (enemy.type.revivesAfter.has_value()) withheld.insert(fmt::format("the second life of `{}`", enemy.name));
        enemy.type.revivesAfter.reset();
      }
    });
    if (!mortal.closedAt) needed.merge(withheld);
  }
  return listed(needed);
}

}  // namespace

StageNeeds measureNeeds(Name stageId) {
  const CatalogueEntry& entry = *findScript(stageId);
  const stage::StageSource& stage = *findStage(stageId);
  const StagePlan plan = headless::planOf(stageId);
  StageNeeds needs{.id = entry.id, .family = entry.family};
  for (const PlayOptions options : {kFirstPlay, kReplay, kLoss}) {
    const std::optional<BattleTime> end = follow(stage, plan, options).closedAt;
    needs.longestSeconds = std::max(needs.longestSeconds, end ? toSeconds(*end) : 0.0);
  }
  const StagePlan needed = roundsNeeded(stage, plan);
  needs.batches.needs = batchesNeeded(stage, needed);
  needs.batches.orNoRoundOfMoreThan = fewWavesThatEnd(stage, needed, needs.batches.needs);
  orderNeeds(stage, plan, needs.batches.needs);
  needs.alsoWaitsFor = secondLivesNeeded(stage, plan);
  if (const auto* own = std::ranges::find(kOwnEnds, stageId, &OwnEnd::stageId); own != std::end(kOwnEnds)) {
    needs.alsoWaitsFor = own->waitsFor;
  }
  needs.keepOutOfReach = keptOutOfReach(stage, plan);
  return needs;
}

std::vector<BrokenPromise> brokenPromises(Name stageId, const Batches& batches) {
  const stage::StageSource& stage = *findStage(stageId);
  const StagePlan plan = headless::planOf(stageId);
  std::vector<BrokenPromise> broken;
  const auto hold = [&](const Course& course, const StagePlan& played, const std::string& words, PlayOptions options) {
    bool fewWaves = batches.orNoRoundOfMoreThan.has_value();
    for (int round = 1; fewWaves && round <= played.rounds; ++round) {
      fewWaves = played.batchesIn(round) <= *batches.orNoRoundOfMoreThan;
    }
    if (course.closedAt.has_value() == (heardAll(batches.needs, course) || fewWaves)) return;
    broken.push_back({.timing = fmt::format("{}, on {}", words, options.replay ? "a replay" : "a first play"),
                      .closed = course.closedAt.has_value()});
  };
  const std::vector<Timing> timings = timingsFor(stage, plan, batches.needs);
  for (const PlayOptions options : {kFirstPlay, kReplay}) {
    for (const Timing& timing : timings) {
      StagePlan played = plan;
      if (timing.rounds != 0) played.rounds = timing.rounds;
      hold(followTimed(stage, plan, options, timing), played, timing.words(plan), options);
    }
    // Each round that the row names, or the first for a dash, with each count of batches below the one named.
    std::vector<BatchNeed> cuts = batches.needs;
    if (cuts.empty()) cuts.push_back({.round = 1, .batch = 1, .after = {}});
    for (const BatchNeed& cut : cuts) {
      const int round = roundOf(cut, plan);
      for (int count = 0; count < cut.batch && count < plan.batchesIn(round); ++count) {
        const StagePlan played = withBatches(plan, round, count);
        hold(follow(stage, played, options), played,
             fmt::format("round {} cut to {} {}", round, count, count == 1 ? "batch" : "batches"), options);
      }
    }
    // Two rounds, each of them cut short, up to the last batch that the row names.
    int highest = 1;
    for (const BatchNeed& need : batches.needs) highest = std::max(highest, need.batch);
    for (int first = 0; first <= highest; ++first) {
      for (int second = 0; second <= highest; ++second) {
        const StagePlan played = withTwoRounds(plan, first, second);
        hold(follow(stage, played, options), played,
             fmt::format("two rounds, of {} and {} {}", first, second, second == 1 ? "batch" : "batches"), options);
      }
    }
  }
  return broken;
}

std::optional<Batches> batchesOfCell(std::string cell) {
  Batches batches;
  static const std::regex kFewWaves(R"(, or no round of more than (\d+) batch(?:es)?$)");
  if (std::smatch few; std::regex_search(cell, few, kFewWaves)) {
    batches.orNoRoundOfMoreThan = std::stoi(few[1]);
    cell.erase(static_cast<std::size_t>(few.position(0)));
  }
  std::vector<BatchNeed>& needs = batches.needs;
  if (cell == "—") return batches.orNoRoundOfMoreThan ? std::nullopt : std::optional(batches);
  static const std::regex kNeed(R"(\((any|[1-9]\d*), ([1-9]\d*)\)(?: after ((?:(?!; ).)+))?(; |$))");
  auto from = std::as_const(cell).begin();
  for (std::smatch need; from != std::as_const(cell).end(); from = need[0].second) {
    if (!std::regex_search(from, std::as_const(cell).end(), need, kNeed, std::regex_constants::match_continuous)) {
      return std::nullopt;
    }
    needs.push_back({.round = need[1] == "any" ? kAnyRound : std::stoi(need[1]),
                     .batch = std::stoi(need[2]),
                     .after = need[3].str()});
    if (need[4].length() != 0 && need[0].second == std::as_const(cell).end()) return std::nullopt;
  }
  if (needs.empty()) return std::nullopt;
  return batches;
}

std::vector<StageNeeds> measureAllNeeds() {
  std::vector<StageNeeds> stages;
  for (const CatalogueEntry& entry : allScripts()) {
    if (entry.kind == ScriptKind::Stage) stages.push_back(measureNeeds(entry.id));
  }
  for (const double share : {kATenth, kAQuarter}) {
    for (const Name cut : stagesCutShortBy(share)) std::ranges::find(stages, cut, &StageNeeds::id)->cutShortAt = share;
  }
  return stages;
}

std::vector<Name> stagesCutShortBy(double enduranceShare) {
  std::vector<Name> cut;
  for (const CatalogueEntry& entry : allScripts()) {
    if (entry.kind != ScriptKind::Stage) continue;
    const stage::StageSource& stage = *findStage(entry.id);
    const StagePlan plan = headless::planOf(entry.id);
    const bool isCut = std::ranges::any_of(std::array{kFirstPlay, kReplay}, [&](PlayOptions options) {
      std::set<std::string> weakened;
      const Course sooner = follow(stage, plan, options, [&](headless::Battle& battle, BattleTime /*now*/) {
        for (headless::Enemy& enemy : battle.field.all()) {
          const bool named = !enemy.name.empty() && !enemy.type.isSoldier();
          if (named && weakened.insert(enemy.name).second) enemy.type.endurance *= enduranceShare;
        }
      });
      return cutShort(follow(stage, plan, options), sooner);
    });
    if (isCut) cut.push_back(entry.id);
  }
  return cut;
}

std::string needsDocument(const std::vector<StageNeeds>& stages) {
  std::string text(kIntroduction);
  text += "| stage | family | batches | also waits for | keep out of reach | longest | cut short by a sooner death |\n";
  text += "|---|---|---|---|---|---|---|\n";
  const auto orDash = [](Name words) { return words.empty() ? std::string("—") : std::string(words); };
  for (const StageNeeds& needs : stages) {
    std::string batches;
    for (const BatchNeed& need : needs.batches.needs) {
      const std::string round = need.round == kAnyRound ? std::string("any") : std::to_string(need.round);
      batches += fmt::format("{}({}, {})", batches.empty() ? "" : "; ", round, need.batch);
      if (!need.after.empty()) batches += " after " + need.after;
    }
    if (const std::optional<int> most = needs.batches.orNoRoundOfMoreThan) {
      batches += fmt::format(", or no round of more than {} {}", *most, *most == 1 ? "batch" : "batches");
    }
    const Name cutShort = !needs.cutShortAt ? "" : *needs.cutShortAt == kAQuarter ? "at a quarter" : "at a tenth";
    text +=
        fmt::format("| {} | {} | {} | {} | {} | {:.1f} s | {} |\n", needs.id, needs.family, orDash(batches),
                    orDash(needs.alsoWaitsFor), orDash(needs.keepOutOfReach), needs.longestSeconds, orDash(cutShort));
  }
  return text;
}

}  // namespace battlescript::test

#include "stage_scene.hpp"

#include <battlescript/catalogue.hpp>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

// How long things take in this game, in battle seconds.
constexpr double kTitleSeconds = 1;     // the stage's title, shown as the map opens
constexpr double kLoadSeconds = 0.1;    // a figure of an enemy
constexpr double kReadingSeconds = 1;   // a story
constexpr double kGuideSeconds = 1.5;   // the player follows a guide
constexpr double kTimelineSeconds = 2;  // a timeline of the cut-scene layout
constexpr double kActionSeconds = 1;    // an action of an enemy, or a play of an animation
constexpr double kReadySeconds = 2;     // the player builds, then taps the start button
constexpr double kRevealDelay = 0.5;    // from FightEnd(false) to the treasure reveal

// The waves. Their soldiers are not the scripts' business, and are not shown.
constexpr double kFirstBatchSeconds = 3;  // from the round's start
constexpr double kBatchInterval = 14;
constexpr double kLastSoldiersSeconds = 5;  // from the last batch's start until its soldiers have fallen or arrived
constexpr double kRoundBreakSeconds = 4;    // from a round's end, at least, until the next starts

// The barricades of the maps that have them: three phases, each of which opens just after a batch of the first round
// starts, and closes before the next.
constexpr int kBarricadePhases = 3;
constexpr double kBarricadeDelay = 1;
constexpr double kBarricadeSeconds = 11;

// The towers on these slots fill their anger in turn, one every so many seconds while the field runs.
constexpr int kAngryTowers[] = {1, 2, 3, 4};
constexpr double kAngerSeconds = 19;

constexpr double kCardSeconds = 6;  // the hand plays a card this often while cards may be played
constexpr double kLordY = 100;

// From the game's table of enemies: the types that come back once by themselves, where they fell.
constexpr int kSecondLives[] = {200059998, 200110514, 359991,  200120598, 351091, 1551091,
                                2151091,   3251091,   3851091, 4351091,   5351091};
constexpr double kSecondLifeWait = 3;

// The prologue's duel: the opening charge beside the rematch, with no hero of the player's own yet.
constexpr Name kPrologueDuel[] = {"e0a44137", "711f9984"};

constexpr Point kTowerSlots[] = {{110, 700}, {530, 700}, {110, 900}, {530, 900}, {110, 500},
                                 {530, 500}, {110, 300}, {530, 300}, {320, 560}};

// Takes out the highest mark that the value has come down to.
std::optional<int> takeReached(std::vector<int>& marks, double value) {
  const auto highest = std::ranges::max_element(marks);
  if (highest == marks.end() || value > *highest) return std::nullopt;
  const int mark = *highest;
  marks.erase(highest);
  return mark;
}

bool hasSecondLife(int npcId) { return std::ranges::find(kSecondLives, npcId) != std::end(kSecondLives); }

// A few of the host's events the game writes out itself, by slot and name, in each way that it can make one: a
// constant, one that a function returns, a temporary and a variable. Each must reach its handler as the host's own
// constant does, or the stages that wait for it never close.
constexpr Event<stage::Pve> kTimelineEnd{13, "AnimationEnd"};

Event<stage::Pve, stage::Guide> guideStepEnd() { return {2, "GuideStepEnd"}; }

}  // namespace

StageScene::StageScene(const stage::StageSource& source, StageData data) : source_(source), data_(std::move(data)) {
  runtime_.observe(&listener_);
}

void StageScene::Listener::delivering(const Delivery& delivery) {
  if (delivery.script != stage_) return;
  if (delivery.handler == stage::onRoundBatchStart.name && delivery.arguments.size() == 2) {
    heard.batches.push_back(
        {delivery.arguments[0].as<int>(), delivery.arguments[1].as<int>(), heard.milestones.size()});
    return;
  }
  std::string milestone;
  const bool stateChange = delivery.cause == Delivery::Cause::Phase || delivery.cause == Delivery::Cause::StateChange;
  const bool event = delivery.cause == Delivery::Cause::Event || delivery.cause == Delivery::Cause::AddressedEvent;
  if (stateChange && !delivery.table.empty()) {
    milestone = "the change to `" + std::string(delivery.table) + '`';
  } else if (event && delivery.handled && delivery.handler != stage::onRoundStart.name) {
    milestone = '`' + std::string(delivery.handler) + "` in `" + std::string(delivery.table) + '`';
  }
  if (!milestone.empty() && std::ranges::find(heard.milestones, milestone) == heard.milestones.end()) {
    heard.milestones.push_back(std::move(milestone));
  }
}

// The course of the stage

void StageScene::open() {
  script_ = runtime_.start(source_);
  script_.enter(stage::init_script);
  if (script_.defines(stage::init_set)) script_.enter(stage::init_set);
  send(stage::State_Common, stage::loudRoundRes, 1);
}

void StageScene::update(double realSeconds) {
  if (duel_ || duelWanted_) return runTheDuel(realSeconds);
  const BattleTime step = fromSeconds(realSeconds * gameSpeed_);
  runtime_.advanceBy(step);
  now_ += step;
  later_.doDue(now_);
  switch (course_) {
    case Course::Loading:
      if (now_ >= fromSeconds(kTitleSeconds) && loading_ == 0) {
        course_ = Course::Construction;
        constructionSince_ = now_;
        script_.enter(stage::State_Construct);
      }
      break;
    case Course::Construction: construct(); break;
    case Course::War:
      if (!replyIsDue() && !script_.hasPendingTimers()) begin();
      break;
    case Course::Fighting:
      if (frozen_) break;
      field_ += step;
      onTheField_.doDue(field_);
      runTheWaves();
      runTheFight(step);
      break;
    case Course::Over: break;
  }
}

// The player taps the start button when he is ready. If it stays locked with nothing left to wait for, the game
// starts the fight without him. A stage that starts its fight itself is never started.
void StageScene::construct() {
  if (data_.scriptEndsFight || now_ < constructionSince_ + fromSeconds(kReadySeconds) || replyIsDue()) return;
  if (!startLocked() || !script_.hasPendingTimers()) onStartGame();
}

void StageScene::onStartGame() {
  if (course_ > Course::Construction) return;
  if (!script_.defines(stage::State_War)) return begin();
  course_ = Course::War;
  script_.enter(stage::State_War);
}

void StageScene::BackStartWar() {
  if (course_ == Course::War) begin();
}

void StageScene::BeginFight() {
  if (course_ < Course::Fighting) begin();
}

void StageScene::begin() {
  course_ = Course::Fighting;
  script_.enter(stage::State_Begin);
  cards_.dealHand();
  nextCardPlay_ = field_ + fromSeconds(kCardSeconds);
  nextAnger_ = field_ + fromSeconds(kAngerSeconds);
  if (data_.scriptEndsFight) return;  // no waves
  if (data_.rounds() == 0) {
    roundEnd_ = field_;
  } else {
    startRound(1);
  }
}

void StageScene::startRound(int round) {
  round_ = round;
  onTheField_.at(field_, [this, round] { send(stage::onRoundStart, round); });
  const int batches = data_.batchesOf(round);
  const auto index = static_cast<std::size_t>(round) - 1;
  const double gap = index < data_.batchGaps.size() ? data_.batchGaps[index] : kBatchInterval;
  const double first = index < data_.batchGaps.size() ? gap : kFirstBatchSeconds;
  for (int batch = 1; batch <= batches; ++batch) {
    const BattleTime starts = field_ + fromSeconds(first + (batch - 1) * gap);
    onTheField_.at(starts, [this, round, batch] { send(stage::onRoundBatchStart, round, batch); });
    if (data_.barricades && round == 1 && batch <= kBarricadePhases) raiseBarricade(batch - 1, starts);
  }
  roundEnd_ = field_ + fromSeconds(first + (batches - 1) * gap + kLastSoldiersSeconds);
}

// When a round is over the next one's resources load, and it starts once they have.
void StageScene::runTheWaves() {
  if (data_.scriptEndsFight || lastRoundStarted() || field_ < roundEnd_) return;
  if (nextRoundAt_ == kNever) {
    nextRoundAt_ = field_ + fromSeconds(kRoundBreakSeconds);
    send(stage::State_Common, stage::loudRoundRes, round_ + 1);
  } else if (field_ >= nextRoundAt_ && loading_ == 0) {
    nextRoundAt_ = kNever;
    startRound(round_ + 1);
  }
}

void StageScene::raiseBarricade(int phase, BattleTime batchStarts) {
  const BattleTime opens = batchStarts + fromSeconds(kBarricadeDelay);
  onTheField_.at(opens, [this, phase] { send(stage::MasetArrived, phase); });
  onTheField_.at(opens + fromSeconds(kBarricadeSeconds), [this, phase] { send(stage::PhaseEnd, phase); });
}

// Enemies are never taken out of the map of enemies, so that the names that the events carry last.
void StageScene::runTheFight(BattleTime step) {
  for (auto& [name, enemy] : enemies_) {
    if (enemy.life == Enemy::Life::ComingBack && now_ >= enemy.backAt) {
      revive(enemy);
    } else if (enemy.exposed() && healthOf(enemy) <= 0) {
      kill(name, enemy);
    } else if (enemy.walking()) {
      enemy.point.y = std::max(kLordY, enemy.point.y - data_.walkSpeed * toSeconds(step));
    }
    reportMarks(name);
  }
  if (field_ >= nextAnger_) {
    nextAnger_ = field_ + fromSeconds(kAngerSeconds);
    const int tower = kAngryTowers[static_cast<std::size_t>(angers_) % std::size(kAngryTowers)];
    send(stage::onTowerMaxAnger, tower, ++angers_);
  }
  if (field_ >= nextCardPlay_) {
    nextCardPlay_ = field_ + fromSeconds(kCardSeconds);
    cards_.play();
  }
  const bool wavesOver = data_.scriptEndsFight || (lastRoundStarted() && field_ >= roundEnd_);
  const bool anyToFight = std::ranges::any_of(enemies_, [](const auto& entry) {
    const Enemy& enemy = entry.second;
    return (enemy.alive() && enemy.hurtable) || enemy.life == Enemy::Life::ComingBack;
  });
  if (reportAllDead_ && wavesOver && !anyToFight) {
    reportAllDead_ = false;
    send(stage::EnemyAllDie);
  }
  if (!data_.scriptEndsFight && wavesOver && !anyToFight) judge();
}

// The lines that the enemy has walked down across, the highest first, and the thresholds that its health has fallen to.
void StageScene::reportMarks(const std::string& name) {
  while (Enemy* enemy = living(name)) {
    if (const std::optional<int> y = takeReached(enemy->yLines, enemy->point.y)) {
      send(stage::onEnemyYEvent, Name(name), *y);
    } else if (const std::optional<int> hp = takeReached(enemy->thresholds, healthOf(*enemy) * 100)) {
      send(stage::onHpEvent, Name(name), *hp);
    } else {
      break;
    }
  }
}

// Every enemy that can be hurt has fallen. Pending timers hold the fight open only while an invulnerable enemy
// stands, whose end they may bring: a loop that a script keeps armed to the last would hold it for ever.
void StageScene::judge() {
  const bool invulnerableStands =
      std::ranges::any_of(enemies_, [](const auto& entry) { return entry.second.alive() && !entry.second.hurtable; });
  if (replyIsDue() || course_ != Course::Fighting) return;
  if (!invulnerableStands || !script_.hasPendingTimers()) end();
}

void StageScene::end() {
  course_ = Course::Over;
  script_.enter(stage::State_End);
  if (!script_.defines(stage::State_End)) script_.close();
}

void StageScene::onFightEnd(std::optional<bool> settleNow) {
  course_ = Course::Over;
  if (settleNow != false || std::exchange(treasureRevealed_, true)) return;
  later_.at(now_ + fromSeconds(kRevealDelay), [this] {
    ++eventsSent_;
    script_.fire(stage::State_End, stage::Baowu_Delay);
  });
}

void StageScene::onFightEndToGovernment(int /*treasureNo*/) { course_ = Course::Over; }

void StageScene::setGameSpeed(double factor) {
  if (factor > 0) gameSpeed_ = factor;
}

// The duel is a scene of its own, over the stage, which stays as it is until the duel is over.
void StageScene::StartProloguePvp() {
  if (!duel_) duelWanted_ = true;
}

void StageScene::runTheDuel(double realSeconds) {
  if (std::exchange(duelWanted_, false)) {
    duel_ = std::make_unique<DuelScene>(kPrologueDuel, DuelScene::Rosters{});
    duel_->open();
    ++duels_;
    return;
  }
  duel_->update(realSeconds);
  if (!duel_->over()) return;
  casts_ += duel_->casts();
  eventsSent_ += duel_->eventsSent();
  duel_.reset();
  send(stage::PvpEnd);
}

bool StageScene::replyIsDue() const { return repliesDue_ > 0 || loading_ > 0 || timelinePlays_ || duel_; }

void StageScene::replyLater(double seconds, std::function<void()> reply) {
  ++repliesDue_;
  later_.at(now_ + fromSeconds(seconds), [this, reply = std::move(reply)] {
    --repliesDue_;
    reply();
  });
}

// Timelines and animations

// A timeline replaces the one that plays, whose end is then never reported. A loop has no end.
void StageScene::PlayCsbAnimation(Name /*animName*/, bool loop) {
  const int take = ++timelineTake_;
  timelinePlays_ = !loop;
  if (loop) return;
  later_.at(now_ + fromSeconds(kTimelineSeconds), [this, take] {
    if (take != timelineTake_) return;
    timelinePlays_ = false;
    send(kTimelineEnd);
  });
}

void StageScene::AddSpine(int /*spineId*/, Name /*animName*/, bool /*loop*/, double x, double y, Name nodeName,
                          int /*zOrder*/) {
  nodes_[std::string(nodeName)] = {x, y};
}

void StageScene::AddSpineBaowu(int spineId, Name animName, bool loop, double x, double y, Name nodeName, int zOrder) {
  AddSpine(spineId, animName, loop, x, y, nodeName, zOrder);
}

void StageScene::RemoveSpine(Name nodeName) {
  if (const auto node = nodes_.find(nodeName); node != nodes_.end()) nodes_.erase(node);
}

void StageScene::PlaySpineWithEnd(Name /*nodeName*/, Name /*animName*/, bool loop, int endBase, int endStep) {
  if (loop) return;
  later_.at(now_ + fromSeconds(kActionSeconds), [this, number = endBase + endStep] { send(stage::SpineEnd, number); });
}

void StageScene::MoveSpineTo(Name nodeName, double x, double y, double /*seconds*/) {
  if (const auto node = nodes_.find(nodeName); node != nodes_.end()) node->second = {x, y};
  if (Enemy* enemy = living(nodeName)) place(nodeName, *enemy, {x, y});
}

Point StageScene::getNodePos(Name nodeName) {
  const auto node = nodes_.find(nodeName);
  return node != nodes_.end() ? node->second : Point{};
}

// Stories and guides. Each reply goes to the table that is current when it comes.

void StageScene::ShowStory(int storyId) {
  replyLater(kReadingSeconds, [this, storyId] { send(Event<stage::Pve, int>{1, "StoryEnd"}, storyId); });
}

stage::StoryArray& StageScene::GetStoryArray() {
  stories_.ids.clear();
  return stories_;
}

void StageScene::ShowStoryByArray() {
  if (stories_.ids.empty()) return;
  const int last = stories_.ids.back();
  const auto count = static_cast<double>(stories_.ids.size());
  stories_.ids.clear();
  replyLater(count * kReadingSeconds, [this, last] { send(stage::StoryEnd, last); });
}

void StageScene::showChapterLayer(int chapterIndex) {
  replyLater(kReadingSeconds, [this, chapterIndex] { send(stage::showChapterLayer, chapterIndex); });
}

void StageScene::RunGuideTask(Name taskfile) {
  replyLater(kGuideSeconds,
             [this, task = std::string(taskfile)] { send(stage::GuideStepEnd, stage::Guide(Name(task))); });
}

void StageScene::guided(stage::Guide guide) {
  replyLater(kGuideSeconds, [this, guide] { send(guideStepEnd(), guide); });
}

void StageScene::ShowGuideSkillAPrologue() { guided(100016); }
void StageScene::ShowGuideTower(int /*towerSlot*/) { guided(100017); }
void StageScene::runClickSkillGuid(int towerId) { guided(towerId); }
void StageScene::ShowGuideStepWithMove(int stepId, bool /*blockMove*/) { guided(stepId); }
void StageScene::ShowGuideStepWithRect(double /*x*/, double /*y*/, double /*radius*/, int stepId, bool /*blockMove*/) {
  guided(stepId);
}
void StageScene::ShowGuideStepWithOutPause(int stepId) { guided(stepId); }

// The start button, and the start control around it.
void StageScene::SetNodeTouchEnable(Name nodeName, bool enabled) {
  if (nodeName == "btnStart") startDisabled_ = !enabled;
}

void StageScene::setNodeVisible(Name nodeName, bool visible) {
  if (nodeName == "btnStart") startButtonHidden_ = !visible;
  if (nodeName == "kaizhanNode") startControlHidden_ = !visible;
}

// Enemies

StageScene::Enemy& StageScene::create(int npcId, Name name, Point point, bool hurtable) {
  Enemy& enemy = enemies_[std::string(name)];
  enemy = Enemy{};
  enemy.npcId = npcId;
  enemy.hurtable = hurtable;
  place(name, enemy, point);
  expose(enemy);
  return enemy;
}

StageScene::Enemy* StageScene::living(Name name) {
  const auto found = enemies_.find(name);
  return found != enemies_.end() && found->second.alive() ? &found->second : nullptr;
}

// Where the script puts an enemy. The towers never strike, and the game never moves, an enemy that it must keep out of
// their reach: always, or while the enemy stands where the script parks it.
void StageScene::place(Name name, Enemy& enemy, Point point) {
  enemy.point = point;
  const auto kept = std::ranges::find(data_.outOfReach, name, &KeptOutOfReach::enemy);
  enemy.outOfReach = kept != data_.outOfReach.end() && (!kept->parkedAt || point == *kept->parkedAt);
}

void StageScene::expose(Enemy& enemy) {
  if (enemy.exposed() && enemy.hurtSince == kNever) enemy.hurtSince = field_;
}

double StageScene::healthOf(const Enemy& enemy) const {
  if (enemy.hurtSince == kNever) return 1;
  const double endurance = enemy.soldier ? data_.soldierEndurance : data_.bossEndurance;
  return 1 - toSeconds(field_ - enemy.hurtSince) / endurance;
}

void StageScene::kill(Name name, Enemy& enemy) {
  enemy.life = Enemy::Life::Dead;
  enemy.hurtSince = kNever;
  ++enemy.actionTake;  // the action on show never ends
  if (hasSecondLife(enemy.npcId) && !std::exchange(enemy.secondLifeUsed, true)) {
    enemy.life = Enemy::Life::ComingBack;
    enemy.backAt = now_ + fromSeconds(kSecondLifeWait);
  }
  if (std::exchange(enemy.reportsDeath, false)) {
    Event<stage::Pve, Name> died{4, "EnemyDie"};
    send(died, name);
  }
}

void StageScene::revive(Enemy& enemy) {
  enemy.life = Enemy::Life::Alive;
  enemy.backAt = kNever;
  expose(enemy);
  if (std::exchange(enemy.reportsRebirth, false)) send(stage::EnemyReborn);
}

void StageScene::AddIndestructibleEnemy(int npcId, Name enemyName, double x, double y,
                                        std::optional<stage::LoadCallback> callbackEvent,
                                        std::optional<TableName> stateName) {
  create(npcId, enemyName, {x, y}, false);
  if (!callbackEvent) return;
  ++loading_;
  later_.at(now_ + fromSeconds(kLoadSeconds), [this, event = *callbackEvent, stateName, name = std::string(enemyName)] {
    --loading_;
    ++eventsSent_;
    if (stateName) {
      script_.fire(*stateName, event, Name(name));
    } else {
      script_.fire(event, Name(name));
    }
  });
}

void StageScene::AddIndestructibleEnemyTarvo(int npcId, Name enemyName, double x, double y,
                                             stage::LoadCallback callbackEvent) {
  AddIndestructibleEnemy(npcId, enemyName, x, y, callbackEvent, std::nullopt);
}

void StageScene::AddEnemyOnCsbBg(int npcId, Name enemyName, double x, double y, Name /*layoutNodeName*/) {
  create(npcId, enemyName, {x, y}, false).onLayout = true;
}

void StageScene::AddEnemyToPath(Name enemyName, int /*firstId*/, int /*pathNo*/, double y, double /*timeValue*/,
                                int lastId) {
  Enemy& soldier = create(lastId, enemyName, {320, y}, true);
  soldier.soldier = true;
  soldier.hasPath = true;
}

void StageScene::AddEnemyInPathWithOffset(Name enemyName, int npcId, int /*pathNo*/, Point base, Point offset,
                                          int /*extraA*/, int /*extraB*/, int /*extraC*/) {
  Enemy& soldier = create(npcId, enemyName, base + offset, true);
  soldier.soldier = true;
  soldier.hasPath = true;
}

void StageScene::FlyBallAddEnemyToPath(Name /*ballAnimPath*/, Point /*from*/, Point to, double /*speed*/,
                                       Name enemyName, int npcId, double /*pathNo*/, int /*effectId*/) {
  Enemy& soldier = create(npcId, enemyName, to, true);
  soldier.soldier = true;
  soldier.hasPath = true;
}

void StageScene::MakeDestructible(Name enemyName) {
  if (const auto found = enemies_.find(enemyName); found != enemies_.end()) {
    found->second.hurtable = true;
    expose(found->second);
  }
}

void StageScene::MoveEnemyByPath(Name enemyName, int /*pathNo*/) {
  if (Enemy* enemy = living(enemyName)) {
    enemy->hasPath = true;
    enemy->held = false;
  }
}

void StageScene::PauseWalk(Name enemyName) {
  if (Enemy* enemy = living(enemyName)) enemy->held = true;
}

void StageScene::ResumeWalk(Name enemyName) {
  if (Enemy* enemy = living(enemyName)) enemy->held = false;
}

void StageScene::JumpEnemyTo(Name enemyName, double x, double y) {
  if (Enemy* enemy = living(enemyName)) {
    place(enemyName, *enemy, {x, y});
    enemy->held = true;
  }
}

void StageScene::MoveEnemyFromCsbToMap(Name enemyName) {
  if (Enemy* enemy = living(enemyName)) {
    enemy->onLayout = false;
    expose(*enemy);
  }
}

void StageScene::MoveEnemyFromMapToCsb(Name enemyName, Name /*layoutNodeName*/) {
  if (Enemy* enemy = living(enemyName)) enemy->onLayout = true;
}

Point StageScene::getEnemyPos(Name enemyName) {
  const auto found = enemies_.find(enemyName);
  return found != enemies_.end() ? found->second.point : Point{};
}

bool StageScene::isEnemyAlive(Name enemyName) { return living(enemyName) != nullptr; }

void StageScene::RegEventEnemyDie(Name enemyName) {
  if (const auto found = enemies_.find(enemyName); found != enemies_.end()) found->second.reportsDeath = true;
}

void StageScene::RegEventEnemyReborn(Name enemyName) {
  if (const auto found = enemies_.find(enemyName); found != enemies_.end()) found->second.reportsRebirth = true;
}

// A line that the enemy already stands below is never crossed.
void StageScene::insertYEvent(Name enemyName, int y) {
  Enemy* enemy = living(enemyName);
  if (enemy != nullptr && enemy->point.y >= y) enemy->yLines.push_back(y);
}

void StageScene::insertHpEvent(Name enemyName, int hp) {
  if (Enemy* enemy = living(enemyName)) enemy->thresholds.push_back(hp);
}

void StageScene::KillAllEnemy() {
  for (auto& [name, enemy] : enemies_) {
    if (enemy.alive()) kill(name, enemy);
  }
}

void StageScene::KillEnemyByNpcId(int npcId, int /*extra*/) {
  for (auto& [name, enemy] : enemies_) {
    if (enemy.alive() && enemy.npcId == npcId) kill(name, enemy);
  }
}

void StageScene::RemoveEnemy(Name enemyName) {
  if (const auto found = enemies_.find(enemyName); found != enemies_.end()) found->second.life = Enemy::Life::Gone;
}

void StageScene::WaitReborn(Name enemyName, double seconds) {
  const auto found = enemies_.find(enemyName);
  if (found == enemies_.end() || found->second.life != Enemy::Life::Dead) return;
  found->second.life = Enemy::Life::ComingBack;
  found->second.backAt = now_ + fromSeconds(seconds);
}

void StageScene::RebornEnemy(Name enemyName, int /*rebornValue*/, Name /*backgroundPath*/) {
  const auto found = enemies_.find(enemyName);
  if (found != enemies_.end() && found->second.life == Enemy::Life::ComingBack) found->second.backAt = now_;
}

// The callback comes when the action has played to its end, unless the enemy has died or another action or animation
// has replaced it first.
void StageScene::PlayCustomAction(Name enemyName, Name animName, std::optional<int> repeatCount,
                                  std::optional<stage::ActionCallback> callbackEvent) {
  Enemy* enemy = living(enemyName);
  if (enemy == nullptr) return;
  const int take = ++enemy->actionTake;
  if (!callbackEvent || repeatCount == 0) return;
  later_.at(now_ + fromSeconds(kActionSeconds),
            [this, take, event = *callbackEvent, name = std::string(enemyName), action = std::string(animName)] {
              const Enemy* actor = living(name);
              if (actor != nullptr && actor->actionTake == take) send(event, Name(name), Name(action));
            });
}

void StageScene::EnemySetAnimation(Name enemyName, Name /*animName*/, bool /*loop*/) {
  if (Enemy* enemy = living(enemyName)) ++enemy->actionTake;
}

// The card hand

void StageScene::setMaxHandCardCount(int count) {
  cards_.handSize = static_cast<std::size_t>(std::max(count, 0));
  if (cards_.hand.size() > cards_.handSize) cards_.hand.resize(cards_.handSize);
}

void StageScene::Cards::deal() {
  if (hand.size() >= handSize || toDeal.empty()) return;
  hand.push_back(toDeal.front());
  toDeal.pop_front();
}

void StageScene::Cards::dealHand() {
  while (hand.size() < handSize && !toDeal.empty()) deal();
}

// The game plays the hand when it plays it by itself; the player waits until his hand is full. Either plays the card
// that comes first in the hand, or the one that he likes best.
void StageScene::Cards::play() {
  if (!playable || hand.empty() || (!autoPlay && hand.size() < handSize)) return;
  hand.erase(inOrder ? hand.begin() : std::prev(hand.end()));
  if (autoRefill) deal();
}

Point StageScene::getTowerPos(int towerSlot) {
  const bool known = towerSlot >= 1 && towerSlot <= static_cast<int>(std::size(kTowerSlots));
  return known ? kTowerSlots[towerSlot - 1] : Point{};
}

}  // namespace game

/*
 * Turns script calls that name an enemy into changes on the enemies that the field owns. Orders to
 * move, pause or arm a line reach the living alone and otherwise do nothing, while removal,
 * rebirth and their events also look among the fallen. The flags, lines and thresholds set here
 * are read by the field later, which then sends the events. A scripted rebirth needs WaitReborn
 * first; RebornEnemy or the field's tick completes it.
 */
#include "battlescript/headless/battle/enemies.hpp"

#include <cmath>

namespace battlescript::headless {

void Enemies::AddEnemyPreview(int npcId, int count) { preview.emplace_back(npcId, count); }

void Enemies::AddIndestructibleEnemy(int npcId, Name enemyName, double x, double y,
                                     std::optional<stage::LoadCallback> callbackEvent,
                                     std::optional<TableName> stateName) {
  field_.addScripted(npcId, enemyName, {x, y});
  if (!callbackEvent) return;
  ++loading_;
  // The callback runs after this call has returned, so it carries its own copy of the name. The
  // load stops counting before the script is fired, so the handler does not find its own load
  // still pending.
  context_.agenda.after(kLoadTime, [this, callback = *callbackEvent, stateName, name = std::string(enemyName)] {
    --loading_;
    if (stateName) {
      context_.script.fire(*stateName, callback, name);
    } else {
      context_.script.fire(callback, name);
    }
  });
}

void Enemies::AddIndestructibleEnemyTarvo(int npcId, Name enemyName, double x, double y,
                                          stage::LoadCallback callbackEvent) {
  AddIndestructibleEnemy(npcId, enemyName, x, y, callbackEvent, std::nullopt);
}

void Enemies::MakeDestructible(Name enemyName) {
  if (Enemy* enemy = field_.living(enemyName)) enemy->invulnerable = false;
}

void Enemies::MoveEnemyByPath(Name enemyName, int pathNo) {
  if (Enemy* enemy = field_.living(enemyName)) {
    // A new path also lifts an earlier pause or the hold that a leap leaves behind.
    enemy->path = pathNo;
    enemy->held = false;
  }
}

void Enemies::MoveEnemyTarvoByPath(Name enemyName, int pathNo) { MoveEnemyByPath(enemyName, pathNo); }

void Enemies::PauseWalk(Name enemyName) {
  if (Enemy* enemy = field_.living(enemyName)) enemy->held = true;
}

void Enemies::ResumeWalk(Name enemyName) {
  if (Enemy* enemy = field_.living(enemyName)) enemy->held = false;
}

void Enemies::setEnemyWalkSpeed(Name enemyName, double speedFactor) {
  if (Enemy* enemy = field_.living(enemyName)) enemy->speedFactor = speedFactor;
}

void Enemies::JumpEnemyTo(Name enemyName, double x, double y) {
  if (Enemy* enemy = field_.living(enemyName)) {
    enemy->place.moveTo({x, y}, context_.now(), kLeapTime);
    // The enemy stays where it lands until it is resumed, given a path or reborn; otherwise it
    // would walk on from there at once.
    enemy->held = true;
  }
}

// In whole units, which keeps the trace readable.
Point Enemies::getEnemyPos(Name enemyName) {
  // A fallen enemy still answers with the place where it fell; an unknown name gives a default
  // point.
  const Enemy* enemy = field_.find(enemyName);
  const Point point = enemy != nullptr ? enemy->place.at(context_.now()) : Point{};
  return {std::round(point.x), std::round(point.y)};
}

bool Enemies::isEnemyAlive(Name enemyName) { return field_.living(enemyName) != nullptr; }

void Enemies::RegEventEnemyDie(Name enemyName) {
  // Arming also works on a fallen enemy, and the flag then serves its next death after a rebirth.
  if (Enemy* enemy = field_.find(enemyName)) enemy->reportsDeath = true;
}

void Enemies::RegEventEnemyReborn(Name enemyName) {
  if (Enemy* enemy = field_.find(enemyName)) enemy->reportsRebirth = true;
}

void Enemies::RegEventEnemyAllDie() { reportsAllDead_ = true; }

void Enemies::fieldIsClear() {
  // Fight::judge calls this on every tick with a clear field, so the flag is cleared as it is
  // read: one registration gives one event.
  if (std::exchange(reportsAllDead_, false)) context_.send(stage::EnemyAllDie);
}

void Enemies::insertYEvent(Name enemyName, int y) {
  if (Enemy* enemy = field_.living(enemyName)) enemy->yLines.push_back(y);
}

void Enemies::insertHpEvent(Name enemyName, int hp) {
  if (Enemy* enemy = field_.living(enemyName)) enemy->thresholds.push_back(hp);
}

void Enemies::KillAllEnemy() {
  for (Enemy& enemy : field_.all()) {
    // Invulnerable enemies fall too, since `kill` does not ask whether an enemy can be struck.
    // Those inside a layout are spared.
    if (enemy.alive() && enemy.layoutNode.empty()) field_.kill(enemy);
  }
}

void Enemies::KillEnemyByNpcId(int npcId, int /*extra*/) {
  for (Enemy& enemy : field_.all()) {
    if (enemy.alive() && enemy.layoutNode.empty() && enemy.npcId == npcId) field_.kill(enemy);
  }
}

void Enemies::RemoveEnemy(Name enemyName) {
  // Going this way is no death: no event is sent and no rebirth follows, though the name can still
  // be found.
  if (Enemy* enemy = field_.find(enemyName)) enemy->life = Enemy::Life::Gone;
}

void Enemies::WaitReborn(Name enemyName, double seconds) {
  Enemy* enemy = field_.find(enemyName);
  // An enemy that already awaits rebirth passes, so a second call sets its time anew.
  if (enemy == nullptr || enemy->alive() || enemy->life == Enemy::Life::Gone) return;
  enemy->life = Enemy::Life::AwaitingRebirth;
  enemy->rebirthAt = context_.agenda.in(seconds);
}

void Enemies::RebornEnemy(Name enemyName, int /*rebornValue*/, Name backgroundPath) {
  Enemy* enemy = field_.find(enemyName);
  // This may come before the time is up. Once the tick has revived the enemy, the call changes
  // nothing, the background included.
  if (enemy == nullptr || enemy->life != Enemy::Life::AwaitingRebirth) return;
  field_.revive(*enemy);
  mapImage = backgroundPath;
}

}  // namespace battlescript::headless

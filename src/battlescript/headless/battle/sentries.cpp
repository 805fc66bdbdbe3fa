/*
 * Holds the script's archers and machines and fires them on a timer. The Add methods and
 * reinforce() append to one list, the two tick methods choose who may act, act() enforces the
 * pause between shots and shoot() deals the damage through Field. Start, stop and walk orders
 * reach archers only, by name. Lobbed shots draw their landing points from a generator with a
 * fixed seed, so the order of sentries and ticks decides where they land.
 */
#include "battlescript/headless/battle/sentries.hpp"

#include <algorithm>
#include <cmath>

namespace battlescript::headless {

void Sentries::AddSentry(Name sentryName, int spineId, int skillId, int power, double x, double y, double targetX,
                         double targetY, double targetRadius, bool startNow) {
  sentries_.push_back({.kind = Sentry::Kind::Archer,
                       .name = std::string(sentryName),
                       .gear = {spineId, skillId},
                       .power = power,
                       .place = Point{x, y},
                       .target = {targetX, targetY},
                       .radius = targetRadius,
                       .shooting = startNow});
}

// The first archer added under a name wins, and machines of that name are passed over. The pointer
// leads into a vector, so it must not be kept across a call that adds a sentry.
Sentry* Sentries::archer(Name name) {
  const auto found = std::find_if(sentries_.begin(), sentries_.end(), [name](const Sentry& sentry) {
    return sentry.kind == Sentry::Kind::Archer && sentry.name == name;
  });
  return found != sentries_.end() ? &*found : nullptr;
}

void Sentries::StartSentryAttack(Name sentryName) {
  if (Sentry* sentry = archer(sentryName)) sentry->shooting = true;
}

void Sentries::StopSentryAttack(Name sentryName) {
  if (Sentry* sentry = archer(sentryName)) sentry->shooting = false;
}

void Sentries::SentryWalkBy(Name sentryName, double seconds, double dx, double dy) {
  if (Sentry* sentry = archer(sentryName)) sentry->place.moveBy({dx, dy}, context_.now(), seconds);
}

void Sentries::AddSentryMyDo(Name sentryName, int spineId, int skillId, int power, Point guardPos, Point targetPos,
                             double targetRadius) {
  sentries_.push_back({.kind = Sentry::Kind::Catapult,
                       .name = std::string(sentryName),
                       .gear = {spineId, skillId},
                       .power = power,
                       .place = guardPos,
                       .target = targetPos,
                       .radius = targetRadius});
}

void Sentries::AddGunMuSentry(Name sentryName, int spineId, int skillId, int power, Point position, int facing,
                              int trackId) {
  // A log rolls level, so its target shares its y. Facing 0 sends it towards x = kMapWidth, any
  // other value towards x = 0.
  const Point farEdge{facing == 0 ? kMapWidth : 0, position.y};
  sentries_.push_back({.kind = Sentry::Kind::RollingLog,
                       .name = std::string(sentryName),
                       .gear = {spineId, skillId, trackId},
                       .power = power,
                       .place = position,
                       .target = farEdge});
}

void Sentries::AddWanJianQiFa(Point position, int spineId, int power, int skillId, int trackSpineId, double angle,
                              Name name) {
  sentries_.push_back({.kind = Sentry::Kind::Ballista,
                       .name = std::string(name),
                       .gear = {spineId, skillId, trackSpineId},
                       .power = power,
                       .place = position,
                       .angle = angle});
}

void Sentries::reinforce(int reinforcementId) {
  sentries_.push_back({.kind = Sentry::Kind::Ballista,
                       .name = std::to_string(reinforcementId),
                       .power = kReinforcementPower,
                       .place = kLordPoint});
}

// Machines are skipped without touching their timers, so they can fire on the first tick() of the
// fight.
void Sentries::tickBeforeFight() {
  for (Sentry& sentry : sentries_) {
    if (sentry.kind == Sentry::Kind::Archer) act(sentry);
  }
}

void Sentries::tick() {
  // Covers archers too, so this takes the place of tickBeforeFight() once the fight is on.
  for (Sentry& sentry : sentries_) act(sentry);
}

void Sentries::act(Sentry& sentry) {
  // nextShot starts at zero, so a new sentry fires on its first tick. Stopping an archer leaves
  // nextShot alone: a quick stop and start does not shorten the pause.
  if (!sentry.shooting || context_.now() < sentry.nextShot) return;
  sentry.nextShot = context_.agenda.in(sentry.kind == Sentry::Kind::Archer ? kArcherInterval : kMachineInterval);
  ++sentry.shots;
  shoot(sentry);
}

void Sentries::shoot(Sentry& sentry) {
  const BattleTime now = context_.now();
  const Point from = sentry.place.at(now);
  const double damage = sentryDamage(sentry.power);
  switch (sentry.kind) {
    case Sentry::Kind::Archer:
    case Sentry::Kind::Catapult:
      // The landing point is stored before the damage is dealt, so that what lastLob shows is
      // exactly where the splash went.
      sentry.lastLob = Sentry::Lob{from, randomPointIn(sentry.target, sentry.radius)};
      field_.hurtAround(sentry.lastLob->to, kSplashRadius, damage);
      break;
    case Sentry::Kind::RollingLog:
      for (Enemy& enemy : field_.all()) {
        const Point point = enemy.place.at(now);
        // The product is positive when enemy and target lie on the same side of the log. For a log
        // at x = 300 rolling to 0, an enemy at 200 gives -100 * -300, which is ahead; one at 400
        // gives 100 * -300, which is behind. Level with the log counts as ahead.
        const bool ahead = (point.x - from.x) * (sentry.target.x - from.x) >= 0;
        if (ahead && std::abs(point.y - from.y) <= kSplashRadius) field_.hurt(enemy, damage);
      }
      break;
    case Sentry::Kind::Ballista:
      // Without a target the shot is still spent, as act() has already set the next one.
      if (const Enemy* target = field_.targetFrom(from, kMapHeight))
        field_.hurtAround(target->place.at(now), kSplashRadius, damage);
      break;
  }
}

// By rejection and with the generator's own numbers: the standard distributions differ between libraries.
Point Sentries::randomPointIn(Point centre, double radius) {
  // Maps the generator's output onto the span from just above -1 up to 1.
  const auto coordinate = [this] { return 2.0 * static_cast<double>(random_()) / std::minstd_rand::max() - 1; };
  for (;;) {
    // Braces fix the order of evaluation, so x is drawn before y with every compiler and the
    // sequence stays reproducible.
    const Point offset{coordinate(), coordinate()};
    // Corners of the square are thrown away, which keeps the spread even over the disc; about 79%
    // of draws pass. A radius of 0 gives the centre itself.
    if (distance(offset, {}) <= 1) return centre + offset * radius;
  }
}

}  // namespace battlescript::headless

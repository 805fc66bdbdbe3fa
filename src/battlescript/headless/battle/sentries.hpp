#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "battlescript/headless/battle/field.hpp"

namespace battlescript::headless {

struct Sentry {
  enum class Kind { Archer, Catapult, RollingLog, Ballista };

  struct Lob {
    Point from;
    Point to;
  };

  /// Its rows of the game's tables. A headless shot depends on the sentry's kind and power alone.
  struct Gear {
    int spineId = 0;
    int skillId = 0;
    int trackSpineId = 0;  ///< of a log or a ballista
  };

  Kind kind;
  std::string name;
  Gear gear;
  int power;
  Motion place;
  Point target;       ///< the centre of its circle; for a log, the edge of the map that it rolls to
  double radius = 0;  ///< of its circle
  double angle = 0;   ///< of a ballista
  bool shooting = true;
  BattleTime nextShot{};
  int shots = 0;
  std::optional<Lob> lastLob;  ///< of an archer or a catapult
};

/// Archers, catapults, rolling logs and ballistas. An archer shoots whenever he is told to, and the machines wait for
/// the fight.
class Sentries final : public stage::SentryOps {
 public:
  Sentries(BattleContext& context, Field& field) : context_(context), field_(field) {}

  void AddSentry(Name sentryName, int spineId, int skillId, int power, double x, double y, double targetX,
                 double targetY, double targetRadius, bool startNow) override;
  void StartSentryAttack(Name sentryName) override;
  void StopSentryAttack(Name sentryName) override;
  void SentryWalkBy(Name sentryName, double seconds, double dx, double dy) override;
  void AddSentryMyDo(Name sentryName, int spineId, int skillId, int power, Point guardPos, Point targetPos,
                     double targetRadius) override;
  void AddGunMuSentry(Name sentryName, int spineId, int skillId, int power, Point position, int facing,
                      int trackId) override;
  void AddWanJianQiFa(Point position, int spineId, int power, int skillId, int trackSpineId, double angle,
                      Name name) override;

  /// A reinforcement takes its place beside the lord, as a ballista.
  void reinforce(int reinforcementId);

  [[nodiscard]] const std::vector<Sentry>& all() const { return sentries_; }

  void tickBeforeFight();
  void tick();

 private:
  Sentry* archer(Name name);
  void act(Sentry& sentry);
  void shoot(Sentry& sentry);
  Point randomPointIn(Point centre, double radius);

  BattleContext& context_;
  Field& field_;
  std::vector<Sentry> sentries_;
  std::minstd_rand random_;  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same play gives the same bytes.
};

}  // namespace battlescript::headless

#pragma once

#include <string>
#include <vector>

#include "battlescript/headless/duel/context.hpp"
#include "battlescript/headless/duel/swell.hpp"
#include "battlescript/headless/motion.hpp"

namespace battlescript::headless {

/// What the duel shows and sounds beside its heroes.
class DuelScene final : public duel::SceneOps {
 public:
  struct EffectNode {
    std::string name;
    int spineId;
    std::string animName;
    int zOrder;
    Point point;  ///< it stays there when the hero at whom it was started moves
    BattleTime until;
  };

  struct PortraitEffect {
    bool mine;
    int effectId;
    std::string name;
  };

  struct Shake {
    int count;
    duel::Axis axis;
    double amplitude;
    double interval;
  };

  explicit DuelScene(DuelContext& context) : context_(context) {}

  void playSound(int soundId) override;
  void shake(int count, duel::Axis axis, double amplitude, double interval) override;
  void zoomSence(double factor, double holdTime, double inTime, double outTime) override;
  void pvpBgMoveBy(double seconds, Point offset) override;
  void setMengBanVisible(bool visible) override;
  void playSpine(int spineId, int zOrder, Name name, Name animName, bool loop, bool removeWhenDone) override;
  void removeNode(Name nodeName) override;
  void addEffectOnMyRoleHead(int effectId, Name name, int zOrder) override;
  void addEffectOnEnemyRoleHead(int effectId, Name name, int zOrder) override;

  void playSpineAt(Point point, int spineId, int zOrder, Name name, Name animName, bool loop, bool removeWhenDone,
                   double seconds = kEffectAnimationTime);

  /// Stops the background where it is, and lets go of the zoom.
  void halt();

  /// Takes away every effect. The background stays where it has scrolled to.
  void clean();

  /// The nodes on show, oldest first.
  [[nodiscard]] std::vector<EffectNode> nodes() const;

  std::vector<int> sounds;
  std::vector<Shake> shakes;
  std::vector<PortraitEffect> portraitEffects;
  Swell zoom;
  Motion background;
  bool maskShows = false;

 private:
  DuelContext& context_;
  std::vector<EffectNode> nodes_;
};

}  // namespace battlescript::headless

/*
 * Declares the cut-scene side of a battle on top of the same Field and Scenery that the rest of
 * the battle uses, both held by reference, so they must outlive it. Things can pass between the
 * map and a layout node, while the path, the view and the timeline counters belong to this object.
 */
#pragma once

#include <string>

#include "battlescript/headless/battle/field.hpp"
#include "battlescript/headless/battle/scenery.hpp"

namespace battlescript::headless {

/// The cut-scene layout: a tall scene of which the screen shows the stretch above `view`.
class Layout final : public stage::LayoutOps {
 public:
  Layout(BattleContext& context, Field& field, Scenery& scenery)
      : context_(context), field_(field), scenery_(scenery) {}

  void InitCsb(Name layoutPath) override;
  void PlayCsbAnimation(Name animName, bool loop) override;
  void PlayCsdAnimation(Name layoutPath, Name nodeName, Name animName, bool loop, bool secondFlag, int zOrder) override;
  void MoveNodeFromCsdToMap(Name nodeName) override;
  void setNodeZOrder(Name nodeName, int zOrder) override;
  void MoveSpineToCsbBg(Name nodeName, Name layoutNodeName) override;
  void AddEnemyOnCsbBg(int npcId, Name enemyName, double x, double y, Name layoutNodeName) override;
  void EnemyWalkBy(Name enemyName, double seconds, double dx, double dy, Name layoutNodeName) override;
  void MoveEnemyFromCsbToMap(Name enemyName) override;
  void MoveEnemyFromMapToCsb(Name enemyName, Name layoutNodeName) override;

  // A count and not a flag, so overlapping timelines keep this true until the last awaited end has
  // come.
  [[nodiscard]] bool timelinePlays() const { return endsAwaited_ > 0; }

 private:
  // Const because it changes the thing handed in and not the layout.
  template <class Thing>
  void moveInto(Thing* thing, Name layoutNodeName) const;

  BattleContext& context_;
  Field& field_;
  Scenery& scenery_;
  std::string path_;
  Motion view_;
  int timelines_ = 0;
  int endsAwaited_ = 0;
};

}  // namespace battlescript::headless

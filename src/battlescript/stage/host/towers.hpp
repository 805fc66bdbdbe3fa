#pragma once

#include "battlescript/core/host.hpp"
#include "battlescript/core/point.hpp"

namespace battlescript::stage {

/// The player's towers, on slots 1 to 8 and on slot 9 above the eight. A command for a missing tower does nothing.
class TowerOps : public Interface {
 public:
  /// Builds a ready hero tower on a slot of the eight. It fights like one that the player built.
  virtual void BuildFakeTower(int towerSlot, int heroId, int power, int towerTypeId, int attackLevel, int rangeLevel,
                              int speedLevel) = 0;
  /// As `BuildFakeTower`, with or without the build animation.
  virtual void BuildFakeTowerNeedAni(int towerSlot, int heroId, int power, int towerTypeId, int attackLevel,
                                     int rangeLevel, int speedLevel, bool playBuildAnim) = 0;
  /// As `BuildFakeTowerNeedAni`, on a slot above the eight, shown or not. A slot of the eight builds nothing.
  virtual void BuildFakeTowerWithoutEight(int towerSlot, int heroId, int power, int towerTypeId, int attackLevel,
                                          int rangeLevel, int speedLevel, bool playBuildAnim) = 0;
  /// The same with `extra`, which is always 1 and changes nothing.
  virtual void BuildFakeTowerWithoutEight(int towerSlot, int heroId, int extra, int power, int towerTypeId,
                                          int attackLevel, int rangeLevel, int speedLevel, bool playBuildAnim) = 0;
  /// Hides the tower spaces above the eight.
  virtual void HideTowerSpaceWithoutEight() = 0;
  /// Shows the tower spaces above the eight.
  virtual void ShowTowerSpaceWithoutEight() = 0;
  /// Destroys a tower and leaves its slot empty.
  virtual void DestroyTower(int towerSlot) = 0;
  /// Destroys every tower.
  virtual void DestroyAllTower() = 0;
  /// The point of a slot, with or without a tower.
  virtual Point getTowerPos(int towerSlot) = 0;

  /// Seals a tower: it does not attack for `seconds`. Of two seals, the later end holds.
  virtual void FreezeTower(int towerSlot, double seconds) = 0;
  /// As `FreezeTower`, with that effect on the tower.
  virtual void FreezeTowerWihtEffect(int towerSlot, double seconds, int effectId) = 0;
  /// As `FreezeTower`, with nothing to be seen.
  virtual void FreezeTowerNoEffect(int towerSlot, double seconds) = 0;
  /// Sets the time between a tower's normal attacks.
  virtual void setCommonAttackCD(int towerSlot, double seconds) = 0;
  /// For `duration` seconds, a tower's normal attacks come `addSeconds` further apart.
  virtual void addCommonAttackCD(int towerSlot, double addSeconds, double duration) = 0;

  /// The tower casts its skill A at once.
  virtual void CastTowerSkillA(int towerSlot) = 0;
  /// The tower's hero casts his skill at once, whether or not the player may.
  virtual void CastHeroSkill(int towerSlot) = 0;
  /// Keeps the player from using the hero skill of that slot for the rest of the fight.
  virtual void DisableHeroSkill(int towerSlot) = 0;
};

}  // namespace battlescript::stage

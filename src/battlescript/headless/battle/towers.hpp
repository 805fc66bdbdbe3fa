#pragma once

#include <array>
#include <optional>

#include "battlescript/headless/battle/field.hpp"

namespace battlescript::headless {

struct Tower {
  int heroId = 0;
  int power = 0;  ///< as given; only the levels make a tower stronger here
  int typeId = 0;
  double damage = kTowerDamage;
  double range = kTowerRange;
  double interval = kTowerInterval;
  std::optional<BattleTime> lastShot;
  int shots = 0;
  int anger = 0;
  BattleTime sealedUntil{};
  std::optional<int> sealEffect;  ///< 0 is the default look
  BattleTime slowedUntil{};
  double slowedBy = 0;
};

/// The player's towers and the script's: they shoot, fill with anger, and can be sealed, slowed and destroyed.
class Towers final : public stage::TowerOps {
 public:
  Towers(BattleContext& context, Field& field) : context_(context), field_(field) {}

  void BuildFakeTower(int towerSlot, int heroId, int power, int towerTypeId, int attackLevel, int rangeLevel,
                      int speedLevel) override;
  void BuildFakeTowerNeedAni(int towerSlot, int heroId, int power, int towerTypeId, int attackLevel, int rangeLevel,
                             int speedLevel, bool playBuildAnim) override;
  void BuildFakeTowerWithoutEight(int towerSlot, int heroId, int power, int towerTypeId, int attackLevel,
                                  int rangeLevel, int speedLevel, bool playBuildAnim) override;
  void BuildFakeTowerWithoutEight(int towerSlot, int heroId, int extra, int power, int towerTypeId, int attackLevel,
                                  int rangeLevel, int speedLevel, bool playBuildAnim) override;
  void HideTowerSpaceWithoutEight() override;
  void ShowTowerSpaceWithoutEight() override;
  void DestroyTower(int towerSlot) override;
  void DestroyAllTower() override;
  Point getTowerPos(int towerSlot) override;
  void FreezeTower(int towerSlot, double seconds) override;
  void FreezeTowerWihtEffect(int towerSlot, double seconds, int effectId) override;
  void FreezeTowerNoEffect(int towerSlot, double seconds) override;
  void setCommonAttackCD(int towerSlot, double seconds) override;
  void addCommonAttackCD(int towerSlot, double addSeconds, double duration) override;
  void CastTowerSkillA(int towerSlot) override;
  void CastHeroSkill(int towerSlot) override;
  void DisableHeroSkill(int towerSlot) override;

  /// The tower on that slot, or null.
  Tower* on(int towerSlot);
  [[nodiscard]] std::optional<int> nearestUnsealed(Point point) const;

  /// The player builds on the first free slot of the eight. False if there is none.
  bool buildForPlayer();
  /// The player spends the anger of every tower that is full of it and whose skill he may use.
  void castReadyHeroSkills();

  void tick();

  bool extraSpacesShown = true;

 private:
  void build(int towerSlot, int heroId, int power, int typeId, int attackLevel, int rangeLevel, int speedLevel);
  void seal(int towerSlot, double seconds, std::optional<int> effect);
  [[nodiscard]] bool isReady(const Tower& tower) const;

  /// What stands on each slot, and whether its hero skill may be cast, by the slot's number.
  struct Slot {
    std::optional<Tower> tower;
    bool heroSkillDisabled = false;
  };

  /// The slot of that number, or null.
  Slot* slot(int towerSlot);

  template <class Visit>
  void forEachTower(Visit visit);

  BattleContext& context_;
  Field& field_;
  std::array<Slot, kTowerSlots + 1> slots_;  // by number; there is no slot 0
  int fullAngers_ = 0;
};

}  // namespace battlescript::headless

#pragma once

#include "battlescript/core/host.hpp"
#include "battlescript/core/name.hpp"

namespace battlescript::stage {

/// The controls of the battle screen. A setting holds until it is set again or the stage ends.
class ControlOps : public Interface {
 public:
  /// Switches all touch input off or on.
  virtual void SetTouchEnable(bool enabled) = 0;
  /// Makes a button ("btnStart", "btnSpeed1") ignore or accept touches. It stays visible.
  virtual void SetNodeTouchEnable(Name nodeName, bool enabled) = 0;
  /// Hides or shows a control ("kaizhanNode", "kaizhanNode2", "dq_node", "btnMenu").
  virtual void setNodeVisible(Name nodeName, bool visible) = 0;
  /// Puts a node of the battle screen ("ZhuGong", "ZhuGongHp") on a layer.
  virtual void SetNodeZOrder(Name nodeName, int zOrder) = 0;
  /// Hides or shows the player's skill button A (1), B (2) or C (3).
  virtual void SetSkillVisible(int skillSlot, bool visible) = 0;
  /// Switches the chat button on or off.
  virtual void setChatButtonState(bool enabled) = 0;
  /// Allows or forbids showing the towers' range circles.
  virtual void setCanShowTowerAttRange(bool enabled) = 0;
  /// Hides the battle menu.
  virtual void HideMenu() = 0;
  /// Hides every control.
  virtual void HideUI() = 0;
};

}  // namespace battlescript::stage

/*
 * Keeps what the script has shown, hidden or locked on the battle screen, and answers from it
 * whether a tap would count. Settings for single controls go into a map by name. Two flags for the
 * whole screen, touchEnabled and hidden, overrule them.
 */
#pragma once

#include <map>
#include <string>

#include "battlescript/stage/host/controls.hpp"

namespace battlescript::headless {

/// The controls of the battle screen, and which of them the player can use.
class Controls final : public stage::ControlOps {
 public:
  struct Control {
    bool visible = true;
    bool takesTouches = true;
    int zOrder = 0;
  };

  static constexpr int kSkillA = 1;
  static constexpr int kSkillC = 3;

  void SetTouchEnable(bool enabled) override { touchEnabled = enabled; }
  void SetNodeTouchEnable(Name nodeName, bool enabled) override { named(nodeName).takesTouches = enabled; }
  void setNodeVisible(Name nodeName, bool visible) override { named(nodeName).visible = visible; }
  void SetNodeZOrder(Name nodeName, int zOrder) override { named(nodeName).zOrder = zOrder; }
  void SetSkillVisible(int skillSlot, bool visible) override { named(skillButton(skillSlot)).visible = visible; }
  // Takes only the touches away; the button's visibility stays as it was.
  void setChatButtonState(bool enabled) override { named("btnChat").takesTouches = enabled; }
  void setCanShowTowerAttRange(bool enabled) override { rangeCirclesAllowed = enabled; }
  void HideMenu() override { named("btnMenu").visible = false; }
  void HideUI() override { hidden = true; }

  // Creates the control on first mention with the defaults of Control, so one that the script
  // never touched counts as visible and usable. This is also why the tap checks are not const.
  Control& named(Name name) { return controls_[std::string(name)]; }

  bool canTap(Name name) { return touchEnabled && !hidden && named(name).visible && named(name).takesTouches; }
  bool canTapSkill(int skillSlot) { return canTap(skillButton(skillSlot)); }
  // The button's own flags are not enough; kaizhanNode has to be visible as well.
  bool canTapStart() { return canTap("btnStart") && named("kaizhanNode").visible; }

  bool touchEnabled = true;
  bool rangeCirclesAllowed = true;
  bool hidden = false;

 private:
  static std::string skillButton(int skillSlot) { return "btnSkill" + std::to_string(skillSlot); }

  std::map<std::string, Control> controls_;
};

}  // namespace battlescript::headless

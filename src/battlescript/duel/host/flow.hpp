#pragma once

#include "battlescript/core/host.hpp"

namespace battlescript::duel {

/// The course of a duel, from its opening to its result.
class FlowOps : public Interface {
 public:
  /// Shows a talk, and fires `StoryEnd(talkId)` when it ends.
  virtual void onPlayTalk(int talkId) = 0;
  /// Starts the fight; after a switch, the second one.
  virtual void startFight() = 0;
  /// The script called `doResult` and is closed: the host shows the result and returns to what started the duel.
  virtual void onResult() = 0;

  /// The duel's game speed; 1 is normal.
  virtual double getGameSpeed() = 0;
  /// Sets the duel's game speed.
  virtual void setGameSpeed(double factor) = 0;

  /// Says whether heroes are charging in. The charge passes false as each lane arrives.
  virtual void setInitPkMove(bool flag) = 0;
  /// With true, says that the charge has reached its last lane: from then on the fight runs by itself.
  virtual void setPKEnd(bool flag) = 0;
  /// Makes the duel take the next fight of its timeline at once.
  virtual void froceGetFightTimeLine() = 0;

  /// With true, the duel takes no more actions from its timeline and is not decided, until the next `startFight`.
  virtual void setEnd(bool flag) = 0;
  /// Stops every running action of the duel, and its selection. The calling script's timers still fire.
  virtual void stopAllActionAndSelecter() = 0;
  /// Resets the scene and its information for the next duel.
  virtual void cleanSence() = 0;
  /// Switches the duel to another type.
  virtual void setPvpType(int pvpType) = 0;
  /// Switches the duel to the type "QVL2".
  virtual void setPvpQVL2Type() = 0;
  /// Gets the heroes ready to charge in for the second duel. It does not enter the table of the same name.
  virtual void initPkMove() = 0;

  /// Appends a point to a list that the host keeps for the duel.
  virtual void addQxPt(int dx, int dy) = 0;
  /// Appends a health percentage to a second such list.
  virtual void addQxHp(int hp) = 0;
  /// Sets the duel's small amount of silver.
  virtual void setSSilver(int amount) = 0;
  /// Sets the duel's medium amount of silver.
  virtual void setMSilver(int amount) = 0;
  /// Sets the duel's large amount of silver.
  virtual void setLSilver(int amount) = 0;
};

}  // namespace battlescript::duel

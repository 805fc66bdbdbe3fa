#pragma once

#include "battlescript/core/host.hpp"
#include "battlescript/core/name.hpp"

namespace battlescript::stage {

/// Sounds and effects. They end by themselves, and nothing comes back.
class EffectOps : public Interface {
 public:
  /// Plays a sound once.
  virtual void PlaySound(int soundId) = 0;
  /// Switches to the second battle theme. If that is playing, it plays on.
  virtual void PlayFightBGM2() = 0;
  /// Shakes the screen once, harder for a larger strength.
  virtual void Shake(int strength) = 0;
  /// Keeps the screen trembling for `seconds`.
  virtual void Shaky(double seconds) = 0;
  /// Plays an effect once at (x, y). Full-screen effects are placed at (0, 0).
  virtual void PlayEffect(int effectId, double x, double y) = 0;
  /// As `PlayEffect`. `extra` is always 1.
  virtual void PlayEffectWithEnd(int effectId, double x, double y, int extra) = 0;
  /// Runs a ripple over the whole screen for `seconds`.
  virtual void onWaves(double seconds, int waveCount, double waveWidth) = 0;
  /// Shows a speech bubble at a point of the map for `seconds`. It follows nobody.
  virtual void ShoutOnMap(Name text, double x, double y, double seconds) = 0;
};

}  // namespace battlescript::stage

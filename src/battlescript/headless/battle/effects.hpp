/*
 * Notes what a script plays in a battle so that it can be read back later. Sounds, shakes and
 * effects pile up in call order and are not cleared here, while a timed thing stores its end,
 * reckoned from the agenda at the moment of the call.
 */
#pragma once

#include <string>
#include <vector>

#include "battlescript/headless/battle/context.hpp"

namespace battlescript::headless {

/// Sounds and effects change nothing in the battle, so all there is to keep is what plays, and until when.
class Effects final : public stage::EffectOps {
 public:
  struct Effect {
    int id;
    Point point;
  };

  struct Bubble {
    std::string text;
    Point point;
    BattleTime until;
  };

  explicit Effects(BattleContext& context) : context_(context) {}

  void PlaySound(int soundId) override { sounds.push_back(soundId); }
  void PlayFightBGM2() override { secondThemePlays = true; }
  void Shake(int strength) override { shakes.push_back(strength); }
  // A later call replaces the end, even with an earlier one: 5 seconds and then at once 1 second
  // leaves a tremble of 1 second.
  void Shaky(double seconds) override { tremblesUntil = context_.agenda.in(seconds); }
  void PlayEffect(int effectId, double x, double y) override { effects.push_back({effectId, {x, y}}); }
  void PlayEffectWithEnd(int effectId, double x, double y, int /*extra*/) override { PlayEffect(effectId, x, y); }
  void onWaves(double seconds, int /*waveCount*/, double /*waveWidth*/) override {
    ripplesUntil = context_.agenda.in(seconds);
  }
  void ShoutOnMap(Name text, double x, double y, double seconds) override {
    // Bubbles stay in the list after they expire, so a reader must compare `until` with the
    // current time.
    bubbles.push_back({std::string(text), {x, y}, context_.agenda.in(seconds)});
  }

  std::vector<int> sounds;
  std::vector<int> shakes;
  std::vector<Effect> effects;
  std::vector<Bubble> bubbles;
  bool secondThemePlays = false;
  BattleTime tremblesUntil{};
  BattleTime ripplesUntil{};

 private:
  BattleContext& context_;
};

}  // namespace battlescript::headless

/*
 * Wraps the host calls that the acts have in common, looking a tower's position up by its slot
 * each time and keeping no state between calls.
 */
#include "battlescript/stage/frame/prologue/cast.hpp"

namespace battlescript::stage::prologue {
namespace {

constexpr int kRuinLayer = 10000;
// At 10001 against the ruins' 10000, so that a blast and a ruin at one tower do not share a layer.
constexpr int kExplosionLayer = kRuinLayer + 1;

}  // namespace

void tell(Pve& pve, std::initializer_list<LoggedStory> stories) {
  StoryArray& array = pve.GetStoryArray();
  for (const auto& [story, logStep] : stories) {
    array.Add(story);
    pve.LogGuidePveStep(logStep);
  }
  // Called once, after the loop, when the array is complete.
  pve.ShowStoryByArray();
}

void taunt(Pve& pve, Name text) { pve.Shout(kLuBu, text, 35, -40); }

void roar(Pve& pve, Name text) { pve.Shout(kLuBu, text, 0, 0); }

void placeInScene(Pve& pve, int npcId, Name name, Point point) {
  pve.AddEnemyOnCsbBg(npcId, name, point.x, point.y, kScene);
}

void villagersPlay(Pve& pve, Name once, Name thenLooping) {
  pve.PlaySpine(kVillagers, once, false);
  pve.PlaySpineAddAnim(kVillagers, thenLooping, true);
}

void silence(Pve& pve, int towerSlot) { pve.FreezeTowerNoEffect(towerSlot, 99); }

void addExplosion(Pve& pve, int towerSlot, int spineId, Name animation, Name node) {
  // Asked for by slot, because the acts have already destroyed the tower when they call this.
  const Point point = pve.getTowerPos(towerSlot);
  pve.AddSpine(spineId, animation, false, point.x, point.y + 1, node, kExplosionLayer);
}

void addRuin(Pve& pve, const Ruin& ruin) {
  const Point point = pve.getTowerPos(ruin.towerSlot);
  pve.AddSpine(ruin.spineId, "idle", true, point.x, point.y, ruin.node, kRuinLayer);
}

}  // namespace battlescript::stage::prologue

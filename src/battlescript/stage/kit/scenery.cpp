/*
 * Places shared map art and fixed towers through single host calls. Overlays go through
 * `addOverlay`, which loops them at the origin, and their node name is the handle by which
 * `swapBackdrop` removes one.
 */
#include "battlescript/stage/kit/scenery.hpp"

namespace battlescript::stage {

void addOverlay(Pve& pve, const Overlay& overlay) {
  pve.AddSpine(overlay.spineId, "idle", true, 0, 0, overlay.node, overlay.layer);
}

void swapBackdrop(Pve& pve) {
  pve.RemoveSpine(kBackdrop.node);
  addOverlay(pve, {21002, "qqqq", 200});
  addOverlay(pve, {22021, "44", 20000});
}

void addBridgeMap(Pve& pve, Point bridgePoint) {
  addOverlay(pve, kRiver);
  // Shares layer 0 with the river, and is added after it.
  pve.AddSpine(kBridgeSpine, "idle", false, bridgePoint.x, bridgePoint.y, kBridge, 0);
}

void addEightSeatMap(Pve& pve) {
  addOverlay(pve, kWallFire);
  pve.HideTowerSpaceWithoutEight();
}

void buildGuestTower(Pve& pve) {
  pve.BuildFakeTowerWithoutEight(kGuestSlot, kEightSeatGuest, 4000, 102, 0, 0, 0, false);
}

void buildGuestHero(Pve& pve, int heroId, int power) {
  pve.BuildFakeTowerWithoutEight(kGuestSlot, heroId, 1, power, 102, 0, 0, 0, false);
}

}  // namespace battlescript::stage

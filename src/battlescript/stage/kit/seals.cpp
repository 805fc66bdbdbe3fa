/*
 * Seals towers with one host call per slot, so an empty list does nothing and a repeated slot is
 * sent twice.
 */
#include "battlescript/stage/kit/seals.hpp"

namespace battlescript::stage {

void seal(Pve& pve, const Slots& slots, double seconds) {
  for (const int slot : slots) pve.FreezeTower(slot, seconds);
}

void sealWithEffect(Pve& pve, const Slots& slots, double seconds, int effectId) {
  for (const int slot : slots) pve.FreezeTowerWihtEffect(slot, seconds, effectId);
}

}  // namespace battlescript::stage

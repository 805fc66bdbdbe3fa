#pragma once

#include <span>

#include "battlescript/core/name.hpp"
#include "battlescript/duel/host/pvp.hpp"
#include "battlescript/stage/host/pve.hpp"

namespace battlescript {

/// A stage runs on the battle host. The other three run on the duel host: a duel's flow, and the two kinds of
/// cinematic.
enum class ScriptKind { Stage, Duel, Skill, Transform };

struct CatalogueEntry {
  Name id;
  ScriptKind kind;
  Name family;
};

/// Every script, family by family. The catalogue is built on first use and never changes.
std::span<const CatalogueEntry> allScripts();

// Each returns null for an id that it does not know.
const CatalogueEntry* findScript(Name id);
const stage::StageSource* findStage(Name id);
const duel::DuelSource* findDuelScript(Name id);

/// The frame events that the hero's animation of a cinematic has to send, by name and in the order in which the
/// animation sends them: a dash's step out, the hits, and its step back. Empty for a script that waits for none. A
/// transformation is not told the name of its event, but its animation sends one all the same.
std::span<const Name> frameEventsOf(Name scriptId);

}  // namespace battlescript

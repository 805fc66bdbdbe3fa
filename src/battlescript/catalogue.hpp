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

}  // namespace battlescript

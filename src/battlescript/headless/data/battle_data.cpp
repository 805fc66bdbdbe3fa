#include "battlescript/headless/data/battle_data.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "battlescript/headless/data/rows.hpp"

namespace battlescript::headless {
namespace {

// The stages that play in a mode of their own, or need more than five batches in one round.
const Row<Name, StagePlan> kPlans[] = {
    // Scenery, tutorials and story stages
    {{"2f77dcc0"}, {.batches = 0, .scriptRunsFight = true}},
    {{"334418dc", "5e913057"}, {.rounds = 2}},
    {{"b4ec1f5b"}, {.batches = 6}},
    {{"5b7ad817", "3936cb15"}, {.chapterMode = true}},
    {{"91a8d5f0", "e9574242"}, {.dealsCardHand = true}},

    // Walking and casting bosses
    {{"b96d55a2"}, {.batches = 25, .batchInterval = 3}},
    {{"d39ad982"}, {.batchInterval = 35}},

    // Bosses that come back
    {{"892bf10e", "b200a872"}, {.batchInterval = 25}},  // the fifth batch starts after the swap
    {{"f4bce4d2", "9417759f", "c47c52e7", "a820d6c8"}, {.rounds = 2}},

    // Sentry stages and modes
    {{"02f18319", "730ba696", "11942a49", "54bd1d0d", "720c040f"}, {.rounds = 2}},
    {{"e410cc8d"}, {.batches = 6}},
    {{"b689a632"}, {.batches = 11}},
    {{"f2b46b0c", "3a26809a"}, {.batches = 8, .barricades = 3}},

    // Buffing, aura and treasure bosses
    {{"4855a6bf", "689b4bcb"}, {.rounds = 2}},
    {{"979a6088", "fafcd82a"}, {.treasure = "hetuluoshu"}},
    {{"b88c5bb7"}, {.treasure = "taipingyaoshu"}},
};

// The scripted enemies that are not the usual boss.
const Row<int, EnemyType> kEnemyTypes[] = {
    {{kBarricade}, {.speed = 0, .endurance = 25}},

    // The prologue's boss and his soldiers
    {{100}, {.health = 110, .endurance = 12}},
    {{102, 103, 105}, kSoldier},

    // Walking and casting bosses
    {{100012522}, {.endurance = 100}},

    // Bosses that come back
    {{200059998, 200110514}, {.endurance = 25, .revivesAfter = 3}},
    {{359991, 200120598}, {.revivesAfter = 3}},
    {{351091, 1551091, 2151091, 3251091, 3851091, 4351091, 5351091}, {.revivesAfter = 5}},

    // Squads and carriers
    {{220103, 220113, 240103, 240113, 1340103, 1340113, 1040005, 1050005}, kSoldier},

    // Buffing, aura and treasure bosses
    {{200020510, 200030511}, {.endurance = 130}},
};

const Row<Name, Timeline> kTimelines[] = {
    {{"animation1"}, {3, 300}},
    {{"animation2", "animation5", "animation6", "animation11"}, {2, 600}},
};

const Row<int, Boon> kBoons[] = {
    {{3004, 3016, 3032, 22, 1002}, Boon::Healing},
};

}  // namespace

StagePlan planOf(Name scriptId) { return lookUp(kPlans, scriptId, StagePlan{}); }

EnemyType scriptedEnemyType(int npcId) { return lookUp(kEnemyTypes, npcId, EnemyType{}); }

Boon boonOf(int skillOrBuffId) { return lookUp(kBoons, skillOrBuffId, Boon::Haste); }

// Powers run from 20 to 500000; their logarithm keeps a ballista from winning the fight alone.
double sentryDamage(int power) { return 3 * std::log10(std::max(power, 1)); }

Timeline timelineOf(Name animName) { return lookUp(kTimelines, animName, Timeline{2, 0}); }

}  // namespace battlescript::headless

#pragma once

#include <span>

#include "battlescript/core/event.hpp"
#include "battlescript/core/step_name.hpp"

namespace battlescript::stage {

class Pve;

// The phases, in the order in which the battle host enters them. A script may lack any of their tables.

/// The map is entered. Enemies added here have loaded, and their callbacks are delivered, before `State_Construct`.
inline constexpr Phase<Pve> init_script{{"init_script"}};
/// After `init_script`, before the first card is dealt. Only card-hand stages define it.
inline constexpr Phase<Pve> init_set{{"init_set"}};
/// The construction phase begins, once the stage's title has closed and every enemy created so far has loaded. If
/// the start button stays locked with nothing left to wait for, as on some replays, the host starts the fight itself.
inline constexpr Phase<Pve> State_Construct{{"State_Construct"}};
/// Chapter mode only, between construction and fight. The host goes on at `BackStartWar`, or without it once nothing is
/// left to wait for: no reply is owed and no timer is pending.
inline constexpr Phase<Pve> State_War{{"State_War"}};
/// The fight starts. The host ends it once the waves are over, every enemy that can be hurt has fallen and none is to
/// come back, no reply is owed, and no invulnerable enemy stands or no timer is pending. A pending timer alone holds
/// nothing open: some scripts keep a loop armed to the end.
inline constexpr Phase<Pve> State_Begin{{"State_Begin"}};
/// The fight is over, won or lost. A script that defines this table closes the stage itself; any other the host closes.
inline constexpr Phase<Pve> State_End{{"State_End"}};

/// Never entered: it gets only the events that are addressed to it.
inline constexpr TableName State_Common{"State_Common"};

// The sub-states, which only `ChangeState` enters.
inline constexpr TableName State_Construct_00{"State_Construct_00"};
inline constexpr TableName State_Construct_01{"State_Construct_01"};
inline constexpr TableName State_Construct_02{"State_Construct_02"};
inline constexpr TableName State_Construct_04{"State_Construct_04"};
inline constexpr TableName State_Begin_01{"State_Begin_01"};
inline constexpr TableName State_Begin_02{"State_Begin_02"};
inline constexpr TableName State_Begin_03{"State_Begin_03"};
inline constexpr TableName State_Begin_04{"State_Begin_04"};

inline constexpr Phase<Pve> kPhases[] = {init_script, init_set, State_Construct, State_War, State_Begin, State_End};
inline constexpr TableName kOtherTables[] = {State_Common,       State_Construct_00, State_Construct_01,
                                             State_Construct_02, State_Construct_04, State_Begin_01,
                                             State_Begin_02,     State_Begin_03,     State_Begin_04};

/// The step that `RegEventDelay` arms.
inline constexpr StepName Delay{"Delay"};

/// A guide: the name of a guide task, or the id of a single guide step. It compares with both.
using Guide = Argument;

/// (enemyName) An enemy's figure has loaded. The script hands the callback over when it creates the enemy.
using LoadCallback = Event<Pve, Name>;
/// (enemyName, animName) An action has ended. The script hands the callback over with `PlayCustomAction`.
using ActionCallback = Event<Pve, Name, Name>;

// The events that a battle host sends, by slot from 1. Each is made below as a constant, which holds to its row.
inline constexpr EventInfo kEvents[] = {
    {"StoryEnd", kSignature<int>, 1},
    {"GuideStepEnd", kSignature<Guide>, 2},
    {"showChapterLayer", kSignature<int>, 3},
    {"EnemyDie", kSignature<Name>, 4},
    {"EnemyReborn", kSignature<>, 5},
    {"EnemyAllDie", kSignature<>, 6},
    {"onEnemyYEvent", kSignature<Name, int>, 7},
    {"onHpEvent", kSignature<Name, int>, 8},
    {"loudRoundRes", kSignature<int>, 9},
    {"onRoundStart", kSignature<int>, 10},
    {"onRoundBatchStart", kSignature<int, int>, 11},
    {"onTowerMaxAnger", kSignature<int, int>, 12},
    {"AnimationEnd", kSignature<>, 13},
    {"PvpEnd", kSignature<>, 14},
    {"Baowu_Delay", kSignature<>, 15},
    {"SpineEnd", kSignature<int>, 16},
    {"MasetArrived", kSignature<int>, 17},
    {"PhaseEnd", kSignature<int>, 18},
    {"PlayAnimCompleted", kSignature<Name, Name>, 19},
    {"LoadEnemyCompleted", kSignature<Name>, 20},
    {"LoadEnemyCompleted1", kSignature<Name>, 21},
    {"LoadEnemyCompleted2", kSignature<Name>, 22},
    {"LoadEnemyCompleted3", kSignature<Name>, 23},
    {"LoadEnemyCompleted4", kSignature<Name>, 24},
    {"LoadEnemyCompleted5", kSignature<Name>, 25},
    {"LoadEnemyCompleted6", kSignature<Name>, 26},
    {"LoadEnemyCompleted7", kSignature<Name>, 27},
    {"LoadEnemyCompleted8", kSignature<Name>, 28},
    {"LoadEnemyCompleted9", kSignature<Name>, 29},
    {"LoadEnemyCompleted10", kSignature<Name>, 30},
    {"LoadEnemyCompleted11", kSignature<Name>, 31},
    {"LoadEnemyCompleted12", kSignature<Name>, 32},
};
static_assert(slotsAreInOrder(kEvents));

consteval std::span<const EventInfo> eventsOf(const Pve*) { return kEvents; }

// The events. Each goes to the current table unless its comment names another.

/// (storyId) A story has closed; of an array, only the last one.
inline constexpr Event<Pve, int> StoryEnd{1, "StoryEnd"};
/// (guide) The player has completed a guide.
inline constexpr Event<Pve, Guide> GuideStepEnd{2, "GuideStepEnd"};
/// (chapterIndex) A chapter's title layer has closed.
inline constexpr Event<Pve, int> showChapterLayer{3, "showChapterLayer"};
/// (enemyName) An enemy armed with `RegEventEnemyDie` has died.
inline constexpr Event<Pve, Name> EnemyDie{4, "EnemyDie"};
/// An enemy armed with `RegEventEnemyReborn` has come back to life.
inline constexpr Event<Pve> EnemyReborn{5, "EnemyReborn"};
/// After `RegEventEnemyAllDie`: the waves are over and every enemy that can be damaged has died.
inline constexpr Event<Pve> EnemyAllDie{6, "EnemyAllDie"};
/// (enemyName, y) A walking enemy has reached a line set with `insertYEvent`.
inline constexpr Event<Pve, Name, int> onEnemyYEvent{7, "onEnemyYEvent"};
/// (enemyName, hp) An enemy's health has fallen to a percentage set with `insertHpEvent`.
inline constexpr Event<Pve, Name, int> onHpEvent{8, "onHpEvent"};
/// (round) To `State_Common`: a round's resources are loading. Round 1 and its load callbacks come before the fight.
inline constexpr Event<Pve, int> loudRoundRes{9, "loudRoundRes"};
/// (round) A round starts.
inline constexpr Event<Pve, int> onRoundStart{10, "onRoundStart"};
/// (round, batch) A batch of soldiers starts. Both count from 1.
inline constexpr Event<Pve, int, int> onRoundBatchStart{11, "onRoundBatchStart"};
/// (towerId, count) A tower's anger is full: the game's own id of it, for `runClickSkillGuid`, and the stage's count of
/// full angers, every tower's together, from 1.
inline constexpr Event<Pve, int, int> onTowerMaxAnger{12, "onTowerMaxAnger"};
/// A timeline of the cut-scene layout has ended.
inline constexpr Event<Pve> AnimationEnd{13, "AnimationEnd"};
/// The duel started with `StartProloguePvp` is over.
inline constexpr Event<Pve> PvpEnd{14, "PvpEnd"};
/// To `State_End`, once, after `FightEnd(false)`: the treasure reveal may begin.
inline constexpr Event<Pve> Baowu_Delay{15, "Baowu_Delay"};
/// (number) A play started with `PlaySpineWithEnd` has ended.
inline constexpr Event<Pve, int> SpineEnd{16, "SpineEnd"};
/// (phase) Barricade phase 0, 1 or 2 opens.
inline constexpr Event<Pve, int> MasetArrived{17, "MasetArrived"};
/// (phase) A barricade phase closes.
inline constexpr Event<Pve, int> PhaseEnd{18, "PhaseEnd"};

inline constexpr ActionCallback PlayAnimCompleted{19, "PlayAnimCompleted"};
inline constexpr LoadCallback LoadEnemyCompleted{20, "LoadEnemyCompleted"};

/// For a stage that gives each of its soldiers a callback of its own.
inline constexpr LoadCallback kNumberedLoadCallbacks[] = {
    {21, "LoadEnemyCompleted1"},  {22, "LoadEnemyCompleted2"},  {23, "LoadEnemyCompleted3"},
    {24, "LoadEnemyCompleted4"},  {25, "LoadEnemyCompleted5"},  {26, "LoadEnemyCompleted6"},
    {27, "LoadEnemyCompleted7"},  {28, "LoadEnemyCompleted8"},  {29, "LoadEnemyCompleted9"},
    {30, "LoadEnemyCompleted10"}, {31, "LoadEnemyCompleted11"}, {32, "LoadEnemyCompleted12"},
};

}  // namespace battlescript::stage

#pragma once

#include <span>

#include "battlescript/core/event.hpp"

namespace battlescript::duel {

class Pvp;

// The tables that the duel host enters. A step whose table a script lacks is left to the host's default.

/// First of all, before the heroes are made: the script sets the rosters.
inline constexpr Phase<Pvp> beforInit{{"beforInit"}};
/// Before the opening charge: the script puts the heroes on their start points.
inline constexpr Phase<Pvp> initPkMove{{"initPkMove"}};
/// As the first fight starts, just before `stratFight`: the script runs the opening charge.
inline constexpr Phase<Pvp> startPvpMove{{"startPvpMove"}};
/// Initialisation is done. Where a script defines it, the fight waits for that script's `startFight`.
inline constexpr Phase<Pvp> initEnd{{"initEnd"}};
/// The tactic opener. Where a script defines it, the fight waits for that script's `startFight`.
inline constexpr Phase<Pvp> XuZhanStart{{"XuZhanStart"}};
/// The fight runs. Entered at the start of each fight, a second one too, so it is current for every `onFightEvent`;
/// the first runs by itself once the opening charge is over.
inline constexpr Phase<Pvp> stratFight{{"stratFight"}};
/// The duel is decided. Where a script defines it, the duel stays open until that script's `doResult`.
inline constexpr Phase<Pvp> FightEnd{{"FightEnd"}};
/// A hero casts the script's skill; killer and victim are chosen. A cinematic never ends itself: once the killer's
/// animation is over and no timer is pending, the host closes the script and restores pause, mask and layers.
inline constexpr Phase<Pvp> SkillStart{{"SkillStart"}};
/// A hero transforms. Nothing pauses the fight; the host ends the scene as it ends a cast.
inline constexpr Phase<Pvp> TransformStart{{"TransformStart"}};

/// The second duel, which only `ChangeState` enters.
inline constexpr TableName startFightTwo{"startFightTwo"};

inline constexpr Phase<Pvp> kPhases[] = {beforInit,  initPkMove, startPvpMove, initEnd,       XuZhanStart,
                                         stratFight, FightEnd,   SkillStart,   TransformStart};
inline constexpr TableName kOtherTables[] = {startFightTwo};

// The events that a duel host sends, by slot from 1. Each is made below as a constant, which holds to its row.
inline constexpr EventInfo kEvents[] = {
    {"StoryEnd", kSignature<int>, 1},
    {"onFightEvent", kSignature<bool, int, int>, 2},
    {"killerSetAnimationWithEvent", kSignature<Name>, 3},
    {"transformSetAnimationWithEvent", kSignature<>, 4},
};
static_assert(slotsAreInOrder(kEvents));

consteval std::span<const EventInfo> eventsOf(const Pvp*) { return kEvents; }

// The events. One that an operation causes goes to the current table of the script that called that operation.

/// (talkId) A talk shown with `onPlayTalk` has ended.
inline constexpr Event<Pvp, int> StoryEnd{1, "StoryEnd"};
/// (bSelf, iType, iCount) To the flow script: on the player's side or not, what happened, and how often that has
/// happened on that side in this fight, counting from 1.
inline constexpr Event<Pvp, bool, int, int> onFightEvent{2, "onFightEvent"};
/// (name) The killer's animation, or the constellation figure's, has reached a frame event.
inline constexpr Event<Pvp, Name> killerSetAnimationWithEvent{3, "killerSetAnimationWithEvent"};
/// The transformation's animation has reached a frame event.
inline constexpr Event<Pvp> transformSetAnimationWithEvent{4, "transformSetAnimationWithEvent"};

// The values of `iType`.
inline constexpr int pvpFightEventType_HeroDie = 0;
inline constexpr int pvpFightEventType_HeroSkill = 1;

}  // namespace battlescript::duel

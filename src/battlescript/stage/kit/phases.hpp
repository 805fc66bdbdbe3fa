#pragma once

#include "battlescript/core/short_list.hpp"
#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// How stages open and close: stories, the first-play gates, and the round hook.

using StoryList = ShortList<int>;
using TableList = ShortList<TableName, 4>;

/// Starts a new story array and adds these stories to it.
void listStories(Pve& pve, const StoryList& stories);

/// Lists the stories and shows them. One `StoryEnd` follows, with the last id.
void showStories(Pve& pve, const StoryList& stories);

/// Defines `State_Construct` to show these stories on a first play.
void defineIntro(StageScript& script, const StoryList& stories);

inline constexpr Name kStartButton = "btnStart";

/// Defines that introduction for a stage that has locked the start button: the end of the last story frees it.
void defineIntroThatFreesStart(StageScript& script, const StoryList& stories);

/// The `State_Construct` of a stage without an introduction.
enum class Construction {
  Absent,
  Empty,
  AsksGate,  ///< asks whether this is a first play, and does nothing either way
};

void defineConstruction(StageScript& script, Construction construction);

/// Asks, in `State_End`, whether the stage has just been won for the first time.
bool isFirstWin(Pve& pve);

/// Defines `State_End` to close the stage at once.
void defineEndAtOnce(StageScript& script);

/// Defines `State_End` to close the stage at once on a replay and after a loss. A first win shows the closing stories
/// first, if there are any.
void defineGatedEnd(StageScript& script, const StoryList& closingStories = {});

/// Who closes a stage, for a family whose members differ in that.
enum class Ending {
  ByHost,  ///< the stage has no `State_End`
  AtOnce,
  Gated,
};

/// Defines that ending. Only a gated one shows the closing stories.
void defineEnding(StageScript& script, Ending ending, const StoryList& closingStories = {});

/// Defines tables that do nothing. They still become current, and so keep events from the table before them.
void defineEmpty(StageScript& script, const TableList& tables);

/// When a stage lays out its map.
enum class SetUp { OnEntry, EachRound };

/// Has `layOut` run on entering the map, or else as rounds 1 and 2 load.
template <HandlerFor<Pve> Fn>
void defineSetUp(StageScript& script, SetUp when, Fn layOut) {
  StageTable& entry = script.table(init_script);
  if (when == SetUp::OnEntry) return entry.on(Enter, layOut);
  script.table(State_Common).on(loudRoundRes, [layOut](Pve& pve, int round) {
    if (round == 1 || round == 2) layOut(pve);
  });
}

}  // namespace battlescript::stage

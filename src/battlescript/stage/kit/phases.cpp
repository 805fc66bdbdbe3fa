/*
 * Fills a stage's opening and closing tables with handlers. A story handler fills the host's story
 * array and shows it, and `StoryEnd` then carries the stage on, by freeing the start button or by
 * ending the fight. Defining runs none of this: the handlers capture what they need by value and
 * wait for their events.
 */
#include "battlescript/stage/kit/phases.hpp"

namespace battlescript::stage {

void listStories(Pve& pve, const StoryList& stories) {
  StoryArray& array = pve.GetStoryArray();
  for (const int story : stories) array.Add(story);
}

void showStories(Pve& pve, const StoryList& stories) {
  listStories(pve, stories);
  pve.ShowStoryByArray();
}

void defineIntro(StageScript& script, const StoryList& stories) {
  script.table(State_Construct).on(Enter, [stories](Pve& pve) {
    if (!pve.isGateClear()) showStories(pve, stories);
  });
}

void defineIntroThatFreesStart(StageScript& script, const StoryList& stories) {
  defineIntro(script, stories);
  // `back()` is read while defining, so `stories` must hold at least one id.
  script.table(State_Construct).on(StoryEnd, [last = stories.back()](Pve& pve, int story) {
    if (story == last) pve.SetNodeTouchEnable(kStartButton, true);
  });
}

void defineConstruction(StageScript& script, Construction construction) {
  // Returns before `script.table`, since asking for the table is what defines it. `Empty` gets
  // past this line and adds no handler.
  if (construction == Construction::Absent) return;
  StageTable& table = script.table(State_Construct);
  if (construction == Construction::AsksGate) table.on(Enter, [](Pve& pve) { pve.isGateClear(); });
}

// The gate rules out a replay, the master's health a loss.
bool isFirstWin(Pve& pve) { return !pve.isGateClear() && pve.getMasterHP() != 0; }

void defineEndAtOnce(StageScript& script) {
  script.table(State_End).on(Enter, [](Pve& pve) { pve.FightEnd(); });
}

void defineGatedEnd(StageScript& script, const StoryList& closingStories) {
  StageTable& end = script.table(State_End);
  end.on(Enter, [closingStories](Pve& pve) {
    // Without closing stories no `StoryEnd` would come to end the fight, so it must end here.
    if (!isFirstWin(pve) || closingStories.empty()) {
      pve.FightEnd();
    } else {
      showStories(pve, closingStories);
    }
  });
  if (!closingStories.empty()) end.on(StoryEnd, [](Pve& pve) { pve.FightEnd(); });
}

void defineEnding(StageScript& script, Ending ending, const StoryList& closingStories) {
  // `ByHost` matches neither line, so `State_End` is not even created.
  if (ending == Ending::AtOnce) defineEndAtOnce(script);
  if (ending == Ending::Gated) defineGatedEnd(script, closingStories);
}

void defineEmpty(StageScript& script, const TableList& tables) {
  for (const TableName table : tables) script.table(table);
}

}  // namespace battlescript::stage

#pragma once

#include "battlescript/core/host.hpp"
#include "battlescript/core/name.hpp"

namespace battlescript::stage {

/// The stories that a script is about to show. The host holds them.
class StoryArray : public Interface {
 public:
  /// Appends a story.
  virtual void Add(int storyId) = 0;
};

/// What the player reads and is guided through. Each reply goes to the table that is current when it comes.
class StoryOps : public Interface {
 public:
  /// Shows one story, and fires `StoryEnd(storyId)` when it closes.
  virtual void ShowStory(int storyId) = 0;
  /// Starts a new, empty array, which the script fills and shows in the same handler.
  virtual StoryArray& GetStoryArray() = 0;
  /// Shows the array's stories in turn, and fires one `StoryEnd` with the last id. An empty array shows nothing and
  /// fires nothing.
  virtual void ShowStoryByArray() = 0;
  /// As `ShowStoryByArray`, in the look of the chapter mode.
  virtual void ShowStoryByArrayKARV() = 0;
  /// As `ShowStoryByArrayKARV`, with an animation that is part of the show and goes away with it.
  virtual void ShowStoryByArrayKARVaddSpine(int spineId, Name animName, bool loop, double x, double y, Name nodeName,
                                            int zOrder) = 0;

  /// Shows a chapter's title layer, and fires the event `showChapterLayer(chapterIndex)` when it closes.
  virtual void showChapterLayer(int chapterIndex) = 0;
  /// As `showChapterLayer`, in the look of the chapter mode.
  virtual void showChapterLayerKARV(int chapterIndex) = 0;
  /// Opens the panel that presents a mechanism of the map. The player closes it, and nothing comes back.
  virtual void showSpineInfo(int spineId, Name title, bool flag) = 0;

  /// Runs a guide task, and fires `GuideStepEnd(taskfile)` when it is completed. A task that the player has completed
  /// before runs again: the treasure reveal waits for its reply on a replay too.
  virtual void RunGuideTask(Name taskfile) = 0;
  /// Guides the player to skill button A, and fires `GuideStepEnd(100016)`.
  virtual void ShowGuideSkillAPrologue() = 0;
  /// Guides the player to the tower on a slot, and fires `GuideStepEnd(100017)`.
  virtual void ShowGuideTower(int towerSlot) = 0;
  /// Has the player tap the skill of the tower that `onTowerMaxAnger` named, and fires `GuideStepEnd(towerId)`.
  virtual void runClickSkillGuid(int towerId) = 0;
  /// Has the player put that hero on the tower of that slot. Nothing comes back.
  virtual void changeTowerGuide(int heroId, int towerSlot) = 0;
  /// Shows a step that waits for a tap on a control, and fires `GuideStepEnd(stepId)`.
  virtual void ShowGuideStepWithMove(int stepId, bool blockMove) = 0;
  /// Shows a step that waits for a tap inside a circle, and fires `GuideStepEnd(stepId)`.
  virtual void ShowGuideStepWithRect(double x, double y, double radius, int stepId, bool blockMove) = 0;
  /// Shows a step without pausing the battle, and fires `GuideStepEnd(stepId)`.
  virtual void ShowGuideStepWithOutPause(int stepId) = 0;
};

}  // namespace battlescript::stage

#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battlescript/headless/battle/cards.hpp"
#include "battlescript/headless/battle/controls.hpp"
#include "battlescript/headless/battle/scenery.hpp"
#include "battlescript/headless/battle/towers.hpp"

namespace battlescript::headless {

/// Stories, title layers, panels and guides. The stand-in player takes them one at a time, in real seconds, and gets no
/// further while touch is off or what a guide points at cannot be used.
class Stories final : public stage::StoryOps, private stage::StoryArray {
 public:
  Stories(BattleContext& context, Controls& controls, Scenery& scenery, Towers& towers, Cards& cards)
      : context_(context), controls_(controls), scenery_(scenery), towers_(towers), cards_(cards) {}

  void ShowStory(int storyId) override;
  stage::StoryArray& GetStoryArray() override;
  void ShowStoryByArray() override;
  void ShowStoryByArrayKARV() override;
  void ShowStoryByArrayKARVaddSpine(int spineId, Name animName, bool loop, double x, double y, Name nodeName,
                                    int zOrder) override;
  void showChapterLayer(int chapterIndex) override;
  void showChapterLayerKARV(int chapterIndex) override;
  void showSpineInfo(int spineId, Name title, bool flag) override;
  void RunGuideTask(Name taskfile) override;
  void ShowGuideSkillAPrologue() override;
  void ShowGuideTower(int towerSlot) override;
  void runClickSkillGuid(int towerId) override;
  void changeTowerGuide(int heroId, int towerSlot) override;
  void ShowGuideStepWithMove(int stepId, bool blockMove) override;
  void ShowGuideStepWithRect(double x, double y, double radius, int stepId, bool blockMove) override;
  void ShowGuideStepWithOutPause(int stepId) override;

  /// What the player has before him, in words; empty if nothing.
  [[nodiscard]] Name open() const { return prompts_.empty() ? Name() : prompts_.front().what; }

  void tick();

  std::vector<int> read;

 private:
  struct Prompt {
    std::string what;
    double secondsLeft;
    std::function<void()> finish;
    std::function<bool()> isPossible;
  };

  void Add(int storyId) override { array_.push_back(storyId); }
  void show(const std::vector<int>& storyIds, std::function<void()> beforeReply = {});
  void guide(int stepId, std::function<bool()> isPossible = {}, std::function<void()> act = {});

  BattleContext& context_;
  Controls& controls_;
  Scenery& scenery_;
  Towers& towers_;
  Cards& cards_;
  std::vector<int> array_;
  std::deque<Prompt> prompts_;
};

}  // namespace battlescript::headless

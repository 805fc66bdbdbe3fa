/*
 * Queues whatever the player must read or follow and works it off from the front, one prompt at a
 * time. The script's calls append prompts; tick() counts the first one down and then runs its
 * callback, which may act on towers, cards or scenery and reports back to the script. A prompt
 * that cannot proceed holds up all those behind it.
 */
#include "battlescript/headless/battle/stories.hpp"

#include <fmt/core.h>

#include <utility>

namespace battlescript::headless {
namespace {

// Step numbers reported by the two guides whose calls carry none.
constexpr int kSkillAStep = 100016;
constexpr int kTowerStep = 100017;

}  // namespace

void Stories::tick() {
  if (prompts_.empty()) return;
  Prompt& prompt = prompts_.front();
  // The countdown is paused here and not reset, so a prompt resumes with the time it had left.
  if (!controls_.touchEnabled || (prompt.isPossible && !prompt.isPossible())) return;
  // Converts battle time to real time: at game speed 2 a tick takes off only half of kTick.
  prompt.secondsLeft -= kTick / context_.gameSpeed;
  if (fromSeconds(prompt.secondsLeft) > BattleTime::zero()) return;
  // The callback is moved out because pop_front() destroys the prompt. Popping first also means
  // that the callback already finds the next prompt in front, and whatever it queues goes to the
  // back.
  const std::function<void()> finish = std::move(prompt.finish);
  prompts_.pop_front();
  if (finish) finish();
}

void Stories::show(const std::vector<int>& storyIds, std::function<void()> beforeReply) {
  if (storyIds.empty()) return;
  // A batch is one prompt: three stories take three times kReadingTime and answer once, with the
  // last id. The ids are copied, so array_ may be refilled while the prompt waits.
  prompts_.push_back({fmt::format("story {}", storyIds.back()), kReadingTime * static_cast<double>(storyIds.size()),
                      [this, storyIds, beforeReply = std::move(beforeReply)] {
                        read.insert(read.end(), storyIds.begin(), storyIds.end());
                        // Runs before the reply, so the script's answer to StoryEnd already sees
                        // its effect.
                        if (beforeReply) beforeReply();
                        context_.send(stage::StoryEnd, storyIds.back());
                      }});
}

void Stories::ShowStory(int storyId) { show({storyId}); }

stage::StoryArray& Stories::GetStoryArray() {
  // Each request starts a new list; ids added through the returned interface stay until the next
  // request.
  array_.clear();
  return *this;
}

void Stories::ShowStoryByArray() { show(array_); }

void Stories::ShowStoryByArrayKARV() { show(array_); }

void Stories::ShowStoryByArrayKARVaddSpine(int spineId, Name animName, bool loop, double x, double y, Name nodeName,
                                           int zOrder) {
  // show() ignores an empty list, so without this check the spine would be added and its removal
  // never queued.
  if (array_.empty()) return;
  scenery_.AddSpine(spineId, animName, loop, x, y, nodeName, zOrder);
  show(array_, [this, name = std::string(nodeName)] { scenery_.RemoveSpine(name); });
}

void Stories::showChapterLayer(int chapterIndex) {
  prompts_.push_back({fmt::format("the title of chapter {}", chapterIndex), kReadingTime,
                      [this, chapterIndex] { context_.send(stage::showChapterLayer, chapterIndex); }});
}

void Stories::showChapterLayerKARV(int chapterIndex) { showChapterLayer(chapterIndex); }

void Stories::showSpineInfo(int /*spineId*/, Name title, bool /*flag*/) {
  // Has no callback: the panel takes up reading time and the script hears nothing.
  prompts_.push_back({fmt::format("the panel {}", title), kReadingTime});
}

void Stories::RunGuideTask(Name taskfile) {
  prompts_.push_back({fmt::format("guide task {}", taskfile), kGuideTime,
                      [this, task = std::string(taskfile)] { context_.script.fire(stage::GuideStepEnd, Name(task)); }});
}

void Stories::guide(int stepId, std::function<bool()> isPossible, std::function<void()> act) {
  // The action comes first, so the script learns of the step when its result is in place.
  const auto finish = [this, stepId, act = std::move(act)] {
    if (act) act();
    context_.send(stage::GuideStepEnd, stepId);
  };
  prompts_.push_back({fmt::format("guide step {}", stepId), kGuideTime, finish, std::move(isPossible)});
}

void Stories::ShowGuideSkillAPrologue() {
  guide(kSkillAStep, [this] { return controls_.canTapSkill(Controls::kSkillA); });
}

void Stories::ShowGuideTower(int towerSlot) {
  // Asked again on each tick with touch on, so the guide waits until a tower stands on the slot.
  guide(kTowerStep, [this, towerSlot] { return towers_.on(towerSlot) != nullptr; });
}

void Stories::runClickSkillGuid(int towerId) {
  // The slot number doubles as the step number in the reply.
  guide(towerId, {}, [this, towerId] { towers_.CastHeroSkill(towerId); });
}

void Stories::changeTowerGuide(int heroId, int towerSlot) {
  prompts_.push_back({"the tower-change guide", kGuideTime,
                      [this, heroId, towerSlot] { towers_.BuildFakeTower(towerSlot, heroId, 0, 0, 0, 0, 0); }});
}

void Stories::ShowGuideStepWithMove(int stepId, bool /*blockMove*/) { guide(stepId); }

// The circle is where the player is to play a card.
void Stories::ShowGuideStepWithRect(double x, double y, double /*radius*/, int stepId, bool /*blockMove*/) {
  // canPlay() is checked in the same tick that plays the card, not just when the guide opens.
  guide(
      stepId, [this] { return cards_.canPlay(); },
      [this, x, y] {
        cards_.playAt({x, y});
      });
}

void Stories::ShowGuideStepWithOutPause(int stepId) { guide(stepId); }

}  // namespace battlescript::headless

#include "battlescript/stage/frame/families.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/sentries.hpp"

namespace battlescript::stage {
namespace {

// Stages that leave the battle to the host and tell a story around it.

// The chapter mode, whose stories have a look of their own and go on in `State_War`.

constexpr int kLastOpeningStory = 1100000002;
constexpr int kLastWarStory = 1100000005;

/// A story that comes two seconds after what went before.
constexpr StepName kLaterStory{"Buff_talk"};

void showChapterStories(Pve& pve, const StoryList& stories) {
  listStories(pve, stories);
  pve.ShowStoryByArrayKARV();
}

void defineChapterOpening(StageScript& script) {
  defineEmpty(script, {init_script});

  StageTable& construction = script.table(State_Construct);
  construction.on(Enter, [](Pve& pve) { pve.showChapterLayerKARV(100); });
  construction.on(showChapterLayer, [](Pve& pve) { showChapterStories(pve, {1100000001, kLastOpeningStory}); });
  construction.on(StoryEnd, [](Pve& pve, int story) {
    if (story == kLastOpeningStory) pve.RegEventDelayCustom(2, kLaterStory);
  });
  construction.on(kLaterStory, [](Pve& pve) {
    listStories(pve, {1100000003});
    pve.ShowStoryByArrayKARVaddSpine(131003305, "slide_01", true, 320, 400, "SwitchSpineKARV", 100000);
  });

  StageTable& war = script.table(State_War);
  war.on(Enter, [](Pve& pve) { showChapterStories(pve, {1100000004, kLastWarStory}); });
  war.on(StoryEnd, [](Pve& pve, int story) {
    if (story == kLastWarStory) pve.BackStartWar();
  });
}

// This one never hands the stage back: the host starts the fight when the story is over.
void defineChapterSequel(StageScript& script) {
  defineEmpty(script, {init_script, State_Construct});
  StageTable& war = script.table(State_War);
  war.on(Enter, [](Pve& pve) { pve.RegEventDelayCustom(2, kLaterStory); });
  war.on(kLaterStory, [](Pve& pve) { showChapterStories(pve, {1100000006}); });
}

// Some help on the map, and one piece of story.

enum class Help { None, LightBallista, HeavyBallista, Reinforcements };
enum class Told { BeforeFirstFight, AsEveryFightStarts, AfterFirstWin };

struct StoryStage {
  Name id;
  Help help;
  Told told;
  StoryList stories;
};

// clang-format off
constexpr StoryStage kStoryStages[] = {
    {"e87274d6", Help::LightBallista,  Told::BeforeFirstFight,   {110440101, 110440102}},
    {"f60628d6", Help::LightBallista,  Told::AfterFirstWin,      {110441001, 110441002}},
    {"42b06766", Help::None,           Told::BeforeFirstFight,   {110450101, 110450102}},
    {"4a67f033", Help::HeavyBallista,  Told::AsEveryFightStarts, {1000000001}},
    {"db478f23", Help::Reinforcements, Told::AsEveryFightStarts, {1000000002}},
};
// clang-format on

void addHelp(Pve& pve, Help help) {
  switch (help) {
    case Help::None: break;
    case Help::LightBallista: addBallista(pve, kLightBallista, 1500); break;
    case Help::HeavyBallista: addBallista(pve, heavyBallistaAt({585, 850}), 500000); break;
    case Help::Reinforcements:
      for (const int reinforcement : {10001, 10002, 10003}) pve.addReinforcements(reinforcement);
      break;
  }
}

constexpr StepName kFightStartTalk{"Delay_talk"};

void defineFightStartTalk(StageScript& script, const StoryList& stories) {
  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) { pve.RegEventDelayCustom(0, kFightStartTalk); });
  fight.on(kFightStartTalk, [stories](Pve& pve) { showStories(pve, stories); });
}

void defineStory(StageScript& script, const StoryStage& stage) {
  script.table(init_script).on(Enter, [&stage](Pve& pve) { addHelp(pve, stage.help); });
  switch (stage.told) {
    case Told::BeforeFirstFight: defineIntro(script, stage.stories); break;
    case Told::AsEveryFightStarts: defineFightStartTalk(script, stage.stories); break;
    case Told::AfterFirstWin: defineGatedEnd(script, stage.stories); break;
  }
}

// The eight-seat map, with a guest who is there from the start once the stage has been won.

void defineReturningGuest(StageScript& script) {
  script.table(init_script).on(Enter, [](Pve& pve) {
    addEightSeatMap(pve);
    if (pve.isGateClear()) buildGuestTower(pve);
  });
  defineEmpty(script, {State_Begin});
}

// On this stage's first play he makes his entrance during the fight, stronger than he will be later.

constexpr StepName kEntranceStory{"Delay_1"};
constexpr StepName kGuestArrives{"Delay_2"};
constexpr StepName kGuestCasts{"Delay_3"};

void defineArrivingGuest(StageScript& script) {
  defineReturningGuest(script);
  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    if (!pve.isGateClear()) pve.RegEventDelayCustom(13, kEntranceStory);
  });
  fight.on(kEntranceStory, [](Pve& pve) { showStories(pve, {110240404}); });
  fight.on(StoryEnd, [](Pve& pve) {
    pve.RegEventDelayCustom(0.1, kGuestArrives);
    pve.RegEventDelayCustom(1, kGuestCasts);
  });
  fight.on(kGuestArrives,
           [](Pve& pve) { pve.BuildFakeTowerWithoutEight(kGuestSlot, kEightSeatGuest, 6000, 104, 0, 20, 0, true); });
  fight.on(kGuestCasts, [](Pve& pve) { pve.CastHeroSkill(kGuestSlot); });
}

}  // namespace

void addStoryStages(StageRegistry& registry) {
  registry.add("chapter-mode", "5b7ad817", defineChapterOpening);
  registry.add("chapter-mode", "3936cb15", defineChapterSequel);
  registry.add("story", kStoryStages, defineStory);
  registry.add("guest", "635175a8", defineReturningGuest);
  registry.add("guest", "8dd50abd", defineArrivingGuest);
}

}  // namespace battlescript::stage

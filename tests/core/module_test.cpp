// A game that builds its scripts into a shared library, with the script library linked into it, and loads it at run
// time: its events and the program's are one host's events, whichever side made them and whichever sends them.

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battlescript/core/runtime.hpp"
#include "battlescript/headless/recording/recording_pve.hpp"
#include "battlescript/stage/host/pve.hpp"
#include "core/module/events_module.hpp"

namespace battlescript {
namespace {

using ::testing::ElementsAre;

// Keeps the load callback that a script hands over, to send it back later, as a game does once the figure has loaded.
class Scene : public headless::RecordingPve {
 public:
  void PrintMsg(Name text) override { said.emplace_back(text); }
  void AddIndestructibleEnemy(int /*npcId*/, Name /*enemyName*/, double /*x*/, double /*y*/,
                              std::optional<stage::LoadCallback> callbackEvent,
                              std::optional<TableName> /*stateName*/) override {
    callback = callbackEvent;
  }

  std::vector<std::string> said;
  std::optional<stage::LoadCallback> callback;
};

TEST(Modules, EveryEventOfTheHostIsHandledWhicheverModuleMadeItOrSendsIt) {
  void* library = dlopen(BATTLESCRIPT_EVENTS_MODULE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  using Find = const module::Offer* (*)();
  const auto find = reinterpret_cast<Find>(dlsym(library, "battlescriptEventsModule"));
  ASSERT_NE(find, nullptr) << dlerror();
  const module::Offer& offer = *find();
  {
    Scene scene;
    Runtime<stage::Pve> runtime(scene);
    const RunningScript<stage::Pve> script = runtime.start({"game", "from a library", offer.define});
    script.enter(stage::State_Begin);
    ASSERT_TRUE(scene.callback.has_value());

    script.fire(*scene.callback, "a guard");
    script.fire(*offer.storyEnd, 1);
    script.fire(stage::State_Begin, *offer.numberedLoadCallback, "a scout");
    script.fire(offer.copyOfEnemyDie(), "a copy made in the library");
    offer.sendOwn(script);
    offer.send(script, stage::StoryEnd, stage::EnemyDie);
    script.fire(stage::StoryEnd, 30);
    EXPECT_THAT(scene.said, ElementsAre("loaded a guard", "story 1", "loaded first a scout",
                                        "died a copy made in the library", "story 10", "died sent by the library",
                                        "story 20", "died the program's, sent by the library", "story 30"));
  }
  EXPECT_EQ(dlclose(library), 0);
}

}  // namespace
}  // namespace battlescript

// What a runtime holds on the heap once the events that waited have run, counted by a replacement of the global
// operator new. It has a test program of its own, so that no other test runs on that allocator.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "battlescript/core/runtime.hpp"
#include "battlescript/headless/recording/recording_pve.hpp"
#include "battlescript/stage/host/pve.hpp"
#include "support/counted_heap.hpp"

namespace battlescript {
namespace {

// On its message, the game sends from inside the operation whatever text it is asked to.
class Scene : public headless::RecordingPve {
 public:
  void PrintMsg(Name text) override {
    ++messages;
    if (text == "send" && script != nullptr) {
      sent = script->tryFire(std::nullopt, stage::EnemyDie, std::vector<Argument>{Name(textToSend)});
    }
  }

  const RunningScript<stage::Pve>* script = nullptr;
  std::string textToSend;
  bool sent = false;
  int messages = 0;
};

void define(stage::StageScript& script) {
  stage::StageTable& begin = script.table(stage::State_Begin);
  begin.on(stage::EnemyReborn, [](stage::Pve& pve) { pve.PrintMsg("send"); });
  begin.on(stage::EnemyDie, [](stage::Pve& pve, Name enemy) { pve.PrintMsg(enemy.substr(0, 4)); });
}

TEST(RuntimeMemory, AHugeTextThatWaitedGoesOnceItsEventHasRun) {
  constexpr std::size_t kHuge = std::size_t{64} << 20U;
  Scene scene;
  Runtime<stage::Pve> runtime(scene);
  const RunningScript<stage::Pve> handle = runtime.start({"game", "huge text", define});
  scene.script = &handle;
  handle.enter(stage::State_Begin);
  scene.textToSend = "a short name";
  handle.fire(stage::EnemyReborn);  // the first event to wait makes its entry
  const std::size_t before = test::heapInUse();

  scene.textToSend.assign(kHuge, 'x');
  handle.fire(stage::EnemyReborn);
  std::string().swap(scene.textToSend);
  ASSERT_TRUE(scene.sent);
  EXPECT_EQ(scene.messages, 4);
  EXPECT_LT(test::heapInUse(), before + kHuge / 64) << "the huge text is still held";
}

}  // namespace
}  // namespace battlescript

// What a runtime holds on the heap once the events that waited have run, counted by a replacement of the global
// operator new. It has a test program of its own, so that no other test runs on that allocator.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

#include "battlescript/core/observer.hpp"
#include "battlescript/core/runtime.hpp"
#include "battlescript/headless/recording/recording_pve.hpp"
#include "battlescript/stage/host/pve.hpp"
#include "support/counted_heap.hpp"

namespace battlescript {
namespace {

// On its message the game sends, from inside the operation, as many events as it is asked to, with the text, table and
// event name that it is asked to, and then closes the script if it is asked to.
class Scene : public headless::RecordingPve {
 public:
  void PrintMsg(Name text) override {
    ++messages;
    if (text != "send" || script == nullptr) return;
    const EventInfo event =
        eventName.empty() ? EventInfo(stage::EnemyDie) : EventInfo{eventName, kSignature<Name>, kUnhandledSlot};
    const std::optional<TableName> table = tableName.empty() ? std::nullopt : std::optional(TableName{tableName});
    const std::array<Argument, 1> arguments{Name(textToSend)};
    for (std::size_t i = 0; i < eventsToSend; ++i) sent += script->tryFire(table, event, arguments) ? 1 : 0;
    if (closeAfterSending) script->close();
  }

  // Back to one event with a short text, to the current table.
  void sendOneShort() {
    textToSend = "a short name";
    std::string().swap(tableName);
    std::string().swap(eventName);
    eventsToSend = 1;
  }

  const RunningScript<stage::Pve>* script = nullptr;
  std::string textToSend;
  std::string tableName;
  std::string eventName;
  std::size_t eventsToSend = 1;
  bool closeAfterSending = false;
  std::size_t sent = 0;
  std::size_t messages = 0;
};

void define(stage::StageScript& script) {
  stage::StageTable& begin = script.table(stage::State_Begin);
  begin.on(stage::EnemyReborn, [](stage::Pve& pve) { pve.PrintMsg("send"); });
  begin.on(stage::EnemyDie, [](stage::Pve& pve, Name enemy) { pve.PrintMsg(enemy.substr(0, 4)); });
}

// A waiting entry copies the event's text, its table's name and its name, any of which a game may make at run time.
// Once the event has run, or has been dropped because its script closed first, a copy that is far larger than a name
// is no longer held.
TEST(RuntimeMemory, AHugeTextOrNameThatWaitedGoesOnceItsEventHasRunOrBeenDropped) {
  enum class Huge { Text, TableName, EventName };
  for (const std::size_t size : {std::size_t{64} << 10U, std::size_t{64} << 20U}) {
    for (const Huge huge : {Huge::Text, Huge::TableName, Huge::EventName}) {
      for (const bool closes : {false, true}) {
        SCOPED_TRACE(testing::Message() << size << " bytes of "
                                        << (huge == Huge::Text        ? "text"
                                            : huge == Huge::TableName ? "table"
                                                                      : "event")
                                        << (closes ? ", dropped" : ", run"));
        Scene scene;
        Runtime<stage::Pve> runtime(scene);
        const RunningScript<stage::Pve> handle = runtime.start({"game", "huge", define});
        scene.script = &handle;
        handle.enter(stage::State_Begin);
        scene.sendOneShort();
        handle.fire(stage::EnemyReborn);  // the first event to wait makes its entry
        const std::size_t before = test::heapInUse();

        std::string& text = huge == Huge::Text        ? scene.textToSend
                            : huge == Huge::TableName ? scene.tableName
                                                      : scene.eventName;
        text.assign(size, 'x');
        scene.closeAfterSending = closes;
        handle.fire(stage::EnemyReborn);
        std::string().swap(text);
        ASSERT_EQ(scene.sent, 2U);
        EXPECT_EQ(handle.closed(), closes);
        EXPECT_EQ(scene.messages, huge == Huge::Text && !closes ? 4U : 3U);
        EXPECT_LT(test::heapInUse(), before + size / 4) << "the huge copy is still held";
      }
    }
  }
}

// Events sent inside one operation in their many thousands, with texts just under the size that an entry keeps, just
// above it, or small: once they have run, the runtime holds less than 1 MiB more than before. Traffic of the common
// size after that allocates nothing.
TEST(RuntimeMemory, ABurstOfWaitingEventsGivesBackWhatItGrewOnceItHasRun) {
  constexpr std::size_t kMiB = std::size_t{1} << 20U;
  struct Burst {
    std::size_t events;
    std::size_t textSize;
  };
  for (const Burst burst : {Burst{20'000, 4'000}, Burst{20'000, 4'097}, Burst{200'000, 8}}) {
    SCOPED_TRACE(testing::Message() << burst.events << " events with texts of " << burst.textSize << " bytes");
    Scene scene;
    Runtime<stage::Pve> runtime(scene);
    const RunningScript<stage::Pve> handle = runtime.start({"game", "bursts", define});
    scene.script = &handle;
    handle.enter(stage::State_Begin);
    const auto steadyTraffic = [&] {
      scene.sendOneShort();
      scene.textToSend = "a name that is too long for a small string";
      scene.eventsToSend = 16;
      for (int i = 0; i < 100; ++i) handle.fire(stage::EnemyReborn);
    };
    steadyTraffic();

    const std::size_t before = test::heapInUse();
    scene.sent = 0;
    scene.eventsToSend = burst.events;
    scene.textToSend.assign(burst.textSize, 'x');
    handle.fire(stage::EnemyReborn);
    scene.sendOneShort();
    ASSERT_EQ(scene.sent, burst.events);
    EXPECT_LT(test::heapInUse(), before + kMiB) << "the burst is still held";

    steadyTraffic();
    const std::size_t settled = test::heapInUse();
    test::restartHeapPeak();
    steadyTraffic();
    EXPECT_EQ(test::heapPeak(), settled) << "steady traffic allocates";
  }
}

// A trace that runs out of room as it is shown the last event of a burst: the exception reaches the game, and the next
// call into the runtime gives back what the burst grew, though no event waits again.
TEST(RuntimeMemory, ABurstWhoseLastEventThrowsIsGivenBackAtTheNextCall) {
  class FullTrace : public Observer {
   public:
    void delivering(const Delivery& /*delivery*/) override {
      if (++shown == fullAt) throw std::length_error("the trace is full");
    }
    void closed(BattleTime /*time*/, Name /*script*/) override {}
    std::size_t shown = 0;
    std::size_t fullAt = 0;
  };
  constexpr std::size_t kEvents = 20'000;
  Scene scene;
  FullTrace trace;
  Runtime<stage::Pve> runtime(scene);
  runtime.observe(&trace);
  const RunningScript<stage::Pve> handle = runtime.start({"game", "full trace", define});
  scene.script = &handle;
  handle.enter(stage::State_Begin);
  scene.sendOneShort();
  handle.fire(stage::EnemyReborn);
  const std::size_t before = test::heapInUse();

  scene.eventsToSend = kEvents;
  scene.textToSend.assign(4'000, 'x');
  trace.fullAt = trace.shown + 1 + kEvents;  // the event that sends the burst, then the burst
  EXPECT_THROW(handle.fire(stage::EnemyReborn), std::length_error);
  scene.sendOneShort();
  ASSERT_EQ(trace.shown, trace.fullAt);
  runtime.advanceBy(std::chrono::seconds(1));
  EXPECT_LT(test::heapInUse(), before + (std::size_t{1} << 20U)) << "the burst is still held";
}

}  // namespace
}  // namespace battlescript

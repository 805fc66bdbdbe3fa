/*
 * Gives a loading program a script and two senders compiled into this library, so that events can
 * cross between the two sides in both directions. The program starts the script through `define`,
 * then passes its running handle to the senders.
 */
#include "core/module/events_module.hpp"

#include <string>

namespace battlescript::module {
namespace {

using stage::Pve;

// Each handler says which event reached it, and with what.
void define(stage::StageScript& script) {
  stage::StageTable& begin = script.table(stage::State_Begin);
  // Hands the host this library's own constant as the callback; when the host fires it back, the
  // handler below runs.
  begin.on(Enter, [](Pve& pve) { pve.AddIndestructibleEnemy(1, "a guard", 0, 0, stage::LoadEnemyCompleted); });
  begin.on(stage::LoadEnemyCompleted, [](Pve& pve, Name enemy) { pve.PrintMsg("loaded " + std::string(enemy)); });
  begin.on(stage::kNumberedLoadCallbacks[0],
           [](Pve& pve, Name enemy) { pve.PrintMsg("loaded first " + std::string(enemy)); });
  begin.on(stage::StoryEnd, [](Pve& pve, int story) { pve.PrintMsg("story " + std::to_string(story)); });
  begin.on(stage::EnemyDie, [](Pve& pve, Name enemy) { pve.PrintMsg("died " + std::string(enemy)); });
}

// Returned by value, so the caller's event lies at another address than the constant.
Event<Pve, Name> copyOfEnemyDie() {
  Event<Pve, Name> copy = stage::EnemyDie;
  return copy;
}

void sendOwn(const RunningScript<Pve>& script) {
  script.fire(stage::StoryEnd, 10);
  // Naming the table sends this to State_Begin whichever table is current, unlike the line above.
  script.fire(stage::State_Begin, stage::EnemyDie, "sent by the library");
}

void send(const RunningScript<Pve>& script, const Event<Pve, int>& number, const Event<Pve, Name>& text) {
  script.fire(number, 20);
  script.fire(stage::State_Begin, text, "the program's, sent by the library");
}

constexpr Offer kOffer{&define, &stage::StoryEnd, &stage::kNumberedLoadCallbacks[0], &copyOfEnemyDie, &sendOwn, &send};

}  // namespace
}  // namespace battlescript::module

// C linkage keeps the name unmangled for dlsym; the pointer is valid only until the library is
// unloaded.
extern "C" const battlescript::module::Offer* battlescriptEventsModule() { return &battlescript::module::kOffer; }

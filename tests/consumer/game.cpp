#include <battlescript/catalogue.hpp>
#include <battlescript/core/runtime.hpp>

#include <cstdio>

using namespace battlescript;

namespace {

// A whole battle host would be most of a game, so the runtime is tried on a host of one operation.
struct Belfry : Host {
  void ring() { ++rings; }
  int rings = 0;
};

constexpr Phase<Belfry> kNoon{{"Noon"}};

void defineChime(Script<Belfry>& script) {
  script.table(kNoon).on(Enter, [](Belfry& belfry) { belfry.RegEventDelayCustom(1, "ring"); });
  script.table(kNoon).on("ring", [](Belfry& belfry) { belfry.ring(); });
}

bool runtimeWorks() {
  Belfry belfry;
  Runtime<Belfry> runtime(belfry);
  const RunningScript<Belfry> chime = runtime.start({"belfry", "chime", defineChime});
  chime.enter(kNoon);
  runtime.advanceBy(fromSeconds(1));
  return belfry.rings == 1;
}

bool scriptsAreThere() {
  const stage::StageSource* source = findStage("ba0d7367");
  if (source == nullptr) return false;
  stage::StageScript script(source->id());
  source->define(script);
  return script.find(stage::State_Begin) != nullptr;
}

}  // namespace

int main() {
  if (!runtimeWorks() || !scriptsAreThere()) return 1;
  std::printf("linked %zu scripts\n", allScripts().size());
}

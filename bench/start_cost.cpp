/*
 * Measures what each script in the catalogue costs to start, by building and dropping it many
 * times and averaging heap bytes and time. The costs are then ordered by bytes, and the middle and
 * last ones are printed.
 */
#include "start_cost.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "battlescript/catalogue.hpp"
#include "heap_meter.hpp"

namespace battlescript::bench {
namespace {

struct Cost {
  std::string id;
  std::size_t bytes;
  double microseconds;
};

// What `Runtime::start` does, and the freeing at the script's close.
template <class H>
Cost costOf(const ScriptSource<H>& source) {
  constexpr std::size_t kStarts = 200;
  const std::size_t bytesBefore = heapUse().bytes;
  const auto begin = std::chrono::steady_clock::now();
  // The shared pointer is a temporary, so the script is freed before the next pass and the time
  // covers building, filling and freeing.
  for (std::size_t i = 0; i < kStarts; ++i) source.define(*std::make_shared<Script<H>>(source.id(), source.idLasts()));
  const std::chrono::duration<double, std::micro> time = std::chrono::steady_clock::now() - begin;
  return {std::string(source.id()), (heapUse().bytes - bytesBefore) / kStarts, time.count() / kStarts};
}

void print(const char* which, const Cost& cost) {
  std::printf("Starting the %-7s script (%s): %5.1f us, %zu bytes\n", which, cost.id.c_str(), cost.microseconds,
              cost.bytes);
}

}  // namespace

void printStartCost() {
  std::vector<Cost> costs;
  for (const CatalogueEntry& script : allScripts()) {
    // The id comes from the catalogue's own entries, so the lookup for its kind finds a source and
    // the dereference holds.
    costs.push_back(script.kind == ScriptKind::Stage ? costOf(*findStage(script.id))
                                                     : costOf(*findDuelScript(script.id)));
  }
  // Both picks go by bytes, not time. With an even count the median is the upper one: of 4 costs,
  // index 2.
  std::stable_sort(costs.begin(), costs.end(), [](const Cost& a, const Cost& b) { return a.bytes < b.bytes; });
  print("median", costs[costs.size() / 2]);
  print("largest", costs.back());
}

}  // namespace battlescript::bench

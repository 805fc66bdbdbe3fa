#pragma once

namespace battlescript::bench {

/// Prints the time and the heap that starting a script takes, for the median script and the largest.
void printStartCost();

}  // namespace battlescript::bench

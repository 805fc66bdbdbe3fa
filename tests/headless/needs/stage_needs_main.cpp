#include <iostream>

#include "headless/needs/stage_needs.hpp"

// Writes docs/stage-needs.md afresh, from the stages as they play now.
int main() {
  std::cout << battlescript::test::needsDocument(battlescript::test::measureAllNeeds());
  return std::cout.flush() ? 0 : 1;
}

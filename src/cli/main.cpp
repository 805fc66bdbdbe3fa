#include <csignal>
#include <cstddef>
#include <iostream>

#include "cli/program.hpp"

int main(int argc, char** argv) {
#ifdef SIGPIPE
  // A closed pipe is then a failed write, which the program reports, instead of a silent death.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  std::ios::sync_with_stdio(false);
  return battlescript::cli::run({argv, static_cast<std::size_t>(argc)}, std::cin, std::cout, std::cerr);
}

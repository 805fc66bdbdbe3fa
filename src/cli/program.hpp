#pragma once

#include <iosfwd>
#include <span>

namespace battlescript::cli {

enum ExitCode : int {
  kSuccess = 0,
  kFailure = 1,  ///< a play had to be given up, or the output could not be written
  kBadUse = 2,
};

/// The whole `battlescript` program. `arguments` begins with the program's own name.
ExitCode run(std::span<const char* const> arguments, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace battlescript::cli

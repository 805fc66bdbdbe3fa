#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <variant>

#include "battlescript/core/name.hpp"
#include "battlescript/core/point.hpp"

namespace battlescript::headless {

using Answer = std::variant<bool, int, double, Point>;

/// A query of a host, with what it returns until a cue says otherwise.
struct Query {
  Name name;
  Name signature;
  Answer usually;
};

/// What the cues have said that queries return, by the text of the call: `getEnemyPos("zj")`.
using Answers = std::unordered_map<std::string, Answer>;

}  // namespace battlescript::headless

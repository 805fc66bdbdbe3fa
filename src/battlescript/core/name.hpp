#pragma once

#include <string_view>

namespace battlescript {

/// A text that passes between script and host: the name of an enemy, a node or an animation, a path, a shout.
/// It is borrowed for the length of the call; whoever wants it longer makes a copy.
using Name = std::string_view;

}  // namespace battlescript

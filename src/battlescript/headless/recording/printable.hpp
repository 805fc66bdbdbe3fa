#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "battlescript/core/name.hpp"

namespace battlescript::headless {

/// Takes one UTF-8 character off the front of a text that is not empty. Nothing, and the text left as it was, when the
/// character is cut short, spelt longer than it need be, a surrogate or beyond Unicode.
std::optional<char32_t> takeCharacter(Name& text);

/// A text from outside as a message shows it, so that it cannot steer the terminal: each control character is escaped
/// (`\x1b`, `\u009b`), and so is each byte that is not UTF-8 (`\xff`). A text of more than `longest` characters is cut
/// after them, and "..." stands for the rest.
std::string printable(Name text, std::size_t longest);

/// How many characters a message shows of a name, such as a script's id, and of a file's name.
constexpr std::size_t kShownOfAName = 40;
constexpr std::size_t kShownOfAFileName = 256;

}  // namespace battlescript::headless

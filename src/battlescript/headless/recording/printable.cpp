/*
 * Decodes UTF-8 strictly, one character at a time, and builds on that to show foreign text in
 * messages. A failed decode consumes nothing, so printable can escape a single byte and try again
 * from the next.
 */
#include "battlescript/headless/recording/printable.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

namespace battlescript::headless {

std::optional<char32_t> takeCharacter(Name& text) {
  // The smallest character that needs each length, indexed by length. The bytes C0 80 decode to 0,
  // below 0x80, and are refused.
  constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  const auto ones = static_cast<std::size_t>(std::countl_one(lead));
  const std::size_t length = std::max<std::size_t>(ones, 1);
  if (ones == 1 || ones > 4 || length > text.size()) return std::nullopt;
  // Keeps the lead byte's payload: E2 has three leading ones, so the mask is 0x0F and 2 remains.
  char32_t character = lead & (0x7FU >> ones);
  for (const char c : text.substr(1, length - 1)) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::countl_one(byte) != 1) return std::nullopt;
    character = character << 6 | (byte & 0x3FU);
  }
  const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < kLowestOfLength[length] || isSurrogate || character > 0x10FFFF) return std::nullopt;
  text.remove_prefix(length);
  return character;
}

std::string printable(Name text, std::size_t longest) {
  std::string shown;
  for (std::size_t count = 0; !text.empty(); ++count) {
    // Reached only while text remains, so a text of exactly `longest` characters gets no dots.
    if (count == longest) return shown + "...";
    const Name before = text;
    const auto character = takeCharacter(text);
    if (!character) {
      shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(before.front()));
      text.remove_prefix(1);
    } else if (*character < 0x20 || *character == 0x7F) {
      shown += fmt::format("\\x{:02x}", static_cast<unsigned>(*character));
    } else if (*character >= 0x80 && *character <= 0x9F) {
      shown += fmt::format("\\u{:04x}", static_cast<unsigned>(*character));
    } else {
      shown += before.substr(0, before.size() - text.size());
    }
  }
  return shown;
}

}  // namespace battlescript::headless

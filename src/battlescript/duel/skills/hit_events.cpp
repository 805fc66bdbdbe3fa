/*
 * Converts between hit numbers, kept as bits in a set, and the frame event names that animations
 * send. The names are spelled once, at compile time, into a table that lasts as long as the
 * program, so a `Name` that points into it stays valid.
 */
#include "battlescript/duel/skills/hit_events.hpp"

#include <array>
#include <cstddef>

namespace battlescript::duel {
namespace {

constexpr Name kStem = "hurt";

// Each name, with room for the stem and two digits.
struct Spelling {
  std::array<char, 6> letters{};
  std::size_t length = 0;
};

// Entry 0 gets no digit and is the bare stem; entry 7 becomes "hurt7" and entry 12 "hurt12".
constexpr std::array<Spelling, HitEvents::kHighest + 1> spellAll() {
  std::array<Spelling, HitEvents::kHighest + 1> all{};
  for (int number = 0; number <= HitEvents::kHighest; ++number) {
    Spelling& spelling = all[static_cast<std::size_t>(number)];
    for (const char c : kStem) spelling.letters[spelling.length++] = c;
    if (number >= 10) spelling.letters[spelling.length++] = static_cast<char>('0' + number / 10);
    if (number > 0) spelling.letters[spelling.length++] = static_cast<char>('0' + number % 10);
  }
  return all;
}

constexpr std::array<Spelling, HitEvents::kHighest + 1> kSpellings = spellAll();

}  // namespace

// The number has to lie between 0 and `kHighest`, as the index is not checked.
Name HitEvents::nameOf(int number) {
  const Spelling& spelling = kSpellings[static_cast<std::size_t>(number)];
  return {spelling.letters.data(), spelling.length};
}

void HitEvents::appendNamesTo(std::vector<Name>& names) const {
  for (int number = 1; number <= kHighest; ++number) {
    if ((bits_ & bit(number)) != 0) names.push_back(nameOf(number));
  }
  if ((bits_ & bit(kUnnumbered)) != 0) names.push_back(nameOf(kUnnumbered));
}

bool HitEvents::contains(Name event) const {
  if (!event.starts_with(kStem)) return false;

  int number = kUnnumbered;
  for (const char digit : event.substr(kStem.size())) {
    if (digit < '0' || digit > '9') return false;
    // For "hurt12" the number goes from 1 to 12. Testing the limit after each digit keeps a long
    // run of digits from overflowing.
    number = number * 10 + (digit - '0');
    if (number == 0 || number > kHighest) return false;  // "hurt0" is not "hurt", nor "hurt01" "hurt1"
  }
  return (bits_ & bit(number)) != 0;
}

}  // namespace battlescript::duel

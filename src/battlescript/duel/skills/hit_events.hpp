#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "battlescript/core/name.hpp"

namespace battlescript::duel {

/// Some of an animation's hit events, by number: `{1, 2, 5}` are "hurt1", "hurt2" and "hurt5".
class HitEvents {
 public:
  /// The number of the event that is called just "hurt".
  static constexpr int kUnnumbered = 0;
  static constexpr int kHighest = 63;

  constexpr HitEvents() = default;
  constexpr HitEvents(std::initializer_list<int> numbers) {
    for (const int number : numbers) add(number);
  }

  constexpr void add(int number) { bits_ |= bit(number); }
  [[nodiscard]] constexpr bool empty() const { return bits_ == 0; }

  /// Whether the frame event of that name is one of them.
  [[nodiscard]] bool contains(Name event) const;

  /// Appends their names in the order in which an animation sends them: by number, and "hurt" after all others.
  void appendNamesTo(std::vector<Name>& names) const;

  /// "hurt" for `kUnnumbered`, "hurt7" for 7.
  static Name nameOf(int number);

 private:
  static constexpr std::uint64_t bit(int number) { return std::uint64_t{1} << number; }

  std::uint64_t bits_ = 0;
};

constexpr HitEvents fromTo(int first, int last) {
  HitEvents events;
  for (int number = first; number <= last; ++number) events.add(number);
  return events;
}

constexpr HitEvents upTo(int last) { return fromTo(1, last); }

inline constexpr HitEvents kUnnumberedHit{HitEvents::kUnnumbered};

}  // namespace battlescript::duel

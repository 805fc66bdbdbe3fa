#pragma once

#include <cstdint>
#include <type_traits>

#include "battlescript/core/name.hpp"

namespace battlescript {

/// The name of a timer's handler. A script arms a step and handles it under one constant, so that a misspelt step does
/// not build. The constant carries the hash by which a table finds the step, worked out once, when it is made.
class StepName {
 public:
  constexpr explicit StepName(const char* text) : StepName(Name(text)) {}
  constexpr explicit StepName(Name text)
      : data_(text.data()),
        size_(static_cast<std::uint32_t>(text.size()) | (std::is_constant_evaluated() ? kLasting : 0U)),
        hash_(hashOf(text)) {}

  [[nodiscard]] constexpr Name text() const { return {data_, size_ & ~kLasting}; }
  [[nodiscard]] constexpr std::uint32_t hash() const { return hash_; }

  /// The hash and the size in one word, by which a table tells steps apart before it compares their texts.
  [[nodiscard]] constexpr std::uint64_t key() const { return std::uint64_t{hash_} << 32U | (size_ & ~kLasting); }

  /// Whether the name was made by the compiler, as a constant is. Its text was read then, so it is a constant too, and
  /// no other text is ever at its place: a table that has seen the place once knows the text by it.
  [[nodiscard]] constexpr bool lasting() const { return (size_ & kLasting) != 0; }

  friend constexpr bool operator==(const StepName& a, const StepName& b) { return a.text() == b.text(); }

  /// FNV-1a, which spreads the short names of one table ("Delay_9", "Delay_10") over its places.
  static constexpr std::uint32_t hashOf(Name text) {
    std::uint32_t hash = 2166136261U;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    return hash;
  }

 private:
  static constexpr std::uint32_t kLasting = 1U << 31U;

  // Two words, so that a step name passes in registers. No step name is longer than a line, and the size's top bit says
  // whether the name is lasting.
  const char* data_;
  std::uint32_t size_;
  std::uint32_t hash_;
};

}  // namespace battlescript

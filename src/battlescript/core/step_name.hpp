#pragma once

#include <cstdint>

#include "battlescript/core/name.hpp"

namespace battlescript {

/// The name of a timer's handler. A script arms a step and handles it under one constant, so that a misspelt step does
/// not build. The constant carries the hash by which a table finds the step, worked out once, when it is made.
class StepName {
 public:
  constexpr explicit StepName(const char* text) : StepName(Name(text)) {}
  constexpr explicit StepName(Name text) : text_(text), hash_(hashOf(text)) {}

  [[nodiscard]] constexpr Name text() const { return text_; }
  [[nodiscard]] constexpr std::uint32_t hash() const { return hash_; }

  friend constexpr bool operator==(const StepName& a, const StepName& b) { return a.text_ == b.text_; }

  /// FNV-1a, which spreads the short names of one table ("Delay_9", "Delay_10") over its places.
  static constexpr std::uint32_t hashOf(Name text) {
    std::uint32_t hash = 2166136261U;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    return hash;
  }

 private:
  Name text_;
  std::uint32_t hash_;
};

}  // namespace battlescript

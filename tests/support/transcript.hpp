#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battlescript/core/name.hpp"
#include "battlescript/headless/play_options.hpp"

namespace battlescript::test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using ::testing::StartsWith;

/// A trace, taken apart for questions. A `prefix` is matched against a line without its time and id.
class Transcript {
 public:
  struct Line {
    double time;
    std::string script;
    bool isCall;
    std::string text;
  };

  explicit Transcript(const std::string& trace);

  [[nodiscard]] const std::vector<Line>& lines() const& { return lines_; }
  /// Of a transcript that is about to go, so that a loop over `of(...).lines()` holds its own lines.
  [[nodiscard]] std::vector<Line> lines() && { return std::move(lines_); }

  /// The lines of one script.
  [[nodiscard]] Transcript of(Name script) const;
  /// The lines from that time on.
  [[nodiscard]] Transcript from(double time) const;

  /// The calls that begin so, in order.
  [[nodiscard]] std::vector<std::string> calls(Name prefix = {}) const;
  /// The calls made at that instant, in order.
  [[nodiscard]] std::vector<std::string> callsAt(double time) const;
  /// When each line that begins so came, whether the script called it or the host sent it.
  [[nodiscard]] std::vector<double> timesOf(Name prefix) const;
  /// When the first such line came. Throws if there is none.
  [[nodiscard]] double timeOf(Name prefix) const;

  [[nodiscard]] bool closed() const { return !lines_.empty() && lines_.back().text == "closed"; }

 private:
  std::vector<Line> lines_;
};

/// Plays a script of the catalogue from cues.
Transcript cued(Name id, const std::string& cues);

/// Plays a script of the catalogue on its headless host. Throws if the play has to be given up.
Transcript played(Name id, headless::PlayOptions options = {});

}  // namespace battlescript::test

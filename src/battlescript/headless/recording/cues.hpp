#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "battlescript/core/event.hpp"
#include "battlescript/core/time.hpp"
#include "battlescript/headless/recording/answers.hpp"

namespace battlescript::headless {

/// All that cues may name for one host.
struct Vocabulary {
  std::vector<TableName> phases;
  std::span<const TableName> otherTables;
  std::span<const EventInfo> events;
  std::span<const Query> queries;
  std::optional<EventInfo> numberedCallback;  ///< may be cued with any number after its name
};

Vocabulary stageVocabulary();
Vocabulary duelVocabulary();

/// A value as a cue spells it.
using Literal = std::variant<bool, double, std::string, Point>;

struct EnterCue {
  TableName phase;
};

struct FireCue {
  std::optional<TableName> table;
  std::string name;
  EventInfo event;  ///< its name may lack the number that `name` has
  std::vector<Literal> arguments;
};

struct AnswerCue {
  std::string call;
  Answer answer;
};

struct EndCue {};

struct Cue {
  BattleTime time;
  std::variant<EnterCue, FireCue, AnswerCue, EndCue> what;
};

/// A literal that the reader has let pass as an argument. A text stays the literal's.
Argument toArgument(const Literal& literal);

/// Cues that cannot be played. The message reads `FILE:LINE: what is wrong`.
class CueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A list of cues, read and checked whole so that a bad one is found before anything is played. It keeps their text
/// and reads each cue again as it is played, letting go of the text behind it, so that a long list takes little more
/// room than its file, and the answers that it gives no more than they need.
class CueList {
 public:
  /// Throws `CueError`.
  CueList(std::istream& in, Name fileName, Vocabulary vocabulary);

  /// Hands each cue in turn to `each`, until it returns false. A cue lives only for its call, and the list plays once.
  void play(const std::function<bool(const Cue&)>& each) &&;

 private:
  Vocabulary vocabulary_;
  std::deque<std::string> stretches_;  // the lines that hold a cue, each ended by a newline
};

}  // namespace battlescript::headless

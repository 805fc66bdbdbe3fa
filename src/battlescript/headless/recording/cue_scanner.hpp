#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "battlescript/core/name.hpp"
#include "battlescript/headless/recording/cues.hpp"

namespace battlescript::headless {

/// What is wrong with one line of cues. The reader adds which line.
class BadCue : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Takes one line of cues apart from left to right, passing over blanks. Throws `BadCue` at what it did not expect.
class CueScanner {
 public:
  /// Refuses a line that is not UTF-8 text.
  explicit CueScanner(Name line);

  /// Whether nothing but a comment is left.
  bool atEnd();
  void expectEnd();
  bool take(char mark);
  void expect(char mark);

  /// `what` names the thing for the message, if it is not there.
  Name word(Name what);
  double number(Name what);
  Literal literal();

  /// `(a, b, c)`. The brackets of an empty list may be left out.
  std::vector<Literal> arguments();

 private:
  void skipBlanks();
  std::string restOfText();
  [[noreturn]] void refuse(Name expected);

  Name rest_;
};

}  // namespace battlescript::headless

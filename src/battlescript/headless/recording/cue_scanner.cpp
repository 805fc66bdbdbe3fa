#include "battlescript/headless/recording/cue_scanner.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "battlescript/headless/recording/printable.hpp"

namespace battlescript::headless {
namespace {

// Whole numbers are exact in a double up to here, and nothing in a battle comes near.
constexpr double kLargestNumber = 1e15;

// How many characters of what follows a fault a message shows.
constexpr std::size_t kShownOfTheRest = 24;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// `inf` and `infinity` begin with a letter, but they are numbers, and out of range as any other huge one is.
bool startsWithInfinity(Name text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && std::isinf(value);
}

// A cue refuses the controls of C0 but the tab, and DEL. Those of C1 pass into a text as they are, and so into the
// trace; a message escapes them.
bool isPrintable(char32_t c) { return (c >= ' ' || c == '\t') && c != 0x7F; }

bool isText(Name line) {
  while (!line.empty()) {
    const auto character = takeCharacter(line);
    if (!character || !isPrintable(*character)) return false;
  }
  return true;
}

}  // namespace

CueScanner::CueScanner(Name line) : rest_(line) {
  if (rest_.ends_with('\r')) rest_.remove_suffix(1);
  if (!isText(rest_)) throw BadCue("this is not UTF-8 text");
}

void CueScanner::skipBlanks() {
  while (!rest_.empty() && isBlank(rest_.front())) rest_.remove_prefix(1);
}

bool CueScanner::atEnd() {
  skipBlanks();
  return rest_.empty() || rest_.front() == '#';
}

void CueScanner::expectEnd() {
  if (!atEnd()) refuse("the end of the cue");
}

bool CueScanner::take(char mark) {
  if (atEnd() || rest_.front() != mark) return false;
  rest_.remove_prefix(1);
  return true;
}

void CueScanner::expect(char mark) {
  if (!take(mark)) refuse(fmt::format("'{}'", mark));
}

Name CueScanner::word(Name what) {
  if (atEnd() || !isLetter(rest_.front())) refuse(what);
  const Name word(rest_.begin(),
                  std::find_if(rest_.begin(), rest_.end(), [](char c) { return !isLetter(c) && !isDigit(c); }));
  rest_.remove_prefix(word.size());
  return word;
}

double CueScanner::number(Name what) {
  skipBlanks();
  double value = 0;
  const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
  const Name spelt = rest_.substr(0, static_cast<std::size_t>(end - rest_.data()));
  const Name after = rest_.substr(spelt.size());
  if (error == std::errc::invalid_argument || std::isnan(value)) refuse(what);
  if (!after.empty() && (isLetter(after.front()) || after.front() == '.')) refuse(what);
  if (error != std::errc() || std::abs(value) > kLargestNumber) {
    throw BadCue(fmt::format("the number '{}' is out of range", printable(spelt, kShownOfTheRest)));
  }
  rest_ = after;
  return value;
}

Literal CueScanner::literal() {
  if (take('"')) return restOfText();
  if (take('(')) {
    Point point;
    point.x = number("a point's x");
    expect(',');
    point.y = number("a point's y");
    expect(')');
    return point;
  }
  constexpr Name kValue = "a number, true, false, a text in double quotes or a point";
  if (atEnd() || !isLetter(rest_.front()) || startsWithInfinity(rest_)) return number(kValue);
  const Name before = rest_;
  const Name flag = word(kValue);
  if (flag == "true" || flag == "false") return flag == "true";
  rest_ = before;
  refuse(kValue);
}

std::vector<Literal> CueScanner::arguments() {
  std::vector<Literal> literals;
  if (!take('(') || take(')')) return literals;
  do {
    literals.push_back(literal());
  } while (take(','));
  expect(')');
  return literals;
}

std::string CueScanner::restOfText() {
  std::string text;
  for (std::size_t i = 0; i < rest_.size(); ++i) {
    if (rest_[i] == '"') {
      rest_.remove_prefix(i + 1);
      return text;
    }
    if (rest_[i] == '\\') {
      if (++i == rest_.size()) break;
      if (rest_[i] != '"' && rest_[i] != '\\') throw BadCue(R"(a text knows only the escapes \" and \\)");
    }
    text += rest_[i];
  }
  throw BadCue("a text lacks its closing quote");
}

void CueScanner::refuse(Name expected) {
  if (atEnd()) throw BadCue(fmt::format("expected {}, but the cue ends", expected));
  throw BadCue(fmt::format("expected {} at '{}'", expected, printable(rest_, kShownOfTheRest)));
}

}  // namespace battlescript::headless

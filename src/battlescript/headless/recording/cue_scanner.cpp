#include "battlescript/headless/recording/cue_scanner.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace battlescript::headless {
namespace {

// Whole numbers are exact in a double up to here, and nothing in a battle comes near.
constexpr double kLargestNumber = 1e15;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool isText(Name line) {
  int continuations = 0;
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    const int ones = std::countl_one(byte);
    if ((byte < ' ' && c != '\t') || byte == 0x7F || ones > 4) return false;
    if ((ones == 1) != (continuations > 0)) return false;
    continuations = ones == 1 ? continuations - 1 : std::max(ones - 1, 0);
  }
  return continuations == 0;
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
  const auto* end = std::find_if(rest_.begin(), rest_.end(), [](char c) { return !isLetter(c) && !isDigit(c); });
  const Name word(rest_.begin(), end);
  rest_.remove_prefix(word.size());
  return word;
}

double CueScanner::number(Name what) {
  skipBlanks();
  double value = 0;
  const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
  const Name after = rest_.substr(static_cast<std::size_t>(end - rest_.data()));
  if (error == std::errc::invalid_argument || std::isnan(value)) refuse(what);
  if (!after.empty() && (isLetter(after.front()) || after.front() == '.')) refuse(what);
  if (error != std::errc() || std::abs(value) > kLargestNumber) throw BadCue("a number is out of range");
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
  if (atEnd() || !isLetter(rest_.front())) return number(kValue);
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
  throw BadCue(fmt::format("expected {} at '{:.24}'", expected, rest_));
}

}  // namespace battlescript::headless

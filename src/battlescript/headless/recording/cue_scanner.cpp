#include "battlescript/headless/recording/cue_scanner.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <optional>

namespace battlescript::headless {
namespace {

// Whole numbers are exact in a double up to here, and nothing in a battle comes near.
constexpr double kLargestNumber = 1e15;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Takes a UTF-8 character off a text that is not empty. Nothing if it is cut short or spelt longer than it need be.
std::optional<char32_t> takeCharacter(Name& text) {
  constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  const auto ones = static_cast<std::size_t>(std::countl_one(lead));
  const std::size_t length = std::max<std::size_t>(ones, 1);
  if (ones == 1 || ones > 4 || length > text.size()) return std::nullopt;
  char32_t character = lead & (0x7FU >> ones);
  for (const char c : text.substr(1, length - 1)) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::countl_one(byte) != 1) return std::nullopt;
    character = character << 6 | (byte & 0x3FU);
  }
  text.remove_prefix(length);
  return character >= kLowestOfLength[length] ? std::optional(character) : std::nullopt;
}

bool isPrintable(char32_t c) {
  const bool isControl = (c < ' ' && c != '\t') || c == 0x7F;
  const bool isSurrogate = c >= 0xD800 && c <= 0xDFFF;
  return !isControl && !isSurrogate && c <= 0x10FFFF;
}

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

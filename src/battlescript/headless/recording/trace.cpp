/*
 * Writes the trace of a battle as text lines, each headed by time and script. CallText turns a
 * call and its arguments into text, and Trace puts the lines together and sends them to the
 * stream. A delivery sets the current time and script, which the calls reported after it reuse, so
 * delivering has to run before called.
 */
#include "battlescript/headless/recording/trace.hpp"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <array>
#include <charconv>
#include <iterator>
#include <ostream>
#include <utility>

namespace battlescript::headless {

void CallText::write(bool flag) { text_ += flag ? "true" : "false"; }

// The temporary format_int owns the characters and lives until the end of the statement, long
// enough for them to be appended.
void CallText::write(int number) { text_ += fmt::format_int(number).c_str(); }

void CallText::write(double number) {
  std::array<char, 400> digits;  // enough for any double without an exponent
  // Minus zero compares equal to 0 and is replaced, so it prints as 0 and not as -0.
  const double withoutMinusZero = number == 0 ? 0 : number;
  text_.append(
      digits.data(),
      std::to_chars(digits.data(), digits.data() + digits.size(), withoutMinusZero, std::chars_format::fixed).ptr);
}

void CallText::write(Name text) {
  text_ += '"';
  for (const char c : text) {
    // Quotes and backslashes get a backslash in front, so the closing quote stays unambiguous: a"b
    // becomes "a\"b".
    if (c == '"' || c == '\\') text_ += '\\';
    text_ += c;
  }
  text_ += '"';
}

void CallText::write(Point point) {
  text_ += '(';
  write(point.x);
  text_ += ", ";
  write(point.y);
  text_ += ')';
}

// There is no default case, so a new kind needs its own line here or it would leave no text. The
// type given to as must fit the kind.
void CallText::write(const Argument& argument) {
  switch (argument.kind()) {
    case Argument::Kind::Number: return write(argument.as<int>());
    case Argument::Kind::Flag: return write(argument.as<bool>());
    case Argument::Kind::Text: return write(argument.as<Name>());
  }
}

namespace {

std::string eventText(const Delivery& delivery) {
  CallText call(delivery.handler);
  for (const Argument& argument : delivery.arguments) call.add(argument);
  return std::move(call).str();
}

}  // namespace

void Trace::delivering(const Delivery& delivery) {
  // Stored before the switch, so that a StateChange, which writes no line, still updates the
  // heading for later calls.
  time_ = delivery.time;
  script_ = delivery.script;
  switch (delivery.cause) {
    case Delivery::Cause::Phase: return writeLine(time_, script_, {" enter ", delivery.table});
    // The string from eventText lives until writeLine has returned, so the part made from it stays
    // valid while it is copied into the line.
    case Delivery::Cause::Event: return writeLine(time_, script_, {" fire ", eventText(delivery)});
    case Delivery::Cause::AddressedEvent:
      return writeLine(time_, script_, {" fire ", delivery.table, ".", eventText(delivery)});
    case Delivery::Cause::Timer: return writeLine(time_, script_, {" timer ", delivery.table, ".", delivery.handler});
    case Delivery::Cause::StateChange: return;  // The call of ChangeState is its line.
  }
}

// Uses its own time and script and leaves the stored ones alone, so later calls keep the heading
// of the last delivery.
void Trace::closed(BattleTime time, Name script) { writeLine(time, script, {" closed"}); }

void Trace::called(Name call) { writeLine(time_, script_, {"   ", call}); }

// `  15.500 ba0d7367`: the seconds are rounded to the millisecond and padded to four digits.
void Trace::writeLine(BattleTime time, Name script, std::initializer_list<Name> parts) {
  // Adding 500 microseconds before the integer division rounds to the nearest millisecond:
  // 15499500 becomes 15500000, then 15500, printed as 15.500. With 15499499 the result is 15499.
  const auto milliseconds = later(time, BattleTime(500)).count() / 1000;
  // The buffer is a member and still holds the previous line, so it has to be emptied first.
  line_.clear();
  fmt::format_to(std::back_inserter(line_), FMT_COMPILE("{:4}.{:03} {}"), milliseconds / 1000, milliseconds % 1000,
                 script);
  for (const Name part : parts) line_ += part;
  line_ += '\n';
  out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
}

}  // namespace battlescript::headless

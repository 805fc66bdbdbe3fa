#pragma once

#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "battlescript/core/event.hpp"
#include "battlescript/core/observer.hpp"
#include "battlescript/core/point.hpp"

namespace battlescript::headless {

/// Builds a call as the trace spells it: `AddSpine(21065, "idle", false, 320, 660, "111", 50000)`.
class CallText {
 public:
  template <class... Values>
  explicit CallText(Name operation, const Values&... arguments) : text_(operation) {
    text_ += '(';
    (add(arguments), ...);
  }

  template <class Value>
  void add(const Value& argument) {
    if (text_.back() != '(') text_ += ", ";
    write(argument);
  }

  /// An optional argument that was left out is not shown.
  template <class Value>
  void add(const std::optional<Value>& argument) {
    if (argument) add(*argument);
  }

  [[nodiscard]] std::string str() const& { return text_ + ')'; }
  [[nodiscard]] std::string str() && {
    text_ += ')';
    return std::move(text_);
  }

  /// The call with what it returned: `isWin() = true`.
  template <class Value>
  [[nodiscard]] std::string returning(const Value& result) const {
    CallText whole = *this;
    whole.text_ += ") = ";
    whole.write(result);
    return std::move(whole.text_);
  }

 private:
  void write(bool flag);
  void write(int number);
  void write(double number);
  void write(Name text);
  void write(Point point);
  void write(TableName table) { write(table.text); }
  void write(const EventInfo& callback) { write(callback.name); }
  void write(const Argument& argument);

  std::string text_;
};

/// Writes a line for each thing that passes between host and script. One trace can watch several runtimes.
class Trace : public Observer {
 public:
  explicit Trace(std::ostream& out) : out_(out) {}

  void delivering(const Delivery& delivery) override;
  void closed(BattleTime time, Name script) override;

  /// A call made by the handler that was delivered to last.
  virtual void called(Name call);

 private:
  /// Writes the time and the script, and then the parts as they stand.
  void writeLine(BattleTime time, Name script, std::initializer_list<Name> parts);

  std::ostream& out_;
  std::string line_;  // kept, so that its room is reused
  BattleTime time_{};
  Name script_;
};

}  // namespace battlescript::headless

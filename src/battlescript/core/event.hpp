#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "battlescript/core/name.hpp"

namespace battlescript {

/// The name of a state table. The names are constants of each host's `events.hpp`.
struct TableName {
  Name text;

  friend constexpr bool operator==(TableName, TableName) = default;
};

/// A table that a host of type `H` enters by itself.
template <class H>
struct Phase : TableName {};

/// One argument of an event. As a parameter type it stands for "a whole number or a text".
class Argument {
 public:
  enum class Kind : char { Number = 'i', Flag = 'b', Text = 's' };

  constexpr Argument(int number = 0) : number_(number) {}
  constexpr Argument(bool flag) : number_(flag ? 1 : 0), kind_(Kind::Flag) {}
  constexpr Argument(Name text) : text_(text), kind_(Kind::Text) {}
  constexpr Argument(const char* text) : Argument(Name(text)) {}

  [[nodiscard]] constexpr Kind kind() const { return kind_; }

  /// The argument as a parameter of that type takes it. A text is read as a `Name` and a number or a flag as an `int`
  /// or a `bool`: a handler gets only the kinds that its signature fits, and `kind()` tells which one it holds.
  template <class T>
  [[nodiscard]] constexpr T as() const {
    if constexpr (std::is_same_v<T, Argument>) {
      return *this;
    } else if constexpr (std::is_same_v<T, Name>) {
      assert(kind_ == Kind::Text && "a number is not read as a text");
      return text_;
    } else {
      assert(kind_ != Kind::Text && "a text is not read as a number");
      return static_cast<T>(number_);
    }
  }

  /// Whether a parameter with that letter of a signature takes this argument.
  [[nodiscard]] constexpr bool fits(char letter) const {
    return letter == static_cast<char>(kind_) || (letter == 'a' && kind_ != Kind::Flag);
  }

  friend constexpr bool operator==(const Argument& a, const Argument& b) {
    return a.kind_ == b.kind_ && (a.kind_ == Kind::Text ? a.text_ == b.text_ : a.number_ == b.number_);
  }

 private:
  // One or the other, so that a number is made without clearing a text.
  union {
    Name text_;
    int number_;
  };
  Kind kind_ = Kind::Number;
};

namespace detail {

template <class T>
inline constexpr char kLetter = std::is_same_v<T, int>        ? 'i'
                                : std::is_same_v<T, bool>     ? 'b'
                                : std::is_same_v<T, Name>     ? 's'
                                : std::is_same_v<T, Argument> ? 'a'
                                                              : '?';

template <class... Params>
inline constexpr char kLetters[] = {kLetter<Params>..., '\0'};

}  // namespace detail

/// A letter for each parameter: `i` int, `b` bool, `s` Name, `a` Argument.
template <class... Params>
inline constexpr Name kSignature{detail::kLetters<Params...>, sizeof...(Params)};

inline constexpr std::size_t kMaxEventArguments = 3;

/// Every table keeps its event handlers in an array of this size, so delivering an event is one index.
inline constexpr std::size_t kEventSlots = 36;

/// The slot of an event that a host may send and no script handles.
inline constexpr std::uint8_t kUnhandledSlot = kEventSlots;

/// An event without its parameter types, for code that learns of events at run time.
struct EventInfo {
  Name name;
  Name signature;
  std::uint8_t slot = 0;
};

/// Whether the list holds the event at its slot, under its name and with its signature.
constexpr bool lists(std::span<const EventInfo> events, const EventInfo& event) {
  const std::size_t index = event.slot - std::size_t{1};  // slot 0, `Enter`'s, is no event's
  return index < events.size() && events[index].name == event.name && events[index].signature == event.signature;
}

namespace detail {

// Not constexpr: an event that its host does not list stops the build where it is made.
void eventThatItsHostDoesNotList();

}  // namespace detail

/// An event that a host of type `H` sends with arguments of these types: one of those that the host lists, by slot
/// from 1, in the array that `eventsOf(const H*)` gives. The host's events file declares that function before the
/// events, found by the host's namespace. An event at another slot, under another name or with other types does not
/// compile, so that a handler always gets the types that it reads.
template <class H, class... Params>
struct Event : EventInfo {
  static_assert(sizeof...(Params) <= kMaxEventArguments);
  static_assert(((detail::kLetter<Params> != '?') && ...), "an event carries int, bool, Name or Argument");

#if defined(__clang__)
  // Clang does not build a `consteval` constructor of a class with a base soundly: Clang 14 crashes on an event so made
  // in a function, and puts the members of a smaller such class in the wrong place. Its `enable_if` is weighed where
  // the event is made, with the slot and the name given, and takes neither a slot nor a name that is not a constant.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgcc-compat"
  constexpr Event(std::uint8_t eventSlot, Name eventName)
      __attribute__((enable_if(lists(eventsOf(static_cast<const H*>(nullptr)),
                                     EventInfo{eventName, kSignature<Params...>, eventSlot}),
                               "the host lists no event at this slot, under this name and with these types")))
      : EventInfo{eventName, kSignature<Params...>, eventSlot} {}
#pragma clang diagnostic pop
#else
  consteval Event(std::uint8_t eventSlot, Name eventName) : EventInfo{eventName, kSignature<Params...>, eventSlot} {
    const EventInfo made{eventName, kSignature<Params...>, eventSlot};
    if (!lists(eventsOf(static_cast<const H*>(nullptr)), made)) detail::eventThatItsHostDoesNotList();
  }
#endif
};

/// The handler that runs when its table is entered.
struct EnterEvent : EventInfo {};
inline constexpr EnterEvent Enter{{"Enter", "", 0}};

/// Whether a host's list of events holds the slots after `Enter`, each once and in order.
template <std::size_t N>
constexpr bool slotsAreInOrder(const EventInfo (&events)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (events[i].slot != i + 1) return false;
  }
  return N < kEventSlots;
}

}  // namespace battlescript

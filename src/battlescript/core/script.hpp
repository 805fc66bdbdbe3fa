#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "battlescript/core/event.hpp"
#include "battlescript/core/handler.hpp"
#include "battlescript/core/name.hpp"
#include "battlescript/core/step_name.hpp"

namespace battlescript {

class ScriptBase;

/// A state table as the runtime sees it. Scripts fill theirs through `Table`.
class TableBase {
 public:
  /// What a timer calls. A name that is armed but was never defined gets one too, with an empty handler.
  struct Step {
    detail::Handler handler;
    TableBase* table = nullptr;
    std::string name;
    std::uint64_t key = 0;              // as `StepName::key()`
    const char* lastingText = nullptr;  // the place of the text of a lasting name that found this step
  };

  TableBase(ScriptBase& script, TableName name) : script_(&script), name_(name) {}

  [[nodiscard]] TableName name() const { return name_; }
  [[nodiscard]] ScriptBase& owner() const { return *script_; }
  [[nodiscard]] detail::Handler handler(const EventInfo& event) const {
    return event.slot < kEventSlots ? events_[event.slot] : detail::Handler{};
  }

  /// The step of that name, which stays where it is for as long as the script lives.
  /// A step that re-arms itself, as a repeating one does, is found without a probe: the table looks first at the step
  /// that it armed last.
  const Step& step(StepName name) {
    if (lastArmed_ != nullptr && lastArmed_->key == name.key() &&
        (lastArmed_->lastingText == name.text().data() || sameText(lastArmed_->name.data(), name))) {
      return *lastArmed_;
    }
    return findAndRemember(name);
  }

  /// The names of the timer handlers that the table defines, in no particular order.
  [[nodiscard]] std::vector<Name> stepNames() const;

 protected:
  void define(const EventInfo& event, detail::Handler handler);
  void define(StepName stepName, detail::Handler handler);

 private:
  Step& findOrAdd(StepName name) {
    Step* found = steps_.empty() ? nullptr : placeOf(name);
    return found != nullptr ? *found : add(name);
  }

  Step*& placeOf(StepName name) {
    for (std::size_t place = name.hash();; ++place) {
      Step*& step = steps_[place & (steps_.size() - 1)];
      if (step == nullptr || (step->key == name.key() && sameText(step->name.data(), name))) return step;
    }
  }

  // Whether `held` starts with the text of `name`, whose size is the held text's. Step names are short: they compare a
  // word at a time, without a call.
  static bool sameText(const char* held, StepName name) {
    const std::size_t size = name.text().size();
    const char* a = held;
    const char* b = name.text().data();
    if (size < 4) {
      for (std::size_t i = 0; i < size; ++i) {
        if (a[i] != b[i]) return false;
      }
      return true;
    }
    if (size <= 8) {
      return word<std::uint32_t>(a) == word<std::uint32_t>(b) &&
             word<std::uint32_t>(a + size - 4) == word<std::uint32_t>(b + size - 4);
    }
    for (std::size_t i = 0; i + 8 < size; i += 8) {
      if (word<std::uint64_t>(a + i) != word<std::uint64_t>(b + i)) return false;
    }
    return word<std::uint64_t>(a + size - 8) == word<std::uint64_t>(b + size - 8);
  }

  template <class Word>
  static Word word(const char* bytes) {
    Word value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
  }

  Step& add(StepName name);
  const Step& findAndRemember(StepName name);

  ScriptBase* script_;
  TableName name_;
  std::array<detail::Handler, kEventSlots> events_{};
  std::vector<Step*> steps_;  // open addressing: a power of two in size, at most half full
  std::size_t stepCount_ = 0;
  const Step* lastArmed_ = nullptr;
};

/// One start of a script as the runtime sees it: its tables, its values, and which table is current.
class ScriptBase {
 public:
  /// Names the start by a copy of `id`, unless the id is known to outlive it.
  explicit ScriptBase(Name id, bool idLasts = false) : id_(id) {
    if (!idLasts) id_ = keep(std::string(id));
  }
  ScriptBase(const ScriptBase&) = delete;
  ScriptBase& operator=(const ScriptBase&) = delete;
  ~ScriptBase();

  [[nodiscard]] Name id() const { return id_; }
  [[nodiscard]] bool closed() const { return closed_; }
  [[nodiscard]] const TableBase* current() const { return current_; }
  [[nodiscard]] const std::vector<TableBase*>& tables() const { return tables_; }

  /// The table of that name, or null if the script does not define it.
  [[nodiscard]] TableBase* find(TableName name) const;

  /// Keeps a value for as long as this start of the script lives. Handlers capture the reference.
  template <class T>
  T& keep(T value) {
    Kept& kept = kept_.emplace_back(Kept{nullptr, [](void* object) { delete static_cast<T*>(object); }});
    T* object = new T(std::move(value));
    kept.object = object;
    return *object;
  }

 protected:
  void add(TableBase& table) { tables_.push_back(&table); }

 private:
  friend class Scheduler;
  template <class H>
  friend class RunningScript;

  struct Kept {
    void* object;
    void (*destroy)(void*);
  };

  Name id_;
  TableBase* current_ = nullptr;
  bool closed_ = false;
  int handles_ = 0;  // the host's handles on this start; the last to go closes it
  std::vector<TableBase*> tables_;
  std::vector<Kept> kept_;
};

/// A state table of a script for hosts of type `H`. Each event and each step is given its handler once.
template <class H>
class Table : public TableBase {
 public:
  using TableBase::TableBase;

  /// What happens when the table is entered.
  template <HandlerFor<H> Fn>
  void on(const EnterEvent& enter, Fn fn) {
    define(enter, erase(std::move(fn)));
  }

  /// What happens on an event of the host. An event changed since it was made, that the host no longer lists with
  /// these types, gets no handler.
  template <class... Params, HandlerFor<H, Params...> Fn>
  void on(const Event<H, Params...>& event, Fn fn) {
    const EventInfo listed{event.name, kSignature<Params...>, event.slot};
    if (lists(H::events(), listed)) define(event, erase(std::move(fn)));
  }

  /// What happens when a timer of that name, armed by a handler of this table, falls due.
  template <HandlerFor<H> Fn>
  void on(StepName stepName, Fn fn) {
    define(stepName, erase(std::move(fn)));
  }

 private:
  template <class Fn>
  detail::Handler erase(Fn fn) {
    return {&detail::TakesOf<Fn>::template call<Fn>, &owner().keep(std::move(fn))};
  }
};

/// A script for hosts of type `H`, as its `define` function fills it at each start.
template <class H>
class Script : public ScriptBase {
 public:
  using ScriptBase::ScriptBase;

  /// The table of that name. Asking defines it: even an empty table becomes current when it is entered.
  Table<H>& table(TableName name) {
    if (TableBase* known = find(name)) return static_cast<Table<H>&>(*known);
    Table<H>& added = keep(Table<H>(*this, name));
    add(added);
    return added;
  }
};

}  // namespace battlescript

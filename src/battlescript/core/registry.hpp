#pragma once

#include <cstddef>
#include <vector>

#include "battlescript/core/name.hpp"
#include "battlescript/core/script.hpp"

namespace battlescript {

/// A script that can be started: its id, its family, and the function that fills its tables.
template <class H>
class ScriptSource {
 public:
  /// Says that a script's id is a constant, or lives in a row that outlives every start of the script.
  struct LastingId {};

  /// A script of its own. Its id may be freed once a start has returned: each start keeps a copy of it.
  ScriptSource(Name family, Name id, void (*fill)(Script<H>&))
      : id_(id), family_(family), define_(reinterpret_cast<AnyFunction>(fill)), call_(&callAlone) {}

  /// A script of its own whose id outlives every start of it, so that a start names the script by it without a copy.
  ScriptSource(Name family, Name id, void (*fill)(Script<H>&), LastingId)
      : id_(id), family_(family), idLasts_(true), define_(reinterpret_cast<AnyFunction>(fill)), call_(&callAlone) {}

  /// A member of a family. The row has an `id`, and outlives every start of the script.
  template <class Member>
  ScriptSource(Name family, const Member& member, void (*fill)(Script<H>&, const Member&))
      : id_(member.id),
        family_(family),
        idLasts_(true),
        member_(&member),
        define_(reinterpret_cast<AnyFunction>(fill)),
        call_(&callWith<Member>) {}

  [[nodiscard]] Name id() const { return id_; }
  [[nodiscard]] bool idLasts() const { return idLasts_; }
  [[nodiscard]] Name family() const { return family_; }
  void define(Script<H>& script) const { call_(*this, script); }

 private:
  using AnyFunction = void (*)();

  static void callAlone(const ScriptSource& source, Script<H>& script) {
    reinterpret_cast<void (*)(Script<H>&)>(source.define_)(script);
  }

  template <class Member>
  static void callWith(const ScriptSource& source, Script<H>& script) {
    const auto& member = *static_cast<const Member*>(source.member_);
    reinterpret_cast<void (*)(Script<H>&, const Member&)>(source.define_)(script, member);
  }

  Name id_;
  Name family_;
  bool idLasts_ = false;
  const void* member_ = nullptr;
  AnyFunction define_;
  void (*call_)(const ScriptSource&, Script<H>&);
};

/// The list to which each file of scripts adds its own, when the catalogue asks it to.
template <class H>
class Registry {
 public:
  /// Adds a script for each row of a family's table.
  template <class Member, std::size_t N>
  void add(Name family, const Member (&members)[N], void (*define)(Script<H>&, const Member&)) {
    for (const Member& member : members) sources_.emplace_back(family, member, define);
  }

  /// Adds one script that has no table, under an id that outlives the registry.
  void add(Name family, Name id, void (*define)(Script<H>&)) {
    sources_.emplace_back(family, id, define, typename ScriptSource<H>::LastingId{});
  }

  [[nodiscard]] const std::vector<ScriptSource<H>>& sources() const { return sources_; }

  /// The script with that id, or null.
  [[nodiscard]] const ScriptSource<H>* find(Name id) const {
    for (const ScriptSource<H>& source : sources_) {
      if (source.id() == id) return &source;
    }
    return nullptr;
  }

 private:
  std::vector<ScriptSource<H>> sources_;
};

}  // namespace battlescript

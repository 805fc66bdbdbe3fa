#pragma once

#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "battlescript/core/name.hpp"
#include "battlescript/duel/host/pvp.hpp"

namespace battlescript::duel {

/// The cinematics, and for each the frame events that the animation of its hero has to send, in their order. They
/// come from the rows that define the scripts: a row type has `frameEventsOf(const Row&)` beside it.
class CinematicRegistry {
 public:
  /// Adds a script for each row of a family's table.
  template <class Member, std::size_t N>
  void add(Name family, const Member (&members)[N], void (*define)(DuelScript&, const Member&)) {
    scripts_.add(family, members, define);
    for (const Member& member : members) frameEvents_.push_back({member.id, frameEventsOf(member)});
  }

  /// Adds one script that is described by a row, though not defined from one.
  template <class Member>
  requires std::is_class_v<Member>
  void add(Name family, const Member& member, void (*define)(DuelScript&)) {
    scripts_.add(family, member.id, define);
    frameEvents_.push_back({member.id, frameEventsOf(member)});
  }

  /// Adds one script whose hero's animation sends no frame events.
  void add(Name family, Name id, void (*define)(DuelScript&)) { scripts_.add(family, id, define); }

  [[nodiscard]] const DuelRegistry& scripts() const { return scripts_; }

  /// Empty for a script that it does not know, or that waits for no frame event.
  [[nodiscard]] std::span<const Name> frameEventsOfScript(Name id) const {
    for (const auto& [script, events] : frameEvents_) {
      if (script == id) return events;
    }
    return {};
  }

 private:
  DuelRegistry scripts_;
  std::vector<std::pair<Name, std::vector<Name>>> frameEvents_;
};

}  // namespace battlescript::duel

#include "battlescript/duel/skills/hit_events.hpp"

namespace battlescript::duel {

bool HitEvents::contains(Name event) const {
  constexpr Name kStem = "hurt";
  if (!event.starts_with(kStem)) return false;

  int number = kUnnumbered;
  for (const char digit : event.substr(kStem.size())) {
    if (digit < '0' || digit > '9') return false;
    number = number * 10 + (digit - '0');
    if (number == 0 || number > kHighest) return false;  // "hurt0" is not "hurt", nor "hurt01" "hurt1"
  }
  return (bits_ & bit(number)) != 0;
}

}  // namespace battlescript::duel

#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <utility>

#include "battlescript/headless/duel/casts.hpp"
#include "battlescript/headless/duel/heroes.hpp"

namespace battlescript::headless {

/// The fight's timeline: lane after lane has its bout, in which its heroes strike, cast or transform.
class Bouts {
 public:
  /// Takes the arguments of `onFightEvent`.
  using Reporter = std::function<void(bool mine, int type, int count)>;

  Bouts(Heroes& heroes, Casts& casts, Reporter report) : heroes_(heroes), casts_(casts), report_(std::move(report)) {}

  /// Starts the timeline of a fight that this side is to win, and counts its fight events from nothing.
  void begin(bool strongerSide);

  /// The next bout: a show if one of the lane's heroes is ready for it, or else an exchange of blows.
  void next();

  /// The next bout as an exchange of blows, whoever is ready for more.
  void clash();

  /// Lets a hero who has no health left fall. False if there is none.
  bool fellOne();

 private:
  duel::Lane nextLane();
  bool startShow(Duelist& hero);
  void exchangeBlows(duel::Lane lane);
  Duelist* foeOf(const Duelist& hero);
  void report(bool mine, int type);

  Heroes& heroes_;
  Casts& casts_;
  Reporter report_;
  bool strongerSide_ = duel::kOwnSide;
  std::size_t fought_ = 0;
  std::map<std::pair<bool, int>, int> eventCounts_;  // by side and type
};

}  // namespace battlescript::headless

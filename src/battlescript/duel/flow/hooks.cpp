#include "battlescript/duel/flow/closing_talk.hpp"
#include "battlescript/duel/flow/families.hpp"

namespace battlescript::duel {
namespace {

// Three small scripts that hook into the start of a duel, its end, or both.

struct Offset {
  int dx;
  int dy;
};

constexpr Offset kPoints[] = {{150, 10}, {150, -10}, {130, 20}, {130, -20}, {110, 30}, {110, -30}, {90, 40}, {90, -40}};
constexpr int kHealthMarks[] = {99, 89, 79, 69, 59, 49, 39, 29, 19, 9};
constexpr int kOpeningAnimation = 21059;
constexpr int kClosingTalk = 116;
// Despite its name, it is not meant to shake anything: it starts the fight.
constexpr StepName kAfterOpeningAnimation{"shakeSence"};

void defineSilverDuel(DuelScript& script) {
  script.table(initEnd).on(Enter, [](Pvp& pvp) {
    for (const auto [dx, dy] : kPoints) pvp.addQxPt(dx, dy);
    for (const int mark : kHealthMarks) pvp.addQxHp(mark);
    pvp.setSSilver(1);
    pvp.setMSilver(4);
    pvp.setLSilver(8);
    pvp.startFight();
  });
  script.table(FightEnd).on(Enter, [](Pvp& pvp) { pvp.doResult(); });
}

void defineAnimatedStart(DuelScript& script) {
  DuelTable& start = script.table(initEnd);
  start.on(Enter, [](Pvp& pvp) {
    pvp.playSpine(kOpeningAnimation, PVP_Z_ORDER_MENGBAN, "XX", "idle", /*loop=*/false, /*removeWhenDone=*/true);
    pvp.RegEventDelayCustom(1.8, kAfterOpeningAnimation);
  });
  start.on(kAfterOpeningAnimation, [](Pvp& pvp) { pvp.startFight(); });
}

void defineTalkAtEnd(DuelScript& script) { defineClosingTalk(script, kClosingTalk); }

}  // namespace

void addHooks(DuelRegistry& registry) {
  registry.add("duel-hook", "1b58e250", defineSilverDuel);
  registry.add("duel-hook", "3b2a20b0", defineAnimatedStart);
  registry.add("duel-hook", "c7b224aa", defineTalkAtEnd);
}

}  // namespace battlescript::duel

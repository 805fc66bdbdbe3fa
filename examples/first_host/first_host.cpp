// A game's first battle host: the headless battle plays a chapter boss, and this class shows what the boss does to
// the field. Every operation that it leaves alone, the headless battle answers.
#include <battlescript/catalogue.hpp>
#include <battlescript/headless/play.hpp>

#include <iostream>
#include <optional>

namespace bs = battlescript;

class BossWatcher final : public bs::headless::RecordingPve {
 public:
  int casts = 0;
  bool closed = false;

  void CastSkillWithPos(int skillId, double x, double y) override {
    std::cout << "skill " << skillId << " falls at (" << x << ", " << y << ")\n";
    ++casts;
    RecordingPve::CastSkillWithPos(skillId, x, y);
  }
  void CastSkillWithNpc(int skillId, int extra, bs::Name enemyName) override {
    std::cout << enemyName << " casts skill " << skillId << '\n';
    ++casts;
    RecordingPve::CastSkillWithNpc(skillId, extra, enemyName);
  }
  void FreezeTower(int towerSlot, double seconds) override {
    std::cout << "tower " << towerSlot << " is sealed for " << seconds << " s\n";
    RecordingPve::FreezeTower(towerSlot, seconds);
  }
  void onFightEnd(std::optional<bool> settleNow) override {
    std::cout << "the fight is over\n";
    RecordingPve::onFightEnd(settleNow);
  }
  void onScriptClosed(bs::Name scriptId) override {
    std::cout << scriptId << " has closed\n";
    closed = true;
  }
};

int main() {
  BossWatcher host;
  if (const auto waits = bs::headless::play(*bs::findStage("ba0d7367"), host)) {
    std::cerr << "the stage waits for " << *waits << '\n';
    return 1;
  }
  // The boss casts on every play: a host that closed without hearing a cast lost them on the way.
  if (!host.closed || host.casts == 0) {
    std::cerr << (host.closed ? "no cast reached the host\n" : "the stage never closed\n");
    return 1;
  }
  return 0;
}

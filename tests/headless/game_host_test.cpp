/*
 * Puts a class derived from the headless host in its place and checks that the battle plays the
 * same. CastWatcher notes the casts and passes them on, while traceOf plays one stage on a given
 * host and returns its trace as text, so that two hosts can be compared.
 */
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battlescript/catalogue.hpp"
#include "battlescript/headless/play.hpp"
#include "support/transcript.hpp"

// A game's class that stands in for the headless battle's host, as the guide's first host does.

namespace battlescript::test {
namespace {

class CastWatcher final : public headless::RecordingPve {
 public:
  void CastSkillWithPos(int skillId, double x, double y) override {
    // The text must match the transcript's form of a call, because the test compares both lists as
    // strings.
    std::ostringstream seen;
    seen << "CastSkillWithPos(" << skillId << ", " << x << ", " << y << ")";
    casts.push_back(seen.str());
    RecordingPve::CastSkillWithPos(skillId, x, y);
  }
  void onScriptClosed(Name scriptId) override { closed.emplace_back(scriptId); }

  std::vector<std::string> casts;
  std::vector<std::string> closed;
};

std::string traceOf(headless::RecordingPve& host) {
  std::ostringstream out;
  headless::Trace trace(out);
  EXPECT_EQ(headless::play(*findStage("ba0d7367"), host, {}, trace), std::nullopt);
  return out.str();
}

TEST(GameHost, SeesWhatItOverridesWhileTheBattlePlaysAsOnItsOwnHost) {
  headless::RecordingPve own;
  CastWatcher game;
  const std::string trace = traceOf(game);

  EXPECT_EQ(trace, traceOf(own));
  EXPECT_EQ(game.casts, Transcript(trace).calls("CastSkillWithPos"));
  EXPECT_THAT(game.casts, SizeIs(2));
  EXPECT_THAT(game.closed, ElementsAre("ba0d7367"));
}

TEST(GameHost, AnswersAsUsualOnceItsBattleIsGone) {
  CastWatcher game;
  EXPECT_EQ(headless::play(*findStage("ba0d7367"), game), std::nullopt);

  // The host outlives the play, and these calls reach it with no battle running: it still has to
  // answer each one.
  EXPECT_TRUE(game.isEnemyAlive("zj"));
  EXPECT_EQ(game.getEnemyPos("zj"), (Point{0, 0}));
  game.KillAllEnemy();
  EXPECT_TRUE(game.isWin());
}

}  // namespace
}  // namespace battlescript::test

/*
 * Turns calls on a duel host into recorded ones. Whoever holds the Pvp calls it as usual, and the
 * override hands the method's name and arguments to the recorder it inherits from.
 * RegEventDelayCustom and ChangeState note the call and then run Pvp's own implementation.
 * Operations without a result go to relay with a pointer to the matching Pvp member, and the four
 * that return a value go to ask and hand its result back. The overrides keep no state of their
 * own, and a virtual added to Pvp is recorded only once it has an override here.
 */
#include "battlescript/headless/recording/recording_pvp.hpp"

#include <utility>

namespace battlescript::headless {
namespace {

using namespace duel;

// The trace line of every operation, and nothing else.
class RecordingPvp final : public Pvp, private PvpRecorder {
 public:
  // The recorder becomes a base subobject, so the overrides can call note, relay and ask
  // unqualified, while private inheritance keeps these out of reach of code that holds the Pvp.
  // Taking it by value and moving it on avoids a second copy.
  explicit RecordingPvp(PvpRecorder recorder) : PvpRecorder(std::move(recorder)) {}

  // What the runtime answers
  void RegEventDelayCustom(double seconds, StepName handlerName) override {
    // Only the text of the step is noted; the StepName itself goes on to the base.
    note(__func__, seconds, handlerName.text());
    // The qualified name calls Pvp's implementation directly. Without it the call would dispatch
    // back to this override and recurse without end.
    Pvp::RegEventDelayCustom(seconds, handlerName);
  }
  void ChangeState(TableName stateName) override {
    // Noted before the base call, so that whatever is recorded while the state changes comes after
    // this line. Trace writes no line for a StateChange delivery and relies on this one.
    note(__func__, stateName);
    Pvp::ChangeState(stateName);
  }

  // The course of the duel
  void onPlayTalk(int talkId) override { relay(__func__, &Pvp::onPlayTalk, talkId); }
  // __func__ gives the bare method name, here startFight, so renaming an override also changes the
  // name that is recorded. The member pointer names a virtual function: applied to this object it
  // would land in the override again, so it has to be applied to another target.
  void startFight() override { relay(__func__, &Pvp::startFight); }
  // The one override that spells its name out: __func__ would yield onResult, but the recorded
  // name is doResult.
  void onResult() override { relay("doResult", &Pvp::onResult); }
  // A query must return a value, so it goes through ask. Its name has to match an entry in
  // kPvpQueries, where getGameSpeed is listed with 1.0.
  double getGameSpeed() override { return ask(__func__, &Pvp::getGameSpeed); }
  void setGameSpeed(double factor) override { relay(__func__, &Pvp::setGameSpeed, factor); }
  void setInitPkMove(bool flag) override { relay(__func__, &Pvp::setInitPkMove, flag); }
  void setPKEnd(bool flag) override { relay(__func__, &Pvp::setPKEnd, flag); }
  // The spelling is part of the recorded name, since __func__ copies it. Changing the letters here
  // would change the trace too.
  void froceGetFightTimeLine() override { relay(__func__, &Pvp::froceGetFightTimeLine); }
  void setEnd(bool flag) override { relay(__func__, &Pvp::setEnd, flag); }
  void stopAllActionAndSelecter() override { relay(__func__, &Pvp::stopAllActionAndSelecter); }
  void cleanSence() override { relay(__func__, &Pvp::cleanSence); }
  void setPvpType(int pvpType) override { relay(__func__, &Pvp::setPvpType, pvpType); }
  void setPvpQVL2Type() override { relay(__func__, &Pvp::setPvpQVL2Type); }
  void initPkMove() override { relay(__func__, &Pvp::initPkMove); }
  void addQxPt(int dx, int dy) override { relay(__func__, &Pvp::addQxPt, dx, dy); }
  void addQxHp(int hp) override { relay(__func__, &Pvp::addQxHp, hp); }
  void setSSilver(int amount) override { relay(__func__, &Pvp::setSSilver, amount); }
  void setMSilver(int amount) override { relay(__func__, &Pvp::setMSilver, amount); }
  void setLSilver(int amount) override { relay(__func__, &Pvp::setLSilver, amount); }

  // Heroes
  void clearHeroBeforFight(bool mine) override { relay(__func__, &Pvp::clearHeroBeforFight, mine); }
  void addHeroBeforFight(bool mine, int heroId, int extra) override {
    relay(__func__, &Pvp::addHeroBeforFight, mine, heroId, extra);
  }
  void addPreloadHero(bool mine, int heroId) override { relay(__func__, &Pvp::addPreloadHero, mine, heroId); }
  void initPreloadHero() override { relay(__func__, &Pvp::initPreloadHero); }
  void PreloadHeroToUseHero() override { relay(__func__, &Pvp::PreloadHeroToUseHero); }
  void resetInfo() override { relay(__func__, &Pvp::resetInfo); }
  // The entry in kPvpQueries has the signature int, bool, so the lane counts as an int there and
  // has to stay ahead of the flag.
  bool isHaveHeroOnPlace(Lane lane, bool mine) override { return ask(__func__, &Pvp::isHaveHeroOnPlace, lane, mine); }
  void setHeroPoint(Lane lane, bool mine, Point position) override {
    relay(__func__, &Pvp::setHeroPoint, lane, mine, position);
  }
  // The duration comes before the target position, as in heroMoveToByNum, which takes one hero
  // number in place of lane and side.
  void heroMoveTo(Lane lane, bool mine, double seconds, Point position) override {
    relay(__func__, &Pvp::heroMoveTo, lane, mine, seconds, position);
  }
  void heroSetAnimation(Lane lane, bool mine, Name animName, bool loop) override {
    relay(__func__, &Pvp::heroSetAnimation, lane, mine, animName, loop);
  }
  void heroYanSetAnimation(Lane lane, bool mine, Name animName, bool loop) override {
    relay(__func__, &Pvp::heroYanSetAnimation, lane, mine, animName, loop);
  }
  void heroSetFight(Lane lane, bool mine, bool fighting) override {
    relay(__func__, &Pvp::heroSetFight, lane, mine, fighting);
  }
  void setHeroPointByNum(int heroNum, Point position) override {
    relay(__func__, &Pvp::setHeroPointByNum, heroNum, position);
  }
  void heroMoveToByNum(int heroNum, double seconds, Point position) override {
    relay(__func__, &Pvp::heroMoveToByNum, heroNum, seconds, position);
  }
  void setHeroVisibleByNum(int heroNum, bool visible) override {
    relay(__func__, &Pvp::setHeroVisibleByNum, heroNum, visible);
  }
  void decHpBeforPkOnAllEnemyHero(double share) override { relay(__func__, &Pvp::decHpBeforPkOnAllEnemyHero, share); }
  void AddBuffInBeforPkOnAllEnemyHero(int buffId) override {
    relay(__func__, &Pvp::AddBuffInBeforPkOnAllEnemyHero, buffId);
  }
  void AddBuffInBeforPkOnAllMyHero(int buffId) override { relay(__func__, &Pvp::AddBuffInBeforPkOnAllMyHero, buffId); }
  void AddHeroAnger(bool mine, int amount) override { relay(__func__, &Pvp::AddHeroAnger, mine, amount); }

  // The scene
  void playSound(int soundId) override { relay(__func__, &Pvp::playSound, soundId); }
  void shake(int count, Axis axis, double amplitude, double interval) override {
    relay(__func__, &Pvp::shake, count, axis, amplitude, interval);
  }
  // All four parameters are doubles, so the compiler would accept them in any order. They must be
  // passed on exactly as declared: factor, hold, in, out.
  void zoomSence(double factor, double holdTime, double inTime, double outTime) override {
    relay(__func__, &Pvp::zoomSence, factor, holdTime, inTime, outTime);
  }
  void pvpBgMoveBy(double seconds, Point offset) override { relay(__func__, &Pvp::pvpBgMoveBy, seconds, offset); }
  void setMengBanVisible(bool visible) override { relay(__func__, &Pvp::setMengBanVisible, visible); }
  // The two adjacent names and the two adjacent flags can be swapped without a compile error, so
  // their order here has to follow the declaration.
  void playSpine(int spineId, int zOrder, Name name, Name animName, bool loop, bool removeWhenDone) override {
    relay(__func__, &Pvp::playSpine, spineId, zOrder, name, animName, loop, removeWhenDone);
  }
  void removeNode(Name nodeName) override { relay(__func__, &Pvp::removeNode, nodeName); }
  void addEffectOnMyRoleHead(int effectId, Name name, int zOrder) override {
    relay(__func__, &Pvp::addEffectOnMyRoleHead, effectId, name, zOrder);
  }
  void addEffectOnEnemyRoleHead(int effectId, Name name, int zOrder) override {
    relay(__func__, &Pvp::addEffectOnEnemyRoleHead, effectId, name, zOrder);
  }

  // Casts and transformations
  void PauseWithOutKiller() override { relay(__func__, &Pvp::PauseWithOutKiller); }
  void hideNoUseHero() override { relay(__func__, &Pvp::hideNoUseHero); }
  void showHpKill() override { relay(__func__, &Pvp::showHpKill); }
  void setKillZorder(int zOrder) override { relay(__func__, &Pvp::setKillZorder, zOrder); }
  void setVictimZorder(int zOrder) override { relay(__func__, &Pvp::setVictimZorder, zOrder); }
  bool isMySkill() override { return ask(__func__, &Pvp::isMySkill); }
  void killerSetAnimationWithEvent(Name animName, bool loop) override {
    relay(__func__, &Pvp::killerSetAnimationWithEvent, animName, loop);
  }
  void killerSetAnimation(Name animName, bool loop) override {
    relay(__func__, &Pvp::killerSetAnimation, animName, loop);
  }
  void killerAddAnimation(Name animName, bool loop) override {
    relay(__func__, &Pvp::killerAddAnimation, animName, loop);
  }
  // The z-order comes last here, whereas the PlaySpine operations take it second, right after the
  // spine id. Both are ints, so a mix-up would still compile.
  void ConstellationSetAnimationWithEvent(int spineId, Name animName, bool loop, int zOrder) override {
    relay(__func__, &Pvp::ConstellationSetAnimationWithEvent, spineId, animName, loop, zOrder);
  }
  void killerHeroSacle(double scale, double growTime, double holdTime) override {
    relay(__func__, &Pvp::killerHeroSacle, scale, growTime, holdTime);
  }
  // The answer is a whole Point, listed in kPvpQueries with a value-initialized Point{}.
  Point getKillerPoint() override { return ask(__func__, &Pvp::getKillerPoint); }
  // The target is two separate doubles, while killerMoveBy takes one Point. They are therefore
  // recorded as three numbers and not as a duration and a point.
  void killerMoveTo(double seconds, double x, double y) override { relay(__func__, &Pvp::killerMoveTo, seconds, x, y); }
  void killerMoveBy(double seconds, Point offset) override { relay(__func__, &Pvp::killerMoveBy, seconds, offset); }
  void AddMyHeroAnger(int amount) override { relay(__func__, &Pvp::AddMyHeroAnger, amount); }
  void killerPlaySpine(int spineId, int zOrder, Name name, Name animName, bool loop, bool removeWhenDone) override {
    relay(__func__, &Pvp::killerPlaySpine, spineId, zOrder, name, animName, loop, removeWhenDone);
  }
  // This operation, playSpine, killerPlaySpine and victimPlaySpineOnSelfPos share one parameter
  // list. Only the member pointer tells relay which is meant, and a pointer to the wrong one would
  // still compile, under a name that no longer fits.
  void killerPlaySpineOnSelfPos(int spineId, int zOrder, Name name, Name animName, bool loop,
                                bool removeWhenDone) override {
    relay(__func__, &Pvp::killerPlaySpineOnSelfPos, spineId, zOrder, name, animName, loop, removeWhenDone);
  }
  void victimPlaySpineOnSelfPos(int spineId, int zOrder, Name name, Name animName, bool loop,
                                bool removeWhenDone) override {
    relay(__func__, &Pvp::victimPlaySpineOnSelfPos, spineId, zOrder, name, animName, loop, removeWhenDone);
  }
  // The coordinates sit between the animation name and the flags, not at the end.
  void killerPlaySpineByPos(int spineId, int zOrder, Name name, Name animName, double x, double y, bool loop,
                            bool removeWhenDone) override {
    relay(__func__, &Pvp::killerPlaySpineByPos, spineId, zOrder, name, animName, x, y, loop, removeWhenDone);
  }
  // The share comes first here, but in victimDecHpByPlace it follows the lane. An int and a double
  // convert to each other, so a swap need not be an error.
  void victimDecHpInSence(double share, int hitCode) override {
    relay(__func__, &Pvp::victimDecHpInSence, share, hitCode);
  }
  void victimAddEffect(int effectKind, int effectId) override {
    relay(__func__, &Pvp::victimAddEffect, effectKind, effectId);
  }
  void victimSetAnimation(Name animName, bool loop) override {
    relay(__func__, &Pvp::victimSetAnimation, animName, loop);
  }
  void victimAddAnimation(Name animName, bool loop) override {
    relay(__func__, &Pvp::victimAddAnimation, animName, loop);
  }
  void victimDecHpByPlace(Lane lane, double share) override { relay(__func__, &Pvp::victimDecHpByPlace, lane, share); }
  // The ByPlace and Place variants put the lane in front and keep the remaining parameters in the
  // order of the plain victim operation.
  void victimAddEffectByPlace(Lane lane, int effectKind, int effectId) override {
    relay(__func__, &Pvp::victimAddEffectByPlace, lane, effectKind, effectId);
  }
  void victimPlaceSetAnimation(Lane lane, Name animName, bool loop) override {
    relay(__func__, &Pvp::victimPlaceSetAnimation, lane, animName, loop);
  }
  void victimPlaceAddAnimation(Lane lane, Name animName, bool loop) override {
    relay(__func__, &Pvp::victimPlaceAddAnimation, lane, animName, loop);
  }
  void setTransformZorder(int zOrder) override { relay(__func__, &Pvp::setTransformZorder, zOrder); }
  // Same parameter types as killerHeroSacle, so the member pointer is what keeps the two apart.
  void transformHeroScale(double scale, double growTime, double holdTime) override {
    relay(__func__, &Pvp::transformHeroScale, scale, growTime, holdTime);
  }
  void transformSetAnimationWithEvent(Name animName, bool loop) override {
    relay(__func__, &Pvp::transformSetAnimationWithEvent, animName, loop);
  }
  void transformAddAnimation(Name animName, bool loop) override {
    relay(__func__, &Pvp::transformAddAnimation, animName, loop);
  }
};

}  // namespace

// The only way to get a RecordingPvp, whose type is local to this file. The caller owns the result
// and sees just the Pvp interface.
std::unique_ptr<Pvp> recordingPvp(PvpRecorder recorder) { return std::make_unique<RecordingPvp>(std::move(recorder)); }

}  // namespace battlescript::headless

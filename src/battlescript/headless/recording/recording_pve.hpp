/*
 * Puts a recording layer between a script and a battle. A command is written to the trace and then
 * passed to the group of operations behind the host, if there is one; a query is answered first,
 * by that group or from the cues, and then written together with its result. The timer and state
 * calls are the exception: they are noted and go on to the base class, whoever stands behind.
 * Stories need a detour, in which the host poses as the story array so that it sees what is added.
 */
#pragma once

#include <utility>

#include "battlescript/headless/recording/answers.hpp"
#include "battlescript/headless/recording/recorder.hpp"
#include "battlescript/stage/host/pve.hpp"

namespace battlescript::headless {

using PveRecorder =
    Recorder<stage::FightOps, stage::SceneryOps, stage::LayoutOps, stage::EffectOps, stage::StoryOps, stage::ControlOps,
             stage::EnemyOps, stage::BossOps, stage::TowerOps, stage::SentryOps, stage::CardOps>;

// Each method below that calls `ask` needs a row here under its own name, since the recorder uses
// the row it finds without checking that there is one. The value's type must be the method's exact
// return type: getMasterHP returns a double, so its row says 100.0, and a plain 100 would make
// std::get throw. The signature is what answer cues are checked against.
inline constexpr Query kPveQueries[] = {
    {"isGateClear", kSignature<>, false},      {"isWin", kSignature<>, true},
    {"getMasterHP", kSignature<>, 100.0},      {"bFirstConsumeTaked", kSignature<>, 0},
    {"isEnemyAlive", kSignature<Name>, true},  {"getEnemyPos", kSignature<Name>, Point{}},
    {"getNodePos", kSignature<Name>, Point{}}, {"getTowerPos", kSignature<int>, Point{}},
};

/// A battle host that writes every call to a trace and hands it to whoever stands behind it: the headless battle's
/// parts, or nobody and the cues' answers. A game's class may derive from it, override the operations that it wants to
/// see, and call this class's own to let the battle answer them as well.
class RecordingPve : public stage::Pve, private stage::StoryArray, private PveRecorder {
 public:
  /// Until a battle plays on it, it writes nothing, every command does nothing and every query gets its usual answer.
  RecordingPve() : PveRecorder(kPveQueries) {}
  // The recorder is a handful of pointers and a span. The trace, the groups and the answers behind
  // them belong to the caller, and must live until the host is gone or is given another recorder.
  // A group must not be this host itself, or a relayed call would come straight back here without
  // end.
  explicit RecordingPve(PveRecorder recorder) : PveRecorder(std::move(recorder)) {}

  /// From now on, calls go to this recorder. The headless battle sets its own while it plays on the host.
  void recordTo(PveRecorder recorder) { static_cast<PveRecorder&>(*this) = std::move(recorder); }

  // What the runtime answers
  void RegEventDelayCustom(double seconds, StepName handlerName) override {
    // Goes to the base class and not through `relay`, so timers work even with nobody behind the
    // host. The note comes first, which puts this line in the trace ahead of any that the call
    // itself leads to.
    note(__func__, seconds, handlerName.text());
    Pve::RegEventDelayCustom(seconds, handlerName);
  }
  void ChangeState(TableName stateName) override {
    // Noted before the state changes, so that the calls of the new state, should they follow at
    // once, stand below the line that caused them.
    note(__func__, stateName);
    Pve::ChangeState(stateName);
  }
  void RegEventDelay(double seconds) override {
    note(__func__, seconds);
    Pve::RegEventDelay(seconds);
  }
  void RegEventDelayGlobal(double interval, int repeatCount, double firstDelay, TableName stateName,
                           StepName handlerName) override {
    // The arguments are written in the order of the script's call. The two lists here are
    // separate, so a change to one has to be made in the other too.
    note(__func__, interval, repeatCount, firstDelay, stateName, handlerName.text());
    Pve::RegEventDelayGlobal(interval, repeatCount, firstDelay, stateName, handlerName);
  }

  // The fight
  void BeginFight() override { relay(__func__, &Pve::BeginFight); }
  // `&Pve::onStartGame` has the type of a member of the group that declares it, and from this
  // `relay` works out which group to call. That group must be listed in PveRecorder, or the line
  // does not compile. The name comes from `__func__`, so renaming a method also changes its line
  // in the trace.
  void onStartGame() override { relay(__func__, &Pve::onStartGame); }
  void BackStartWar() override { relay(__func__, &Pve::BackStartWar); }
  // The trace name is given by hand, as it differs from the method's: `__func__` would write
  // `onFightEnd`. The optional is passed on whole, so a missing value stays distinct from false.
  void onFightEnd(std::optional<bool> settleNow) override { relay("FightEnd", &Pve::onFightEnd, settleNow); }
  // Named by hand for the same reason as onFightEnd.
  void onFightEndToGovernment(int treasureNo) override {
    relay("FightEndToGovernment", &Pve::onFightEndToGovernment, treasureNo);
  }
  // Here `__func__` does double duty: it finds the row in kPveQueries and begins the text by which
  // a cued answer is looked up. Both fail to match if the method and the row are renamed apart.
  bool isGateClear() override { return ask(__func__, &Pve::isGateClear); }
  // Without a battle or a cue the answer is true, so a script that is to see a defeat needs an
  // answer cue that says false.
  bool isWin() override { return ask(__func__, &Pve::isWin); }
  // A cue may say `50`; it is stored as the double 50.0, which is the type asked for here.
  double getMasterHP() override { return ask(__func__, &Pve::getMasterHP); }
  // Returns an int despite its name, so a cue must answer with a whole number: `1` passes, `true`
  // is refused.
  int bFirstConsumeTaked() override { return ask(__func__, &Pve::bFirstConsumeTaked); }
  // With nobody behind the host the factor is only written down. Cues keep their times, whatever
  // speed the script has set.
  void setGameSpeed(double factor) override { relay(__func__, &Pve::setGameSpeed, factor); }
  void setAutoFight(bool enabled) override { relay(__func__, &Pve::setAutoFight, enabled); }
  // Pauses nothing by itself. With nobody behind the host, the runtime's timers and the cues run
  // on until they are due.
  void pauseAllChildrenSchedule() override { relay(__func__, &Pve::pauseAllChildrenSchedule); }
  void resumeAllChildrenSchedule() override { relay(__func__, &Pve::resumeAllChildrenSchedule); }
  void StopSkillC() override { relay(__func__, &Pve::StopSkillC); }
  void setDieLineInfo(double x1, double y1, double x2, double y2) override {
    relay(__func__, &Pve::setDieLineInfo, x1, y1, x2, y2);
  }
  void addReinforcements(int reinforcementId) override { relay(__func__, &Pve::addReinforcements, reinforcementId); }
  void ShowBlood(double barIndex, double barOffsetY) override {
    relay(__func__, &Pve::ShowBlood, barIndex, barOffsetY);
  }
  void preloadPvp(int ownHeroId, int enemyHeroId, Name enemyDisplayName, int portraitId, int level,
                  Name duelScriptPath) override {
    relay(__func__, &Pve::preloadPvp, ownHeroId, enemyHeroId, enemyDisplayName, portraitId, level, duelScriptPath);
  }
  // With nobody behind the host this leaves a line in the trace and starts no duel.
  void StartProloguePvp() override { relay(__func__, &Pve::StartProloguePvp); }
  void setShowStep(int showStep) override { relay(__func__, &Pve::setShowStep, showStep); }
  void LogGuidePveStep(int logStepId) override { relay(__func__, &Pve::LogGuidePveStep, logStepId); }
  void PrintMsg(Name text) override { relay(__func__, &Pve::PrintMsg, text); }

  // Scenery
  void PreloadSpine(int spineId) override { relay(__func__, &Pve::PreloadSpine, spineId); }
  // `relay` takes its parameter types from the member pointer alone, so an argument is converted
  // to the declared type before it is written. The trace then shows the very values that the group
  // receives.
  void AddSpine(int spineId, Name animName, bool loop, double x, double y, Name nodeName, int zOrder) override {
    relay(__func__, &Pve::AddSpine, spineId, animName, loop, x, y, nodeName, zOrder);
  }
  void AddSpineBaowu(int spineId, Name animName, bool loop, double x, double y, Name nodeName, int zOrder) override {
    relay(__func__, &Pve::AddSpineBaowu, spineId, animName, loop, x, y, nodeName, zOrder);
  }
  void RemoveSpine(Name nodeName) override { relay(__func__, &Pve::RemoveSpine, nodeName); }
  void PlaySpine(Name nodeName, Name animName, bool loop) override {
    relay(__func__, &Pve::PlaySpine, nodeName, animName, loop);
  }
  // `extra` is handed on without being interpreted.
  void PlaySpineWithSpineID(Name nodeName, Name animName, bool loop, int extra) override {
    relay(__func__, &Pve::PlaySpineWithSpineID, nodeName, animName, loop, extra);
  }
  void PlaySpineWithEnd(Name nodeName, Name animName, bool loop, int endBase, int endStep) override {
    relay(__func__, &Pve::PlaySpineWithEnd, nodeName, animName, loop, endBase, endStep);
  }
  void PlaySpineAddAnim(Name nodeName, Name animName, bool loop) override {
    relay(__func__, &Pve::PlaySpineAddAnim, nodeName, animName, loop);
  }
  void MoveSpineTo(Name nodeName, double x, double y, double seconds) override {
    relay(__func__, &Pve::MoveSpineTo, nodeName, x, y, seconds);
  }
  // Answered by the text of the call, so a cue for one node leaves the others at the default
  // point. Without a battle, an earlier MoveSpineTo has no bearing on the answer; a cue has to
  // give the new place.
  Point getNodePos(Name nodeName) override { return ask(__func__, &Pve::getNodePos, nodeName); }
  void setNodeOpacity(Name nodeName, int opacity) override { relay(__func__, &Pve::setNodeOpacity, nodeName, opacity); }
  void setSpineClickEvent(Name nodeName, double width, double height, bool enabled) override {
    relay(__func__, &Pve::setSpineClickEvent, nodeName, width, height, enabled);
  }

  // Layouts
  void InitCsb(Name layoutPath) override { relay(__func__, &Pve::InitCsb, layoutPath); }
  void PlayCsbAnimation(Name animName, bool loop) override { relay(__func__, &Pve::PlayCsbAnimation, animName, loop); }
  void PlayCsdAnimation(Name layoutPath, Name nodeName, Name animName, bool loop, bool secondFlag,
                        int zOrder) override {
    relay(__func__, &Pve::PlayCsdAnimation, layoutPath, nodeName, animName, loop, secondFlag, zOrder);
  }
  void MoveNodeFromCsdToMap(Name nodeName) override { relay(__func__, &Pve::MoveNodeFromCsdToMap, nodeName); }
  // Not the same operation as SetNodeZOrder below, which differs only in its first letter. Each is
  // traced and relayed under its own spelling, so a slip between the two compiles and shows only
  // in the trace.
  void setNodeZOrder(Name nodeName, int zOrder) override { relay(__func__, &Pve::setNodeZOrder, nodeName, zOrder); }
  void MoveSpineToCsbBg(Name nodeName, Name layoutNodeName) override {
    relay(__func__, &Pve::MoveSpineToCsbBg, nodeName, layoutNodeName);
  }
  void AddEnemyOnCsbBg(int npcId, Name enemyName, double x, double y, Name layoutNodeName) override {
    relay(__func__, &Pve::AddEnemyOnCsbBg, npcId, enemyName, x, y, layoutNodeName);
  }
  void EnemyWalkBy(Name enemyName, double seconds, double dx, double dy, Name layoutNodeName) override {
    relay(__func__, &Pve::EnemyWalkBy, enemyName, seconds, dx, dy, layoutNodeName);
  }
  void MoveEnemyFromCsbToMap(Name enemyName) override { relay(__func__, &Pve::MoveEnemyFromCsbToMap, enemyName); }
  void MoveEnemyFromMapToCsb(Name enemyName, Name layoutNodeName) override {
    relay(__func__, &Pve::MoveEnemyFromMapToCsb, enemyName, layoutNodeName);
  }

  // Sounds and effects
  void PlaySound(int soundId) override { relay(__func__, &Pve::PlaySound, soundId); }
  void PlayFightBGM2() override { relay(__func__, &Pve::PlayFightBGM2); }
  void Shake(int strength) override { relay(__func__, &Pve::Shake, strength); }
  void Shaky(double seconds) override { relay(__func__, &Pve::Shaky, seconds); }
  void PlayEffect(int effectId, double x, double y) override { relay(__func__, &Pve::PlayEffect, effectId, x, y); }
  // A separate operation from PlayEffect, with one number more. Nothing here reports the end of
  // the effect: that is left to the group behind, or to a fire cue.
  void PlayEffectWithEnd(int effectId, double x, double y, int extra) override {
    relay(__func__, &Pve::PlayEffectWithEnd, effectId, x, y, extra);
  }
  void onWaves(double seconds, int waveCount, double waveWidth) override {
    relay(__func__, &Pve::onWaves, seconds, waveCount, waveWidth);
  }
  void ShoutOnMap(Name text, double x, double y, double seconds) override {
    relay(__func__, &Pve::ShoutOnMap, text, x, y, seconds);
  }

  // Stories and guides
  void ShowStory(int storyId) override { relay(__func__, &Pve::ShowStory, storyId); }
  // Returns this host in place of the battle's own array, because ids added straight to that one
  // would never reach the trace. The real array is remembered for `Add`. With nobody behind, the
  // pointer is set to null, which also clears one left by an earlier recorder.
  stage::StoryArray& GetStoryArray() override {
    note(__func__);
    auto* stories = behind<StoryOps>();
    array_ = stories != nullptr ? &stories->GetStoryArray() : nullptr;
    return *this;
  }
  // Passes the id to the array that the last GetStoryArray found, or only notes it if there was
  // none. After recordTo has changed the recorder, the script has to call GetStoryArray again
  // before it adds, since the pointer is renewed nowhere else.
  void Add(int storyId) override {
    note(__func__, storyId);
    if (array_ != nullptr) array_->Add(storyId);
  }
  // The call carries no ids. Whoever reads the trace finds them in the `Add` lines above it.
  void ShowStoryByArray() override { relay(__func__, &Pve::ShowStoryByArray); }
  void ShowStoryByArrayKARV() override { relay(__func__, &Pve::ShowStoryByArrayKARV); }
  void ShowStoryByArrayKARVaddSpine(int spineId, Name animName, bool loop, double x, double y, Name nodeName,
                                    int zOrder) override {
    relay(__func__, &Pve::ShowStoryByArrayKARVaddSpine, spineId, animName, loop, x, y, nodeName, zOrder);
  }
  void showChapterLayer(int chapterIndex) override { relay(__func__, &Pve::showChapterLayer, chapterIndex); }
  void showChapterLayerKARV(int chapterIndex) override { relay(__func__, &Pve::showChapterLayerKARV, chapterIndex); }
  void showSpineInfo(int spineId, Name title, bool flag) override {
    relay(__func__, &Pve::showSpineInfo, spineId, title, flag);
  }
  void RunGuideTask(Name taskfile) override { relay(__func__, &Pve::RunGuideTask, taskfile); }
  void ShowGuideSkillAPrologue() override { relay(__func__, &Pve::ShowGuideSkillAPrologue); }
  void ShowGuideTower(int towerSlot) override { relay(__func__, &Pve::ShowGuideTower, towerSlot); }
  void runClickSkillGuid(int towerId) override { relay(__func__, &Pve::runClickSkillGuid, towerId); }
  void changeTowerGuide(int heroId, int towerSlot) override {
    relay(__func__, &Pve::changeTowerGuide, heroId, towerSlot);
  }
  void ShowGuideStepWithMove(int stepId, bool blockMove) override {
    relay(__func__, &Pve::ShowGuideStepWithMove, stepId, blockMove);
  }
  void ShowGuideStepWithRect(double x, double y, double radius, int stepId, bool blockMove) override {
    relay(__func__, &Pve::ShowGuideStepWithRect, x, y, radius, stepId, blockMove);
  }
  void ShowGuideStepWithOutPause(int stepId) override { relay(__func__, &Pve::ShowGuideStepWithOutPause, stepId); }

  // Controls
  void SetTouchEnable(bool enabled) override { relay(__func__, &Pve::SetTouchEnable, enabled); }
  void SetNodeTouchEnable(Name nodeName, bool enabled) override {
    relay(__func__, &Pve::SetNodeTouchEnable, nodeName, enabled);
  }
  void setNodeVisible(Name nodeName, bool visible) override {
    relay(__func__, &Pve::setNodeVisible, nodeName, visible);
  }
  // The counterpart in another case is setNodeZOrder, among the layouts.
  void SetNodeZOrder(Name nodeName, int zOrder) override { relay(__func__, &Pve::SetNodeZOrder, nodeName, zOrder); }
  void SetSkillVisible(int skillSlot, bool visible) override {
    relay(__func__, &Pve::SetSkillVisible, skillSlot, visible);
  }
  void setChatButtonState(bool enabled) override { relay(__func__, &Pve::setChatButtonState, enabled); }
  void setCanShowTowerAttRange(bool enabled) override { relay(__func__, &Pve::setCanShowTowerAttRange, enabled); }
  void HideMenu() override { relay(__func__, &Pve::HideMenu); }
  void HideUI() override { relay(__func__, &Pve::HideUI); }

  // Enemies
  void AddEnemyPreview(int npcId, int count) override { relay(__func__, &Pve::AddEnemyPreview, npcId, count); }
  void AddIndestructibleEnemy(int npcId, Name enemyName, double x, double y,
                              std::optional<stage::LoadCallback> callbackEvent,
                              std::optional<TableName> stateName) override {
    // Both optionals are handed on as they came, so the group can tell a callback or state that
    // was left out from one that was given.
    relay(__func__, &Pve::AddIndestructibleEnemy, npcId, enemyName, x, y, callbackEvent, stateName);
  }
  void AddIndestructibleEnemyTarvo(int npcId, Name enemyName, double x, double y,
                                   stage::LoadCallback callbackEvent) override {
    // Unlike AddIndestructibleEnemy, this one always has a callback and takes no state.
    relay(__func__, &Pve::AddIndestructibleEnemyTarvo, npcId, enemyName, x, y, callbackEvent);
  }
  void MakeDestructible(Name enemyName) override { relay(__func__, &Pve::MakeDestructible, enemyName); }
  void MoveEnemyByPath(Name enemyName, int pathNo) override {
    relay(__func__, &Pve::MoveEnemyByPath, enemyName, pathNo);
  }
  void MoveEnemyTarvoByPath(Name enemyName, int pathNo) override {
    relay(__func__, &Pve::MoveEnemyTarvoByPath, enemyName, pathNo);
  }
  void PauseWalk(Name enemyName) override { relay(__func__, &Pve::PauseWalk, enemyName); }
  void ResumeWalk(Name enemyName) override { relay(__func__, &Pve::ResumeWalk, enemyName); }
  void setEnemyWalkSpeed(Name enemyName, double speedFactor) override {
    relay(__func__, &Pve::setEnemyWalkSpeed, enemyName, speedFactor);
  }
  void JumpEnemyTo(Name enemyName, double x, double y) override { relay(__func__, &Pve::JumpEnemyTo, enemyName, x, y); }
  // Enemies are told apart by the name in the call. With nobody behind the host, JumpEnemyTo and
  // the walking commands do not move the answer; each new position takes a cue.
  Point getEnemyPos(Name enemyName) override { return ask(__func__, &Pve::getEnemyPos, enemyName); }
  // An enemy counts as alive until a cue says otherwise, even one that was never added. Without a
  // battle, KillAllEnemy and RemoveEnemy do not change this: the cues need a line such as `12
  // answer isEnemyAlive("zj") = false`.
  bool isEnemyAlive(Name enemyName) override { return ask(__func__, &Pve::isEnemyAlive, enemyName); }
  // Only a battle behind the host can act on this registration. Under cues it is merely written
  // down, and the event comes from a fire cue, whether or not the script has asked for it.
  void RegEventEnemyDie(Name enemyName) override { relay(__func__, &Pve::RegEventEnemyDie, enemyName); }
  void RegEventEnemyReborn(Name enemyName) override { relay(__func__, &Pve::RegEventEnemyReborn, enemyName); }
  void RegEventEnemyAllDie() override { relay(__func__, &Pve::RegEventEnemyAllDie); }
  void insertYEvent(Name enemyName, int y) override { relay(__func__, &Pve::insertYEvent, enemyName, y); }
  void insertHpEvent(Name enemyName, int hp) override { relay(__func__, &Pve::insertHpEvent, enemyName, hp); }
  void KillAllEnemy() override { relay(__func__, &Pve::KillAllEnemy); }
  void KillEnemyByNpcId(int npcId, int extra) override { relay(__func__, &Pve::KillEnemyByNpcId, npcId, extra); }
  void RemoveEnemy(Name enemyName) override { relay(__func__, &Pve::RemoveEnemy, enemyName); }
  void WaitReborn(Name enemyName, double seconds) override { relay(__func__, &Pve::WaitReborn, enemyName, seconds); }
  void RebornEnemy(Name enemyName, int rebornValue, Name backgroundPath) override {
    relay(__func__, &Pve::RebornEnemy, enemyName, rebornValue, backgroundPath);
  }

  // Bosses
  void PlayCustomAction(Name enemyName, Name animName, std::optional<int> repeatCount,
                        std::optional<stage::ActionCallback> callbackEvent) override {
    // A missing repeat count or callback is passed on as missing; no default is filled in here.
    relay(__func__, &Pve::PlayCustomAction, enemyName, animName, repeatCount, callbackEvent);
  }
  void PlaySkillAction(Name enemyName) override { relay(__func__, &Pve::PlaySkillAction, enemyName); }
  void PlaySkillActionSpeedUp(Name enemyName) override { relay(__func__, &Pve::PlaySkillActionSpeedUp, enemyName); }
  void EnemySetAnimation(Name enemyName, Name animName, bool loop) override {
    relay(__func__, &Pve::EnemySetAnimation, enemyName, animName, loop);
  }
  void EnemyAddAnimation(Name enemyName, Name animName, bool loop) override {
    relay(__func__, &Pve::EnemyAddAnimation, enemyName, animName, loop);
  }
  void ResumeEnemyAvatar(Name enemyName) override { relay(__func__, &Pve::ResumeEnemyAvatar, enemyName); }
  void Shout(Name enemyName, Name text, double dx, double dy) override {
    relay(__func__, &Pve::Shout, enemyName, text, dx, dy);
  }
  void HideShout(Name enemyName) override { relay(__func__, &Pve::HideShout, enemyName); }
  void CastSkillWithPos(int skillId, double x, double y) override {
    relay(__func__, &Pve::CastSkillWithPos, skillId, x, y);
  }
  void CastSkillWithNpc(int skillId, int extra, Name enemyName) override {
    // The skill's id comes first and the enemy's name last, the reverse of addBuffOnEnemy, where
    // the name leads.
    relay(__func__, &Pve::CastSkillWithNpc, skillId, extra, enemyName);
  }
  void addBuffOnEnemy(Name enemyName, int buffId, bool flag) override {
    relay(__func__, &Pve::addBuffOnEnemy, enemyName, buffId, flag);
  }
  void addBuffWithoutEnemy(Name enemyName, int buffId, bool flag) override {
    relay(__func__, &Pve::addBuffWithoutEnemy, enemyName, buffId, flag);
  }
  void Shield(Name enemyName, double seconds) override { relay(__func__, &Pve::Shield, enemyName, seconds); }
  void insertXiXingEnemy(Name enemyName, double radius, double seconds) override {
    relay(__func__, &Pve::insertXiXingEnemy, enemyName, radius, seconds);
  }
  void insertDieCircleEnemy(Name enemyName, double radius, double seconds) override {
    relay(__func__, &Pve::insertDieCircleEnemy, enemyName, radius, seconds);
  }
  void insertFreezeSkillEnemy(Name enemyName, int eatenNpcId, double sealSeconds, double eatCooldown, double ballSpeed,
                              double duration) override {
    // The last four arguments are all doubles, so the compiler accepts them in any order. They
    // must stay in the order of the declaration.
    relay(__func__, &Pve::insertFreezeSkillEnemy, enemyName, eatenNpcId, sealSeconds, eatCooldown, ballSpeed, duration);
  }
  void AddEnemyToPath(Name enemyName, int firstId, int pathNo, double y, double timeValue, int lastId) override {
    // `firstId` and `lastId` are both ints at opposite ends of the list, and neither is
    // interpreted here.
    relay(__func__, &Pve::AddEnemyToPath, enemyName, firstId, pathNo, y, timeValue, lastId);
  }
  void AddEnemyInPathWithOffset(Name enemyName, int npcId, int pathNo, Point base, Point offset, int extraA, int extraB,
                                int extraC) override {
    // `base` and `offset` are handed on as two points. Adding them up, if it is wanted, is the
    // group's business, and the trace shows both.
    relay(__func__, &Pve::AddEnemyInPathWithOffset, enemyName, npcId, pathNo, base, offset, extraA, extraB, extraC);
  }
  void FlyBallAddEnemyToPath(Name ballAnimPath, Point from, Point to, double speed, Name enemyName, int npcId,
                             double pathNo, int effectId) override {
    // `pathNo` is a double here, though AddEnemyToPath takes an int. It is passed on unrounded.
    relay(__func__, &Pve::FlyBallAddEnemyToPath, ballAnimPath, from, to, speed, enemyName, npcId, pathNo, effectId);
  }
  void FlyBallFreezeTower(Name ballAnimPath, Point from, double speed, int towerSlot, double seconds,
                          int effectId) override {
    relay(__func__, &Pve::FlyBallFreezeTower, ballAnimPath, from, speed, towerSlot, seconds, effectId);
  }

  // Towers
  void BuildFakeTower(int towerSlot, int heroId, int power, int towerTypeId, int attackLevel, int rangeLevel,
                      int speedLevel) override {
    // Seven ints in a row, so swapping two of them still compiles. One list serves both the trace
    // and the group, which at least keeps those two in step.
    relay(__func__, &Pve::BuildFakeTower, towerSlot, heroId, power, towerTypeId, attackLevel, rangeLevel, speedLevel);
  }
  void BuildFakeTowerNeedAni(int towerSlot, int heroId, int power, int towerTypeId, int attackLevel, int rangeLevel,
                             int speedLevel, bool playBuildAnim) override {
    relay(__func__, &Pve::BuildFakeTowerNeedAni, towerSlot, heroId, power, towerTypeId, attackLevel, rangeLevel,
          speedLevel, playBuildAnim);
  }
  // Written out by hand because the name is overloaded: `&Pve::BuildFakeTowerWithoutEight` would
  // fit both versions, and `relay` could not tell which is meant. The steps are those of `relay`,
  // the note first and then the group if there is one. The arguments stand in two lists, which
  // must be kept alike.
  void BuildFakeTowerWithoutEight(int towerSlot, int heroId, int power, int towerTypeId, int attackLevel,
                                  int rangeLevel, int speedLevel, bool playBuildAnim) override {
    note(__func__, towerSlot, heroId, power, towerTypeId, attackLevel, rangeLevel, speedLevel, playBuildAnim);
    if (auto* towers = behind<TowerOps>()) {
      towers->BuildFakeTowerWithoutEight(towerSlot, heroId, power, towerTypeId, attackLevel, rangeLevel, speedLevel,
                                         playBuildAnim);
    }
  }
  // Has `extra` between the hero and the power, where the other version has nothing. Both are
  // traced under one name, so only the number of arguments tells them apart: nine here, eight
  // there.
  void BuildFakeTowerWithoutEight(int towerSlot, int heroId, int extra, int power, int towerTypeId, int attackLevel,
                                  int rangeLevel, int speedLevel, bool playBuildAnim) override {
    note(__func__, towerSlot, heroId, extra, power, towerTypeId, attackLevel, rangeLevel, speedLevel, playBuildAnim);
    if (auto* towers = behind<TowerOps>()) {
      towers->BuildFakeTowerWithoutEight(towerSlot, heroId, extra, power, towerTypeId, attackLevel, rangeLevel,
                                         speedLevel, playBuildAnim);
    }
  }
  void HideTowerSpaceWithoutEight() override { relay(__func__, &Pve::HideTowerSpaceWithoutEight); }
  void ShowTowerSpaceWithoutEight() override { relay(__func__, &Pve::ShowTowerSpaceWithoutEight); }
  void DestroyTower(int towerSlot) override { relay(__func__, &Pve::DestroyTower, towerSlot); }
  void DestroyAllTower() override { relay(__func__, &Pve::DestroyAllTower); }
  // Looked up by slot number, as in `getTowerPos(3)`. A slot without a cue gets the default point.
  Point getTowerPos(int towerSlot) override { return ask(__func__, &Pve::getTowerPos, towerSlot); }
  void FreezeTower(int towerSlot, double seconds) override { relay(__func__, &Pve::FreezeTower, towerSlot, seconds); }
  void FreezeTowerWihtEffect(int towerSlot, double seconds, int effectId) override {
    relay(__func__, &Pve::FreezeTowerWihtEffect, towerSlot, seconds, effectId);
  }
  void FreezeTowerNoEffect(int towerSlot, double seconds) override {
    // Kept apart from FreezeTower although the arguments are the same, so that the trace shows
    // which of the two the script called.
    relay(__func__, &Pve::FreezeTowerNoEffect, towerSlot, seconds);
  }
  void setCommonAttackCD(int towerSlot, double seconds) override {
    relay(__func__, &Pve::setCommonAttackCD, towerSlot, seconds);
  }
  void addCommonAttackCD(int towerSlot, double addSeconds, double duration) override {
    relay(__func__, &Pve::addCommonAttackCD, towerSlot, addSeconds, duration);
  }
  void CastTowerSkillA(int towerSlot) override { relay(__func__, &Pve::CastTowerSkillA, towerSlot); }
  void CastHeroSkill(int towerSlot) override { relay(__func__, &Pve::CastHeroSkill, towerSlot); }
  void DisableHeroSkill(int towerSlot) override { relay(__func__, &Pve::DisableHeroSkill, towerSlot); }

  // Sentries
  void AddSentry(Name sentryName, int spineId, int skillId, int power, double x, double y, double targetX,
                 double targetY, double targetRadius, bool startNow) override {
    // Position and target are loose numbers here, while AddSentryMyDo takes them as points, so the
    // two calls are also laid out differently in the trace.
    relay(__func__, &Pve::AddSentry, sentryName, spineId, skillId, power, x, y, targetX, targetY, targetRadius,
          startNow);
  }
  void StartSentryAttack(Name sentryName) override { relay(__func__, &Pve::StartSentryAttack, sentryName); }
  void StopSentryAttack(Name sentryName) override { relay(__func__, &Pve::StopSentryAttack, sentryName); }
  void SentryWalkBy(Name sentryName, double seconds, double dx, double dy) override {
    relay(__func__, &Pve::SentryWalkBy, sentryName, seconds, dx, dy);
  }
  void AddSentryMyDo(Name sentryName, int spineId, int skillId, int power, Point guardPos, Point targetPos,
                     double targetRadius) override {
    relay(__func__, &Pve::AddSentryMyDo, sentryName, spineId, skillId, power, guardPos, targetPos, targetRadius);
  }
  void AddGunMuSentry(Name sentryName, int spineId, int skillId, int power, Point position, int facing,
                      int trackId) override {
    relay(__func__, &Pve::AddGunMuSentry, sentryName, spineId, skillId, power, position, facing, trackId);
  }
  void AddWanJianQiFa(Point position, int spineId, int power, int skillId, int trackSpineId, double angle,
                      Name name) override {
    // The power comes before the skill here, the other way round from the sentries above. Both are
    // ints, so a list copied from one of those would compile and swap them.
    relay(__func__, &Pve::AddWanJianQiFa, position, spineId, power, skillId, trackSpineId, angle, name);
  }

  // Cards
  void clearCardMap() override { relay(__func__, &Pve::clearCardMap); }
  // With nobody behind the host no card is kept, so clearCardMap and sendCard have nothing to work
  // on and are just lines in the trace.
  void addCardToCardMap(int cardId) override { relay(__func__, &Pve::addCardToCardMap, cardId); }
  void sendCard() override { relay(__func__, &Pve::sendCard); }
  void setMaxHandCardCount(int count) override { relay(__func__, &Pve::setMaxHandCardCount, count); }
  void setAutoSendCard(bool enabled) override { relay(__func__, &Pve::setAutoSendCard, enabled); }
  void setSendCardByOrder(bool enabled) override { relay(__func__, &Pve::setSendCardByOrder, enabled); }
  void setAutoRefreshCard(bool enabled) override { relay(__func__, &Pve::setAutoRefreshCard, enabled); }
  void setCanInfoTouchEnabled(bool enabled) override { relay(__func__, &Pve::setCanInfoTouchEnabled, enabled); }
  void setCanOutCards(bool enabled) override { relay(__func__, &Pve::setCanOutCards, enabled); }

 private:
  // The battle's story array, which this host does not own. It is null until GetStoryArray finds a
  // battle behind the host, and is set only there.
  stage::StoryArray* array_ = nullptr;
};

}  // namespace battlescript::headless

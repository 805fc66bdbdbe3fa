#pragma once

#include <battlescript/core/observer.hpp>
#include <battlescript/core/runtime.hpp>
#include <battlescript/stage/host/pve.hpp>

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "duel_scene.hpp"
#include "later.hpp"
#include "stage_needs.hpp"

namespace game {

using namespace battlescript;

/// What the game's own data says of a stage: its waves, how long its enemies stand up to the towers and how fast
/// they walk, and what its map holds.
struct StageData {
  std::vector<int> batches;  // for each round, its number of batches
  /// For the first rounds that have one, the seconds from the round's start to its first batch and between batches.
  std::vector<double> batchGaps;
  double bossEndurance = 20;  // the towers wear an enemy down in this many seconds once they can reach and hurt it
  double soldierEndurance = 5;
  double walkSpeed = 40;  // down the map, in units a second
  bool barricades = false;
  std::vector<KeptOutOfReach> outOfReach;
  bool scriptEndsFight = false;  // the stage starts and ends its fight itself, as the prologue does

  [[nodiscard]] int rounds() const { return static_cast<int>(batches.size()); }
  /// The batches of a round, from 1; none for a round that the stage does not have.
  [[nodiscard]] int batchesOf(int round) const {
    return round >= 1 && round <= rounds() ? batches[static_cast<std::size_t>(round) - 1] : 0;
  }
};

/// What the stage heard, in the words of the guide's table: each change of its state and each event that it
/// handled, the first time that it came, in order; and each batch start, with how many of those came before it.
struct Heard {
  struct Batch {
    int round;
    int batch;
    std::size_t afterMilestones;
  };
  std::vector<std::string> milestones;
  std::vector<Batch> batches;
};

/// The stage scene of a small game. It draws nothing, and keeps only what it needs to send the script every event
/// that it is owed: its enemies and their lives, the stories and guides on show, the loads, the timelines, the waves
/// and the towers' anger.
class StageScene final : public stage::Pve {
 public:
  StageScene(const stage::StageSource& source, StageData data);

  /// Enters the map.
  void open();
  /// One frame of the game loop.
  void update(double realSeconds);

  [[nodiscard]] bool closed() const { return closed_; }
  [[nodiscard]] double seconds() const { return toSeconds(now_); }
  [[nodiscard]] int duels() const { return duels_; }
  [[nodiscard]] int casts() const { return casts_; }
  [[nodiscard]] int eventsSent() const { return eventsSent_; }
  [[nodiscard]] const Heard& heard() const { return listener_.heard; }

  /// Every close of the stage's script comes here once, whoever closed it.
  void onScriptClosed(Name /*scriptId*/) override { closed_ = true; }

  // What owes a reply, or is asked, or changes the course of the fight.

  void BeginFight() override;
  void onStartGame() override;
  void BackStartWar() override;
  void onFightEnd(std::optional<bool> settleNow) override;
  void onFightEndToGovernment(int treasureNo) override;
  bool isGateClear() override { return false; }
  bool isWin() override { return true; }
  double getMasterHP() override { return 100; }
  int bFirstConsumeTaked() override { return 0; }
  void setGameSpeed(double factor) override;
  void pauseAllChildrenSchedule() override { frozen_ = true; }
  void resumeAllChildrenSchedule() override { frozen_ = false; }
  void StartProloguePvp() override;

  void InitCsb(Name /*layoutPath*/) override {}
  void PlayCsbAnimation(Name animName, bool loop) override;

  void AddSpine(int spineId, Name animName, bool loop, double x, double y, Name nodeName, int zOrder) override;
  void AddSpineBaowu(int spineId, Name animName, bool loop, double x, double y, Name nodeName, int zOrder) override;
  void RemoveSpine(Name nodeName) override;
  void PlaySpineWithEnd(Name nodeName, Name animName, bool loop, int endBase, int endStep) override;
  void MoveSpineTo(Name nodeName, double x, double y, double seconds) override;
  Point getNodePos(Name nodeName) override;

  void ShowStory(int storyId) override;
  stage::StoryArray& GetStoryArray() override;
  void ShowStoryByArray() override;
  void ShowStoryByArrayKARV() override { ShowStoryByArray(); }
  void ShowStoryByArrayKARVaddSpine(int /*spineId*/, Name /*animName*/, bool /*loop*/, double /*x*/, double /*y*/,
                                    Name /*nodeName*/, int /*zOrder*/) override {
    ShowStoryByArray();
  }
  void showChapterLayer(int chapterIndex) override;
  void showChapterLayerKARV(int chapterIndex) override { showChapterLayer(chapterIndex); }
  void RunGuideTask(Name taskfile) override;
  void ShowGuideSkillAPrologue() override;
  void ShowGuideTower(int towerSlot) override;
  void runClickSkillGuid(int towerId) override;
  void ShowGuideStepWithMove(int stepId, bool blockMove) override;
  void ShowGuideStepWithRect(double x, double y, double radius, int stepId, bool blockMove) override;
  void ShowGuideStepWithOutPause(int stepId) override;

  void SetNodeTouchEnable(Name nodeName, bool enabled) override;
  void setNodeVisible(Name nodeName, bool visible) override;
  void SetTouchEnable(bool enabled) override { screenTakesTouches_ = enabled; }
  void HideUI() override { screenTakesTouches_ = false; }

  void AddIndestructibleEnemy(int npcId, Name enemyName, double x, double y,
                              std::optional<stage::LoadCallback> callbackEvent,
                              std::optional<TableName> stateName) override;
  void AddIndestructibleEnemyTarvo(int npcId, Name enemyName, double x, double y,
                                   stage::LoadCallback callbackEvent) override;
  void AddEnemyOnCsbBg(int npcId, Name enemyName, double x, double y, Name layoutNodeName) override;
  void AddEnemyToPath(Name enemyName, int firstId, int pathNo, double y, double timeValue, int lastId) override;
  void AddEnemyInPathWithOffset(Name enemyName, int npcId, int pathNo, Point base, Point offset, int extraA, int extraB,
                                int extraC) override;
  void FlyBallAddEnemyToPath(Name ballAnimPath, Point from, Point to, double speed, Name enemyName, int npcId,
                             double pathNo, int effectId) override;
  void MakeDestructible(Name enemyName) override;
  void MoveEnemyByPath(Name enemyName, int pathNo) override;
  void MoveEnemyTarvoByPath(Name enemyName, int pathNo) override { MoveEnemyByPath(enemyName, pathNo); }
  void PauseWalk(Name enemyName) override;
  void ResumeWalk(Name enemyName) override;
  void JumpEnemyTo(Name enemyName, double x, double y) override;
  void MoveEnemyFromCsbToMap(Name enemyName) override;
  void MoveEnemyFromMapToCsb(Name enemyName, Name layoutNodeName) override;
  Point getEnemyPos(Name enemyName) override;
  bool isEnemyAlive(Name enemyName) override;
  void RegEventEnemyDie(Name enemyName) override;
  void RegEventEnemyReborn(Name enemyName) override;
  void RegEventEnemyAllDie() override { reportAllDead_ = true; }
  void insertYEvent(Name enemyName, int y) override;
  void insertHpEvent(Name enemyName, int hp) override;
  void KillAllEnemy() override;
  void KillEnemyByNpcId(int npcId, int extra) override;
  void RemoveEnemy(Name enemyName) override;
  void WaitReborn(Name enemyName, double seconds) override;
  void RebornEnemy(Name enemyName, int rebornValue, Name backgroundPath) override;
  void PlayCustomAction(Name enemyName, Name animName, std::optional<int> repeatCount,
                        std::optional<stage::ActionCallback> callbackEvent) override;
  void EnemySetAnimation(Name enemyName, Name animName, bool loop) override;

  Point getTowerPos(int towerSlot) override;

  // What owes nothing, and what this game does not show.

  void setAutoFight(bool /*enabled*/) override {}
  void StopSkillC() override {}
  void setDieLineInfo(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/) override {}
  void addReinforcements(int /*reinforcementId*/) override {}
  void ShowBlood(double /*barIndex*/, double /*barOffsetY*/) override {}
  void preloadPvp(int /*ownHeroId*/, int /*enemyHeroId*/, Name /*enemyDisplayName*/, int /*portraitId*/, int /*level*/,
                  Name /*duelScriptPath*/) override {}
  void setShowStep(int /*showStep*/) override {}
  void LogGuidePveStep(int /*logStepId*/) override {}
  void PrintMsg(Name /*text*/) override {}

  void PlayCsdAnimation(Name /*layoutPath*/, Name /*nodeName*/, Name /*animName*/, bool /*loop*/, bool /*secondFlag*/,
                        int /*zOrder*/) override {}
  void MoveNodeFromCsdToMap(Name /*nodeName*/) override {}
  void setNodeZOrder(Name /*nodeName*/, int /*zOrder*/) override {}
  void MoveSpineToCsbBg(Name /*nodeName*/, Name /*layoutNodeName*/) override {}
  void EnemyWalkBy(Name /*enemyName*/, double /*seconds*/, double /*dx*/, double /*dy*/,
                   Name /*layoutNodeName*/) override {}

  void PreloadSpine(int /*spineId*/) override {}
  void PlaySpine(Name /*nodeName*/, Name /*animName*/, bool /*loop*/) override {}
  void PlaySpineWithSpineID(Name /*nodeName*/, Name /*animName*/, bool /*loop*/, int /*extra*/) override {}
  void PlaySpineAddAnim(Name /*nodeName*/, Name /*animName*/, bool /*loop*/) override {}
  void setNodeOpacity(Name /*nodeName*/, int /*opacity*/) override {}
  void setSpineClickEvent(Name /*nodeName*/, double /*width*/, double /*height*/, bool /*enabled*/) override {}

  void PlaySound(int /*soundId*/) override {}
  void PlayFightBGM2() override {}
  void Shake(int /*strength*/) override {}
  void Shaky(double /*seconds*/) override {}
  void PlayEffect(int /*effectId*/, double /*x*/, double /*y*/) override {}
  void PlayEffectWithEnd(int /*effectId*/, double /*x*/, double /*y*/, int /*extra*/) override {}
  void onWaves(double /*seconds*/, int /*waveCount*/, double /*waveWidth*/) override {}
  void ShoutOnMap(Name /*text*/, double /*x*/, double /*y*/, double /*seconds*/) override {}

  void showSpineInfo(int /*spineId*/, Name /*title*/, bool /*flag*/) override {}
  void changeTowerGuide(int /*heroId*/, int /*towerSlot*/) override {}

  void SetNodeZOrder(Name /*nodeName*/, int /*zOrder*/) override {}
  void SetSkillVisible(int /*skillSlot*/, bool /*visible*/) override {}
  void setChatButtonState(bool /*enabled*/) override {}
  void setCanShowTowerAttRange(bool /*enabled*/) override {}
  void HideMenu() override {}

  void AddEnemyPreview(int /*npcId*/, int /*count*/) override {}
  void setEnemyWalkSpeed(Name /*enemyName*/, double /*speedFactor*/) override {}

  void PlaySkillAction(Name /*enemyName*/) override {}
  void PlaySkillActionSpeedUp(Name /*enemyName*/) override {}
  void EnemyAddAnimation(Name /*enemyName*/, Name /*animName*/, bool /*loop*/) override {}
  void ResumeEnemyAvatar(Name /*enemyName*/) override {}
  void Shout(Name /*enemyName*/, Name /*text*/, double /*dx*/, double /*dy*/) override {}
  void HideShout(Name /*enemyName*/) override {}
  void CastSkillWithPos(int /*skillId*/, double /*x*/, double /*y*/) override {}
  void CastSkillWithNpc(int /*skillId*/, int /*extra*/, Name /*enemyName*/) override {}
  void addBuffOnEnemy(Name /*enemyName*/, int /*buffId*/, bool /*flag*/) override {}
  void addBuffWithoutEnemy(Name /*enemyName*/, int /*buffId*/, bool /*flag*/) override {}
  void Shield(Name /*enemyName*/, double /*seconds*/) override {}
  void insertXiXingEnemy(Name /*enemyName*/, double /*radius*/, double /*seconds*/) override {}
  void insertDieCircleEnemy(Name /*enemyName*/, double /*radius*/, double /*seconds*/) override {}
  void insertFreezeSkillEnemy(Name /*enemyName*/, int /*eatenNpcId*/, double /*sealSeconds*/, double /*eatCooldown*/,
                              double /*ballSpeed*/, double /*duration*/) override {}
  void FlyBallFreezeTower(Name /*ballAnimPath*/, Point /*from*/, double /*speed*/, int /*towerSlot*/,
                          double /*seconds*/, int /*effectId*/) override {}

  void BuildFakeTower(int /*towerSlot*/, int /*heroId*/, int /*power*/, int /*towerTypeId*/, int /*attackLevel*/,
                      int /*rangeLevel*/, int /*speedLevel*/) override {}
  void BuildFakeTowerNeedAni(int /*towerSlot*/, int /*heroId*/, int /*power*/, int /*towerTypeId*/, int /*attackLevel*/,
                             int /*rangeLevel*/, int /*speedLevel*/, bool /*playBuildAnim*/) override {}
  void BuildFakeTowerWithoutEight(int /*towerSlot*/, int /*heroId*/, int /*power*/, int /*towerTypeId*/,
                                  int /*attackLevel*/, int /*rangeLevel*/, int /*speedLevel*/,
                                  bool /*playBuildAnim*/) override {}
  void BuildFakeTowerWithoutEight(int /*towerSlot*/, int /*heroId*/, int /*extra*/, int /*power*/, int /*towerTypeId*/,
                                  int /*attackLevel*/, int /*rangeLevel*/, int /*speedLevel*/,
                                  bool /*playBuildAnim*/) override {}
  void HideTowerSpaceWithoutEight() override {}
  void ShowTowerSpaceWithoutEight() override {}
  void DestroyTower(int /*towerSlot*/) override {}
  void DestroyAllTower() override {}
  void FreezeTower(int /*towerSlot*/, double /*seconds*/) override {}
  void FreezeTowerWihtEffect(int /*towerSlot*/, double /*seconds*/, int /*effectId*/) override {}
  void FreezeTowerNoEffect(int /*towerSlot*/, double /*seconds*/) override {}
  void setCommonAttackCD(int /*towerSlot*/, double /*seconds*/) override {}
  void addCommonAttackCD(int /*towerSlot*/, double /*addSeconds*/, double /*duration*/) override {}
  void CastTowerSkillA(int /*towerSlot*/) override {}
  void CastHeroSkill(int /*towerSlot*/) override {}
  void DisableHeroSkill(int /*towerSlot*/) override {}

  void AddSentry(Name /*sentryName*/, int /*spineId*/, int /*skillId*/, int /*power*/, double /*x*/, double /*y*/,
                 double /*targetX*/, double /*targetY*/, double /*targetRadius*/, bool /*startNow*/) override {}
  void StartSentryAttack(Name /*sentryName*/) override {}
  void StopSentryAttack(Name /*sentryName*/) override {}
  void SentryWalkBy(Name /*sentryName*/, double /*seconds*/, double /*dx*/, double /*dy*/) override {}
  void AddSentryMyDo(Name /*sentryName*/, int /*spineId*/, int /*skillId*/, int /*power*/, Point /*guardPos*/,
                     Point /*targetPos*/, double /*targetRadius*/) override {}
  void AddGunMuSentry(Name /*sentryName*/, int /*spineId*/, int /*skillId*/, int /*power*/, Point /*position*/,
                      int /*facing*/, int /*trackId*/) override {}
  void AddWanJianQiFa(Point /*position*/, int /*spineId*/, int /*power*/, int /*skillId*/, int /*trackSpineId*/,
                      double /*angle*/, Name /*name*/) override {}

  void clearCardMap() override { cards_.toDeal.clear(); }
  void addCardToCardMap(int cardId) override { cards_.toDeal.push_back(cardId); }
  void sendCard() override { cards_.deal(); }
  void setMaxHandCardCount(int count) override;
  void setAutoSendCard(bool enabled) override { cards_.autoPlay = enabled; }
  void setSendCardByOrder(bool enabled) override { cards_.inOrder = enabled; }
  void setAutoRefreshCard(bool enabled) override { cards_.autoRefill = enabled; }
  void setCanInfoTouchEnabled(bool /*enabled*/) override {}
  void setCanOutCards(bool enabled) override { cards_.playable = enabled; }

 private:
  enum class Course { Loading, Construction, War, Fighting, Over };

  struct Enemy {
    enum class Life { Alive, Dead, ComingBack, Gone };

    int npcId = 0;
    Point point;
    Life life = Life::Alive;
    bool hurtable = true;
    bool soldier = false;
    bool onLayout = false;
    bool hasPath = false;
    bool held = false;
    bool secondLifeUsed = false;
    bool outOfReach = false;
    BattleTime hurtSince = kNever;  // on the field's clock: the towers wear it down from then on
    BattleTime backAt = kNever;
    int actionTake = 0;
    bool reportsDeath = false;
    bool reportsRebirth = false;
    std::vector<int> yLines;
    std::vector<int> thresholds;

    [[nodiscard]] bool alive() const { return life == Life::Alive; }
    [[nodiscard]] bool exposed() const { return alive() && hurtable && !onLayout && !outOfReach; }
    [[nodiscard]] bool walking() const { return alive() && hasPath && !held && !onLayout && !outOfReach; }
  };

  class Stories final : public stage::StoryArray {
   public:
    void Add(int storyId) override { ids.push_back(storyId); }
    std::vector<int> ids;
  };

  /// The card hand: the cards still to be dealt, and those in hand, which the player or the game plays in turn.
  /// What a card brings onto the field is the game's, not the script's.
  struct Cards {
    std::deque<int> toDeal;
    std::vector<int> hand;
    std::size_t handSize = 4;
    bool autoPlay = false;
    bool inOrder = false;
    bool autoRefill = false;
    bool playable = true;

    void deal();
    void dealHand();
    void play();
  };

  Enemy& create(int npcId, Name name, Point point, bool hurtable);
  Enemy* living(Name name);
  void place(Name name, Enemy& enemy, Point point);
  void expose(Enemy& enemy);
  void kill(Name name, Enemy& enemy);
  void revive(Enemy& enemy);
  [[nodiscard]] double healthOf(const Enemy& enemy) const;

  void construct();
  void begin();
  void startRound(int round);
  [[nodiscard]] bool lastRoundStarted() const { return round_ == data_.rounds(); }
  void runTheWaves();
  void raiseBarricade(int phase, BattleTime batchStarts);
  void runTheFight(BattleTime step);
  void reportMarks(const std::string& name);
  void judge();
  void end();
  void runTheDuel(double realSeconds);

  /// Whether the script waits for a reply that is under way: a story, a guide, a load, a timeline, a duel.
  [[nodiscard]] bool replyIsDue() const;
  [[nodiscard]] bool startLocked() const {
    return startDisabled_ || startButtonHidden_ || startControlHidden_ || !screenTakesTouches_;
  }
  void replyLater(double seconds, std::function<void()> reply);
  void guided(stage::Guide guide);

  template <class... Params, class... Values>
  void send(const Event<stage::Pve, Params...>& event, Values... values) {
    ++eventsSent_;
    script_.fire(event, values...);
  }

  template <class... Params, class... Values>
  void send(TableName table, const Event<stage::Pve, Params...>& event, Values... values) {
    ++eventsSent_;
    script_.fire(table, event, values...);
  }

  const stage::StageSource& source_;
  const StageData data_;
  RunningScript<stage::Pve> script_;
  Later later_;
  BattleTime now_{};
  double gameSpeed_ = 1;
  Course course_ = Course::Loading;
  bool closed_ = false;
  BattleTime constructionSince_{};
  // The field's clock, which runs while the fight does and the field is not frozen, and what is due on it: the waves,
  // the barricades, the towers' anger and the cards.
  BattleTime field_{};
  Later onTheField_;
  int round_ = 0;
  BattleTime roundEnd_ = kNever;     // when the soldiers of its last batch have fallen or arrived
  BattleTime nextRoundAt_ = kNever;  // once its resources have loaded
  BattleTime nextAnger_ = kNever;
  int angers_ = 0;
  BattleTime nextCardPlay_ = kNever;
  bool frozen_ = false;
  // The start button is locked while any of these holds.
  bool startDisabled_ = false;
  bool startButtonHidden_ = false;
  bool startControlHidden_ = false;
  bool screenTakesTouches_ = true;
  bool reportAllDead_ = false;
  bool treasureRevealed_ = false;
  int loading_ = 0;
  int repliesDue_ = 0;
  int timelineTake_ = 0;
  bool timelinePlays_ = false;

  std::map<std::string, Enemy, std::less<>> enemies_;
  std::map<std::string, Point, std::less<>> nodes_;
  Stories stories_;
  Cards cards_;

  bool duelWanted_ = false;
  std::unique_ptr<DuelScene> duel_;
  int duels_ = 0;
  int casts_ = 0;
  int eventsSent_ = 0;

  // Notes what the stage hears, as a debugger would.
  class Listener final : public Observer {
   public:
    explicit Listener(Name stage) : stage_(stage) {}
    void delivering(const Delivery& delivery) override;
    void closed(BattleTime /*time*/, Name /*script*/) override {}
    Heard heard;

   private:
    Name stage_;
  };
  Listener listener_{source_.id()};

  // Last, so that it goes first: a runtime closes its scripts as it goes, without a word to a scene half gone.
  Runtime<stage::Pve> runtime_{*this};
};

}  // namespace game

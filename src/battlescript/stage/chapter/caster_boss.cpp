
#include "battlescript/stage/chapter/families.hpp"
#include "battlescript/stage/kit/boss.hpp"
#include "battlescript/stage/kit/phases.hpp"

namespace battlescript::stage {
namespace {

// A chapter boss who casts from where he stands, walks at 18.5 s and seals four towers if he lives to 37.5 s.

constexpr Name kBoss = "zj";
constexpr int kOwnSkill = 3016;

struct CasterStage {
  Name id;
  int chapter;
  Spawn spawn;
  Point point;
  int path;
  WrapUp wrapUp;
};

// clang-format off
constexpr CasterStage kStages[] = {
    // id        chapter  spawn           point       path  at his death
    {"ba0d7367",  6,      Spawn::OnEntry, {380, 960}, 1,    WrapUp::ClearField},
    {"bf752d60",  9,      Spawn::OnEntry, {320, 960}, 1,    WrapUp::ClearField},
    {"ddb0e1b2", 10,      Spawn::OnEntry, {380, 960}, 4,    WrapUp::ClearField},
    {"3b0e7c80", 14,      Spawn::OnEntry, {380, 960}, 1,    WrapUp::ClearField},
    {"86050fc3", 17,      Spawn::OnEntry, {350, 980}, 1,    WrapUp::ClearField},
    {"3584acf5", 19,      Spawn::OnEntry, {380, 960}, 4,    WrapUp::ClearField},
    {"b20e58d7", 20,      Spawn::OnEntry, {320, 960}, 1,    WrapUp::ClearField},
    {"5c4ca1e0", 25,      Spawn::OnEntry, {320, 960}, 1,    WrapUp::ClearField},
    {"26405a03", 30,      Spawn::OnEntry, {380, 960}, 4,    WrapUp::ClearField},
    {"eaeba027", 34,      Spawn::Round1,  {320, 960}, 1,    WrapUp::ClearField},
    {"7340b22c", 35,      Spawn::Round1,  {380, 960}, 1,    WrapUp::ClearField},
    {"56456302", 45,      Spawn::Round1,  {320, 960}, 1,    WrapUp::ClearField},
    {"a5679f05", 49,      Spawn::Round1,  {320, 960}, 1,    WrapUp::ClearField},
    {"fce450bf", 50,      Spawn::OnEntry, {350, 980}, 1,    WrapUp::ClearField},
    {"3c0c3230", 51,      Spawn::Round1,  {380, 960}, 1,    WrapUp::ClearField},
    {"51ca7f30", 57,      Spawn::Round1,  {320, 960}, 1,    WrapUp::ShakeOnly},
};
// clang-format on

void castHaste(Pve& pve) {
  const Point point = pve.getEnemyPos(kBoss);
  pve.PlayCustomAction(kBoss, "skilla");
  pve.CastSkillWithPos(kHaste, point.x, point.y);
}

void define(StageScript& script, const CasterStage& stage) {
  StageTable& entry = defineSpawn(script, stage.spawn, [&stage](Pve& pve) {
    createBoss(pve, chapterBoss(stage.chapter), kBoss, stage.point, stage.spawn);
  });
  onLoaded(entry, kBoss, [&stage](Pve& pve) {
    pve.PauseWalk(kBoss);
    pve.AddEnemyPreview(chapterBoss(stage.chapter), 1);
    if (stage.spawn == Spawn::Round1) pve.PlayCustomAction(kBoss, "idle");
  });

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    pve.RegEventEnemyDie(kBoss);
    pve.RegEventDelayCustom(5, "Delay_1");
  });
  fight.on("Delay_1", [](Pve& pve) {
    pve.PlayCustomAction(kBoss, "skilla");
    pve.RegEventDelayCustom(0.5, "Delay_2");
  });
  fight.on("Delay_2", [](Pve& pve) {
    castHaste(pve);
    pve.RegEventDelayCustom(8, "Delay_3");
  });
  fight.on("Delay_3", [](Pve& pve) {
    pve.PlayCustomAction(kBoss, "skilla");
    pve.CastSkillWithNpc(kOwnSkill, 0, kBoss);
    pve.RegEventDelayCustom(5, "Delay_4");
  });
  fight.on("Delay_4", [&stage](Pve& pve) {
    release(pve, kBoss, stage.path);
    pve.RegEventDelayCustom(10, "Delay_5");
  });
  // Unguarded, as it is meant to be: if he has fallen, the haste lands where he died.
  fight.on("Delay_5", [](Pve& pve) {
    castHaste(pve);
    pve.RegEventDelayCustom(9, "Delay_6");
  });
  fight.on("Delay_6", [](Pve& pve) {
    if (!pve.isEnemyAlive(kBoss)) return;
    pve.PlayCustomAction(kBoss, "skilla");
    pve.PlaySound(kSealSound);
    seal(pve, {8, 5, 1, 3}, 12);
  });
  defineWrapUp(fight, stage.wrapUp);

  defineEndAtOnce(script);
}

}  // namespace

void addCasterBosses(StageRegistry& registry) { registry.add("caster-boss", kStages, define); }

}  // namespace battlescript::stage

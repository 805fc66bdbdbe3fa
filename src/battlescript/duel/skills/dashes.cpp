#include <optional>

#include "battlescript/duel/skills/families.hpp"
#include "battlescript/duel/skills/skill.hpp"

namespace battlescript::duel {
namespace {

// Skills whose killer steps out to the middle row of his half of the field on one frame event, and back on another.

constexpr double kDashTime = 0.1;
constexpr Point kLeftOutPoint{100, rowOf(PVP_HERO_PLACE_MID)};
constexpr Point kRightOutPoint{540, rowOf(PVP_HERO_PLACE_MID)};

constexpr MoveEvents kUsualMoves{.out = "move_1", .back = "move_2"};
constexpr MoveEvents kCleavingMoves{.out = "move1", .back = "move2"};

// The held dashes, named for the black hole that most of them open and whose hit they all deal; 0ef1961c opens
// "zhoutai" in its place.
constexpr Skill blackHole(Name id, HitEvents hitEvents, double share, const Effect& hole) {
  return {.id = id,
          .preamble = Preamble::AnimationLast,
          .camera = kHeldCamera,
          .moves = kUsualMoves,
          .hitEvents = hitEvents,
          .hit = {.share = share, .effect = kBlackHoleHitEffect, .sound = kBlackHoleHitSound},
          .effects = {hole},
          .shakes = {{.at = 1, .count = 16, .amplitude = 15, .interval = 0.1}},
          .sounds = {kCharge}};
}

// With nobody else in sight. Meant: it skips three hit events, and deals more than 1.
constexpr Skill loneBlackHole(Name id, int spine) {
  Skill skill = blackHole(id, {1, 2, 3, 4, 5, 6, 10}, 0.1667, {.at = 0, .name = "heidong", .spine = spine});
  skill.bystanders = Bystanders::Hidden;
  skill.shakes = {{.at = 0.2, .count = 22, .amplitude = 15, .interval = 0.1}};
  return skill;
}

constexpr Skill kDashes[] = {
    blackHole("5f41df4b", upTo(9), 0.11111, {.at = 0, .name = "heidong", .spine = 288}),
    blackHole("0ef1961c", upTo(7), 0.143, {.at = 0, .name = "zhoutai", .spine = 333}),
    blackHole("a07d3924", upTo(7), 0.143, {.at = 0, .name = "heidong", .spine = 324, .handler = kBlastStep}),
    blackHole("a6ff8459", upTo(9), 0.11111, {.at = 0, .name = "heidong", .spine = 288, .place = kAtVictim}),
    loneBlackHole("5549aa54", 217),
    loneBlackHole("70bdba49", 31104),
    {.id = "5b8769ee",
     .moves = kUsualMoves,
     .hitEvents = upTo(8),
     .hit = {.share = 0.125, .sound = 11128},
     .shakes = {{.at = 2.8, .count = 10, .amplitude = 15, .interval = 0.2}},
     .sounds = {{.at = 0.2, .id = 11127, .handler = StepName{"hejiuyinxiao"}}}},
    {.id = "b85f3837",
     .moves = kUsualMoves,
     .hitEvents = upTo(6),
     .hit = {.share = 0.1667},
     .eventSounds = swingsOn({1, 2}),
     .shakes = {{.at = 1.8, .count = 2, .amplitude = 15, .interval = 0.2}}},
};

// These draw the bow again, to a sound of its own, after their second shot.

constexpr int kArrowHitSound = 10144;
constexpr Name kSecondShot = "hurt2";
constexpr Sounds kRedrawAfterSecondShot = {{.at = 0.2, .id = kChargeSound, .handler = kChargeStep}};

constexpr Skill kShootingDashes[] = {
    {.id = "5cf83b96",
     .moves = kUsualMoves,
     .hitEvents = upTo(4),
     .hit = {.share = 0.25, .sound = kArrowHitSound},
     .effects = {{.at = 0, .name = "langongsheji", .spine = 310, .place = kAtKiller}},
     .shakes = {{.at = 0.8, .count = 4, .amplitude = 15, .interval = 0.2}}},
    {.id = "d44e146a",
     .moves = kUsualMoves,
     .hitEvents = upTo(4),
     .hit = {.share = 0.25, .sound = kArrowHitSound},
     .shakes = {{.at = 0.6, .count = 6, .amplitude = 15, .interval = 0.2},
                {.at = 2, .count = 3, .amplitude = 15, .interval = 0.2, .handler = kSecondShakeStep}}},
};

// The animations of these spell their move events differently.

constexpr Hit kCleave{.share = 0.333, .effect = 293};
constexpr EventSound kFirstCleave{.on = {1}, .id = 11120};

constexpr Skill kCleavingDashes[] = {
    {.id = "336da760",
     .moves = kCleavingMoves,
     .hitEvents = upTo(3),
     .hit = kCleave,
     .eventSounds = {kFirstCleave},
     .shakes = {{.at = 1, .count = 10, .amplitude = 15, .interval = 0.1}},
     .sounds = {kChargeAtOnce}},
    {.id = "b317badc",
     .moves = kCleavingMoves,
     .hitEvents = upTo(3),
     .hit = kCleave,
     .eventSounds = {kFirstCleave},
     .effects = {{.at = 1.14, .name = "liepingzhan", .spine = 292}},
     .shakes = {{.at = 1, .count = 10, .amplitude = 15, .interval = 0.2}},
     .sounds = {kChargeAtOnce}},
};

// Meant: the animations of these have move events too, but the killer stays where he is.
constexpr Skill kStandingDashes[] = {
    {.id = "6e8eacfc",
     .moves = kUsualMoves,
     .hitEvents = upTo(10),
     .hit = {.share = 0.1, .sound = kSwingSound},
     .shakes = {{.at = 1, .count = 5, .amplitude = 10, .interval = 0.2},
                {.at = 2.4, .count = 16, .amplitude = 15, .interval = 0.1, .handler = kSecondShakeStep}}},
    {.id = "2487388b",
     .preamble = Preamble::AnimationBeforeCamera,
     .camera = kSlowCamera,
     .moves = kUsualMoves,
     .hitEvents = upTo(7),
     .hit = {.share = 0.142857, .code = 10005, .sound = kDragonHitSound},
     .eventSounds = kTwoOpeningBlows,
     .effects = {{.at = 0, .name = "qinglong", .spine = 312, .layer = kTopmostLayer}},
     .shakes = {{.at = 2.5, .count = 15, .amplitude = 15, .interval = 0.1}},
     .sounds = {kGreatCharge}},
    {.id = "9326747f",
     .preamble = Preamble::AnimationBeforeCamera,
     .camera = kSlowCamera,
     .moves = kUsualMoves,
     .hitEvents = upTo(9),
     .hit = {.share = 0.1111, .code = 10005, .sound = kDragonHitSound},
     .effects = {{.at = 0, .name = "fenghuang", .spine = 347, .layer = kTopmostLayer}},
     .shakes = {{.at = 1.5, .count = 9, .amplitude = 15, .interval = 0.1}},
     .sounds = {kGreatCharge}},
    {.id = "f0e3d176",
     .preamble = Preamble::AnimationBeforeCamera,
     .camera = kSlowCamera,
     .moves = kUsualMoves,
     .hitEvents = upTo(9),
     .hit = {.share = 0.111, .code = 10005, .sound = kDragonHitSound},
     .eventSounds = kTwoOpeningBlows,
     .effects = {{.at = 0,
                  .name = "guanyu_skin01_skillpvp",
                  .spine = 30604,
                  .action = "idle1",
                  .layer = kTopmostLayer,
                  .handler = StepName{"qinglong"}}},
     .shakes = {{.at = 2.5, .count = 15, .amplitude = 15, .interval = 0.1}},
     .sounds = {kGreatCharge}},
};

void moveKiller(Pvp& pvp, Point to) { pvp.killerMoveTo(kDashTime, to.x, to.y); }

// `afterSecondShot` are sounds whose times count from that frame event.
void defineMoving(DuelScript& script, const Skill& skill, const Sounds& afterSecondShot) {
  auto& ptStart = script.keep(std::optional<Point>{});

  // Only the move events touch the saved point: a cast that is entered again keeps it.
  DuelTable& cast = defineCast(script, skill);
  cast.on(Enter, [&skill](Pvp& pvp) { beginCast(pvp, skill); });
  cast.on(killerSetAnimationWithEvent, [&skill, &afterSecondShot, &ptStart](Pvp& pvp, Name event) {
    if (event == skill.moves.out) {
      ptStart = pvp.getKillerPoint();
      moveKiller(pvp, ptStart->x < kCentreX ? kLeftOutPoint : kRightOutPoint);
    } else if (event == skill.moves.back) {
      // A killer who has not stepped out has nowhere to go back to.
      if (ptStart) moveKiller(pvp, *ptStart);
    } else {
      answerHitEvent(pvp, skill, event);
      if (event == kSecondShot) arm(pvp, afterSecondShot);
    }
  });
  defineTimers(cast, afterSecondShot);
}

constexpr Sounds kNoSounds;

void defineDash(DuelScript& script, const Skill& skill) { defineMoving(script, skill, kNoSounds); }

void defineShootingDash(DuelScript& script, const Skill& skill) { defineMoving(script, skill, kRedrawAfterSecondShot); }

}  // namespace

void addDashes(CinematicRegistry& registry) {
  constexpr Name kFamily = "dash";
  registry.add(kFamily, kDashes, defineDash);
  registry.add(kFamily, kShootingDashes, defineShootingDash);
  registry.add(kFamily, kCleavingDashes, defineDash);
  registry.add(kFamily, kStandingDashes, defineSkill);
}

}  // namespace battlescript::duel

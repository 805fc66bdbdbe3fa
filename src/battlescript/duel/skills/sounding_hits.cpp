/*
 * Describes and registers two groups of skills that differ in where the sound of a hit comes from.
 * In `kSwordplay` it hangs on the frame event: `answerHitEvent` plays the swing or the backswing
 * and then arms the hit. In `kSpells` it belongs to the hit itself, as `sound` in `Hit`, and two
 * of the spells add a harder blow on the event "hurt2". Both groups need no code of their own, so
 * `defineSkill` builds each script from the description alone.
 */
#include "battlescript/duel/skills/families.hpp"
#include "battlescript/duel/skills/skill.hpp"

namespace battlescript::duel {
namespace {

// Skills whose hits are heard one by one.

// On the quick camera, with a swing or a backswing on every hit event.
constexpr Skill kSwordplay[] = {
    {.id = "2689e447",
     .hitEvents = upTo(16),
     .hit = {.share = 0.0625},
     .eventSounds = swingsOn({1, 2}),
     .shakes = {{.at = 3.5, .count = 8, .amplitude = 15, .interval = 0.2}}},
    {.id = "2dca08dc",
     .hitEvents = upTo(9),
     .hit = {.share = 0.111},
     .eventSounds = swingsOn({1, 2, 5, 6}),
     .shakes = {{.at = 1.2, .count = 15, .amplitude = 15, .interval = 0.1}}},
    {.id = "310dac80",
     .hitEvents = upTo(9),
     .hit = {.share = 0.0769, .code = 500005},
     .eventSounds = swingsOn({1, 2, 5, 6, 9}),
     .shakes = {{.at = 0.5, .count = 10, .amplitude = 10, .interval = 0.2},
                {.at = 3.2, .count = 4, .amplitude = 15, .interval = 0.1, .handler = kSecondShakeStep}}},
    {.id = "3916c1c6",
     .hitEvents = upTo(15),
     .hit = {.share = 0.066666},
     .eventSounds = swingsOn({1, 2, 5, 8, 11}),
     .shakes = {{.at = 0.2, .count = 7, .amplitude = 15, .interval = 0.2},
                {.at = 1.8, .count = 3, .amplitude = 15, .interval = 0.2, .handler = kSecondShakeStep}}},
    {.id = "5398793b", .hitEvents = upTo(9), .hit = {.share = 0.111}, .eventSounds = swingsOn({1, 2})},
    {.id = "58bf4865",
     .hitEvents = upTo(5),
     .hit = {.share = 0.2},
     .eventSounds = swingsOn({1, 5}),
     .shakes = {{.at = 1.3, .count = 2, .amplitude = 15, .interval = 0.2},
                {.at = 2.5, .count = 6, .amplitude = 15, .interval = 0.2, .handler = kSecondShakeStep}}},
    {.id = "67748ba2",
     .hitEvents = upTo(7),
     .hit = {.share = 0.1428, .code = 500005},
     .eventSounds = swingsOn({1, 2, 5, 6}),
     .shakes = {{.at = 2, .count = 7, .amplitude = 10, .interval = 0.1}}},
    {.id = "71328325",
     .hitEvents = upTo(8),
     .hit = {.share = 0.125, .code = 500005},
     .eventSounds = swingsOn({1, 2, 5, 6}),
     .shakes = {{.at = 0.5, .count = 6, .amplitude = 10, .interval = 0.2},
                {.at = 2, .count = 8, .amplitude = 15, .interval = 0.2, .handler = kSecondShakeStep}}},
    {.id = "82c4cec7",
     .hitEvents = upTo(4),
     .hit = {.share = 0.25},
     .eventSounds = swingsOn({1, 2}),
     .shakes = {{.at = 2.8, .count = 2, .amplitude = 15, .interval = 0.2}}},
    {.id = "9a4f02f6",
     .hitEvents = upTo(14),
     .hit = {.share = 0.071428},
     .eventSounds = swingsOn({1, 2, 5, 8, 11}),
     .shakes = {{.at = 0.2, .count = 7, .amplitude = 15, .interval = 0.2},
                {.at = 1.8, .count = 3, .amplitude = 15, .interval = 0.2, .handler = kSecondShakeStep}}},
    {.id = "9e9f8005",
     .hitEvents = upTo(8),
     .hit = {.share = 0.125},
     .eventSounds = swingsOn({1, 2}),
     .shakes = {{.at = 0.5, .count = 15, .amplitude = 15, .interval = 0.1},
                {.at = 3, .count = 2, .amplitude = 15, .interval = 0.2, .handler = kSecondShakeStep}}},
    {.id = "dcab0d88",
     .hitEvents = upTo(5),
     .hit = {.share = 0.2},
     .eventSounds = swingsOn({1, 2}),
     .shakes = {{.at = 1.5, .count = 6, .amplitude = 15, .interval = 0.2},
                {.at = 2.6, .count = 3, .amplitude = 15, .interval = 0.2, .handler = kSecondShakeStep}}},
};

// With a sound as each hit lands.
constexpr Skill kSpells[] = {
    {.id = "60999969",
     .camera = {.scale = Scale{.growTime = 0.2, .holdTime = 2.77},
                .zoom = Zoom{.holdTime = 2.77, .inTime = 0.2, .outTime = 0.1}},
     .hitEvents = upTo(6),
     .hit = {.share = 0.1667, .sound = kImpactSound},
     .eventSounds = {{.on = {2}, .id = kHardBlowSound}},
     .effects = {{.at = 0, .name = "luolei", .spine = 348, .action = "skill"}},
     .shakes = {{.at = 0.2, .count = 6, .amplitude = 15, .interval = 0.2}}},
    {.id = "62b99c63",
     .camera = kHeldCamera,
     .hitEvents = upTo(1),
     .hit = {.share = 1, .sound = kSpellHitSound},
     .arming = Arming::SoundsFirst,
     .effects = {{.at = 0, .name = "shifa", .spine = 339, .place = kAtKiller}},
     .shakes = {{.at = 1, .count = 2, .amplitude = 15, .interval = 0.2}},
     .sounds = {kCastingChant}},
    {.id = "e1da9861",
     .camera = kLingeringCamera,
     .hitEvents = upTo(5),
     .hit = {.share = 0.2, .sound = kSpellHitSound},
     .arming = Arming::StartSoundLast,
     .effects = {{.at = 0, .name = "shifa", .spine = 328, .place = kAtVictim}},
     .shakes = {{.at = 1, .count = 15, .amplitude = 15, .interval = 0.1}},
     .sounds = {kBlessingCast, kHeal}},
    {.id = "ef8ce1f9",
     .camera = kTigerCamera,
     .hitEvents = upTo(8),
     .hit = {.share = 0.125, .sound = kTigerHitSound},
     .eventSounds = {{.on = {2}, .id = kHardBlowSound}},
     .arming = Arming::StartSoundLast,
     .effects = {{.at = 0, .name = "laohutou", .spine = 318, .place = kAtKiller},
                 {.at = 1.16, .name = "shanguang", .spine = 274}},
     .shakes = {{.at = 2.5, .count = 10, .amplitude = 15, .interval = 0.2}},
     .sounds = {kBladeDrawn, kTigerRoar}},
};

}  // namespace

// The handlers that `defineSkill` makes refer back to the entries of these tables, so the tables
// have to stay at namespace scope and not become locals of this function. Each entry brings its
// own id, and a new skill needs only a new entry.
void addSoundingHits(CinematicRegistry& registry) {
  constexpr Name kFamily = "sounding-hits";
  // A share is dealt for each hit event and is not divided among them, so the number of events and
  // the share change together: "2689e447" has 16 events at 0.0625, which make 1 if each comes
  // once. Where an entry has two shakes, the second names `kSecondShakeStep`, which gives it a
  // handler apart from the first one's.
  registry.add(kFamily, kSwordplay, defineSkill);
  // `arming` matters here because several timers are due at 0 s. "62b99c63" uses `SoundsFirst`, so
  // its chant runs before its effect. "ef8ce1f9" uses `StartSoundLast`, so the effect "laohutou"
  // runs first, then the drawn blade and the roar. In "60999969" the event "hurt2" is heard twice,
  // first as `kHardBlowSound` from the event and then as `kImpactSound` from the hit, while its
  // other five events have the impact alone.
  registry.add(kFamily, kSpells, defineSkill);
}

}  // namespace battlescript::duel

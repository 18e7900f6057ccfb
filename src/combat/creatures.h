#pragma once
namespace vh {
// Fills the opponent record with a creature fitting the region.
void MonsterGenerator();
// A creature's name alone, in Op_Name: the name-only request, which
// overwrites the rest of the opponent record as well.
void CreatureNameOnly();
// MonsterGenerator with the kind forced, the dog (kind 0) included:
// ForceMonster 0 means any kind, so a site that wants a dog asks this way.
void MonsterOfKind(int kind);
// Loads the named character Preset into the opponent record.
void NpcPresets();
// The raider-boss idiom, written once: regenerates a raider with Op_Raider
// raised until the gang's leader (Op_Boss 1) is made.
void MakeRaiderBoss();
// A plain raider: Op_Raider is cleared first, so a leftover surrender offer
// can never turn the raider into an unasked-for boss.
void MakePlainRaider();

// The generator's bounds. A forced kind far from the region's band (an ant
// in a Titan region of level 9) is accepted only through rare words: after
// `pass_cap` passes of one call the band (and the no-human test) is waived,
// so one call ends within a few passes more. The raider-boss helper needs a
// call whose first pass is accepted; after `boss_calls_before_waiver` calls
// without a boss, or once its calls have run `pass_cap` passes together, the
// band is waived on the first pass of the next call (a raider is human, so
// that pass makes the boss): the helper ends within about twice the cap.
struct CreatureBounds {
  int pass_cap;
  int boss_calls_before_waiver;
};
CreatureBounds DefaultCreatureBounds();
CreatureBounds CurrentCreatureBounds();
// Tests put small bounds in place to prove that every site ends; the
// defaults come back with SetCreatureBounds(DefaultCreatureBounds()).
void SetCreatureBounds(const CreatureBounds& bounds);
// Calls and passes run by the generator since the start (tests and the
// benchmark count passes, not time).
struct CreatureWork {
  long long calls, passes;
  long long boss_waivers;  // raider bosses made with the band waived
};
CreatureWork CreatureWorkDone();
}  // namespace vh

#pragma once
namespace vh {
// Fills the opponent record with a creature fitting the region.
void MonsterGenerator();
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
}  // namespace vh

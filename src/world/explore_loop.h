#pragma once
// The parts of Explore, in the order a region runs them (tests drive them one
// by one).
namespace vh {

// The Joyous and Fearsome perks on the first entry to a region.
void RegionEntryEffects();
// The plain roll of 168, the half-way mountain peak, the storm and the
// developer prompt, a later one winning; left in Randomiser and returned.
int DrawEncounterNumber();
// One exploration pass: the per-pass resets, the draw, the encounter, the
// loop tail.
void ExplorationPass();
// Counts a used area, takes a death, and ends the region when its areas are
// all used.
void LoopTail();
// The region end, cleared or fled, with the journey text and the level-ups.
void RegionEnd();
// The region end's own level-up loop, which doubles reqxp.
void RegionLevelUps();

}  // namespace vh

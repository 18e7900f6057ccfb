#pragma once
// The one-step procedures of the two crossings (crossings.cpp): each rolls and
// runs exactly one event, prints it and leaves Loop1 at 1. Neither clears the
// screen nor draws the status header; the crossing loop does that.
namespace vh {

// One foot of a mountain climb: a roll of 13, the Mountaineer perk turning a
// bad event into a fresh roll.
void Climbing();
// One yard of a storm crossing: a roll of 8; two of its events move
// EncounterPop, the yards left.
void Storming();

}  // namespace vh

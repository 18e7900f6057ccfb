#pragma once
namespace vh {
// Every variable of every subsystem back to its start value (tests).
void ResetToStart();
// The values a death puts back (every subsystem's Reset rows); ResetGame
// in player/game_over.cpp calls it and then clears the console.
void ResetDeathValues();
}  // namespace vh

#pragma once
namespace vh {
// Every variable of every subsystem back to its start value (tests).
void ResetToStart();
// The values a death puts back (every subsystem's Reset rows); the shell's
// ResetGame calls it and then clears the console.
void ResetDeathValues();
}  // namespace vh

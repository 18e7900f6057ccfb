#pragma once
#include <string>

namespace vh {
// Ends the life: game-over screen, grave record, ResetGame, and back to the
// start-up through main. Never returns.
[[noreturn]] void GameOver();
// Puts back the values a death restores, then clears the console.
void ResetGame();
// The grave record's text and file name (the file name's player name in its
// safe form).
std::string GraveRecordText();
std::string GraveRecordPath();
}  // namespace vh

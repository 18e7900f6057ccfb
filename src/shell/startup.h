#pragma once
#include <string>

namespace vh {
// The start-up of a life: marker check, menu music, seed, vial ratings, the
// hint book, the starting items, then the title loop (which returns only
// through GameOver or a process end).
void StartUp();
// The life loop of main: what a run cut short left swept away, then
// start-up after start-up, each death unwinding back here, until the process
// ends. Returns the exit code: 0 EXIT, 1 the ended world, 2 the end of
// standard input.
int RunLives();
// Installs every hook of core/hooks.h, the calls of the lower folders into
// the ones above: the inventory a fight opens, the region choice the status
// header runs, and the creature a town is named after. RunLives installs
// them first.
void InstallHooks();
// The parts of the start-up, in order.
void CheckWorldEnd();
void RollVialRatings();
void WriteVialHintBook();
void CopyStarterInventory();
void TitleLoop();
// One random greeting under the title.
void Greetings();
// The play loop of a named character.
void PlayLoop();
}  // namespace vh

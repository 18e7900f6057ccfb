#pragma once
// The older town model, kept but not reached by the game: nothing outside its
// tests calls these two.
namespace vh {
// One pass of the older town menu.
void StoreOldTown();
// The older town generator with its population file.
void GenerateTown();
}  // namespace vh

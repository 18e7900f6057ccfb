#pragma once
namespace vh {
// The status header and the game's clock: drugged countdown, death check,
// the header (or the region choice while Region is 0), the lasting effects
// and the level-up loop.
void Menu();
}  // namespace vh

#pragma once
namespace vh {
// The status header and the game's clock: drugged countdown, death check,
// the header (or the region choice while Region is 0), the lasting effects
// and the level-up loop.
void Menu();

// The two shapes of the header's lines: the normal one, and the one the
// region choice prints right after a region is chosen (money without the
// dollar sign, never a weapon line or a closing separator).
enum class HeaderForm { kStatus, kRegionChosen };
// The header's lines alone, with no clock tick.
void DrawHeader(HeaderForm form = HeaderForm::kStatus);
// rlType from RegionLevel; a level outside 1 to 9 leaves it as it was.
void SetDangerLabel();
}  // namespace vh

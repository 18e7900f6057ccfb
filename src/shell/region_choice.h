#pragma once
#include <string>

namespace vh {
// The region choice that the status header runs while Region is 0: the
// offers, the intro, the journey text, the factions, the header of the new
// region and the region plants file. Leaves Region 1.
void RegionChoice();
// The region intro with its save offer.
void RegionArt();

// The numbered save record: 109 fields of the player's state joined by ".".
std::string SaveRecordText();
// Writes it as "Gamesaves/Save" + N + ".txt", N the first free number, the
// folder made when missing; the path written, or "" when nothing could be.
std::string WriteNumberedSave();
// Rewrites "Items/RegionPlants.txt" with 1 to 5 plants by RegionSize.
void WriteRegionPlants();
}  // namespace vh

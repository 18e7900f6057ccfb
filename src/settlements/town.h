#pragma once
// Settlements: the visit, its events, the town generator and its town file.
#include <string>

namespace vh {
// The settlement visit.
void TownPlay();
// One settlement event after a location visit.
void TownEncounters();
// Generates the settlement named T_Name of TownPop people and writes its
// town file.
void TownLoad();
// "Settlements/" + T_Name + ".txt", the name made safe for a file name.
std::string TownFilePath();
}  // namespace vh

#pragma once
namespace vh {
// The settlement visit.
void TownPlay();
// One settlement event after a location visit.
void TownEncounters();
}  // namespace vh

// Mountain encounters.
#include "core/screens.h"
#include "core/state.h"
#include "steps/encounter_steps.h"
#include "world/encounters.h"

namespace vh {

// The pass forces this number when a Mountains region is exactly half
// explored; it tests the same condition itself.
void MountainPeak() {
  if (!IsType("Mountains") || RegionExplored != RegionSize / 2) return;
  Frame();
  Con() << "You finally reach the peak of " << RegionName << "\n";
  EndArea();
}

}  // namespace vh

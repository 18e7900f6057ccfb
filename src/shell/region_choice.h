#pragma once
namespace vh {
// The region choice that the status header runs while Region is 0.
void RegionChoice();
// The region intro with its save offer.
void RegionArt();
}  // namespace vh

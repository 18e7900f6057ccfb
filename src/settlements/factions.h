#pragma once
namespace vh {
// Fills Factions faction slots of the region.
void FactionGenerator();
// A cult name into Rand4, the member title into FactionRank.
void CultNames();
}  // namespace vh

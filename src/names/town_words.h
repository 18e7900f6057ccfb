#pragma once
// Word lists of town names that region names share. The sizes stand here so
// that a definition with a word too many or too few does not compile.

namespace vh {

// First parts of town names, in roll order; City-Ruins region names draw from
// the first kCityRuinsPlaceWords of them.
extern const char* const kPlaceWords[132];
inline constexpr int kCityRuinsPlaceWords = 67;

// Endings glued to the first part, kinds put behind a blank, demonym endings.
extern const char* const kTownEndings[61];
extern const char* const kSettlementKinds[5];
extern const char* const kDemonymEndings[8];

}  // namespace vh

#pragma once
// Where the encounter tests start: Tess, a wastelander of level 1 and
// intelligence 10, in the first area of a region.
#include <string>

#include "core/state.h"
#include "support/game_fixture.h"

namespace vh::test {

// The same answer typed n times.
inline std::string Repeated(const std::string& answer, int n) {
  std::string typed;
  for (int k = 0; k < n; ++k) typed += answer;
  return typed;
}

class EncounterTest : public GameTest {
 protected:
  // Also after a death's reset, which takes the player and region away.
  static void InRegion(const std::string& name, const std::string& type, const std::string& subtype = "",
                       int level = 3) {
    PlayerName = "Tess";
    player_Level = 1;
    player_Int = 10;
    Region = 1;
    RegionName = name;
    RegionType = type;
    RegionSubtype = subtype;
    RegionLevel = level;
  }
  static std::string Repeated(const std::string& answer, int n) { return test::Repeated(answer, n); }
};

}  // namespace vh::test

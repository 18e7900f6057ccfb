#pragma once
// The desert encounter tests: a region of ten areas with its plants, no
// pictures, and a champion who can run.
#include "core/state.h"
#include "support/game_fixture.h"
#include "world/encounter_fixture.h"

namespace vh::test {

class DesertEncounterTest : public EncounterTest {
 protected:
  void SetUp() override {
    EncounterTest::SetUp();
    InRegion("Cinder Flats", "Desert");
    RegionSize = 10;
    AsciiGone = 1;
    WriteFile("Items/RegionPlants.txt", "Bitter Root.6.3.1.5.\n");
  }
  // A champion who flees every fight at the first try.
  static void MakeRunner() {
    MakeChampion();
    Escapist = 100000;
  }
};

}  // namespace vh::test

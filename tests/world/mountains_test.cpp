#include <gtest/gtest.h>

#include "core/state.h"
#include "support/game_fixture.h"
#include "world/encounters.h"

namespace vh {
namespace {

class MountainsTest : public test::GameTest {};

// The peak is reached exactly half-way through a Mountains region, and only
// there; it uses the area.
TEST_F(MountainsTest, PeakOnlyHalfWayUpAMountain) {
  struct Case { const char* type; int size; int explored; bool reached; };
  for (auto [type, size, explored, reached] : {Case{"Mountains", 9, 4, true}, Case{"Mountains", 9, 5, false},
                                               Case{"Mountains", 1, 0, true}, Case{"Desert", 8, 4, false}}) {
    PlayerName = "Tess";
    Region = 1;
    RegionName = "Mount Mercy";
    RegionType = type;
    RegionLevel = 1;
    RegionSize = size;
    RegionExplored = explored;
    SetInput("\n");
    MountainPeak();
    const std::string out = TakeOutput();
    EXPECT_EQ(out.find("You finally reach the peak of Mount Mercy\n") != std::string::npos, reached) << size << explored;
    EXPECT_EQ(Region, reached ? 0 : 1);
  }
}

}  // namespace
}  // namespace vh

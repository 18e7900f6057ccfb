/*
 * Runs the town stop and the dungeon entrance on a prepared town and checks who gets let in, which
 * music is set and what state is left behind. TownStop leaves Region at 1, whereas moving on from
 * DungeonEntrance leaves it at 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "settlements/town_fixture.h"
#include "world/town_stop.h"

namespace vh {
namespace {

class TownStopTest : public test::TownTest {};

TEST_F(TownStopTest, OnlyWherePeopleLive) {
  struct Case { const char* subtype; bool visits; };
  for (auto [subtype, visits] : {Case{"Nomans", false}, Case{"Dead", false}, Case{"Hellzone", false},
                                 Case{"", true}, Case{"Trap", true}, Case{"Titan", true}, Case{"Stormy", true},
                                 Case{"Warzone", true}}) {
    RegionSubtype = subtype;
    Soundtrack = 0;
    RegionExplored = 2;
    // Sounds recorded in earlier passes are dropped, so the last entry checked below belongs to
    // this subtype.
    sound_->played.clear();
    SetInput("0\n");
    TownStop();
    EXPECT_EQ(TakeOutput().find("a man calls out and the gate rises") != std::string::npos, visits) << subtype;
    EXPECT_EQ(Soundtrack, visits ? 3 : 0) << subtype;
    EXPECT_EQ(Region, 1);
    EXPECT_EQ(RegionExplored, 2);
    if (visits) {
      ASSERT_FALSE(sound_->played.empty());
      EXPECT_EQ(sound_->played.back().path, "Music/desert.wav") << subtype;
    }
  }
}

TEST_F(TownStopTest, AboveLevelThreeOnlyTheMusicReturns) {
  // No input is queued because at level 5 no gate prompt is reached, yet Soundtrack still becomes
  // 3.
  RegionLevel = 5;
  TownStop();
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(Soundtrack, 3);
  EXPECT_EQ(Region, 1);
  EXPECT_EQ(TownCount, 0);
}

TEST_F(TownStopTest, DungeonEntranceUsesTheArea) {
  Region = 1;
  // The forced dungeon is used up by the visit, hence the 0 expected afterwards.
  ForceDungeon = 7;
  // Move on from the dungeon (from a locked one through the pick menu's
  // "Go Back"), then the Enter wait.
  SetInput("2\n3\n");
  DungeonEntrance();
  EXPECT_EQ(Region, 0);
  EXPECT_EQ(ForceDungeon, 0);
  EXPECT_NE(TakeOutput().find("Name               : Ash"), std::string::npos);
}

}  // namespace
}  // namespace vh

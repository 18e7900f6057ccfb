#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/state.h"
#include "core/control.h"
#include "core/state.h"
#include "inventory/state.h"
#include "items/state.h"
#include "player/game_reset.h"
#include "support/game_fixture.h"
#include "support/text.h"
#include "world/encounter_fixture.h"
#include "world/encounters.h"
#include "world/loot_pile.h"
#include "world/roll_script.h"

namespace vh {
namespace {

using test::CountOf;
using test::MakeChampion;
using test::Shows;

class MountainsTest : public test::EncounterTest {
 protected:
  void SetUp() override {
    EncounterTest::SetUp();
    InRegion("Mount Mercy", "Mountains");
    RegionSize = 10;
    AsciiGone = 1;
  }
  // Weapon blows for the champion's fights, then spare line breaks for the
  // waits that follow.
  static std::string Blows(int n) { return Repeated("2\n", n); }
};

// The peak is reached exactly half-way through a Mountains region, and only
// there; it uses the area.
TEST_F(MountainsTest, PeakOnlyHalfWayUpAMountain) {
  struct Case { const char* type; int size; int explored; bool reached; };
  for (auto [type, size, explored, reached] : {Case{"Mountains", 9, 4, true}, Case{"Mountains", 9, 5, false},
                                               Case{"Mountains", 1, 0, true}, Case{"Mountains", 7, 3, true},
                                               Case{"Desert", 8, 4, false}}) {
    Region = 1;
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

TEST_F(MountainsTest, WreckSalvageUpToItsBound) {
  struct Case { int roll; const char* wreck; const char* salvage; int bound; };
  const Case cases[] = {{0, "car", "Car", 250},           {1, "truck", "truck", 700},
                        {2, "rigger", "rigger", 1500},    {3, "motorbike", "motorbike", 120},
                        {4, "caravan", "caravan", 650},   {5, "helicopter", "helicopter", 525},
                        {6, "plane", "plane", 2250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wreck);
    Region = 1;
    Scrap = 0;
    test::ScriptRolls({{7, c.roll}, {c.bound, c.bound - 1}});
    SetInput("1\n");
    MountainWreck();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, std::string("You find an old rusted ") + c.wreck + " hanging off the mountain\n1) Salvage "
                           "Scrap from the " + c.salvage + "\n2) Leave\n"))
        << out;
    EXPECT_TRUE(Shows(out, "You take " + std::to_string(c.bound) + " Scrap from the " + c.salvage + "\n"));
    EXPECT_EQ(Scrap, c.bound);
    EXPECT_EQ(Region, 0);
  }
  // Leaving takes nothing and still waits for a key.
  Region = 1;
  Scrap = 0;
  SetInput("2\n");
  MountainWreck();
  EXPECT_TRUE(test::EndsWith(TakeOutput(), "Press any key to continue . . . \n"));
  EXPECT_EQ(Scrap, 0);
  EXPECT_EQ(Region, 0);
}

// Money is a float: a gift the player cannot pay is refused; after $1 or $100
// the hermit asks again, after $2 he does not.
TEST_F(MountainsTest, HermitGiftsAndMoney) {
  const std::string prompt = "You bump into a roving Mountain Hermit";
  const std::string refusal =
      "You go to hand the hermit the money before you realise you don't have it, he looks sad\n";
  struct Case {
    float money;
    const char* typed;
    int bag_roll_bound;  // 0: no gift is paid, so no bag roll
    int prompts;
    float money_after;
    const char* shown;
    int xp_after;
  };
  const Case cases[] = {
      {1.5f, "2\n", 0, 1, 1.5f, "he looks sad\n", 0},
      {0.5f, "1\n5\n", 0, 2, 0.5f, "he looks sad\n", 0},
      {99.99f, "3\n5\n", 0, 2, 99.99f, "he looks sad\n", 0},
      {100.0f, "3\n", 5, 1, 0.0f, "The hermit thanks you\n[+10 xp]\n", 10},
      {2.0f, "2\n", 15, 1, 0.0f, "The hermit thanks you\n[+10 xp]\n", 10},
      {1.0f, "1\n", 25, 1, 0.0f, "The hermit thanks you\n[+10 xp]\n", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("money ") + std::to_string(c.money) + " typed " + c.typed);
    Region = 1;
    xp = 0;
    player_Money = c.money;
    // A bag roll that misses (1 is never 0).
    if (c.bag_roll_bound > 0) test::ScriptRolls({{c.bag_roll_bound, 1}});
    SetInput(c.typed);
    BeggingHermit();
    const std::string out = TakeOutput();
    EXPECT_EQ(CountOf(out, prompt), c.prompts) << out;
    EXPECT_EQ(Shows(out, refusal), c.bag_roll_bound == 0);
    EXPECT_TRUE(Shows(out, c.shown)) << out;
    EXPECT_FLOAT_EQ(player_Money, c.money_after);
    EXPECT_EQ(xp, c.xp_after);
    EXPECT_EQ(Region, 0);
  }
}

TEST_F(MountainsTest, HermitsBagHoldsLooterPlusItsCount) {
  Looter = 2;
  struct Case { const char* typed; int bound; size_t items; int xp_after; };
  for (const Case& c : {Case{"1\n0\n", 25, 3, 200}, Case{"2\n0\n", 15, 4, 400}, Case{"3\n0\n", 5, 5, 600}}) {
    Region = 1;
    xp = 0;
    player_Money = 500.0f;
    test::ScriptRolls({{c.bound, 0}});
    SetInput(c.typed);
    BeggingHermit();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, "The hermit graciously thanks you and from a small stash in the bushes he produces a bag "
                           "and hands it to you\n"))
        << out;
    EXPECT_EQ(test::LootPile().size(), c.items);
    EXPECT_EQ(xp, c.xp_after);
  }
}

// The inventory and leaving: choice 0 brings the prompt back, 5 ends it with
// nothing but the key wait.
TEST_F(MountainsTest, HermitInventoryThenLeave) {
  player_Money = 50.0f;
  SetInput("0\n0\n5\n");
  BeggingHermit();
  const std::string out = TakeOutput();
  EXPECT_EQ(CountOf(out, "1) Give him $1\n"), 2);
  EXPECT_TRUE(test::EndsWith(out, "0) Inventory\nPress any key to continue . . . \n")) << out;
  EXPECT_FLOAT_EQ(player_Money, 50.0f);
  EXPECT_EQ(Region, 0);
}

// The roll that picked the hermit outlives the fight: his name and purse
// follow it.
TEST_F(MountainsTest, AttackedHermitsPurseFollowsWhoHeWas) {
  MakeChampion();
  struct Case { int roll; const char* name; int most; };
  for (const Case& c : {Case{0, "Helpless Mountain Hermit", 54}, Case{1, "Mountain Hermit", 19},
                        Case{7, "Hardy Mountain Hermit", 34}}) {
    for (int seed = 0; seed < 4; ++seed) {
      Region = 1;
      player_Money = 0.0f;
      test::ScriptRolls({{10, c.roll}, {7, seed}});
      SetInput("4\n" + Blows(1) + "\n");
      BeggingHermit();
      const std::string out = TakeOutput();
      const std::string head = std::string("With the ") + c.name + " dead, you search his corpse and find a few dollars\n[+$";
      ASSERT_TRUE(Shows(out, head)) << out;
      const int purse = std::stoi(out.substr(out.find(head) + head.size()));
      EXPECT_GE(purse, 5);
      EXPECT_LE(purse, c.most);
      EXPECT_FLOAT_EQ(player_Money, static_cast<float>(purse));
      EXPECT_EQ(Region, 0);
    }
  }
}

TEST_F(MountainsTest, InsaneMinerOnlyInNomansMountainsFromLevelThree) {
  RegionSubtype = "";
  InsaneMiner();
  RegionSubtype = "Nomans";
  RegionLevel = 2;
  InsaneMiner();
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(Region, 1);

  MakeChampion();
  RegionLevel = 3;
  SetInput(Blows(1) + "\n");
  InsaneMiner();
  const std::string out = TakeOutput();
  // The line runs straight into the fight's first clear.
  EXPECT_TRUE(Shows(out, "smashing his pickaxe into the mountainside\f\n")) << out;
  EXPECT_TRUE(Shows(out, "Insane Miner"));
  EXPECT_EQ(Region, 0);
}

// The lions come from level 2 on outside Dead regions; elsewhere the den is
// empty and the area is used all the same (the lions of level 9 and of a
// Hellzone are fought in the worst regions' table).
TEST_F(MountainsTest, MountainLionsAndTheEmptyDen) {
  for (auto [subtype, level] : {std::pair{"", 1}, std::pair{"Dead", 5}}) {
    RegionSubtype = subtype;
    RegionLevel = level;
    Region = 1;
    SetInput("\n");
    MountainLions();
    EXPECT_TRUE(Shows(TakeOutput(), "You find what seems to have been an animal den, its laden with old dusty bones "
                                    "and skulls\n"));
    EXPECT_EQ(Region, 0);
  }
}

// The den holds a roll of 5 plus 3 lions, and every one of them is fought.
TEST_F(MountainsTest, MountainLionCountIsARollOfFivePlusThree) {
  MakeChampion();
  RegionLevel = 2;
  for (int roll = 0; roll < 5; ++roll) {
    SCOPED_TRACE("roll " + std::to_string(roll));
    Region = 1;
    test::ScriptRolls({{5, roll}});
    SetInput(Blows(8) + "\n");
    MountainLions();
    const std::string out = TakeOutput();
    const int lions = roll + 3;
    EXPECT_TRUE(Shows(out, "nested among the mountain rocks with " + std::to_string(lions) + " ")) << out;
    EXPECT_TRUE(Shows(out, "Mountain Lion's leaping out to meet you\n"));
    EXPECT_EQ(CountOf(out, "you killed the "), lions);
    EXPECT_EQ(Region, 0);
  }
}

TEST_F(MountainsTest, PlainFindsAndTheirRewards) {
  struct Case { void (*encounter)(); int level; const char* shown; int xp_after; int iron_after; };
  const Case cases[] = {
      {&DeadHiker, 3, "You find a dead hiker among some rocks, it's not clear what killed him\n", 0, 0},
      {&DeadMountainMan, 3, "You find a completely naked dead mountain man, his head is almost completely crushed\n",
       0, 0},
      {&IronLump, 3, "You kick at a rock along the path, but realize it is a piece of Iron\n[+1 Iron]\n[+50 xp]\n", 50,
       1},
      {&PebbleTower, 1, "out of small pebbles, perhaps it's a gravemarker\n[+20 xp]\n", 20, 0},
      {&MinedVein, 1, "You find what seemed to have been a large vein of ore, it's been mined clean\n", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Region = 1;
    xp = 0;
    IronQuant = 0;
    RegionLevel = c.level;
    SetInput("\n");
    c.encounter();
    EXPECT_TRUE(Shows(TakeOutput(), c.shown));
    EXPECT_EQ(xp, c.xp_after);
    EXPECT_EQ(IronQuant, c.iron_after);
    EXPECT_EQ(Region, 0);
  }
  // The hiker, the mountain man and the iron wait for level 3.
  RegionLevel = 2;
  Region = 1;
  DeadHiker();
  DeadMountainMan();
  IronLump();
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(Region, 1);
}

TEST_F(MountainsTest, FallenBoulderCrushedWhatever) {
  test::ScriptRolls({{2, 1}});
  SetInput("\n");
  FallenBoulder();
  EXPECT_TRUE(Shows(TakeOutput(), "You pass a fallen boulder there is a crushed human corpse underneath\n"));
  Region = 1;
  test::ScriptRolls({{2, 0}});
  SetInput("\n");
  FallenBoulder();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "You pass a fallen boulder there is a crushed " + Op_Name + " under the boulder\n")) << out;
  EXPECT_FALSE(Op_Name.empty());
  EXPECT_EQ(Region, 0);
}

TEST_F(MountainsTest, MonkSpeaksAsOftenAsAsked) {
  test::ScriptRolls({{9, 1}, {19, 6}, {19, 17}});
  // A visit to the inventory in between brings his prompt back as well.
  SetInput("3\n0\n0\n3\n4\n");
  TheMonk();
  const std::string out = TakeOutput();
  EXPECT_EQ(CountOf(out, "he is humming quietly with his eyes closed\n1) Push him\n"), 4) << out;
  EXPECT_TRUE(Shows(out, "he speaks 'Only death is certain'\nPress any key to continue . . . \n\f\n"));
  EXPECT_TRUE(Shows(out, "he makes a clicking sound which echoes very peculiarly off the cliff edge\n"));
  EXPECT_EQ(Region, 0);

  // Only a roll of 1 in 9 finds him, and never in Nomans or Dead regions.
  Region = 1;
  test::ScriptRolls({{9, 0}});
  TheMonk();
  RegionSubtype = "Dead";
  test::ScriptRolls({{9, 1}});
  TheMonk();
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(Region, 1);
}

// The inventory's guitar loops on Loop1 and leaves it 0; the hermit's and the
// monk's menus come back after it all the same: a refused $1 and a saying
// each bring the prompt again.
TEST_F(MountainsTest, GuitarFromTheInventoryKeepsTheMenusOpen) {
  // Open the inventory, the guitar, play it, one riff, stop, close.
  const std::string guitar = "0\n1\n1\n5\n0\n0\n";
  struct Case { void (*encounter)(); const char* then; const char* prompt; };
  for (const Case& c : {Case{&BeggingHermit, "1\n5\n", "1) Give him $1\n"},
                        Case{&TheMonk, "3\n4\n", "1) Push him\n"}}) {
    SCOPED_TRACE(c.prompt);
    Region = 1;
    player_Money = 0.5f;
    WriteFile("Inventory.txt", "Guitar.3.8.2.1.14.Six strings.\n");
    // The monk's find and his saying; the hermit rolls nothing here.
    test::ScriptRolls({{9, 1}, {19, 2}});
    SetInput(guitar + c.then);
    c.encounter();
    const std::string out = TakeOutput();
    ASSERT_TRUE(Shows(out, "you are currently playing guitar")) << out;
    EXPECT_EQ(CountOf(out, c.prompt), 3) << out;
    EXPECT_EQ(Region, 0);
  }
}

TEST_F(MountainsTest, MonkPushedOrFought) {
  test::ScriptRolls({{9, 1}});
  SetInput("1\n");
  TheMonk();
  EXPECT_TRUE(Shows(TakeOutput(), "after waiting a few moments you move on\n[+20 xp]\n"));
  EXPECT_EQ(xp, 20);

  // The titled preset keeps its leading blank.
  MakeChampion();
  Region = 1;
  test::ScriptRolls({{9, 1}});
  SetInput("2\n" + Blows(1) + "\n");
  TheMonk();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you killed the  Mountain Monk")) << out;
  EXPECT_TRUE(Shows(out, "With the monk dead things seem worse some how\n"));
  EXPECT_EQ(Region, 0);
}

// Falling rocks strike only in Hellzone or from level 8; the trap's edges at
// its cause of death, and the jagged rock's.
TEST_F(MountainsTest, RockTrapsAtTheirEdges) {
  struct Case {
    void (*encounter)();
    const char* subtype;
    int level;
    int roll;
    int hp;
    const char* cause;  // nullptr: survives
    const char* shown;
  };
  const Case cases[] = {
      {&FallingRocks, "", 8, 9, 70, "Fallen Boulder", "falls down and crushes you to death\n[-70 HP]\n"},
      {&FallingRocks, "", 8, 9, 71, nullptr, "falls down and hits you hard\n[-70 HP]\n"},
      {&FallingRocks, "Hellzone", 1, 6, 6, "Fallen Boulder", "the wound is enough to kill you\n[-6 HP]\n"},
      {&FallingRocks, "Hellzone", 1, 5, 6, nullptr, "falls down and hits you slightly\n[-5 HP]\n"},
      {&FallingRocks, "", 9, 2, 6, nullptr, "but luckily it completely misses you\n[+10 xp]\n"},
      {&JaggedRock, "", 1, 9, 20, "Jagged Rock", "the wound soon proves fatal\n[-20 HP]\n"},
      {&JaggedRock, "", 1, 9, 21, nullptr, "the wound is painful, you move on\n[-20 HP]\n"},
      {&JaggedRock, "", 1, 8, 8, "Jagged Rock", "it's not a serious cut but it kills you none the less\n[-8 HP]\n"},
      {&JaggedRock, "", 1, 0, 8, nullptr, "luckily you manage to narrowly avoid it\n[+10 xp]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + " at " + std::to_string(c.hp));
    ResetToStart();
    PlayerName = "Tess";
    player_Int = 10;
    player_Level = 1;
    Region = 1;
    RegionName = "Mount Mercy";
    RegionType = "Mountains";
    RegionSubtype = c.subtype;
    RegionLevel = c.level;
    player_Hp = c.hp;
    Op_Name = "Rat";
    test::ScriptRolls({{10, c.roll}});
    SetInput("\n");
    if (c.cause != nullptr) {
      EXPECT_THROW(c.encounter(), LifeOver);
      EXPECT_EQ(Op_Name, c.cause);
    } else {
      c.encounter();
      EXPECT_EQ(Region, 0);
      EXPECT_EQ(player_Hp_Max, 100);
    }
    EXPECT_TRUE(Shows(TakeOutput(), c.shown));
  }
  // Below level 8 outside Hellzone there is only the sign.
  RegionSubtype = "";
  RegionLevel = 7;
  Region = 1;
  player_Hp = 100;
  SetInput("\n");
  FallingRocks();
  const std::string out = TakeOutput();
  EXPECT_TRUE(test::EndsWith(out, "You notice a sign warning of falling rocks\n")) << out;
  EXPECT_EQ(player_Hp, 100);
}

// The five contents of the old rail track.
TEST_F(MountainsTest, RailTrackContents) {
  struct Case {
    const char* subtype;
    int content;
    std::pair<int, int> next_roll;  // {0, 0}: none scripted
    const char* typed;
    const char* shown;
    int scrap_after;
    int hp_after;
    bool counts;
  };
  const Case cases[] = {
      {"", 0, {45, 44}, "1\n", "lead towards a mine\n1) Salvage the track\n2) Leave\n", 45, 100, true},
      {"", 0, {0, 0}, "2\n", "You find the remnants an old rail track", 0, 100, true},
      {"Stormy", 1, {25, 24}, "1\n",
       "most of it has been destroyed by a storm but there is still some left\n1) Salvage the track\n", 25, 100, true},
      {"", 1, {0, 0}, "", "", 0, 100, false},
      {"", 2, {10, 9}, "1\n", "the track explodes, you are hurt but you survive\n[-25 HP]\n[-10 MAXHP]\n", 0, 75,
       true},
      {"", 2, {10, 7}, "1\n", "relatively minor wounds\n[-7 HP]\n", 0, 93, true},
      {"", 2, {10, 3}, "1\n", "it's a landmine but it has rusted and doesn't work properly\n[+10 xp]\n", 0, 100,
       true},
      {"", 4, {45, 0}, "1\n2\n", "You scrap the track for 1 Scrap\n", 1, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    ResetToStart();
    PlayerName = "Tess";
    player_Int = 10;
    player_Level = 1;
    Region = 1;
    RegionType = "Mountains";
    RegionSubtype = c.subtype;
    RegionLevel = 3;
    if (c.next_roll.first == 0) {
      test::ScriptRolls({{5, c.content}});
    } else {
      test::ScriptRolls({{5, c.content}, c.next_roll});
    }
    SetInput(c.typed);
    OldRailTrack();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, c.shown)) << out;
    EXPECT_EQ(Scrap, c.scrap_after);
    EXPECT_EQ(player_Hp, c.hp_after);
    EXPECT_EQ(Region, c.counts ? 0 : 1);
    // Outside a storm the storm-wrecked track is the status header alone.
    if (!c.counts) {
      EXPECT_FALSE(Shows(out, "rail track"));
    }
  }
}

TEST_F(MountainsTest, RailTrackLandmineKills) {
  player_Hp = 25;
  test::ScriptRolls({{5, 2}, {10, 9}});
  SetInput("1\n");
  EXPECT_THROW(OldRailTrack(), LifeOver);
  EXPECT_EQ(Op_Name, "Hidden Landmine");
  EXPECT_TRUE(Shows(TakeOutput(), "before you know it the track explodes, killing you with it\n[-25 HP]\n"));
}

TEST_F(MountainsTest, RailTrackHiddenBoxPaysItsMoney) {
  Looter = 1;
  test::ScriptRolls({{5, 4}, {45, 9}});
  SetInput("1\n1\n0\n");
  OldRailTrack();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "In clearing away the track you find a hidden box of loot\n1) Search the box\n2) Move on\n"));
  EXPECT_EQ(Scrap, 10);
  EXPECT_GE(player_Money, 105.0f);
  EXPECT_LE(player_Money, 160.0f);
  EXPECT_EQ(Region, 0);
}

// The scavenger's loot money is paid only when his corpse is looted (1 and 2);
// salvaging the track (1 and 3) gives scrap.
TEST_F(MountainsTest, RailScavengerPaysOnlyWhenLooted) {
  MakeChampion();
  struct Case { const char* choice; bool paid; bool scrap; };
  for (const Case& c : {Case{"1\n0\n", true, true}, Case{"2\n0\n", true, false}, Case{"3\n", false, true},
                        Case{"4\n", false, false}}) {
    SCOPED_TRACE(c.choice);
    Region = 1;
    Scrap = 0;
    player_Money = 0.0f;
    test::ScriptRolls({{5, 3}});
    SetInput("1\n" + Blows(1) + c.choice + "\n");
    OldRailTrack();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, "being picked clean by a lone scavenger\n1) Attack\n2) Move on\n")) << out;
    ASSERT_TRUE(test::EndsWith(Op_Name, " the Scavenger")) << Op_Name;
    EXPECT_TRUE(Shows(out, "With " + Op_Name + " Dead you are free to loot his corpse\n1) Loot " + Op_Name +
                               "'s Corpse and Salvage the Track\n"));
    if (c.paid) {
      EXPECT_GE(player_Money, 10.0f);
      EXPECT_LE(player_Money, 50.0f);
    } else {
      EXPECT_FLOAT_EQ(player_Money, 0.0f);
    }
    EXPECT_EQ(Scrap > 0, c.scrap);
    EXPECT_EQ(Region, 0);
  }
  // Moving on: he waves goodbye.
  Region = 1;
  test::ScriptRolls({{5, 3}});
  SetInput("2\n");
  OldRailTrack();
  EXPECT_TRUE(Shows(TakeOutput(), "the scavenger waves you goodbye as you get on your way\n"));
  EXPECT_EQ(Region, 0);
}

}  // namespace
}  // namespace vh

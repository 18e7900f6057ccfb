/*
 * Plays the city-ruin encounters one at a time and checks what they print, what they do to the
 * player and the region, and whether they use up the area. A test sets the globals an encounter
 * reads, fixes the rolls that matter, scripts the typed answers, calls the encounter and takes the
 * output. Region is set to 1 before a call and drops to 0 when the encounter counts as a visit.
 * State carries over between calls inside a test, so the loops put back the values their checks
 * depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/combat_roll.h"
#include "combat/creatures.h"
#include "combat/state.h"
#include "core/control.h"
#include "core/roll.h"
#include "core/state.h"
#include "inventory/state.h"
#include "items/item_files.h"
#include "items/item_line.h"
#include "items/state.h"
#include "platform/input.h"
#include "support/game_fixture.h"
#include "support/text.h"
#include "world/encounter_fixture.h"
#include "world/encounter_table.h"
#include "world/encounters.h"
#include "world/loot_pile.h"
#include "world/roll_script.h"

namespace vh {
namespace {

using test::CountOf;
using test::MakeChampion;
using test::Shows;

// Stands the player in the city ruins "Ash Row", a name that expected texts repeat. A script given
// to ScriptCombatRolls is not part of the fixture, so TearDown replaces it with an empty one
// before the base class takes the rest apart; otherwise it could reach the fights of a later test
// in the same binary.
class CityStreetsTest : public test::EncounterTest {
 protected:
  void SetUp() override {
    EncounterTest::SetUp();
    InRegion("Ash Row", "City-Ruins");
    AsciiGone = 1;
  }
  void TearDown() override {
    ScriptCombatRolls({});
    EncounterTest::TearDown();
  }

  // The number after `label` at its first showing in the text (-1: none).
  static long long NumberAfter(const std::string& out, const std::string& label) {
    // Reads the digits behind the label and stops at the first character that is not part of the
    // number. Only the first showing counts, which in a fight is the creature's health before a
    // blow has landed. A label with no number behind it makes std::stoll throw.
    const size_t at = out.find(label);
    if (at == std::string::npos) return -1;
    return std::stoll(out.substr(at + label.size()));
  }
};

// ---- 1 road pothole ----

TEST_F(CityStreetsTest, PotholeOutcomesByRoll) {
  struct Case {
    const char* subtype;
    int bound;  // 10 for the plain pothole, 20 in a Titan region
    int roll;
    const char* shown;
    int hp_lost;
    int xp_gained;
  };
  // The plain pothole takes one roll out of 10: 9 costs 30 health, 6 costs 6, and a low one such
  // as 2 costs nothing and gives 10 experience. A Titan region rolls out of 20 instead, where 19
  // shows a titan and 12 a footprint; its 7 must act like a plain 7 and take health from 100 to
  // 93.
  const Case cases[] = {
      {"", 10, 9, "landing on top of a makeshift wooden spike pit, you badly cut your chest\n[-30 HP]\n", 30, 0},
      {"", 10, 6, "you narrowly avoid the makeshift wooden spikes at the bottom of it\n[-6 HP]\n", 6, 0},
      {"Trap", 10, 2, "would no doubt prove deadly if fallen on\n[+10 xp]\n", 0, 10},
      {"Titan", 20, 19, " Titan inside a large pothole trap in the road\n", 0, 0},
      {"Titan", 20, 12, "you find a large footprint in the road, it appears to have been left by a Titan\n[+10 xp]\n", 0,
       10},
      // Below 10 the Titan region's own roll gives the plain pothole's outcomes.
      {"Titan", 20, 9, "you badly cut your chest\n[-30 HP]\n", 30, 0},
      {"Titan", 20, 7, "at the bottom of it\n[-7 HP]\n", 7, 0},
      {"Titan", 20, 5, "at the bottom of it\n[-5 HP]\n", 5, 0},
      {"Titan", 20, 4, "would no doubt prove deadly if fallen on\n[+10 xp]\n", 0, 10},
  };
  for (const Case& c : cases) {
    RegionSubtype = c.subtype;
    Region = 1;
    player_Hp = player_Hp_Max = 100;
    xp = 0;
    test::ScriptRolls({{c.bound, c.roll}});
    SetInput("\n");
    RoadPothole();
    const std::string out = TakeOutput();
    SCOPED_TRACE(std::string(c.subtype) + " roll " + std::to_string(c.roll));
    EXPECT_TRUE(Shows(out, c.shown)) << out;
    EXPECT_EQ(player_Hp, 100 - c.hp_lost);
    EXPECT_EQ(xp, c.xp_gained);
    EXPECT_EQ(Region, 0);
  }
}

// The worst roll costs exactly the 30 health the player has, so health ends at 0. The encounter
// still returns normally, uses the area and leaves Op_Name alone: ending the life is up to the
// caller, unlike the storefront trap, which throws LifeOver itself.
TEST_F(CityStreetsTest, FatalPotholeLeavesTheDeathToThePass) {
  player_Hp = 30;
  Op_Name = "Old Foe";
  test::ScriptRolls({{10, 9}});
  SetInput("\n");
  RoadPothole();  // no GameOver here
  EXPECT_TRUE(Shows(TakeOutput(), "you badly cut your chest and the wound proves fatal\n[-30 HP]\n"));
  EXPECT_EQ(player_Hp, 0);
  EXPECT_EQ(Op_Name, "Old Foe");
  EXPECT_EQ(Region, 0);
}

// The same typed 2 means two things here. At intelligence 19 no menu appears, so it goes straight
// to the fight as the weapon attack; at 20 it picks the second menu line and steps aside. The
// rolls 16 and 18 both bring the trapped titan.
TEST_F(CityStreetsTest, TrappedTitanOffersTheStepAsideFromTwentyIntelligence) {
  MakeChampion();
  RegionSubtype = "Titan";
  RegionLevel = 1;
  player_Int = 19;
  test::ScriptRolls({{20, 16}});
  SetInput("2\n\n");
  RoadPothole();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, " Titan Trapped in a pothole trap, his is furious and tries to attack you\n")) << out;
  EXPECT_FALSE(Shows(out, "1) Defend yourself"));
  EXPECT_TRUE(Shows(out, "you killed the ")) << out;
  EXPECT_EQ(CountOf(SpecialKills, " Titan in Ash Row"), 1);

  player_Int = 20;
  xp = 0;
  Region = 1;
  test::ScriptRolls({{20, 18}});
  SetInput("2\n");
  RoadPothole();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "tries to attack you\n1) Defend yourself\n2) Step out of the Titan's Reach [20 Intelligence]\n"))
      << out;
  EXPECT_TRUE(Shows(out, "You manage to avoid the Titan, it screams and roars but it remains stuck in the hole\n[+60 xp]\n"));
  EXPECT_EQ(xp, 60);
  EXPECT_EQ(Region, 0);
}

// ---- 6 bone pile ----

TEST_F(CityStreetsTest, BonePileRaisesTheLevelOnlyBelowNine) {
  struct Case {
    const char* subtype;
    int level;
    int level_after;
    int xp_gained;
  };
  // Two gains can add up: 20 for bones that raise the level and 20 for the old spike trap of a
  // Trap region. At Trap level 2 both apply, giving 40 and level 3; at Trap level 9 the level
  // stays and only the trap's 20 remain.
  const Case cases[] = {
      {"", 4, 5, 20},
      {"", 9, 9, 0},
      {"", 10, 10, 0},  // a level above 9 from elsewhere is not carried further
      {"Trap", 9, 9, 20},
      {"Trap", 2, 3, 40},
  };
  for (const Case& c : cases) {
    RegionSubtype = c.subtype;
    RegionLevel = c.level;
    Region = 1;
    xp = 0;
    SetInput("\n");
    BonePile();
    const std::string out = TakeOutput();
    SCOPED_TRACE(std::string(c.subtype) + " level " + std::to_string(c.level));
    EXPECT_TRUE(Shows(out, "whoever or whatever killed them is likely still lurking\n")) << out;
    EXPECT_EQ(Shows(out, "[+1 Region Level]\n[+20 xp]\n"), c.level < 9);
    // c.subtype is a char pointer, so one side is made a std::string to compare the letters and
    // not the addresses.
    EXPECT_EQ(Shows(out, "belong to someone caught in an old spike trap\n[+20 xp]\n"), c.subtype == std::string("Trap"));
    EXPECT_EQ(RegionLevel, c.level_after);
    EXPECT_EQ(xp, c.xp_gained);
    EXPECT_EQ(Region, 0);
  }
}

TEST_F(CityStreetsTest, BonePileBeastsAndTheSaferRegion) {
  MakeChampion();
  // The titan is a boss; a win lowers the level with 5 x Int experience.
  RegionSubtype = "Titan";
  RegionLevel = 9;
  SetInput("2\n\n");
  BonePile();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, " Titan covered in bones charges forth to try and claim his next victim\n")) << out;
  EXPECT_TRUE(Shows(out, " dead the Ash Row is a little safer\n[-1 Region Level]\n[+50 xp]\n")) << out;
  EXPECT_EQ(RegionLevel, 8);
  EXPECT_EQ(CountOf(SpecialKills, "Killed "), 1);

  // The Hellzone beast has no boss mark.
  SpecialKills.clear();
  RegionSubtype = "Hellzone";
  RegionLevel = 3;
  Region = 1;
  SetInput("2\n\n");
  BonePile();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "there it is, an Hellzone ")) << out;
  EXPECT_EQ(RegionLevel, 3);  // up to 4 for the bones, down to 3 for the kill
  EXPECT_EQ(SpecialKills, "");
  EXPECT_EQ(Region, 0);
}

// ---- 9 ruined storefront ----

TEST_F(CityStreetsTest, EveryStorefrontVisitUsesTheArea) {
  struct Case {
    const char* subtype;
    int roll;  // -1: the player moves on
    const char* input;
    const char* shown;
    const char* not_shown;
  };
  // The roll out of 6 picks who is inside: 0 nobody, 2 scavengers, 3 a merchant, 5 raiders. The
  // Nomans and Dead rows use rolls that bring somebody elsewhere and check that the tell-tale word
  // stays away. The area is used up in each row, even when the player moves on or a Warzone leaves
  // nothing to inspect.
  const Case cases[] = {
      {"", -1, "2\n", "1) Inspect it\n2) Move on\n", "upon closer inspection"},
      {"Warzone", -1, "\n", "You pass a bombed storefront, the place is rubble and there is no chance of any salvage\n",
       "1) Inspect it"},
      // The merchant, the scavengers and the raiders keep out of empty lands.
      {"Nomans", 3, "1\n", "1) Inspect it\n", "merchant"},
      {"Dead", 2, "1\n", "1) Inspect it\n", "scavenger"},
      {"Dead", 4, "1\n", "1) Inspect it\n", "charge at you"},
      {"Nomans", 5, "1\n", "1) Inspect it\n", "raiders"},
      {"", 0, "1\n", "you see that it has clearly been rummaged, there may have been something here but now it's empty\n",
       "click"},
  };
  for (const Case& c : cases) {
    RegionSubtype = c.subtype;
    Region = 1;
    if (c.roll >= 0) test::ScriptRolls({{6, c.roll}});
    SetInput(c.input);
    RuinedStorefront();
    const std::string out = TakeOutput();
    SCOPED_TRACE(std::string(c.subtype) + " roll " + std::to_string(c.roll));
    EXPECT_TRUE(Shows(out, c.shown)) << out;
    EXPECT_FALSE(Shows(out, c.not_shown)) << out;
    EXPECT_EQ(Region, 0);
  }
}

TEST_F(CityStreetsTest, StorefrontFindAndTrap) {
  xp = 0;
  test::ScriptRolls({{6, 1}});
  SetInput("1\n0\n\n");
  RuinedStorefront();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you manage to find something that the looters and scavengers missed\n")) << out;
  EXPECT_EQ(test::LootPile().size(), 1u);
  EXPECT_EQ(xp, 40);

  // The trap of a Trap region: the heavy blast survived waits for a key.
  RegionSubtype = "Trap";
  player_Hp = player_Hp_Max = 100;
  Region = 1;
  // The 0 that means an empty store elsewhere sets off the trap in a Trap region, and the second
  // roll sets the blast. A 9 takes 30 health and 12 of the maximum, so 100 and 100 become 70 and
  // 88.
  test::ScriptRolls({{6, 0}, {10, 9}});
  SetInput("1\n\n");
  RuinedStorefront();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "the storefront explodes, you are hurt but you survive\n[-30 HP]\n[-12 MAXHP]\n")) << out;
  EXPECT_EQ(player_Hp, 70);
  EXPECT_EQ(player_Hp_Max, 88);

  // A blast roll of 6 takes 6 health, just what is left. Death is immediate here: RuinedStorefront
  // throws LifeOver after printing the blast and naming the trap in Op_Name.
  player_Hp = 6;
  Region = 1;
  test::ScriptRolls({{6, 0}, {10, 6}});
  SetInput("1\n");
  EXPECT_THROW(RuinedStorefront(), LifeOver);
  EXPECT_TRUE(Shows(TakeOutput(), "before you know it the corpse explodes, the blast kills you instantly\n[-6 HP]\n"));
  EXPECT_EQ(Op_Name, "Exploding Storefront Trap");
}

TEST_F(CityStreetsTest, ScavengerCrewSizesAndPiles) {
  struct Case {
    int crew;
    const char* words;
    int fewest, most;  // members
    int pile_most;     // items, with Looter 0
  };
  // The second roll picks the crew: 0 a lone scavenger, 1 a small group, 2 a large crew. The
  // numbers of members and items are not pinned down, so the checks are ranges, and three runs per
  // crew sample them.
  const Case cases[] = {
      {0, "picked clean by a lone scavenger\n1) Attack\n2) Move on\n", 1, 1, 5},
      {1, "picked clean by a small group of scavengers\n", 2, 6, 10},
      {2, "picked clean by a large organised crew of scavengers\n", 4, 18, 15},
  };
  for (const Case& c : cases) {
    for (int run = 0; run < 3; ++run) {
      Region = 1;
      LootType = kVialItem;  // a stale kind from an earlier drop
      test::ScriptRolls({{6, 2}, {3, c.crew}, {7, run}});  // the last pair only varies the run
      SetInput("1\n2\n\n");
      RuinedStorefront();
      const std::string out = TakeOutput();
      SCOPED_TRACE("crew " + std::to_string(c.crew) + " run " + std::to_string(run));
      EXPECT_TRUE(Shows(out, c.words)) << out;
      EXPECT_GE(EncounterPop, c.fewest);
      EXPECT_LE(EncounterPop, c.most);
      const std::vector<Item> pile = test::LootPile();
      EXPECT_GE(pile.size(), 1u);
      EXPECT_LE(pile.size(), static_cast<size_t>(c.pile_most));
      EXPECT_EQ(LootType, 0);
      EXPECT_EQ(Op_Name, "Scavenger");
      EXPECT_EQ(Region, 0);
    }
  }
}

TEST_F(CityStreetsTest, ScavengerLeaders) {
  MakeChampion();
  // In a crew of two or more one member is a leader with raised values: half as much again in a
  // small group (health 100 to 150, experience 20 to 30), three times the health and strength in a
  // large crew (300 and 15). A lone scavenger has no leader, hence the null pointer. The input
  // holds one blow per member, as a size roll of 0 gives two in the group and four in the large
  // crew.
  struct Case {
    int crew;
    std::vector<std::pair<int, int>> rolls;  // the storefront roll, the crew, its size
    const char* input;
    const char* leader;
    int leader_hp;    // the members have 100
    int leader_xp;    // the members give 20 + Int
    bool boss;
  };
  // Every scavenger of these crews is rolled with health 100, strength 5 and
  // agility 5 (20 experience).
  const Case cases[] = {
      {0, {{6, 2}, {3, 0}}, "1\n1\n2\n0\n\n", nullptr, 100, 20, false},
      {1, {{6, 2}, {3, 1}, {5, 0}}, "1\n1\n2\n2\n0\n\n", " The Scavenger's Health : ", 150, 30, false},
      {2, {{6, 2}, {3, 2}, {15, 0}}, "1\n1\n2\n2\n2\n2\n0\n\n", " The Scavenger King's Health : ", 300, 120, true},
  };
  for (const Case& c : cases) {
    Region = 1;
    SpecialKills.clear();
    // A row holds two or three pairs; reading a third where only two exist would run past the end
    // of the vector.
    if (c.rolls.size() == 2) {
      test::ScriptRolls({c.rolls[0], c.rolls[1]});
    } else {
      test::ScriptRolls({c.rolls[0], c.rolls[1], c.rolls[2]});
    }
    ScriptCombatRolls({50, 0, 0});
    SetInput(c.input);
    RuinedStorefront();
    const std::string out = TakeOutput();
    SCOPED_TRACE("crew " + std::to_string(c.crew));
    EXPECT_TRUE(Shows(out, "With the storefront clear of scavengers you proceed to claim your loot\n")) << out;
    if (c.leader != nullptr) {
      EXPECT_EQ(NumberAfter(out, c.leader), c.leader_hp) << out;
      // The leading line break keeps this from matching " The Scavenger's Health", so it reads an
      // ordinary member's line and not the leader's.
      EXPECT_EQ(NumberAfter(out, "\nScavenger's Health : "), 100);
      EXPECT_EQ(Op_Str, c.crew == 1 ? 7 : 15);  // 5 x 1.5 truncated; 5 x 3
    } else {
      EXPECT_EQ(NumberAfter(out, "\nScavenger's Health : "), 100);
      EXPECT_EQ(Op_Name, "Scavenger");
    }
    EXPECT_TRUE(Shows(out, "[+" + std::to_string(c.leader_xp + 10) + " xp]\n")) << out;
    EXPECT_EQ(CountOf(SpecialKills, " The Scavenger King in Ash Row"), c.boss ? 1 : 0);
    EXPECT_EQ(Region, 0);
  }
}

// The trade screen's purse and item count, at each showing.
struct TradeScreenSeen {
  float purse;
  int items;
};

// Finds each trade screen by its heading, then searches forward for the purse after "($" and for "
// items]", and back from there to the nearest "[" for the count. A heading followed by "($700" and
// "[12 items]" yields 700 and 12. Both must stand behind every heading.
std::vector<TradeScreenSeen> TradeScreens(const std::string& out) {
  std::vector<TradeScreenSeen> seen;
  for (size_t at = out.find(" - you are trading with "); at != std::string::npos;
       at = out.find(" - you are trading with ", at + 1)) {
    const size_t purse = out.find("($", at);
    const size_t items = out.find(" items]", at);
    const size_t count = out.rfind('[', items);
    seen.push_back({std::stof(out.substr(purse + 2)), std::stoi(out.substr(count + 1))});
  }
  return seen;
}

TEST_F(CityStreetsTest, RaiderStoreSetsUpEveryTradeAfresh) {
  RaiderBlood = 1;
  RegionSubtype = "Titan";  // guards would be likely here, but the store has none
  RegionLevel = 9;
  for (int k = 0; k < 4; ++k) {
    Region = 1;
    MerchantMulti = 0.0f;
    // The values 11, 17, 23 and 29 all leave 5 when divided by 6, so each visit meets the raiders,
    // while the rolls behind that first one can differ from visit to visit.
    test::NextRandIs(5 + 6 * (k + 1));  // the storefront roll: the raiders
    // Inspect; trade, buy, leave the screen, ignore; the same again; leave.
    SetInput("1\n1\n1\n1\n0\n4\n1\n1\n1\n0\n4\n3\n\n");
    RuinedStorefront();
    const std::string out = TakeOutput();
    SCOPED_TRACE("visit " + std::to_string(k));
    // Twice before a trade and once before leaving: ignoring the trader must lead back to this
    // menu and not end the visit.
    EXPECT_EQ(CountOf(out, "they can tell you are one of them and let you stay\n1) Trade your spoils\n2) Attack them\n"
                           "3) Leave\n"),
              3)
        << out;
    const std::vector<TradeScreenSeen> screens = TradeScreens(out);
    ASSERT_EQ(screens.size(), 2u) << out;
    for (const TradeScreenSeen& s : screens) {
      EXPECT_GE(s.purse, 450.0f);
      EXPECT_LE(s.purse, 1500.0f);
      EXPECT_GE(s.items, 10);
      EXPECT_LE(s.items, 23);  // 10 to 19, a generous trader 4 more
    }
    EXPECT_FALSE(Shows(out, "is being protected by"));
    EXPECT_GT(MerchantMulti, 0.0f);
    EXPECT_TRUE(Shows(out, "you leave and the raiders wave you off\n"));
    EXPECT_EQ(Region, 0);
  }
}

// Either fight must end the visit, so the menu is counted once in each half. The scripts hold
// enough blows for the largest gang, six after the robbery and seven in the attack, since the size
// is left to chance.
TEST_F(CityStreetsTest, RaiderStoreFightsEndTheVisit) {
  MakeChampion();
  WriteFile("Inventory.txt", "");
  RaiderBlood = 1;
  // Robbing the trader: the rest of the gang, 1 to 6, charges.
  test::ScriptRolls({{6, 5}});
  std::string input = "1\n1\n3\n2\n0\n";
  for (int k = 0; k < 6; ++k) input += "2\n";
  SetInput(input + "\n");
  RuinedStorefront();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "upon seeing their friend dead the rest of the raiders charge for you\n")) << out;
  EXPECT_TRUE(Shows(out, "with the gang dead you move on\n")) << out;
  EXPECT_EQ(CountOf(out, "1) Trade your spoils"), 1);
  EXPECT_EQ(TraderDead, 1);
  EXPECT_EQ(Region, 0);

  // Attacking them: 2 to 7 raiders, then their spoils.
  Region = 1;
  test::ScriptRolls({{6, 5}});
  input = "1\n2\n";
  for (int k = 0; k < 7; ++k) input += "2\n";
  SetInput(input + "0\n\n");
  RuinedStorefront();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, ", they charge out to defend the storefront\n")) << out;
  EXPECT_TRUE(Shows(out, " Raider's Health : ")) << out;
  EXPECT_TRUE(Shows(out, "with the gang dead you take your spoils\n")) << out;
  EXPECT_EQ(CountOf(out, "1) Trade your spoils"), 1);
  EXPECT_EQ(Region, 0);
}

// The store's defenders are made first and the size of their gang is rolled
// after them.
TEST_F(CityStreetsTest, RaiderStoreGangIsRolledAfterItsRaider) {
  MakeChampion();
  RaiderBlood = 1;
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE("visit " + std::to_string(k));
    const int storefront_raiders = 5 + 6 * (k + 1);
    // Leaving the store rolls nothing after its prompt, so the rolls that
    // follow are those an attack on it meets.
    WriteFile("Inventory.txt", "");
    Region = 1;
    test::NextRandIs(storefront_raiders);
    SetInput("1\n3\n\n");
    RuinedStorefront();
    // Repeats by hand what an attack does from this point: first the rolls of the defender, then
    // the size. Calling Roll(6) before MakePlainRaider would read a different number. A roll of 3
    // means 5 raiders.
    MakePlainRaider();
    const int gang = Roll(6) + 2;
    TakeOutput();

    Region = 1;
    KillCount = 0;
    // Starts the second visit from the same number as the first, so that it meets the same rolls
    // up to the menu.
    test::NextRandIs(storefront_raiders);
    std::string input = "1\n2\n";
    for (int n = 0; n < gang; ++n) input += "2\n";
    SetInput(input + "0\n\n");
    // The script holds exactly one blow per expected raider. A larger gang runs out of answers and
    // ends in InputEnded, reported here as a failure; a smaller one shows up as a lower KillCount.
    try {
      RuinedStorefront();
    } catch (const platform::InputEnded&) {
      ADD_FAILURE() << "more than " << gang << " raiders";
    }
    const std::string out = TakeOutput();
    EXPECT_EQ(KillCount, gang) << out;
    EXPECT_TRUE(Shows(out, "with the gang dead you take your spoils\n")) << out;
  }
}

// Uses 9, 15, 21 and so on up to 39, which leave 3 when divided by 6 and so bring the merchant.
// The price factor starts at 0 each time, so a value above 0 must come from this visit.
TEST_F(CityStreetsTest, StorefrontMerchantHasAPriceFactor) {
  for (int k = 0; k < 6; ++k) {
    Region = 1;
    MerchantMulti = 0.0f;
    test::NextRandIs(3 + 6 * (k + 1));
    SetInput("1\n4\n\n");
    RuinedStorefront();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, "it's occupied by a merchant who appears to have set up shop. As ")) << out;
    EXPECT_TRUE(Shows(out, "seems to be alone"));
    EXPECT_GT(MerchantMulti, 0.0f) << k;
    EXPECT_EQ(Region, 0);
  }
}

TEST_F(CityStreetsTest, RaiderGangAndItsLeader) {
  MakeChampion();
  WriteFile("Inventory.txt", "");
  // The same roll 5 as in the raider store, but without RaiderBlood the gang fights instead of
  // offering a trade.
  test::ScriptRolls({{6, 5}});
  // Weapon attacks for up to seven raiders; what is left goes to the loot
  // screen, whose last item ends it.
  std::string input = "1\n";
  for (int k = 0; k < 7; ++k) input += "2\n";
  for (int k = 0; k < 12; ++k) input += "1\n";
  SetInput(input + "\n");
  RuinedStorefront();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you see that its occupied by a few raiders who call themselves the ")) << out;
  EXPECT_TRUE(Shows(out, " Raider's Health : ")) << out;
  EXPECT_TRUE(Shows(out, "with the gang dead you take your spoils\n")) << out;
  EXPECT_EQ(CountOf(SpecialKills, "Killed "), 1);  // the leader, a raider boss
  EXPECT_EQ(Region, 0);
}

// ---- 11 broken glass ----

TEST_F(CityStreetsTest, BrokenGlassCuts) {
  struct Case {
    int roll;
    int damage_roll;
    int stat_roll;
    int hp;
    const char* shown;
    int str_after, agi_after;
  };
  // The first roll picks the arm or the leg; the second sets the damage at one more than the roll,
  // so 4 costs 5 and 14 costs 15; a third of 0 also takes a point of strength for the arm or
  // agility for the leg. In the last row a 9 costs all 10 health, and the dead player keeps the
  // agility of 3 although the third roll is 0.
  const Case cases[] = {
      {0, 4, 0, 100, "You cut your arm on a piece of glass sticking out from some rubble, the cut stings but you move "
                     "on\n[-5 HP]\n[-1 Str]\n", 4, 3},
      {0, 14, 3, 100, "the cut stings but you move on\n[-15 HP]\n", 5, 3},
      {1, 0, 0, 100, "You cut your leg on a piece of glass sticking out from some rubble, the cut stings but you move "
                     "on\n[-1 HP]\n[-1 Agi]\n", 5, 2},
      {1, 9, 0, 10, "you move on, though soon it becomes apparent that the injury is more critical than you thought "
                    "and you succumb to your wounds\n[-10 HP]\n", 5, 3},
  };
  for (const Case& c : cases) {
    player_Hp = c.hp;
    player_Str = 5;
    player_Agi = 3;
    Region = 1;
    test::ScriptRolls({{3, c.roll}, {15, c.damage_roll}, {5, c.stat_roll}});
    SetInput("\n");
    BrokenGlass();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, c.shown)) << out;
    EXPECT_EQ(player_Str, c.str_after);
    EXPECT_EQ(player_Agi, c.agi_after);
    EXPECT_EQ(Region, 0);
  }

  // A strength of 1 stays 1, and no note claims otherwise.
  player_Hp = 100;
  player_Str = 1;
  Region = 1;
  test::ScriptRolls({{3, 0}, {15, 0}, {5, 0}});
  SetInput("\n");
  BrokenGlass();
  EXPECT_FALSE(Shows(TakeOutput(), "[-1 Str]"));
  EXPECT_EQ(player_Str, 1);

  xp = 0;
  Region = 1;
  test::ScriptRolls({{3, 2}});
  SetInput("\n");
  BrokenGlass();
  EXPECT_TRUE(Shows(TakeOutput(), "the wasteland smiles on you\n[+20 xp]\n"));
}

// ---- 15 raider outpost ----

TEST_F(CityStreetsTest, RaiderOutpostHub) {
  MakeChampion();
  RaiderBlood = 1;
  RegionLevel = 5;
  // The price follows strength, 10 coins a point: 70 at strength 7, and 80 once training has made
  // it 8. The player starts with exactly 70, so the first lesson empties the purse and the second
  // is refused without changing strength.
  player_Str = 7;
  player_Money = 70.0f;
  player_Hp = 500000;
  test::ScriptRolls({{15, 0}});  // ten raiders
  // Train (70 coins), train again (80: too dear), challenge and win, heal,
  // exit: a challenge must leave the player in the hub.
  SetInput("3\n3\n2\n2\n1\n4\n\n");
  RaiderOutpost();
  const std::string out = TakeOutput();
  EXPECT_EQ(CountOf(out, "occasional slave wandering about.\n\n1) Have the Medic your wounds\n"), 5)
      << "the hub's menu shows once for each of the five choices";
  const size_t fight = out.find(" charges at you!\n");
  ASSERT_NE(fight, std::string::npos) << out;
  // Searching from the fight onwards makes sure the heal came after the challenge, which shows
  // that the hub was still open.
  EXPECT_NE(out.find("[Hp fully restored]\n", fight), std::string::npos) << "no heal after the challenge";
  EXPECT_TRUE(Shows(out, "they recognise you and allow you entry\n" + std::string(78, '-') + "\n")) << out;
  EXPECT_TRUE(Shows(out, "occasional slave wandering about.\n\n1) Have the Medic your wounds\n2) Challenge a Raider to a "
                         "fight\n3) Train strength with the Raider Warlord (70 coins)\n4) Exit\n"));
  EXPECT_TRUE(Shows(out, "The Warlord teaches you fifty new ways to crush a wastelander's skull!\n"));
  EXPECT_TRUE(Shows(out, "3) Train strength with the Raider Warlord (80 coins)\n"));
  EXPECT_TRUE(Shows(out, "You don't have the money\n"));
  EXPECT_EQ(player_Str, 8);
  EXPECT_FLOAT_EQ(player_Money, 0.0f);
  EXPECT_EQ(player_Hp, player_Hp_Max);
  // Ten raiders less the one killed in the challenge.
  EXPECT_EQ(EncounterPop, 9);
  EXPECT_EQ(Region, 0);
}

TEST_F(CityStreetsTest, WhatCountsAsAnArea) {
  // The abandoned outpost shows its find and leaves the area unused.
  RegionSubtype = "Dead";
  RegionLevel = 5;
  SetInput("0\n");
  RaiderOutpost();
  EXPECT_TRUE(Shows(TakeOutput(), "you find an abandoned raider outpost, almost everything has been scrapped but you do "
                                  "find something\n"));
  EXPECT_EQ(Region, 1);

  // Below their levels the outpost, the bottles and the nomads show nothing.
  struct Case {
    void (*encounter)();
    const char* subtype;
    int level;
  };
  // Bottles do fly at level 7 in a plain region, so in the row with level 9 it is Nomans that
  // keeps them away. An encounter that shows nothing must also leave Region at 1.
  const Case quiet[] = {
      {&RaiderOutpost, "", 4},  {&ThrownBottles, "", 6}, {&ThrownBottles, "Nomans", 9},
      {&RuinNomads, "", 1},     {&RuinNomads, "Dead", 5}, {&RovingWeaponsMerchant, "Nomans", 5},
  };
  for (const Case& c : quiet) {
    RegionSubtype = c.subtype;
    RegionLevel = c.level;
    Region = 1;
    c.encounter();
    EXPECT_EQ(TakeOutput(), "");
    EXPECT_EQ(Region, 1);
  }
}

// ---- 16 thrown bottles ----

TEST_F(CityStreetsTest, ThrownBottles) {
  struct Case {
    const char* subtype;
    int level;
    std::vector<std::pair<int, int>> rolls;
    int hp;
    const char* shown;
    int hp_after, max_after;
  };
  // A flaming bottle of the Hellzone costs the second roll plus 10, so 0 costs 10 and 34 costs 44,
  // and takes 5 off the maximum. The plain one costs the roll plus 5 and leaves the maximum alone.
  // Health is not held at 0: 20 less 44 ends at -24. A first roll of 4 is a near miss, scripted
  // without a second pair.
  const Case cases[] = {
      {"Hellzone", 1, {{5, 2}, {35, 0}}, 100,
       "several flaming bottles smash before you, one hits you hard on the back and sets you alight, you manage to get "
       "away but not without injury.\n[-10 HP]\n[-5 MAX HP]\n",
       90, 95},
      {"Hellzone", 1, {{5, 0}, {35, 34}}, 20,
       "renders you unconscious and sets you alight. It's not long before the dogs are set on your corpse\n[-44 HP]\n",
       -24, 95},
      {"Hellzone", 1, {{5, 4}}, 100,
       "several flaming bottles smash before you, one comes close to hitting you but you manage to get away.\n", 100,
       100},
      {"", 7, {{5, 3}, {15, 3}}, 100, "As you turn a corner several bottles smash before you, one hits you hard on the "
                                      "back.\n[-8 HP]\n",
       92, 100},
      {"Trap", 9, {{5, 4}}, 100, "several bottles smash before you, one comes close to hitting you", 100, 100},
  };
  for (const Case& c : cases) {
    RegionSubtype = c.subtype;
    RegionLevel = c.level;
    player_Hp = c.hp;
    player_Hp_Max = 100;
    Region = 1;
    if (c.rolls.size() == 1) {
      test::ScriptRolls({c.rolls[0]});
    } else {
      test::ScriptRolls({c.rolls[0], c.rolls[1]});
    }
    SetInput("\n");
    ThrownBottles();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, c.shown)) << out;
    EXPECT_EQ(player_Hp, c.hp_after);
    EXPECT_EQ(player_Hp_Max, c.max_after);
    EXPECT_EQ(Region, 0);
  }
}

// ---- 22 ruin nomads ----

TEST_F(CityStreetsTest, NomadFriendGifts) {
  NomadFriend = 1;
  struct Case {
    int gift;
    int amount_roll;
    int ammo_magnet;
    const char* shown;
  };
  // The first roll picks the gift, and the second plus 2 is the amount. Ammo is then multiplied by
  // AmmoMagnet, 4 times 2 making 8, while an AmmoMagnet of 0 means no multiplying and still gives
  // the 4 bullets.
  const Case cases[] = {
      {0, 0, 0, "a few lockpicks\n[+2 Lockpicks]\n"},
      {1, 2, 2, "a few bullets\n[+8 Ammo]\n"},
      {1, 2, 0, "a few bullets\n[+4 Ammo]\n"},
      {2, 4, 0, "some scrap\n[+6 Scrap]\n"},
      {3, 1, 0, "some ore\n[+3 Ore]\n"},
      {4, 3, 0, "some coins\n[+5 Coins]\n"},
  };
  for (const Case& c : cases) {
    // The stores start empty, so the checks below also catch a gift that lands in the wrong one.
    Lockpicks = Ammo = Scrap = Ore = 0;
    player_Money = 0.0f;
    AmmoMagnet = c.ammo_magnet;
    Region = 1;
    test::ScriptRolls({{5, c.gift}, {5, c.amount_roll}});
    SetInput("\n");
    RuinNomads();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, std::string("You spot a travelling nomad passing through the ruins,he recognises you as a "
                                       "friend of the nomads and gives you ") +
                               c.shown))
        << out;
    const int amount = c.amount_roll + 2;
    EXPECT_EQ(Lockpicks, c.gift == 0 ? amount : 0);
    EXPECT_EQ(Ammo, c.gift == 1 ? (c.ammo_magnet > 0 ? c.ammo_magnet * amount : amount) : 0);
    EXPECT_EQ(Scrap, c.gift == 2 ? amount : 0);
    EXPECT_EQ(Ore, c.gift == 3 ? amount : 0);
    EXPECT_FLOAT_EQ(player_Money, c.gift == 4 ? static_cast<float>(amount) : 0.0f);
    EXPECT_EQ(Region, 0);
  }
}

TEST_F(CityStreetsTest, NomadsWithoutFriendship) {
  MakeChampion();
  // A roll out of 2 decides how the stranger reacts: 1 makes him slip away, 0 makes him attack.
  test::ScriptRolls({{2, 1}});
  SetInput("\n");
  RuinNomads();
  EXPECT_TRUE(Shows(TakeOutput(), "passing through the ruins, upon spotting you he sifts away into distance.\n"));

  Region = 1;
  test::ScriptRolls({{2, 0}});
  SetInput("2\n\n");
  RuinNomads();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "passing through the ruins, upon spotting you charges forward.\n")) << out;
  EXPECT_TRUE(Shows(out, "Travelling Nomad's Health : 285")) << out;
  EXPECT_EQ(Region, 0);
}

TEST_F(CityStreetsTest, HellzoneNomads) {
  MakeChampion();
  RegionSubtype = "Hellzone";
  RegionLevel = 1;
  // Running works one time in two.
  test::ScriptRolls({{5, 0}, {2, 0}});
  SetInput("1\n\n");
  RuinNomads();
  EXPECT_TRUE(Shows(TakeOutput(), "you manage to get away from them through a series of alleyways\n"));

  // Brave enough to be spared, and attacking all the same: 3 to 7 nomads.
  Region = 1;
  // The group is the roll plus 3, so 1 gives four nomads. The answers are to stand, to attack,
  // then four blows, one for each kill counted below.
  test::ScriptRolls({{5, 1}});
  SetInput("2\n1\n2\n2\n2\n2\n\n");
  RuinNomads();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "we do not kill those who show bravery and courage, go free'\n1) Attack them\n2) Leave\n"))
      << out;
  EXPECT_TRUE(Shows(out, "'Such a shame to eliminate a brave soul from these vharne'\n")) << out;
  EXPECT_EQ(CountOf(out, "you killed the Travelling Nomad"), 4) << out;
  EXPECT_TRUE(Shows(out, "You have killed the coward hunting nomads\n"));

  Region = 1;
  SetInput("2\n2\n\n");
  RuinNomads();
  EXPECT_TRUE(Shows(TakeOutput(), "They wave to you as you leave\n"));
  EXPECT_EQ(Region, 0);
}

// ---- 24, 27, 32 ----

TEST_F(CityStreetsTest, WeaponsMerchantSkyscraperAndCharredBuildings) {
  SetInput("4\n\n");
  RovingWeaponsMerchant();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "You encounter a travelling weapon trader passing through the rubble, he offers to show you his "
                         "wares. As "))
      << out;
  EXPECT_NE(MerchantName.find(" the Roving Weapons Merchant"), std::string::npos);
  EXPECT_EQ(LootType, kWeaponItem);
  EXPECT_EQ(Region, 0);

  Region = 1;
  SetInput("\n");
  CollapsedSkyscraper();
  EXPECT_TRUE(Shows(TakeOutput(), "You pass the ruins of a collapsed skyscraper\n"));
  EXPECT_EQ(Region, 0);

  Region = 1;
  SetInput("\n");
  CharredBuildings();
  EXPECT_TRUE(Shows(TakeOutput(), "You pass a charred row of buildings\n"));

  // The dust-covered titan is no boss.
  MakeChampion();
  // The Hellzone turns the quiet row of buildings of the call above into a fight. The kill must
  // leave SpecialKills empty, unlike that of the trapped titan in the pothole, which adds a line.
  RegionSubtype = "Hellzone";
  Region = 1;
  SetInput("2\n\n");
  CharredBuildings();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you watch as from one of them emerges a roaring dust covered ")) << out;
  EXPECT_TRUE(Shows(out, " Titan's Health : ")) << out;
  EXPECT_EQ(SpecialKills, "");
  EXPECT_EQ(Region, 0);
}

}  // namespace
}  // namespace vh

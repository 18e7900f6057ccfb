/*
 * Plays three encounters, the herbalist, the warehouse merchant and the bard, from their opening
 * text to their end. A test scripts the first rolls where a branch matters, queues the typed
 * answers, calls the encounter, then checks the printed text and the game's global state. Rolls
 * and answers have to be in place before the call, since the encounter consumes both as it runs.
 * Region is the shared mark of an unused area: it starts at 1 and an encounter that takes place
 * leaves it at 0, so a test that plays again sets it back to 1 first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/state.h"
#include "core/state.h"
#include "inventory/state.h"
#include "items/item_files.h"
#include "items/item_line.h"
#include "items/state.h"
#include "names/state.h"
#include "platform/sound.h"
#include "support/game_fixture.h"
#include "support/text.h"
#include "world/encounter_fixture.h"
#include "world/encounters.h"
#include "world/roll_script.h"

namespace vh {
namespace {

using test::CountOf;
using test::MakeChampion;
using test::Shows;

class WanderersTest : public test::EncounterTest {
 protected:
  void SetUp() override {
    EncounterTest::SetUp();
    InRegion("Glass Reach", "City-Ruins");
    // With the art off, the output is the text alone; the portrait test turns it back on for its
    // second visit.
    AsciiGone = 1;
  }
  // Reads the loot file afresh on each call, one entry per item line, so call it after the
  // encounter whose items are wanted.
  std::vector<std::string> Loot() {
    std::vector<std::string> lines;
    ReadItemFile(kLootFile, lines);
    return lines;
  }
  int Songs() const {
    int songs = 0;
    // Only looping plays count as songs; one-shot effects in the same list are passed over. The
    // list keeps growing until a test clears it.
    for (const platform::PlayedSound& s : sound_->played) songs += s.mode == platform::PlayMode::kLooping ? 1 : 0;
    return songs;
  }
};

// ---- roving herbalist ----

TEST_F(WanderersTest, HerbalistStallAndRottingBasket) {
  // Nine draws in ten find nobody.
  test::ScriptRolls({{10, 3}});
  RovingHerbalist();
  EXPECT_EQ(TakeOutput(), "");
  // Finding nobody does not use up the area.
  EXPECT_EQ(Region, 1);

  test::ScriptRolls({{10, 0}});
  SetInput("4\n\n");
  RovingHerbalist();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "he waves and says he is a roving herbalist,")) << out;
  EXPECT_TRUE(test::EndsWith(MerchantName, " the Herbalist")) << MerchantName;
  EXPECT_EQ(LootType, 6);
  EXPECT_EQ(Region, 0);

  // In both of these subtypes the same roll that found the stall above leads to the basket
  // instead.
  for (const char* subtype : {"Nomans", "Dead"}) {
    RegionSubtype = subtype;
    Region = 1;
    test::ScriptRolls({{10, 0}});
    SetInput("\n");
    RovingHerbalist();
    out = TakeOutput();
    EXPECT_TRUE(Shows(out, "you pass by an old rotting basket, it smells disgusting\n")) << subtype;
    EXPECT_FALSE(Shows(out, "herbalist"));
    EXPECT_EQ(Region, 0);
  }
}

// The Hellzone carcass: a roll of 6 plus 1 plants, plus Prosperity, and a
// purse of 50 to 200 plus 200 per Prosperity level. Each Prosperity level is
// played at the roll's lowest and highest result.
TEST_F(WanderersTest, HellzoneCarcassGathersPlants) {
  RegionSubtype = "Hellzone";
  struct Case { int prosperity; int roll; float purse_top; };
  // For example, Prosperity 2 with a roll of 5 gives 5 + 1 + 2 = 8 plants and a purse of at most
  // 200 + 2 * 200 = 600.
  for (const Case& c : {Case{0, 0, 200.0f}, Case{0, 5, 200.0f}, Case{2, 0, 600.0f}, Case{2, 5, 600.0f}}) {
    SCOPED_TRACE("Prosperity " + std::to_string(c.prosperity) + ", roll " + std::to_string(c.roll));
    Prosperity = c.prosperity;
    // Starting from nothing makes the final balance equal to the purse found.
    player_Money = 0.0f;
    Region = 1;
    // The 0 of ten starts the encounter, the 0 of three picks the carcass rather than the caravan
    // battle, and the roll of six sets the plants. The purse is not scripted, so only its range is
    // checked.
    test::ScriptRolls({{10, 0}, {3, 0}, {6, c.roll}});
    SetInput("1\n0\n\n");
    RovingHerbalist();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, "You find the carcass of a herbalist and bits of his guards")) << out;
    const std::vector<std::string> loot = Loot();
    EXPECT_EQ(loot.size(), static_cast<size_t>(c.roll + 1 + c.prosperity));
    for (const std::string& l : loot) EXPECT_EQ(ReadItemLine(l).type, kPlantItem) << l;
    EXPECT_GE(player_Money, 50.0f);
    EXPECT_LE(player_Money, c.purse_top);
    EXPECT_EQ(Region, 0);
  }
}

// The caravan's creature: a flight skips the gathering and still uses the
// area; a win offers the corpses' plants.
TEST_F(WanderersTest, HellzoneCaravanFightAndGathering) {
  RegionSubtype = "Hellzone";
  MakeChampion();
  // Large enough that the flight, answer 3, is sure to succeed.
  Escapist = 100000;
  test::ScriptRolls({{10, 0}, {3, 1}});
  SetInput("3\n\n");
  RovingHerbalist();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "You come across a battle between what seems to be a trading caravan and an Hellzone ")) << out;
  EXPECT_TRUE(Shows(out, "you managed to escape!"));
  EXPECT_FALSE(Shows(out, "Gather what you can"));
  EXPECT_EQ(Region, 0);

  Region = 1;
  player_Money = 0.0f;
  // A 2 of three leads to the same battle as the 1 above, so the two runs cover both results.
  test::ScriptRolls({{10, 0}, {3, 2}});
  // One blow has to kill the creature: the 1 after it is meant for the gathering prompt, not for
  // the fight.
  SetInput("2\n1\n0\n\n");
  RovingHerbalist();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, " dead the vharne are still for a moment, you look over and see the corpses of the merchant "
                         "and his guards\n1) Gather what you can\n"))
      << out;
  const std::vector<std::string> loot = Loot();
  EXPECT_GE(loot.size(), 1u);
  EXPECT_LE(loot.size(), 7u);
  EXPECT_GE(player_Money, 70.0f);
  EXPECT_LE(player_Money, 550.0f);
}

// ---- the Waremaster ----

TEST_F(WanderersTest, WaremasterKeepsAGreatStock) {
  SetInput("4\n\n");
  Waremaster();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you spot an old ruined warehouse re-purposed into a functional wasteland storefront, 'come, "
                         "buy, leave' is spray painted on the front"))
      << out;
  EXPECT_TRUE(test::EndsWith(MerchantName, " the Waremaster")) << MerchantName;
  // The loot file holds a merchant's stock too, so the same helper counts it.
  EXPECT_GE(Loot().size(), 50u);
  EXPECT_EQ(Region, 0);
}

// ---- the wandering bard ----

TEST_F(WanderersTest, BardPromptWithAndWithoutPortrait) {
  test::ScriptRolls({{10, 1}});
  SetInput("3\n\n");
  WanderingBard();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "You come across a travelling wasteland bard he offers to play you a song he has "
                         "written\n1) Listen to his music\n2) Attack him\n3) Leave\n"))
      << out;
  EXPECT_EQ(Region, 0);

  // With ASCII art the same face comes back after a visit to the inventory.
  AsciiGone = 0;
  Region = 1;
  test::ScriptRolls({{10, 1}});
  SetInput("0\n0\n3\n\n");  // the inventory, left at once
  WanderingBard();
  out = TakeOutput();
  // What stands right above the sentence is the face, the same each time.
  const std::string sentence = "\nYou come across a travelling wasteland bard";
  std::vector<std::string> faces;
  // Searching on from one past each match finds every showing of the prompt in turn.
  for (size_t at = out.find(sentence); at != std::string::npos; at = out.find(sentence, at + 1)) {
    // Stops the test before the unsigned subtraction below could wrap around.
    ASSERT_GE(at, 200u);
    faces.push_back(out.substr(at - 200, 200));
  }
  // One prompt on arrival and one after the inventory. This is an assertion because both entries
  // are indexed next.
  ASSERT_EQ(faces.size(), 2u) << out;
  EXPECT_EQ(faces[0], faces[1]);
  EXPECT_EQ(GenerateAlien, 0);
}

TEST_F(WanderersTest, BardSongAndOneEncore) {
  test::ScriptRolls({{10, 1}});
  SetInput("1\n2\n\n");
  WanderingBard();
  std::string out = TakeOutput();
  EXPECT_EQ(CountOf(out, "With the song over the bard thanks you for listening\n1) Encore!\n2) Move on\n"), 1) << out;
  EXPECT_EQ(Songs(), 1);
  EXPECT_EQ(AlienDance, 0);
  EXPECT_EQ(Region, 0);

  // Drops the first visit's song, so the count of 2 below belongs to the second visit alone.
  sound_->played.clear();
  Region = 1;
  test::ScriptRolls({{10, 1}});
  SetInput("1\n1\n\n");
  WanderingBard();
  out = TakeOutput();
  // The closing menu appears after the first song only: the encore ends the encounter without
  // offering another.
  EXPECT_EQ(CountOf(out, "With the song over the bard thanks you for listening"), 1);
  EXPECT_EQ(Songs(), 2);
  EXPECT_EQ(Region, 0);
}

// One attack in ten finds the samurai; his death line comes only when he
// died.
TEST_F(WanderersTest, AttackingTheBard) {
  MakeChampion();
  Escapist = 100000;
  struct Case { int roll; const char* answer; const char* name; bool death_line; };
  // The samurai is played twice, once killed and once fled from, to show that meeting him is not
  // enough for the death line.
  for (const Case& c : {Case{0, "2", "Wasteland Bard", false}, Case{1, "2", "Six String Samurai", true},
                        Case{1, "3", "Six String Samurai", false}}) {
    Region = 1;
    test::ScriptRolls({{10, 1}, {10, c.roll}});
    // The first 2 attacks from the bard's menu; the case's answer is then given in the fight,
    // where 2 strikes and 3 flees.
    SetInput(std::string("2\n") + c.answer + "\n\n");
    WanderingBard();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, c.name)) << out;
    // Comparing with the expected flag also checks that the line is absent in the other two cases.
    EXPECT_EQ(Shows(out, "With the six string samurai dead you wasteland is a less harmonious place\n"), c.death_line)
        << c.roll << c.answer;
    EXPECT_EQ(Region, 0);
  }
}

}  // namespace
}  // namespace vh

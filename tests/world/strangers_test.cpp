/*
 * Plays out chance meetings on the road by scripting the random draws, queueing keystrokes and
 * calling an encounter function, then compares the printed text and the game's global variables.
 * Draws and input have to be in place before the call, since the encounter consumes them as it
 * runs. Meetings that run to their end are checked to leave Region at 0, so a test that plays
 * several sets it back to 1 before the next. Each pair given to ScriptRolls is the number of
 * outcomes followed by the wanted one, counted from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/state.h"
#include "core/control.h"
#include "core/state.h"
#include "inventory/state.h"
#include "items/item_files.h"
#include "items/state.h"
#include "player/game_reset.h"
#include "support/game_fixture.h"
#include "world/encounter_fixture.h"
#include "world/encounters.h"
#include "world/roll_script.h"
#include "world/state.h"

namespace vh {
namespace {

using test::Shows;
using test::MakeChampion;

class StrangersTest : public test::EncounterTest {
 protected:
  // The base setup runs first so that the region chosen here is laid over it and not the other way
  // round.
  void SetUp() override {
    EncounterTest::SetUp();
    InRegion("Cinder Flats", "Desert");
    AsciiGone = 1;
  }
};

TEST_F(StrangersTest, MadWomanHealsForExactlyTenCoins) {
  // The price is met at exactly 10 coins, leaving 0 and full health. At 9.5 the second draw
  // decides: 3 lets the player keep the money, while 6 takes all 9.5 of it, so the loss is what
  // the player holds and not the full price.
  struct Case {
    float money;
    int scratch_roll;
    const char* shown;
    float money_after;
  };
  const Case cases[] = {
      {10.0f, 0, "[-10 Money] [+Full HP]\n", 0.0f},
      {9.5f, 3, "she screeches that you are a fool and runs off into the distance screaming unintelligible nonsense\n",
       9.5f},
      {9.5f, 6,
       "she screeches that you are a fool and snatches your money making off into the distance\n[-9.5 Money]\n", 0.0f},
  };
  for (const Case& c : cases) {
    player_Money = c.money;
    player_Hp = 40;
    Region = 1;
    test::ScriptRolls({{10, 1}, {10, c.scratch_roll}});
    SetInput("1\n");
    WitchHut();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, c.shown)) << c.money << out;
    EXPECT_FLOAT_EQ(player_Money, c.money_after);
    // Health starts at 40 and moves only on the paid row; both refusals must leave it untouched.
    EXPECT_EQ(player_Hp, c.money >= 10.0f ? player_Hp_Max : 40);
    EXPECT_EQ(Region, 0);
  }

  // Only one draw in ten finds her.
  Region = 1;
  test::ScriptRolls({{10, 0}});
  WitchHut();
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(Region, 1);
}

TEST_F(StrangersTest, MadWomanOptionsFollowRaiderBlood) {
  test::ScriptRolls({{10, 1}});
  // Without raider blood the menu ends at 2, so the 3 is refused with an error and the 2 that
  // follows is read by the same prompt as the choice to ignore her.
  SetInput("3\n2\n");
  WitchHut();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "10 coins\n1) Pay her\n2) Ignore\n\n0) Inventory\n[ERROR: PLEASE ENTER BETWEEN 0 AND 2]\n"))
      << out;
  EXPECT_TRUE(Shows(out, "The mad woman spits at you"));

  // Raider blood puts the robbery in at 2 and pushes ignoring her down to 3, so the key refused
  // above is now a valid way out.
  RaiderBlood = 1;
  Region = 1;
  test::ScriptRolls({{10, 1}});
  SetInput("3\n");
  WitchHut();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "1) Pay her\n2) Rob her [Raider Blood]\n3) Ignore\n")) << out;
  EXPECT_TRUE(Shows(out, "The mad woman spits at you"));
}

// Nine robberies in ten meet the mad woman herself; one meets the witch of
// the vharne, whose death levels the player up (or, for one who stays at
// level 1, gives strength).
TEST_F(StrangersTest, RobbingTheMadWoman) {
  struct Case {
    int rob_roll;
    int level1forever;
    const char* foe;
    const char* after;
  };
  const Case cases[] = {
      {3, 0, "Mad Woman", "with the mad woman dead you search her corpse but find little of use\n"},
      {0, 0, "Witch of the Vharne",
       "with the witch of the vharne dead the clouds clear and you feel stronger\n[+ instant levelup]\n"},
      {0, 1, "Witch of the Vharne", "with the witch of the vharne dead the clouds clear and you feel stronger\n[+10 Str]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    MakeChampion();
    RaiderBlood = 1;
    Level1forever = c.level1forever;
    // Strength and experience are set again for each row because they are globals: the row that
    // gains 10 strength has to start from 5 for the expected 15 to hold.
    player_Str = 5;
    xp = 0;
    Region = 1;
    test::ScriptRolls({{10, 1}, {10, c.rob_roll}});
    // The first 2 is the robbery, which is on the menu because RaiderBlood is set; the remaining
    // input carries the fight and the prompts after it.
    SetInput("2\n2\n\n\n\n");
    WitchHut();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, "Sensing your motive the mad woman lunges for you\n")) << out;
    EXPECT_TRUE(Shows(out, std::string("you killed the ") + c.foe + "\n")) << out;
    EXPECT_TRUE(Shows(out, c.after)) << out;
    EXPECT_EQ(player_Str, c.level1forever == 1 ? 15 : 5);
    // The instant level shows up as experience raised from 0 to exactly the amount required. A
    // player held at level 1 gets the strength instead, so this check is skipped for that row.
    if (c.rob_roll == 0 && c.level1forever == 0) {
      EXPECT_EQ(xp, reqxp);
    }
    EXPECT_EQ(Region, 0);
  }
}

TEST_F(StrangersTest, OmensInEmptyLands) {
  RegionSubtype = "Nomans";
  // In this subtype the meeting hangs on a draw out of three rather than the draw out of ten used
  // for the mad woman.
  test::ScriptRolls({{3, 1}});
  SetInput("\n");
  WitchHut();
  EXPECT_TRUE(Shows(TakeOutput(), "you hear a strange but very distant cackle\n[+10 xp]\n"));
}

TEST_F(StrangersTest, HellzoneWitchHuts) {
  RegionSubtype = "Hellzone";
  // Kind 0 is abandoned.
  test::ScriptRolls({{7, 0}});
  SetInput("1\n\n");
  WitchHut();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "You notice a smokey hut nested amongst a small sandy hill, it looks abandoned\n")) << out;
  EXPECT_TRUE(Shows(out, "you go inside but find the shack completely abandoned\n[+10 xp]\n"));

  // Kind 3 holds exactly one witch; after her the hut's things and Int xp.
  MakeChampion();
  WriteFile("Inventory.txt", "");
  Region = 1;
  xp = 0;
  test::ScriptRolls({{7, 3}});
  SetInput("1\n2\n0\n\n");
  WitchHut();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you killed the Wasteland Witch\n")) << out;
  // The first and last positions of the text are equal only if it occurs once, which is how a
  // single kill is proved.
  EXPECT_EQ(out.find("you killed the Wasteland Witch\n"), out.rfind("you killed the Wasteland Witch\n"));
  EXPECT_TRUE(Shows(out, "with the Wasteland Witch's all dead you examine the hut and find a few things\n"));
  EXPECT_GE(xp, 10);

  // Kind 1: the cannibals' larder of 10 to 49 strange meats.
  Region = 1;
  test::ScriptRolls({{7, 1}});
  SetInput("1\n2\n2\n2\n2\n2\n0\n\n");
  WitchHut();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you examine the hut and find piles upon piles of strange meat\n")) << out;
  std::vector<std::string> loot, inventory;
  ASSERT_TRUE(ReadItemFile(kLootFile, loot));
  ASSERT_TRUE(ReadItemFile(kInventoryFile, inventory));
  // Meat may have been picked up or left behind, so both files are joined before counting; either
  // one alone could fall short of 10.
  loot.insert(loot.end(), inventory.begin(), inventory.end());
  size_t meats = 0;
  for (const std::string& l : loot) meats += l == "Strange Meat.1.1.10.2." ? 1 : 0;
  EXPECT_GE(meats, 10u);
  EXPECT_LE(meats, 49u);
}

TEST_F(StrangersTest, RovingTraderKinds) {
  // A factory trader whose word no item bears is the plain roving merchant.
  WriteFile("Items/Misc.txt", "Rusted Spoon.1.1.0.0.1.Bent, but it still holds soup.");
  // The 7 out of eight picks the factory trader and the second draw picks his word. The item file
  // just written holds a single spoon, so the word drawn finds no match.
  test::ScriptRolls({{8, 7}, {3, 1}});
  SetInput("4\n\n");
  RovingTrader();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out,
                    "you spot someone pushing an old trolley down the road, they call out to you claiming to be a "
                    "merchant. As "))
      << out;
  // Cutting at the first space drops the trader's own name, which is not fixed by the test, and
  // keeps the title. A name without any space would make substr throw and fail the test.
  EXPECT_EQ(MerchantName.substr(MerchantName.find(' ')), " the Roving Merchant");
  EXPECT_EQ(LootType, 0);
  EXPECT_EQ(Region, 0);

  WriteFile("Items/Misc.txt", "Glass Bong.15.4.20.5.1.A tall water pipe with a blackened bowl.");
  Region = 1;
  test::ScriptRolls({{8, 7}, {3, 0}});
  SetInput("4\n\n");
  RovingTrader();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "he is smoking a big pipe as he approached and offers you his wares. As ")) << out;
  EXPECT_EQ(MerchantName.substr(MerchantName.find(' ')), " the Stoner Merchant");
  EXPECT_EQ(LootType, 3);
  // The word that selected the stock must be cleared by the end of the visit, while LootType keeps
  // its value.
  EXPECT_EQ(LootFactoryItem, "");

  RegionSubtype = "Dead";
  Region = 1;
  // No draws are scripted here because the cart text is expected whatever comes up; one Enter is
  // all the input it gets.
  SetInput("\n");
  RovingTrader();
  EXPECT_TRUE(Shows(TakeOutput(), "you pass by an old rusty upturned shopping cart left among some dust\n"));
}

TEST_F(StrangersTest, HellzoneCarcassLootWithProsperity) {
  RegionSubtype = "Hellzone";
  Prosperity = 5;
  // The counter only repeats the round. Money goes back to 0 each time so that the bounds below
  // apply to one visit and not to a running sum.
  for (int seed = 0; seed < 5; ++seed) {
    player_Money = 0.0f;
    Region = 1;
    test::ScriptRolls({{3, 0}});
    SetInput("1\n0\n\n");
    RovingTrader();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, "You find the carcass of a trader and bits of his guards")) << out;
    EXPECT_GE(player_Money, 60.0f);
    EXPECT_LE(player_Money, 3000.0f);
    std::vector<std::string> loot;
    // The file must hold this visit's loot alone. If entries piled up, the second round would have
    // at least 6 + 6 = 12 and break the upper bound of 11.
    ASSERT_TRUE(ReadItemFile(kLootFile, loot));
    EXPECT_GE(loot.size(), 6u);  // 1 to 6 plus 5
    EXPECT_LE(loot.size(), 11u);
  }
}

// The strangers' prompts print their options right under their text.
TEST_F(StrangersTest, PromptsPrintTheirOptionsRightUnderTheText) {
  // Each expected string runs from the end of the prompt text into the first option, so a blank
  // line slipped between them fails the row. The typed keys go on to back out of any submenu and
  // leave, so the encounter can return.
  struct Case {
    void (*encounter)();
    std::pair<int, int> roll;
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {WitchHut, {7, 0}, "2\n", "it looks abandoned\n1) Enter the hut\n2) Move on\n\n0) Inventory\n"},
      {RovingTrader, {3, 0}, "2\n\n", "they never stood a chance\n1) Gather what you can\n2) Move on\n"},
      {ManInBlack, {5, 0}, "5\n\n", "deals in nothing but blood\n1) Trade blood for coins\n"},
      {ManInBlack, {5, 0}, "1\n5\n5\n\n", "options for your blood\n1) 10 HP for $20\n"},
      {ManInBlack, {5, 0}, "2\n2\n5\n\n", "6 and you level up\n1) Roll the Die\n2) go back\n"},
      {ManInBlack, {5, 0}, "3\n2\n5\n\n", "taught from Quezlar'\n1) Craft a Blood-Weapon"},
  };
  RegionSubtype = "Hellzone";
  for (const Case& c : cases) {
    Region = 1;
    test::ScriptRolls({c.roll});
    SetInput(c.typed);
    c.encounter();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, c.shown)) << out;
  }
}

TEST_F(StrangersTest, ManInBlackBloodAndDice) {
  // Each row ends in death by a different road: selling 99 HP while holding 99, rolling the skull,
  // and having a maximum of 3 halved, which is fatal at that size.
  struct Death {
    const char* typed;
    std::vector<std::pair<int, int>> rolls;
    int hp;
    int hp_max;
    const char* shown;  // before the death, the money already paid
    const char* cause;
  };
  const Death deaths[] = {
      {"1\n4\n", {{5, 0}}, 99, 100, "the man hands you your coins\n[+$300] [-99 HP]\n", "The Man in Black"},
      {"2\n1\n",
       {{5, 0}, {6, 0}},
       50,
       100,
       "The man in black hands you $50 and the Die of Disgrace, you throw the dice and watch, time seems to slow as it "
       "lands on a skull\n",
       "The Die of Disgrace"},
      {"2\n1\n", {{5, 0}, {6, 2}}, 2, 3, "you begin to feel ill\n[MAX HP HALVED]\n", "The Die of Disgrace"},
  };
  for (const Death& d : deaths) {
    player_Money = 100.0f;
    player_Hp = d.hp;
    player_Hp_Max = d.hp_max;
    Region = 1;
    // The rolls are passed as a braced list, so the vector is unpacked by its length. A row with
    // three rolls would silently lose the third.
    if (d.rolls.size() == 1) {
      test::ScriptRolls({d.rolls[0]});
    } else {
      test::ScriptRolls({d.rolls[0], d.rolls[1]});
    }
    SetInput(d.typed);
    // Death leaves the encounter as an exception, so the text printed before it is still waiting
    // to be taken afterwards.
    EXPECT_THROW(ManInBlack(), LifeOver);
    EXPECT_EQ(Op_Name, d.cause);
    EXPECT_TRUE(Shows(TakeOutput(), d.shown)) << d.cause;
  }

  // The blood weapon: at least 100 maximum health, which it halves.
  ResetToStart();
  PlayerName = "Tess";
  Region = 1;
  RegionLevel = 3;
  player_Hp = player_Hp_Max = 99;
  test::ScriptRolls({{5, 0}});
  SetInput("3\n1\n5\n\n");
  ManInBlack();
  EXPECT_TRUE(Shows(TakeOutput(), "you need at least 100MAXHP to do this\n"));
  EXPECT_EQ(player_Hp_Max, 99);

  // One point above the refused 99, the bargain goes through: 100 is halved to 50 and current
  // health ends at 50 too. The extra 0 in the input is for the item list that now appears.
  player_Hp = player_Hp_Max = 100;
  Region = 1;
  test::ScriptRolls({{5, 0}});
  SetInput("3\n1\n0\n5\n\n");
  ManInBlack();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "as you rise you notice he has something in his hands\n")) << out;
  EXPECT_TRUE(Shows(out, "1) Blood ")) << out;
  EXPECT_TRUE(Shows(out, "You move on, seconds after leaving you look back but the man in black as gone\n"));
  EXPECT_EQ(player_Hp_Max, 50);
  EXPECT_EQ(player_Hp, 50);
  EXPECT_EQ(BloodWep, 0);
}

TEST_F(StrangersTest, AttackingTheManInBlackBringsHisRevenge) {
  MakeChampion();
  test::ScriptRolls({{5, 0}});
  SetInput("4\n2\n\n");
  ManInBlack();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "'Curses to you wastelander, your blood will boil'\n[-20 Hp]\n")) << out;
  EXPECT_EQ(BlackBloodAttack, 1);
  EXPECT_EQ(BloodBoil, 1);
  EXPECT_EQ(player_Hp, 1000000 - 20);

  // Nothing is reset between the two meetings, since the remembered attack is what removes the
  // trade options. BloodBoil has to stay at 1 and not grow with the second visit.
  Region = 1;
  test::ScriptRolls({{5, 0}});
  SetInput("2\n\n");
  ManInBlack();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "much like the one you met earlier")) << out;
  EXPECT_FALSE(Shows(out, "1) Trade blood for coins"));
  EXPECT_EQ(BloodBoil, 1);

  // Four draws in five he does not come.
  Region = 1;
  test::ScriptRolls({{5, 3}});
  ManInBlack();
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(Region, 1);
}

}  // namespace
}  // namespace vh

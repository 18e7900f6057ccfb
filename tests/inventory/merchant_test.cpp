/*
 * Plays whole meetings with a merchant through TraderMenu and checks the printed text, the globals
 * and the loot file left behind. SetUpMerchant fills the merchant globals that a meeting reads and
 * partly uses up, so a fresh meeting needs it again. A test fixes chance with Seed or ScriptRolls,
 * sets up the merchant, queues the answers with SetInput, calls TraderMenu and collects the text
 * with TakeOutput. Meet bundles the last four steps; tests that alter a merchant value in between
 * call TraderMenu themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "combat/state.h"
#include "core/state.h"
#include "inventory/state.h"
#include "inventory/trade.h"
#include "items/item_files.h"
#include "items/state.h"
#include "names/state.h"
#include "support/game_fixture.h"
#include "world/roll_script.h"

namespace vh {
namespace {

using test::Shows;

class MerchantTest : public test::GameTest {
 protected:
  void SetUp() override {
    test::GameTest::SetUp();
    Region = 1;
    PlayerName = "Tess";
    RegionName = "Cinder Flats";
    RegionType = "Desert";
    RegionSubtype = "";
    // Level 3 with an empty subtype allows up to 2 guards, which the robbery test needs.
    RegionLevel = 3;
    AsciiGone = 1;  // no portrait: a two-eyed merchant
    AlienMutant = 0;
  }
  // The caller's merchant set-up, as an exploration trader sets it.
  void SetUpMerchant(float multi = 1.05f) {
    NoGuards = 0;
    LootType = 1;
    LootQuant = 12;
    LootQuantMin = 2;
    MerchantMoney = 900.0f;
    MerchantMoneyMin = 100.0f;
    MerchantSuffix = " Trader";
    MerchantMessage = "you spot a trader";
    MerchantMulti = multi;
  }
  // The input must hold each answer up to the one that ends the meeting. SetUpMerchant runs
  // inside, so NoGuards or a suffix set before the call is overwritten.
  std::string Meet(const std::string& input) {
    SetUpMerchant();
    SetInput(input);
    TraderMenu();
    return TakeOutput();
  }
  // A player who wins every fight with one blow.
  void MakeChampion() {
    player_Hp = player_Hp_Max = 1000000;
    player_Agi = 1000000;
    player_Level = 1;
    reqxp = 2000000000;  // no level-up screen between the fights
    pWeaponName = "Test Blade";
    pWeaponDamage = 100000000;
    pWeaponDura = pWeaponDuraLive = 1000000;
  }
  static int Count(const std::string& out, const std::string& text) {
    int n = 0;
    for (size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++n;
    return n;
  }
};

TEST_F(MerchantTest, GuardCountByRegionLevel) {
  struct Case {
    int level;
    const char* subtype;
    int no_guards;
    int most;  // the largest count the roll can give
  };
  // Level 3 gives at most 2 guards, or 4 in a Warzone or Titan region. Level 1 gives none, nor do
  // levels of 0 and below, even with Titan. The level 9 row sets NoGuards and expects none.
  const Case cases[] = {{1, "", 0, 0}, {3, "", 0, 2}, {3, "Warzone", 0, 4}, {3, "Titan", 0, 4},
                        {9, "", 1, 0}, {0, "", 0, 0}, {-2, "Titan", 0, 0}};
  for (const Case& c : cases) {
    RegionLevel = c.level;
    RegionSubtype = c.subtype;
    int most_seen = 0;
    for (unsigned int seed = 1; seed <= 40; ++seed) {
      Seed(seed);
      // A marker value: the guard count belongs in MerchantEncounterPop, so this 7 must come
      // through the meeting unchanged.
      EncounterPop = 7;
      SetUpMerchant();
      NoGuards = c.no_guards;
      SetInput("4\n");
      TraderMenu();
      const std::string out = TakeOutput();
      ASSERT_LE(MerchantEncounterPop, c.most) << c.level << c.subtype;
      ASSERT_GE(MerchantEncounterPop, 0);
      most_seen = std::max(most_seen, MerchantEncounterPop);
      // NoGuards holds for one meeting: the row that sets it to 1 also ends with 0.
      EXPECT_EQ(NoGuards, 0);
      EXPECT_EQ(EncounterPop, 7);
      EXPECT_FLOAT_EQ(MerchantMoney, 0.0f);
      EXPECT_EQ(TraderDead, 0);
      EXPECT_TRUE(Shows(out, "The man nods and wishes you safe passage as he moves on\n")) << out;
    }
    // The loop shows that the cap is not exceeded; this shows that at least one of the 40 seeds
    // reaches it, so a roll that stops one short fails.
    EXPECT_EQ(most_seen, c.most) << c.level << c.subtype;
  }
}

TEST_F(MerchantTest, GreetingNameAndGuardSentence) {
  std::string out;
  for (unsigned int seed = 1; seed <= 40 && !Shows(out, " seems to be alone\n"); ++seed) {
    Seed(seed);
    out = Meet("4\n");
  }
  // The suffix " Trader" gains " the" in front, and the 11 characters compared are " the Trader".
  // A name shorter than that would wrap the unsigned start position and make substr throw.
  ASSERT_EQ(MerchantName.substr(MerchantName.size() - 11), " the Trader");
  EXPECT_TRUE(Shows(out, "you spot a trader. As " + HeShe + " approaches " + HeShe + " ")) << out;
  EXPECT_TRUE(
      Shows(out, HeShe + " seems to be alone\n\n1) Trade\n2) Talk\n3) Rob Him\n4) Ignore Him\n\n0) Inventory\n"))
      << out;

  for (unsigned int seed = 1; seed <= 40 && MerchantEncounterPop != 1; ++seed) {
    Seed(seed);
    out = Meet("4\n");
  }
  ASSERT_EQ(MerchantEncounterPop, 1);
  EXPECT_TRUE(Shows(out, MerchantName + " is being protected by 1 guards\n\n1) Trade")) << out;

  SetUpMerchant();
  // A suffix that already begins with " the" must not get a second one.
  MerchantSuffix = " the Waremaster";
  Seed(3);
  SetInput("4\n");
  TraderMenu();
  TakeOutput();
  EXPECT_EQ(MerchantName.find(" the the"), std::string::npos) << MerchantName;
  EXPECT_EQ(MerchantName.substr(MerchantName.find(' ')), " the Waremaster");
}

// The inventory opened from the talk menu comes back to the talk menu, not
// to the trader screen.
TEST_F(MerchantTest, TalkMenuComesBackAfterTheInventory) {
  const std::string out = Meet("2\n0\n0\n8\n4\n");
  const size_t exit = out.find(" 0] EXIT\n");
  ASSERT_NE(exit, std::string::npos) << out;
  // Cutting the text at the inventory's exit line leaves out the talk menu printed before the
  // inventory was opened.
  const std::string after = out.substr(exit);
  const size_t talk = after.find("7) Tell me about yourself\n8) Go back\n\n0) Inventory\n");
  ASSERT_NE(talk, std::string::npos) << after;
  EXPECT_LT(talk, after.find("1) Trade\n")) << after;
  EXPECT_FALSE(Shows(out, "[ERROR")) << out;
  EXPECT_TRUE(Shows(after, "The man nods and wishes you safe passage as he moves on\n")) << after;
}

TEST_F(MerchantTest, PersonalityMovesTheFactorAndTheStock) {
  struct Case {
    int roll;  // personality - 1
    float multi;
    float after;
  };
  // Personality 2 adds 1.5, 4 adds 2 and 5 adds 1, while 6 changes nothing. Personality 3 takes
  // off 1, as in 3.0 to 2.0. Personality 1 takes 1.1 down to 0.1 but leaves 1.05 alone, where the
  // same step would end at 0.05.
  const Case cases[] = {{0, 1.05f, 1.05f}, {0, 1.1f, 0.1f}, {2, 3.0f, 2.0f}, {1, 1.0f, 2.5f},
                        {3, 0.5f, 2.5f},   {4, 1.0f, 2.0f}, {5, 1.7f, 1.7f}};
  for (const Case& c : cases) {
    SetUpMerchant(c.multi);
    test::ScriptRolls({{6, c.roll}});
    SetInput("4\n");
    TraderMenu();
    TakeOutput();
    EXPECT_EQ(MerchantPersonality, c.roll + 1);
    EXPECT_NEAR(MerchantMulti, c.after, 1e-6) << c.roll;
  }
}

// The stock is a roll of the bound (4 more for personality 5) plus the
// minimum plus Prosperity; the purse lies between the bounds, the upper one
// raised by 500 a Prosperity point.
TEST_F(MerchantTest, StockAndPurseRolls) {
  Prosperity = 2;
  int fewest = 100, most = 0;
  float poorest = 1e9f, richest = 0.0f;
  for (unsigned int seed = 1; seed <= 60; ++seed) {
    Seed(seed);
    const std::string out = Meet("1\n1\n0\n4\n");
    std::vector<std::string> stock;
    ASSERT_TRUE(ReadItemFile(kLootFile, stock));
    const std::string head = " - you are trading with " + MerchantName + " ($";
    const size_t at = out.find(head);
    ASSERT_NE(at, std::string::npos) << out;
    const float purse = std::strtof(out.c_str() + at + head.size(), nullptr);
    // With a minimum of 2 and Prosperity 2, a roll of 0 gives 4 lines and the top roll of 11 gives
    // 15. Personality 5 raises the bound to 16, so its top is 15 + 4 = 19.
    const int bound = MerchantPersonality == 5 ? 16 : 12;
    const int lines = static_cast<int>(stock.size());
    EXPECT_GE(lines, 4);
    EXPECT_LE(lines, bound - 1 + 4);
    fewest = std::min(fewest, lines);
    most = std::max(most, lines);
    poorest = std::min(poorest, purse);
    richest = std::max(richest, purse);
    EXPECT_GE(purse, 100.0f);
    EXPECT_LE(purse, 1900.0f);
  }
  // The limits above would also accept a constant. These loose bounds require the 60 seeds to
  // spread, with a purse above 1300 that needs the Prosperity raise, as the base bound is 900.
  EXPECT_LT(fewest, 8);
  EXPECT_GT(most, 12);
  EXPECT_LT(poorest, 700.0f);
  EXPECT_GT(richest, 1300.0f);

  Prosperity = 0;
  SetUpMerchant();
  MerchantMoney = 100.0f;
  SetInput("1\n1\n0\n4\n");
  TraderMenu();
  EXPECT_TRUE(Shows(TakeOutput(), " ($100.00)\n"));
}

TEST_F(MerchantTest, RobberyFightsEachGuardThenTheMerchant) {
  MakeChampion();
  unsigned int seed = 1;
  // Leaving by break keeps the seed that gave two guards, so the robbery can replay the same
  // meeting.
  for (; seed <= 60; ++seed) {
    Seed(seed);
    Meet("4\n");
    if (MerchantEncounterPop == 2) break;
  }
  ASSERT_EQ(MerchantEncounterPop, 2);
  WriteFile("Inventory.txt", "");
  const float money_before = player_Money;
  EncounterPop = 5;
  Seed(seed);
  std::string out;
  try {
    // 3 picks the robbery, a 2 goes to each of the three fights and 0 leaves the loot list. An
    // exception would lose the captured text, so the handler reports it.
    out = Meet("3\n2\n2\n2\n0\n");
  } catch (...) {
    ADD_FAILURE() << TakeOutput();
    return;
  }
  const size_t attack = out.find("You go to attack the " + MerchantName + " but his guards step in to defend\n");
  const size_t guard1 = out.find("you killed the Merchant Guard\n");
  const size_t guard2 = out.find("you killed the Merchant Guard\n", guard1 + 1);
  const size_t move_in = out.find("With the guards dead you move in on the " + MerchantName + "\n");
  const size_t merchant = out.find("you killed the " + MerchantName + "\n");
  const size_t gather = out.find("you gather everything of worth from the trader\n");
  // One check for npos is enough: it is the largest size_t, so an earlier text that is absent
  // breaks the EXPECT_LT chain.
  ASSERT_NE(gather, std::string::npos) << out;
  EXPECT_LT(attack, guard1);
  EXPECT_LT(guard2, move_in);
  EXPECT_LT(move_in, merchant);
  EXPECT_LT(merchant, gather);
  EXPECT_EQ(Count(out, "you killed the Merchant Guard\n"), 2);
  EXPECT_EQ(TraderDead, 1);
  EXPECT_EQ(EncounterPop, 5);
  EXPECT_EQ(Op_Name, MerchantName);
  EXPECT_EQ(SpecialKills, "Tess Killed " + MerchantName + " in Cinder Flats");
  // The purse is looted; the stock is listed.
  EXPECT_TRUE(Shows(out, "you loot $"));
  // The purse holds at least 100; the bound of 99 leaves room for float rounding.
  EXPECT_GT(player_Money, money_before + 99.0f);
  EXPECT_TRUE(Shows(out, "\n0) Exit\n"));
  EXPECT_FLOAT_EQ(MerchantMoney, 0.0f);
}

TEST_F(MerchantTest, NoGuardsGoesStraightToTheMerchantFight) {
  MakeChampion();
  Seed(5);
  SetUpMerchant();
  // Meet cannot be used here, since it would clear this flag again.
  NoGuards = 1;
  SetInput("3\n2\n0\n");
  TraderMenu();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, " seems to be alone\n"));
  EXPECT_FALSE(Shows(out, "guards step in"));
  EXPECT_TRUE(Shows(out, "you killed the " + MerchantName + "\n"));
  EXPECT_EQ(TraderDead, 1);
  EXPECT_EQ(NoGuards, 0);
}

TEST_F(MerchantTest, ReactionsThatRefuseOrAttack) {
  Mutations = 100;
  // Personality 5 runs off; moving on lets him go.
  SetUpMerchant();
  test::ScriptRolls({{6, 4}});
  // No trader menu comes first, so this 2 is Move on in the reaction's own menu.
  SetInput("2\n");
  TraderMenu();
  std::string out = TakeOutput();
  EXPECT_TRUE(
      Shows(out, "begins to run off exclaiming he does not do business with mutants, you can easily catch up to " +
                     MerchantName + " if you wish, or you could move on and let it go.\n1) Attack\n2) Move on\n"))
      << out;
  EXPECT_TRUE(Shows(out, "Before you know it the merchant is gone\n"));
  EXPECT_EQ(TraderDead, 0);

  // Personality 2 attacks at once: the robbery follows the key wait.
  MakeChampion();
  SetUpMerchant();
  NoGuards = 1;
  test::ScriptRolls({{6, 1}});
  SetInput("2\n0\n");
  TraderMenu();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "shouting that abominations must diePress any key to continue")) << out;
  EXPECT_TRUE(Shows(out, "you killed the " + MerchantName + "\n"));
  EXPECT_EQ(TraderDead, 1);
}

// A merchant met again in the same encounter rolls a stock again, even when
// the caller's bound was used up by the first meeting.
TEST_F(MerchantTest, SecondMeetingWithAnEmptyBoundStillRollsItsStock) {
  Seed(2);
  Meet("4\n");
  // SetUpMerchant is not called again: with a bound of 0, the minimum alone must still give 2
  // items.
  LootQuant = 0;
  LootQuantMin = 2;
  SetInput("4\n");
  TraderMenu();
  TakeOutput();
  std::vector<std::string> stock;
  ASSERT_TRUE(ReadItemFile(kLootFile, stock));
  EXPECT_GE(stock.size(), 2u);
}

}  // namespace
}  // namespace vh

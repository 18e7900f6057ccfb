#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "combat/combat_roll.h"
#include "combat/state.h"
#include "core/control.h"
#include "core/roll.h"
#include "core/state.h"
#include "inventory/state.h"
#include "items/state.h"
#include "player/game_reset.h"
#include "steps/encounter_steps.h"
#include "support/game_fixture.h"
#include "world/loot_pile.h"
#include "world/roll_script.h"

namespace vh {
namespace {

class StepsTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    PlayerName = "Tess";
    player_Level = 1;
    Region = 1;
    RegionName = "Cinder Flats";
    RegionType = "Desert";
    RegionLevel = 3;
  }
  void TearDown() override {
    ScriptCombatRolls({});
    GameTest::TearDown();
  }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

const TrapTexts kTexts{"heavy lived", "heavy died", "light lived", "light died", "escaped", ""};

// Trap numbers of each kind of death.
//                               H   M   cause                         death
constexpr TrapSite kCausedTrap  {30, 12, "Exploding Weapon Pile Trap", TrapDeath::kCause};
constexpr TrapSite kPassEndTrap {20,  0, nullptr,                      TrapDeath::kPassEnd};
constexpr TrapSite kAsItIsTrap  {10,  0, nullptr,                      TrapDeath::kGameOverAsItIs};
constexpr TrapSite kMaxNoteTrap {40, 20, "Landmine Trap",              TrapDeath::kCause};

TEST_F(StepsTest, TrapRollOutcomes) {
  struct Case {
    int roll;
    int hp;
    bool dies;
    int hp_after;
    int max_after;
    std::string shown;
  };
  // kCausedTrap: H 30, M 12, a cause.
  const Case cases[] = {
      {9, 30, true, 0, 88, "heavy died\n[-30 HP]\n"},       // exactly 0 health is fatal
      {9, 31, false, 1, 88, "heavy lived\n[-30 HP]\n[-12 MAXHP]\n"},
      {8, 8, true, 0, 100, "light died\n[-8 HP]\n"},
      {5, 50, false, 45, 100, "light lived\n[-5 HP]\n"},
      {7, 50, false, 43, 100, "light lived\n[-7 HP]\n"},
      {4, 50, false, 50, 100, "escaped\n[+5 xp]\n"},
      {0, 50, false, 50, 100, "escaped\n[+5 xp]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("roll " + std::to_string(c.roll) + " hp " + std::to_string(c.hp));
    ResetToStart();
    PlayerName = "Tess";
    player_Hp = c.hp;
    test::ScriptRolls({{10, c.roll}});
    if (c.dies) {
      EXPECT_THROW(TrapRoll(kCausedTrap, kTexts), LifeOver);
      EXPECT_EQ(Op_Name, "Exploding Weapon Pile Trap");
      const std::string out = TakeOutput();
      EXPECT_EQ(out.rfind(c.shown, 0), 0u) << out;
    } else {
      const TrapOutcome outcome = TrapRoll(kCausedTrap, kTexts);
      EXPECT_EQ(outcome, c.roll == 9 ? TrapOutcome::kHeavy : c.roll >= 5 ? TrapOutcome::kLight : TrapOutcome::kEscaped);
      EXPECT_EQ(player_Hp, c.hp_after);
      EXPECT_EQ(player_Hp_Max, c.max_after);
      EXPECT_EQ(xp, c.roll < 5 ? 5 : 0);
      EXPECT_EQ(TakeOutput(), c.shown + "Press any key to continue . . . \n");
    }
  }
}

TEST_F(StepsTest, TrapDeathsWithoutACause) {
  // The pass end takes the life: the text only, no game over here.
  player_Hp = 20;
  Op_Name = "Rat";
  test::ScriptRolls({{10, 9}});
  TrapRoll(kPassEndTrap, kTexts, false);
  EXPECT_EQ(player_Hp, 0);
  EXPECT_EQ(TakeOutput(), "heavy died\n[-20 HP]\n");
  // The dumpster ends the life with whatever Op_Name holds.
  player_Hp = 10;
  test::ScriptRolls({{10, 9}});
  EXPECT_THROW(TrapRoll(kAsItIsTrap, kTexts), LifeOver);
  EXPECT_EQ(Op_Name, "Rat");
}

TEST_F(StepsTest, TrapMaxNoteAsTheSiteWritesIt) {
  player_Hp = 100;
  test::ScriptRolls({{10, 9}});
  TrapTexts texts = kTexts;
  texts.max_note = "-20 MAX HP";
  TrapRoll(kMaxNoteTrap, texts, false);
  EXPECT_EQ(TakeOutput(), "heavy lived\n[-40 HP]\n[-20 MAX HP]\n");
  EXPECT_EQ(player_Hp_Max, 80);
}

TEST_F(StepsTest, LossesKeepStatsAtOne) {
  player_Hp_Max = 10;
  player_Str = 2;
  player_Agi = 1;
  LoseMaxHp(12);
  LoseStr(5);
  LoseAgi(1);
  EXPECT_EQ(player_Hp_Max, 1);
  EXPECT_EQ(player_Str, 1);
  EXPECT_EQ(player_Agi, 1);
  // Health itself may go below 1: that is a death.
  player_Hp = 3;
  LoseHp(5);
  EXPECT_EQ(player_Hp, -2);
}

TEST_F(StepsTest, MoneyRollBounds) {
  // 32767 / 40 is 819.175: a value of 32767 gives exactly the high bound.
  test::NextRandIs(0);
  LootMoney(10.0f, 50.0f);
  EXPECT_FLOAT_EQ(MerchantMoney, 10.0f);
  test::NextRandIs(32767);
  LootMoney(10.0f, 50.0f);
  EXPECT_FLOAT_EQ(MerchantMoney, 50.0f);
  Prosperity = 2;
  test::NextRandIs(32767);
  LootMoney(10.0f, 50.0f, true);
  EXPECT_FLOAT_EQ(MerchantMoney, 1050.0f);
  // A purse whose high is at or below its low gives the low.
  test::NextRandIs(32767);
  LootMoney(60.0f, 60.0f);
  EXPECT_FLOAT_EQ(MerchantMoney, 60.0f);
  LootMoney(70.0f, 20.0f);
  EXPECT_FLOAT_EQ(MerchantMoney, 70.0f);
}

TEST_F(StepsTest, LootRollBounds) {
  struct Case {
    int looter;
    int k;
    int value;
    int count;
  };
  const Case cases[] = {{0, 5, 0, 1}, {0, 5, 4, 5}, {0, 5, 5, 1}, {3, 5, 7, 8}, {0, 1, 32767, 1}};
  for (const Case& c : cases) {
    Looter = c.looter;
    test::NextRandIs(c.value);
    EXPECT_EQ(LootRoll(c.k), c.count);
  }
}

TEST_F(StepsTest, LootDropWithoutAKindIsAnyKind) {
  // A request left over from a vial drop must not make this pile all vials.
  LootType = 7;
  SetInput("0\n");  // the loot screen, left at once
  DropLoot(kAnyKind, 12);
  EXPECT_EQ(LootType, 0);
  EXPECT_NE(TakeOutput().find("[12 items]\n\n\n0) Exit\n"), std::string::npos);
  const std::vector<Item> pile = test::LootPile();
  ASSERT_EQ(pile.size(), 12u);
  std::set<int> kinds;
  for (const Item& item : pile) kinds.insert(item.type);
  EXPECT_GT(kinds.size(), 1u);
  EXPECT_EQ(kinds.count(kArmorItem), 0u);  // armor is never loot
  EXPECT_EQ(kinds.count(0), 0u);
}

TEST_F(StepsTest, TitanUpgrades) {
  struct Case {
    const TitanUpgrade* upgrade;
    const char* name;
    int agi, str, hp, xp, boss;
  };
  // An upgrade that names the opponent afresh, one without the boss mark, and a large one.
  //                                    name            agi str hp  xp  boss   replace
  constexpr TitanUpgrade kRenaming     {"Crater Titan", 11, 11, 22, 35, true,  true};
  constexpr TitanUpgrade kWithoutBoss  {" Titan",        3,  3,  3,  6, false, false};
  constexpr TitanUpgrade kLargeHealth  {" Grand-Titan",  30, 30, 50, 50, true,  false};
  const Case cases[] = {
      {&kTitan, "Wolf Titan", 20, 30, 200, 150, 1},
      {&kHellzoneTitan, "Wolf Hellzone Titan", 30, 45, 250, 175, 1},
      {&kRenaming, "Crater Titan", 22, 33, 220, 175, 1},
      {&kWithoutBoss, "Wolf Titan", 6, 9, 30, 30, 0},
  };
  for (const Case& c : cases) {
    Op_Name = "Wolf";
    Op_Agi = 2;
    Op_Str = 3;
    Op_Hp = 10;
    Op_xp = 5;
    Op_Boss = 0;
    ApplyTitanUpgrade(*c.upgrade);
    EXPECT_EQ(Op_Name, c.name);
    EXPECT_EQ(Op_Agi, c.agi);
    EXPECT_EQ(Op_Str, c.str);
    EXPECT_EQ(Op_Hp, c.hp);
    EXPECT_EQ(Op_xp, c.xp);
    EXPECT_EQ(Op_Boss, c.boss);
  }
  Op_Hp = 1 << 30;
  ApplyTitanUpgrade(kLargeHealth);
  EXPECT_EQ(Op_Hp, INT_MAX);
}

TEST_F(StepsTest, GroupFightsLeaveNoRaiderCount) {
  reqxp = INT_MAX;  // no level-up screen between the fights
  // Low enough health for a raider's surrender offer.
  player_Hp = 20;
  Op_Name = "Raider";
  Op_Hp = 1;
  Op_Str = 1;
  Op_Agi = 1;
  // Each fight: a hit, no critical, 1 damage; the member falls at once.
  ScriptCombatRolls({1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0});
  SetInput("1\n1\n1\n1\n");
  int last_members = 0;
  EXPECT_TRUE(GroupFight(4, true, [&last_members] {
    ++last_members;
    Op_Raider += 1;  // the fresh last raider may surrender
  }));
  EXPECT_EQ(last_members, 1);
  EXPECT_EQ(EncounterPop, 0);
  EXPECT_EQ(Op_Raider, 0);
  EXPECT_EQ(KillCount, 4);
  EXPECT_EQ(ScriptedRollsLeft(), 0);
  const std::string out = TakeOutput();
  EXPECT_EQ(Count(out, "you killed the Raider\n"), 4);
  EXPECT_EQ(Count(out, "6) Surrender\n"), 1) << out;  // the last member only

  // A real gang: a player no raider can hurt or outlast.
  player_Hp = player_Hp_Max = 100'000'000;
  player_Str = 1'000'000;
  player_Agi = 30'000;
  SetInput([] {
    std::string attacks;
    for (int n = 0; n < 60; ++n) attacks += "1\n";
    return attacks;
  }());
  EXPECT_TRUE(GangFight([] { return 3; }, [] { Op_Name = "Homerun " + Op_Name; }));
  EXPECT_EQ(Op_Name.rfind("Homerun ", 0), 0u);
  EXPECT_EQ(Op_Raider, 0);
  EXPECT_EQ(KillCount, 7);
  // The leader comes last.
  const std::string gang = TakeOutput();
  const size_t leader = gang.find("you killed the Homerun ");
  ASSERT_NE(leader, std::string::npos);
  EXPECT_EQ(gang.find("you killed the ", leader + 1), std::string::npos);
  EXPECT_EQ(Count(gang, "you killed the "), 3);
}

TEST_F(StepsTest, FactoryWordNeverOutlivesTheTrader) {
  try {
    FactoryStockScope scope;
    LootFactoryItem = "Toy";
    throw LifeOver{};
  } catch (const LifeOver&) {
  }
  EXPECT_EQ(LootFactoryItem, "");
}

TEST_F(StepsTest, ChoicePromptShowsUnlockedOptionsAndComesBackAfterTheInventory) {
  WriteFile("Inventory.txt", "Rusted Cleaver.2.12.7.30.\n");
  // The inventory opened and left, a number out of range, then the choice.
  SetInput("0\n0\n7\n2\n");
  auto options = std::vector<ChoiceOption>{{"1) Walk on"}};
  for (const ChoiceOption& one : PerkOption(true, "2) Rob her [Raider Blood]")) options.push_back(one);
  for (const ChoiceOption& one : PerkOption(false, "3) Never shown")) options.push_back(one);
  EXPECT_EQ(ChoicePrompt({"a trader", ""}, options), 2);
  const std::string out = TakeOutput();
  const std::string menu = "a trader\n\n1) Walk on\n2) Rob her [Raider Blood]\n\n0) Inventory\n";
  EXPECT_EQ(out.find(menu), 0u) << out;
  const size_t listed = out.find("1) Rusted Cleaver (Weapon)");
  ASSERT_NE(listed, std::string::npos) << out;  // the real inventory screen
  EXPECT_NE(out.find(menu, listed), std::string::npos) << out;  // again after the inventory
  EXPECT_NE(out.find("[ERROR: PLEASE ENTER BETWEEN 0 AND 2]"), std::string::npos);
  EXPECT_EQ(out.find("Never shown"), std::string::npos);
}

TEST_F(StepsTest, EndAreaUsesTheAreaAndWaitsForEnter) {
  SetInput("\nrest");
  EndArea();
  EXPECT_EQ(Region, 0);
  EXPECT_EQ(TakeOutput(), "");
}

TEST_F(StepsTest, RegionTests) {
  RegionSubtype = "Dead";
  EXPECT_FALSE(NeitherNomansNorDead());
  RegionSubtype = "Warzone";
  EXPECT_TRUE(NeitherNomansNorDead());
  EXPECT_TRUE(IsType("Desert"));
  EXPECT_FALSE(IsType("desert"));
  test::NextRandIs(10);
  EXPECT_TRUE(ChanceRoll(10, 0));
  test::NextRandIs(1);
  EXPECT_TRUE(ChanceRoll(10, 1));
}

}  // namespace
}  // namespace vh

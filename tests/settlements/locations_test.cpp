/*
 * Plays visits to the buildings of a town and checks what they print and what they leave in the
 * shared game state. Most tests set globals such as BuildingName, player_Money and player_Hp, feed
 * a screen function its answers through Run and compare the output and the globals afterwards. The
 * pit settlement, the mercenary price and the hotel save are also called directly. Since the
 * globals outlive a call, the tables set their inputs again for each row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/combat_roll.h"
#include "combat/state.h"
#include "core/state.h"
#include "platform/files.h"
#include "settlements/state.h"
#include "settlements/town_fixture.h"
#include "settlements/town_screens.h"

namespace vh {
namespace {

class LocationsTest : public test::TownTest {
 protected:
  // The input is queued in full before the screen starts, so the string has to hold the answers
  // for the whole visit, up to the one that leaves it.
  std::string Run(const std::string& input, void (*screen)()) {
    SetInput(input);
    screen();
    return TakeOutput();
  }
};

TEST_F(LocationsTest, PitBetSettlement) {
  struct Case {
    int op_hp, op2_hp, choice;
    float money_after;
    int fpbet_after;
    const char* shows;
  };
  // A stake of 50 already taken from 200, in a pit covering 100.
  const Case cases[] = {
      {30, 0, 1, 250, 100, "you win the bet earning $100\n"},
      {0, 30, 2, 250, 100, "you win the bet earning $100\n"},
      {30, 0, 2, 150, 150, "you lose the bet\n"},
      {0, 30, 1, 150, 150, "you lose the bet\n"},
      {0, -4, 2, 150, 150, "you lose the bet\n"},
      {12, 9, 1, 200, 100, ""},
  };
  for (const Case& c : cases) {
    player_Money = 150;
    FPbet = 100;
    pBet = 50;
    Op_Hp = c.op_hp;
    Op2_Hp = c.op2_hp;
    pBetChoice = c.choice;
    SettlePitBet();
    const std::string out = TakeOutput();
    EXPECT_FLOAT_EQ(player_Money, c.money_after) << c.op_hp << "/" << c.op2_hp << " on " << c.choice;
    EXPECT_EQ(FPbet, c.fpbet_after) << c.op_hp << "/" << c.op2_hp << " on " << c.choice;
    if (*c.shows) EXPECT_NE(out.find(c.shows), std::string::npos);
    else EXPECT_EQ(out, "");
  }
}

// A refused bet runs no fight and settles nothing, whatever the fighters'
// health says.
TEST_F(LocationsTest, PitBetLimits) {
  BuildingName = "Great Deathly Fight Pit";
  struct Case {
    float money;
    int bank, bet;
    const char* refusal;
  };
  // The first two rows fail on the purse, the second by a single cent, and the third asks for one
  // more than the bank covers.
  for (auto [money, bank, bet, refusal] :
       {Case{40, 100, 50, "you don't have enough money to make that bet\n"},
        Case{49.99f, 100, 50, "you don't have enough money to make that bet\n"},
        Case{500, 100, 101, "the pit bosses wont cover a bet of that size\n"}}) {
    player_Money = money;
    FPbet = bank;
    // The answers are 1 to bet, 1 for the fighter, the amount, and 0 to leave.
    const std::string out = Run("1\n1\n" + std::to_string(bet) + "\n0\n", FightPit);
    EXPECT_NE(out.find(refusal), std::string::npos) << bet;
    EXPECT_NE(out.find("How much would you like to bet? (" + std::to_string(bank) + " Max)\n"), std::string::npos);
    // Both settlement messages contain these words and neither refusal does, so their absence
    // shows that no bet was settled.
    EXPECT_EQ(out.find("the bet"), std::string::npos) << bet;
    EXPECT_FLOAT_EQ(player_Money, money);
  }
  // Leaving the betting screen settles nothing either.
  player_Money = 80;
  const std::string out = Run("1\n0\n0\n", FightPit);
  EXPECT_EQ(out.find("the bet"), std::string::npos);
  EXPECT_FLOAT_EQ(player_Money, 80);
  // A bet of exactly the bank is taken.
  player_Money = 100;
  FPbet = 100;
  Run("1\n2\n100\n0\n", FightPit);
  EXPECT_EQ(pBet, 100);
  EXPECT_EQ(pBetChoice, 2);
}

TEST_F(LocationsTest, PitFightersOfOneNameGetTheirCorners) {
  BuildingName = "Pit";
  // The same creature rolls for both draws give one name twice.
  ScriptCombatRolls(std::vector<int>(100, 9));
  std::string out = Run("1\n0\n0\n", FightPit);
  // Ends the scripted rolls, so that the seeded visit further down can draw two different
  // fighters.
  ScriptCombatRolls({});
  ASSERT_NE(Op_Name.find("(Red Corner)"), std::string::npos) << Op_Name << " / " << Op2_Name;
  // The suffix "(Red Corner)" is 12 characters long, and the assertion above has made sure that it
  // is there to cut off.
  const std::string name = Op_Name.substr(0, Op_Name.size() - 12);
  EXPECT_EQ(Op2_Name, name + "(Blue Corner)");
  EXPECT_NE(out.find("The next fight is between " + name + "(Red Corner) and " + name + "(Blue Corner)"),
            std::string::npos)
      << out;
  // Two draws of their own keep their two names.
  Seed(1);
  out = Run("1\n0\n0\n", FightPit);
  EXPECT_NE(Op_Name, Op2_Name);
  EXPECT_EQ(out.find("Corner)"), std::string::npos) << out;
}

TEST_F(LocationsTest, HealerHeals) {
  BuildingName = "Healers of Rustwell";
  struct Case {
    int hp, max, cost;
    float money;
    int hp_after;
    float money_after;
  };
  // Money equal to the cost is enough, and 34.99 against 35 is not. A player already at full
  // health still pays, 50 - 20 = 30, and health above the maximum is left at 130, not lowered to
  // it.
  for (auto [hp, max, cost, money, hp_after, money_after] :
       {Case{40, 100, 35, 35, 100, 0}, Case{40, 100, 35, 34.99f, 40, 34.99f}, Case{100, 100, 20, 50, 100, 30},
        Case{130, 100, 0, 10, 130, 10}}) {
    player_Hp = hp;
    player_Hp_Max = max;
    HealCost = cost;
    player_Money = money;
    const std::string out = Run("1\n1\n0\n", Healer);
    EXPECT_EQ(player_Hp, hp_after) << hp << " at " << cost;
    EXPECT_FLOAT_EQ(player_Money, money_after) << hp << " at " << cost;
    const bool paid = money >= static_cast<float>(cost);
    // The input asks for healing twice. A paid visit restores health both times but shows one
    // charge at most, and a visit that cannot pay is refused both times.
    EXPECT_EQ(Count(out, "[Hp fully restored]\n"), paid ? 2 : 0);
    EXPECT_EQ(Count(out, "[-"), paid && cost > 0 ? 1 : 0);
    // After one paid heal the rest of the stay is free.
    if (paid) {
      EXPECT_NE(out.find("1) Heal\n2) Buy Healers of Rustwell\n"), std::string::npos);
    }
  }
}

TEST_F(LocationsTest, FamilyMeal) {
  BuildingName = "Shack";
  ShackType = 0;
  struct Case {
    int hp, max, hp_after;
    const char* shows;
  };
  // A meal gives 10 health up to the maximum. From 91 the sum of 101 is cut to 100 and reported as
  // a full heal, while from 90 it lands on exactly 100 and is still reported as +10. At or above
  // the maximum nothing is gained or lost.
  for (auto [hp, max, hp_after, shows] :
       {Case{95, 100, 100, "it tasted good\n[+Fully Healed]\n"}, Case{80, 100, 90, "hits the spot\n[+10 Hp]\n"},
        Case{91, 100, 100, "[+Fully Healed]"}, Case{90, 100, 100, "[+10 Hp]"}, Case{100, 100, 100, "a little too mouldy for your taste\n"},
        Case{130, 100, 130, "a little too mouldy for your taste\n"}}) {
    player_Hp = hp;
    player_Hp_Max = max;
    const std::string out = Run("1\n0\n0\n", Shack);
    EXPECT_EQ(player_Hp, hp_after) << hp;
    const size_t meal = out.find(shows);
    ASSERT_NE(meal, std::string::npos) << hp;
    // No wait after the meal: the family's screen, header and all, at once.
    const std::string after = out.substr(meal + std::string(shows).size());
    // Once the blank lines are skipped, the next output has to be the form feed that starts a new
    // screen.
    EXPECT_EQ(after.substr(after.find_first_not_of('\n'), 2), "\f\n") << after;
    EXPECT_LT(after.find("Health"), after.find("You enter the shack and find a small family")) << after;
    EXPECT_NE(out.find("You enter the Shack\n0) Exit\n"), std::string::npos);
  }
}

TEST_F(LocationsTest, ShackClosingScreenTakesZeroOrBelow) {
  BuildingName = "Shack";
  ShackType = 7;
  EXPECT_EQ(Run("-5\n", Shack).find("[ERROR"), std::string::npos);
  EXPECT_NE(Run("1\n0\n", Shack).find("[ERROR: PLEASE ENTER 0]\n"), std::string::npos);
  ShackType = 99;
  // Nothing is compared for this type; the screen only has to accept the 0 and return.
  Run("0\n", Shack);
}

TEST_F(LocationsTest, MercenaryCostByTier) {
  struct Case { int tier, base, cost; };
  // Tiers 0 to 4 multiply the base by 3, 5, 7, 10 and 15, so 14 becomes 42 at tier 0 and 210 at
  // tier 4. Tiers outside that range charge the plain base.
  for (auto [tier, base, cost] : {Case{0, 14, 42}, Case{1, 14, 70}, Case{2, 14, 98}, Case{3, 14, 140},
                                  Case{4, 14, 210}, Case{5, 14, 14}, Case{-1, 14, 14}, Case{4, 0, 0}}) {
    EXPECT_EQ(MercenaryCost(tier, base), cost) << tier;
  }
}

TEST_F(LocationsTest, CultHallSetsUpItsDungeon) {
  BuildingName = "Cult of Ash";
  DungeonPop = 40;
  DungeonSize = 22;
  CultType = 3;
  // Fled at the first area: the hall as it was set up, without a fight.
  SetInput("2\n");
  CultHall();
  const std::string out = TakeOutput();
  EXPECT_EQ(out.find("You enter the hall"), std::string::npos);
  EXPECT_NE(out.find("       [Cult of Ash Hall]\n21 Areas Left to clear\n"), std::string::npos) << out;
  EXPECT_EQ(CultDungeon, 1);
  EXPECT_EQ(DungeonName, "Cult of Ash Hall");
  EXPECT_EQ(DungeonType, 10);
  // Comes to 106, using the size of 22 set before the visit, although DungeonSize itself reads 0
  // by now.
  EXPECT_EQ(DungeonXp, 3 * 22 + 40);
  EXPECT_EQ(DungeonPop, 40);
  EXPECT_EQ(DungeonSize, 0);
  CultType = 9;
  // The first visit left this at 1, so it is reset to show that a hall of type 9 does not set it
  // again.
  CultDungeon = 0;
  CultHall();
  EXPECT_EQ(CultDungeon, 0);
}

TEST_F(LocationsTest, HotelSaveRecord) {
  PlayerName = "Ash/Vex: the 2nd";
  player_Level = 3;
  player_Str = 7;
  pWeaponName = "Rebar Club";
  pWeaponDamage = 12;
  pWeaponDura = 40;
  pWeaponValue = 18;
  player_Money = 250.5f;
  Looter = 2;
  TownCount = 4;
  Pickaxe = 2;
  RegionLevel = 3;
  DiamondQuant = 6;
  MiningSkill = 9;
  BuildingName = "Sleepwell Lodge";
  NightCost = 50;
  Run("1\n1\n0\n", Hotel);
  const std::string path = HotelSavePath();
  EXPECT_EQ(path, "Gamesaves/" + platform::SafeFileName(PlayerName) + ".txt");
  // "Gamesaves/" takes up 10 characters, so the search starts behind the folder's own slash and
  // finds one only if the player's name brought it in.
  EXPECT_EQ(path.find('/', 10), std::string::npos);
  const std::string record = ReadFile(path);
  // Fields are separated by periods. The name keeps its slash and colon here, as only the file
  // name is altered.
  EXPECT_EQ(record,
            "Ash/Vex: the 2nd.3.7.3.5.12.40.Rebar Club.18.250.5."
            "0.0.0.0.0.0.0.0.0.0.0.0.0.0.2.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.4.2.3.50.0.0.0.0.0.0.0.6.100.0.9.100");
  EXPECT_FLOAT_EQ(player_Money, 250.5f);
  // 57 fields (the money's own decimal point aside).
  player_Money = 250;
  WriteHotelSave();
  int fields = 1;
  for (char c : ReadFile(path)) fields += c == '.';
  EXPECT_EQ(fields, 57);

  // Seven digits exceed the six significant ones of default stream formatting, hence 1.5e+06 in
  // the record.
  player_Money = 1500000;
  PlayerName = "..";
  WriteHotelSave();
  EXPECT_EQ(HotelSavePath(), "Gamesaves/_.txt");
  // The record opens with the separator, so a name made up of periods is stored as an empty first
  // field while its file is called "_".
  EXPECT_EQ(ReadFile("Gamesaves/_.txt").rfind(".3.7.3.5.12.40.Rebar Club.18.1.5e+06.0.", 0), 0u);
}

}  // namespace
}  // namespace vh

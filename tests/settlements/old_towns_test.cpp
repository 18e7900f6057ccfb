/*
 * Covers the older kind of town: the generation of its population file and the menu used to visit
 * it. GenerateTown draws a town into the T_ globals and writes its people to a file named after
 * it, which the first test reads back and compares with those globals. The other tests go through
 * StoreOldTown by way of Menu and look at the printed text and at the player's health, money, loan
 * and settled state.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/state.h"
#include "names/state.h"
#include "platform/files.h"
#include "settlements/old_towns.h"
#include "settlements/state.h"
#include "settlements/town.h"
#include "settlements/town_fixture.h"

namespace vh {
namespace {

class OldTownsTest : public test::TownTest {
 protected:
  std::string Menu(const std::string& input) {
    SetInput(input);
    StoreOldTown();
    return TakeOutput();
  }
};

TEST_F(OldTownsTest, PopulationFile) {
  platform::MakeFolder("Settlements");
  // Seeds until the towns of types 7 to 9 (with their moral bounds) and an
  // ordinary one have all been drawn.
  std::set<int> types;
  // Stops as soon as the four types have turned up, with 400 seeds as the limit.
  for (unsigned seed = 1; seed <= 400 && !(types.count(7) && types.count(8) && types.count(9) && types.count(1));
       ++seed) {
    Seed(seed);
    GenerateTown();
    const std::string text = ReadFile("Settlements/" + T_Name + "Pop.txt");
    ASSERT_FALSE(text.empty()) << seed;
    // Line breaks stand between people and not after the last, so the number of lines read equals
    // the population.
    EXPECT_NE(text.back(), '\n');
    std::istringstream in(text);
    int people = 0;
    for (std::string person; std::getline(in, person); ++people) {
      std::vector<std::string> f;
      std::istringstream fields(person);
      // Reading up to a period does not report an empty field at the very end, so a count of 13
      // also means that the last field holds something.
      for (std::string one; std::getline(fields, one, '.');) f.push_back(one);
      ASSERT_EQ(f.size(), 13u) << person;
      EXPECT_TRUE(f[1] == "1" || f[1] == "2") << person;
      EXPECT_TRUE(f[2] == "1" || f[2] == "2") << person;
      const int personality = std::stoi(f[9]);
      EXPECT_GE(personality, 1);
      EXPECT_LE(personality, 15);
      // The first 2 + T_Pop / 10 people must have 100 in this field: 4 of them in a town of 25, 52
      // in one of 500. Nothing is asked of the others here.
      if (people < 2 + T_Pop / 10) {
        EXPECT_EQ(f[11], "100") << person;
      }
    }
    EXPECT_EQ(people, T_Pop);
    EXPECT_GE(T_Pop, 25);
    EXPECT_LE(T_Pop, 500);
    EXPECT_GE(T_Morality, -100);
    EXPECT_LE(T_Morality, 100);
    EXPECT_GE(T_Type, 1);
    EXPECT_LE(T_Type, 9);
    if (T_Type == 7 || T_Type == 8) {
      EXPECT_LT(T_Morality, -49);
    }
    if (T_Type == 9) {
      EXPECT_LT(T_Morality, -24);
    }
    EXPECT_FALSE(T_GuildName.empty());
    types.insert(T_Type);
  }
  // The morality checks above run only for certain types, so without this they could pass by not
  // being reached.
  for (int type : {1, 7, 8, 9}) EXPECT_TRUE(types.count(type)) << "town type " << type << " never drawn";
}

TEST_F(OldTownsTest, MedicLeavingAndUnreadableChoices) {
  GuardFact = "Rustwell Guards";
  // Health starts above its maximum to show that the medic does not lower it, though the 50 is
  // still charged.
  player_Hp = 130;
  player_Hp_Max = 100;
  player_Money = 50;
  const std::string out = Menu("1\n");
  EXPECT_NE(out.find("8)  Visit the Rustwell Guards Barracks\n10) General Trader\n11) Take an action\n\n0) Exit\n"),
            std::string::npos);
  EXPECT_NE(out.find("[Hp fully restored]\n[-50 Money]\n"), std::string::npos);
  EXPECT_EQ(player_Hp, 130);
  EXPECT_FLOAT_EQ(player_Money, 0);

  // An answer that is not a number only has to end the visit; nothing is compared.
  Menu("x\n");
  Settled = 1;
  Questing = 2;
  // A loan of 49 lets the player go, which clears Settled and Questing. At 60 the lender steps in,
  // and answer 2 raises the debt by 20 and keeps the player settled. The exact limit between the
  // two amounts is not pinned down here.
  Loan = 49;
  Menu("0\n");
  EXPECT_EQ(Settled, 0);
  EXPECT_EQ(Questing, 0);

  Settled = 1;
  Loan = 60;
  EXPECT_NE(Menu("0\n2\n").find("'The Money Lender needs to see you"), std::string::npos);
  EXPECT_EQ(Loan, 80);
  EXPECT_EQ(Settled, 1);
}

TEST_F(OldTownsTest, UnlistedSixOpensTheWeaponShop) {
  const std::string out = Menu("6\n0\n");
  EXPECT_NE(out.find("You enter the weapon shop and see various parts strewn around, there are\n"), std::string::npos);
  EXPECT_NE(out.find(" DMG) ($"), std::string::npos);
  // Weapons are offered with damage and price, without a durability.
  EXPECT_EQ(out.find(" DURA)"), std::string::npos);
}

}  // namespace
}  // namespace vh

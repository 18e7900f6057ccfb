/*
 * Drives the traders' screens and the workbench with typed answers and checks what they print and
 * what they do to money, goods and weapon. Run feeds one script, opens one screen and returns its
 * output, while the results are read from the game's globals. Metal prices are fixed in SetUp so
 * that the expected sums can be worked out by hand. Where the stock or an upgrade is random, a
 * test repeats a seed, scripts the rolls or checks totals that hold for any outcome.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/state.h"
#include "player/game_reset.h"
#include "settlements/state.h"
#include "settlements/town_fixture.h"
#include "settlements/town_screens.h"
#include "world/roll_script.h"

namespace vh {
namespace {

class TownTradersTest : public test::TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    Prices();
  }
  // Static like Scene, so that a test which resets the game between rounds can set the same prices
  // again.
  static void Prices() {
    BuildingName = "Ada Traders";
    CoalValue = 7;
    IronValue = 9;
    SilverValue = 11;
    GoldValue = 20;
    DiamondValue = 40;
  }
  // Each line of the input answers one prompt, so a script has to include the zeros that leave the
  // screen and any menu above it.
  std::string Run(const std::string& input, const std::function<void()>& screen) {
    SetInput(input);
    screen();
    return TakeOutput();
  }
};

// Every purchase goes through at exactly its price and not a cent below.
TEST_F(TownTradersTest, PurchasesAtThePriceAndACentBelow) {
  // The price is for the whole order. Lockpicks and scrap cost 2 each, so three lockpicks come to
  // 6. Ore is bought at one and a half times its value: two coal at 7 make 21, one diamond at 40
  // makes 60.
  struct Case {
    const char* what;
    float price;
    const char* input;
    std::function<void()> screen;
    std::function<bool()> bought;
  };
  const Case cases[] = {
      {"store pickaxe", 150, "1\n1\n0\n0\n", GeneralStore, [] { return Pickaxe == 1; }},
      {"store lockpicks", 6, "1\n2\n3\n0\n0\n", GeneralStore, [] { return Lockpicks == 3; }},
      {"store scrap", 8, "1\n3\n4\n0\n0\n", GeneralStore, [] { return Scrap == 4; }},
      {"store coal", 21, "1\n4\n2\n0\n0\n", GeneralStore, [] { return CoalQuant == 2; }},
      {"store diamonds", 60, "1\n8\n1\n0\n0\n", GeneralStore, [] { return DiamondQuant == 1; }},
      {"mining book", 1000, "1\n0\n", MiningShop, [] { return DummyMining == 1; }},
      {"mining lesson", 100, "2\n0\n", MiningShop, [] { return MiningSkill == 1; }},
      {"first pickaxe", 100, "3\n0\n", MiningShop, [] { return Pickaxe == 1; }},
  };
  for (const Case& c : cases) {
    for (bool exact : {true, false}) {
      // Without a fresh start, the pickaxe from the round at the full price would still be there
      // in the next one and pass for a purchase. Scene and Prices then set the place and the
      // prices again.
      ResetToStart();
      Scene();
      Prices();
      player_Money = exact ? c.price : c.price - 0.01f;
      Run(c.input, c.screen);
      EXPECT_EQ(c.bought(), exact) << c.what << (exact ? " at the price" : " a cent below");
      // A refused purchase must leave the money untouched, and a successful one takes all of it.
      EXPECT_FLOAT_EQ(player_Money, exact ? 0.0f : c.price - 0.01f) << c.what;
    }
  }
}

TEST_F(TownTradersTest, PickaxeGradesAtTheMiningShop) {
  struct Case { int grade; float price; const char* line; };
  for (auto [grade, price, line] :
       {Case{1, 250, "You upgrade your brittle Stone Pickaxe to a Solid Rock Pickaxe\n[-250 coins]\n"},
        Case{2, 500, "You upgrade your Solid Rock Pickaxe to a Steel Pickaxe\n[-500 coins]\n"},
        Case{3, 1000, "You upgrade your Steel Pickaxe to a Silver Pickaxe\n[-1000 coins]\n"},
        Case{4, 2500, "You upgrade your Silver Pickaxe to a Gold Pickaxe\n[-2500 coins]\n"}}) {
    Pickaxe = grade;
    // The cent survives in a float even at the highest price: near 2500 neighbouring values lie
    // about 0.00024 apart.
    player_Money = price - 0.01f;
    EXPECT_NE(Run("3\n0\n", MiningShop).find("You don't have the money\n"), std::string::npos);
    EXPECT_EQ(Pickaxe, grade);
    player_Money = price;
    EXPECT_NE(Run("3\n0\n", MiningShop).find(line), std::string::npos);
    EXPECT_EQ(Pickaxe, grade + 1);
  }
  // The last round left the pickaxe at grade 5, the best one. Choosing the upgrade again must
  // neither raise the grade nor take money, however much the player has.
  player_Money = 5000;
  const std::string out = Run("3\n0\n", MiningShop);
  EXPECT_NE(out.find("x) You have already bought the best pickaxe\n"), std::string::npos);
  EXPECT_EQ(Pickaxe, 5);
  EXPECT_FLOAT_EQ(player_Money, 5000);
}

// With 500 coins the price of 150 is no obstacle, so it is the pickaxe already owned that stops
// the sale. Going through with it would turn grade 3 into grade 1.
TEST_F(TownTradersTest, StorePickaxeOnlyForThoseWithout) {
  Pickaxe = 3;
  player_Money = 500;
  Run("1\n1\n0\n0\n", GeneralStore);
  EXPECT_EQ(Pickaxe, 3);
  EXPECT_FLOAT_EQ(player_Money, 500);
}

// 2 x n is reckoned in 64 bits: a huge order is refused, not wrapped round.
TEST_F(TownTradersTest, HugeOrdersAreRefused) {
  player_Money = 100;
  // Twice 2000000000 would wrap to -294967296 in 32 bits, and twice 1500000000 to -1294967296. A
  // negative total would pass as affordable and add money.
  Run("1\n2\n2000000000\n3\n1500000000\n4\n2000000000\n0\n0\n", GeneralStore);
  EXPECT_EQ(Lockpicks, 0);
  EXPECT_EQ(Scrap, 0);
  EXPECT_EQ(CoalQuant, 0);
  EXPECT_FLOAT_EQ(player_Money, 100);
}

TEST_F(TownTradersTest, SellingAtTheStore) {
  Scrap = 5;
  CoalQuant = 3;
  player_Money = 0;
  // Opens the selling menu and offers 6 scrap, which is refused as there are 5. Then 2 scrap and 3
  // coal are sold, and iron is picked with none in hand. The money ends at 2 x 1 + 3 x 7 = 23.
  const std::string out = Run("2\n1\n6\n1\n2\n2\n3\n3\n0\n0\n", GeneralStore);
  EXPECT_NE(out.find("1) Sell Scrap ($1 per piece) (you have 5)\n2) Sell Coal ($7) (you have 3)\n"), std::string::npos);
  EXPECT_NE(out.find("you sold 2 scrap for $2\n"), std::string::npos);
  EXPECT_NE(out.find("you sold 3 Coal for $21\n"), std::string::npos);
  EXPECT_EQ(Scrap, 3);
  EXPECT_EQ(CoalQuant, 0);
  EXPECT_EQ(IronQuant, 0);
  EXPECT_FLOAT_EQ(player_Money, 23);
}

TEST_F(TownTradersTest, AShopWeaponReplacesTheEquippedOneAtItsOwnPrice) {
  const std::string inventory = ReadFile("Inventory.txt");
  pWeaponName = "Old Axe";
  // The same seed before each visit brings the same stock. The first visit buys nothing and serves
  // to learn the price and the values of the first weapon.
  Seed(5);
  Run("0\n", WeaponWorkshop);
  const int price = sWeaponValue1;
  const std::string name = sWeaponName1;
  const int damage = sWeaponDamage1;
  const int dura = sWeaponDura1;
  // The refused attempt comes first, while the old axe is still equipped; after a purchase the
  // name could no longer show whether a sale was turned down.
  for (bool exact : {false, true}) {
    Seed(5);
    player_Money = exact ? static_cast<float>(price) : price - 0.01f;
    Run("1\n0\n", WeaponWorkshop);
    EXPECT_EQ(pWeaponName == name, exact);
  }
  EXPECT_EQ(pWeaponDamage, damage);
  EXPECT_EQ(pWeaponValue, price);
  EXPECT_EQ(pWeaponDura, dura);
  EXPECT_EQ(pWeaponDuraLive, dura);
  EXPECT_FLOAT_EQ(player_Money, 0);
  // The replaced weapon is not moved to the inventory: the file stays as it was.
  EXPECT_EQ(ReadFile("Inventory.txt"), inventory);
}

TEST_F(TownTradersTest, EliteSlotsHoldOnlyWeaponsAboveNineHundredNinetyNine) {
  BuildingName = "Di Elite Weapons";
  // Option 6 draws a new set before leaving, so the weapons checked below are from the second
  // draw.
  const std::string out = Run("6\n0\n", EliteWeaponShop);
  EXPECT_NE(out.find("\n6) Fresh Set of Weapons\n0) Exit\n"), std::string::npos);
  for (int damage : {sWeaponDamage1, sWeaponDamage2, sWeaponDamage3, sWeaponDamage4, sWeaponDamage5}) {
    EXPECT_GT(damage, 999);
  }
}

TEST_F(TownTradersTest, RepairRules) {
  struct Case {
    int scrap, live, dura, repair_man;
    const char* input;
    int scrap_after, live_after;
    const char* shows;
  };
  // A piece of scrap restores one point, or three with RepairMan at 2: two pieces lift 1 to 7.
  // Scrap beyond the need is kept, so of 9 offered to go from 4 to 10 just 6 are used. The second
  // row has scrap but a weapon at its full durability of 0, and is turned away before any amount
  // is asked. In the last row 4 is refused with 3 in hand, and the 2 that follows is used.
  const Case cases[] = {
      {0, 5, 10, 0, "1\n0\n", 0, 5, "you don't have any scrap\n"},
      {4, 0, 0, 0, "1\n0\n", 4, 0, "your weapon does not need repair\n"},
      {9, 4, 10, 0, "1\n9\n0\n", 3, 10, "your weapon is now fully repaired!\n"},
      {9, 1, 10, 2, "1\n2\n0\n", 7, 7, "How much Scrap would you like to use?\n"},
      {5, 3, 10, 0, "1\n0\n0\n", 5, 3, "How much Scrap would you like to use?\n"},
      {3, 3, 10, 0, "1\n4\n2\n0\n", 1, 5, "[ERROR: PLEASE ENTER BETWEEN 0 AND 3]\n"},
  };
  for (const Case& c : cases) {
    Scrap = c.scrap;
    pWeaponDuraLive = c.live;
    pWeaponDura = c.dura;
    RepairMan = c.repair_man;
    sound_->played.clear();
    const std::string out = Run(c.input, Workbench);
    EXPECT_EQ(Scrap, c.scrap_after) << c.input;
    EXPECT_EQ(pWeaponDuraLive, c.live_after) << c.input;
    EXPECT_NE(out.find(c.shows), std::string::npos) << c.input;
    // The sound belongs to asking for an amount. A row counts as asked if it shows the question or
    // if scrap was used, so the first two rows must stay silent.
    const bool asked = std::string(c.shows).rfind("How much", 0) == 0 || c.scrap_after != c.scrap;
    EXPECT_EQ(!sound_->played.empty() && sound_->played.front().path == "Music/Sounds/hit.wav", asked) << c.input;
  }
}

TEST_F(TownTradersTest, UpgradeRules) {
  pWeaponDamage = 10;
  pWeaponDura = 20;
  pWeaponDuraLive = 20;
  pWeaponValue = 30;
  player_Int = 5;
  // Crafty 9 (and beyond, where the bound stays at 1): every attempt succeeds.
  for (int crafty : {9, 40}) {
    Crafty = crafty;
    IronQuant = 2;
    const std::string out = Run("2\n2\n0\n", Workbench);
    EXPECT_EQ(Count(out, "[Upgrade Success: +1 DURA]\n[+5 xp]\n"), 2);
    EXPECT_EQ(IronQuant, 0);
  }
  // Four upgrades in all, two for each perk value: durability 20 + 4, value 30 + 4 x 5, experience
  // 4 x 5. The 5 added to the value is not mentioned in the printed note.
  EXPECT_EQ(pWeaponDura, 24);
  EXPECT_EQ(pWeaponDuraLive, 24);
  EXPECT_EQ(pWeaponValue, 50);
  EXPECT_EQ(xp, 20);

  // Without the perk most attempts fail, and each uses one unit of ore.
  Crafty = 0;
  DiamondQuant = 40;
  const std::string out = Run("5\n40\n0\n", Workbench);
  const int failed = Count(out, "[Upgrade Failed: No change]\n");
  const int plain = Count(out, "[Upgrade Success: +$50 VALUE +1 DMG +1 DURA]\n[+25 xp]\n");
  const int bonus = Count(out, "[Upgrade Success: +$25 VALUE +2 DMG +2 DURA]\n[+50 xp]\n");
  // The split between the outcomes is random, but each of the 40 attempts must print exactly one
  // of the three notes, and the damage must match the notes that were printed.
  EXPECT_EQ(failed + plain + bonus, 40);
  EXPECT_GT(failed, 20);
  EXPECT_EQ(DiamondQuant, 0);
  EXPECT_EQ(pWeaponDamage, 10 + plain + 2 * bonus);

  // No ore: nothing; an amount of 0: the sound and the key wait.
  GoldQuant = 0;
  EXPECT_EQ(Count(Run("4\n0\n", Workbench), "How much Gold ore"), 0);
  SilverQuant = 3;
  sound_->played.clear();
  const std::string none = Run("3\n0\n0\n", Workbench);
  EXPECT_NE(none.find("How much Silver ore would you like to use?\n"), std::string::npos);
  EXPECT_EQ(SilverQuant, 3);
  ASSERT_FALSE(sound_->played.empty());
  EXPECT_EQ(sound_->played.front().path, "Music/Sounds/hit.wav");
}

// A successful attempt with each ore beyond iron, with and without its bonus
// roll: what the weapon gains, the note, and the note's experience (a factor
// of the intelligence, 5 here).
TEST_F(TownTradersTest, EveryOreUpgradesTheWeaponByItsRow) {
  struct Case {
    const char* option;  // 3 silver, 4 gold, 5 diamond
    int* ore;
    int bonus_roll;  // 0: the bonus
    int value, damage, dura;
    const char* note;
  };
  // From a weapon of value 30, damage 10 and durability 20. Silver adds 10 to the value without
  // saying so in its note. With the bonus a diamond gives more damage and durability but less
  // value, 25 and not 50. The experience is 2, 3, 3, 5, 5 and 10 times the intelligence of 5.
  const Case cases[] = {
      {"3", &SilverQuant, 4, 40, 10, 22, "[Upgrade Success: +2 DURA]\n[+10 xp]\n"},
      {"3", &SilverQuant, 0, 40, 11, 22, "[Upgrade Success: +2 DURA +1 DMG]\n[+15 xp]\n"},
      {"4", &GoldQuant, 4, 55, 10, 20, "[Upgrade Success: +$25 VALUE]\n[+15 xp]\n"},
      {"4", &GoldQuant, 0, 55, 10, 21, "[Upgrade Success:  +$25 VALUE +1 DURA]\n[+25 xp]\n"},
      {"5", &DiamondQuant, 4, 80, 11, 21, "[Upgrade Success: +$50 VALUE +1 DMG +1 DURA]\n[+25 xp]\n"},
      {"5", &DiamondQuant, 0, 55, 12, 22, "[Upgrade Success: +$25 VALUE +2 DMG +2 DURA]\n[+50 xp]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    // An upgrade changes the weapon, so every row starts again from the same values.
    pWeaponValue = 30;
    pWeaponDamage = 10;
    pWeaponDura = pWeaponDuraLive = 20;
    player_Int = 5;
    Crafty = 0;
    xp = 0;
    *c.ore = 1;
    // The first scripted roll, 0, makes the attempt succeed although there is no perk; the second
    // decides on the bonus.
    test::ScriptRolls({{10, 0}, {15, c.bonus_roll}});
    const std::string out = Run(std::string(c.option) + "\n1\n\n0\n", Workbench);
    EXPECT_TRUE(test::Shows(out, c.note)) << out;
    EXPECT_EQ(*c.ore, 0);
    EXPECT_EQ(pWeaponValue, c.value);
    EXPECT_EQ(pWeaponDamage, c.damage);
    EXPECT_EQ(pWeaponDura, c.dura);
    EXPECT_EQ(pWeaponDuraLive, c.dura);
  }
  // The bench is reached from the workshop's own menu.
  const std::string shop = Run("7\n0\n0\n", WeaponWorkshop);
  const size_t offered = shop.find("\n7) Use Workbench\n0) Exit\n");
  ASSERT_NE(offered, std::string::npos) << shop;
  // Searching from the position of the menu proves that the bench opens after the option was
  // offered.
  EXPECT_NE(shop.find("You enter the workshop, it's a bit dusty", offered), std::string::npos) << shop;
}

}  // namespace
}  // namespace vh

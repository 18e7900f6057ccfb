/*
 * Checks the inventory screen for items whose menu depends on a use code, from plain junk and
 * repair kits to medkits, dice and improvised weapons. A test writes item lines to Inventory.txt,
 * sets the player globals that matter, and passes a string of answers to Run, which plays the
 * screen and returns its text. Answers go from the item's list number through its menu to the 0
 * that leaves. Results are read from the text, the globals and Inventory.txt, which shows whether
 * the item was used up or kept.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "inventory/item_screen_fixture.h"
#include "inventory/state.h"

namespace vh {
namespace {

using MiscScreenTest = test::ItemScreenTest;

const std::string kSeparator = std::string(78, '-');

// The menu each use code offers, by material class.
TEST_F(MiscScreenTest, EachUseCodeOffersItsMenu) {
  // An item line reads name, kind, value, material class, magnitude, use code and description,
  // with dots between. Tin Can.3.40.1.0.0 is thus a kind 3 item worth 40, of class 1, with
  // magnitude 0 and use code 0.
  struct Case {
    const char* line;
    const char* menu;
  };
  // These fill the "(5/20kg)" in the weight's menu.
  P_Rep = 5;
  P_Rep_Max = 20;
  // Scrap pays half the value, so 30 gives 15. Class 1 adds the scrap option to use codes 0, 1, 11
  // and 13; codes 2, 3, 7, 8 and 12 offer it here with class 2 as well. Where scrap is not
  // offered, Drop moves up a number. A bong with magnitude 0 loses its first option, but Drop
  // stays 2.
  for (const Case& c : {
           Case{"Tin Can.3.40.1.0.0.Dented.", "1) Scrap for (20 scrap)\n2) Drop it\n\n0) Back\n"},
           Case{"Tin Can.3.40.2.0.0.Dented.", "1) Drop it\n\n0) Back\n"},
           Case{"Gun Parts.3.30.1.12.1.Bits.", "1) Convert to Weapon\n2) Scrap for (15 scrap)\n3) Drop it\n"},
           Case{"Gun Parts.3.30.2.12.1.Bits.", "1) Convert to Weapon\n2) Drop it\n"},
           Case{"Tape.3.10.2.9.2.Sticky.", "1) Repair Current Weapon\n2) Scrap for (5 scrap)\n3) Drop it\n"},
           Case{"Wires.3.10.2.2.3.Thin.", "1) Convert to lockpick\n2) Scrap for (5 scrap)\n3) Drop it\n"},
           Case{"Bone Die.3.4.2.6.4.Six sides.", "1) Roll The Die\n2) Drop it\n"},
           Case{"Glass Bong.3.20.2.7.5.Smoky.", "1) Use the Glass Bong(requires plants) (7 DURA)\n2) Drop it\n"},
           Case{"Glass Bong.3.20.2.0.5.Smoky.", "x) The Glass Bong is broken\n2) Drop it\n"},
           Case{"Medkit.3.50.2.20.6.Red cross.", "1) Heal using the Medkit\n2) Drop it\n"},
           Case{"Whetstone.3.60.2.5.7.Grey.", "1) Upgrade Current Weapon Durability\n2) Scrap for (30 scrap)\n3) Drop it\n"},
           Case{"File.3.60.2.5.8.Rasp.", "1) Upgrade Current Weapon Damage\n2) Scrap for (30 scrap)\n3) Drop it\n"},
           Case{"Crate.3.8.2.3.9.Nailed.", "1) Open the Crate\n2) Drop it\n"},
           Case{"Black Orb.3.8.2.1.10.Cloudy.", "1) Ask a Question and Rub the Black Orb\n2) Drop it\n"},
           Case{"Whistle.3.8.1.1.11.Tin.", "1) Blow the Whistle\n2) Scrap for (4 scrap)\n3) Drop it\n"},
           Case{"Whistle.3.8.2.1.11.Tin.", "1) Blow the Whistle\n2) Drop it\n"},
           Case{"Iron Weight.3.8.2.10.12.Heavy.",
                "1) Lift Weight (5/20kg)\n2) Convert to Weapon\n3) Scrap for (4 scrap)\n4) Drop it\n"},
           Case{"Music Box.3.8.1.1.13.Tinkly.", "1) Play the Music Box\n2) Scrap for (4 scrap)\n3) Drop it\n"},
           Case{"Music Box.3.8.2.1.13.Tinkly.", "1) Play the Music Box\n2) Drop it\n"},
           Case{"Guitar.3.8.2.1.14.Six strings.", "1) Play the Guitar\n2) Drop it\n"},
       }) {
    WriteFile("Inventory.txt", std::string(c.line) + "\n");
    const std::string out = Run("1\n0\n0\n");
    // Starting the match at the separator pins the menu to the top of its block, so an extra
    // option before it fails.
    EXPECT_TRUE(Has(out, kSeparator + "\n" + c.menu)) << c.line << "\n" << out;
    EXPECT_EQ(ReadFile("Inventory.txt"), std::string(c.line) + "\n") << "0) Back keeps the item";
  }
}

TEST_F(MiscScreenTest, StatsShowTheValueAndDescriptionAndAnUnknownUseOffersNothing) {
  // The value of -5 is shown as $0 but stays -5 in the file, and the dot inside the description
  // must not cut it short.
  WriteFile("Inventory.txt", "Odd Thing.3.-5.1.0.15.It hums. Softly.\n");
  // The screen reads no number: the list comes straight back and 0 leaves.
  const std::string out = Run("1\n0\n");
  EXPECT_TRUE(Has(out, " - Odd Thing\n   - Value ($0)\n\nIt hums. Softly.\n" + kSeparator + "\n")) << out;
  EXPECT_FALSE(Has(out, "0) Back")) << out;
  EXPECT_EQ(ReadFile("Inventory.txt"), "Odd Thing.3.-5.1.0.15.It hums. Softly.\n");
}

TEST_F(MiscScreenTest, ScrapAndDrop) {
  struct Case {
    const char* line;
    const char* input;
    int scrap;
    bool kept;
  };
  // Half of 1 rounds down to 0, which is raised to 1. The last two rows show that the Undroppable
  // name blocks dropping but not scrapping, at 40 / 2 = 20.
  for (const Case& c : {
           Case{"Penny.3.1.1.0.0.Worn flat.", "1", 1, false},            // value 1 scraps for 1
           Case{"Whetstone.3.60.2.5.7.Grey.", "2", 30, false},           // a kit scraps whatever its class
           Case{"Whetstone.3.60.2.5.7.Grey.", "3", 0, false},            // dropped, no scrap
           Case{"Tin Can.3.40.2.0.0.Dented.", "1", 0, false},            // only "1) Drop it"
           Case{"Undroppable Idol.3.40.1.0.0.Stuck.", "2", 0, true},     // refused
           Case{"Undroppable Idol.3.40.1.0.0.Stuck.", "1", 20, false},   // but scrapped
       }) {
    Scrap = 0;
    // A second item in front shows that the chosen line goes and its neighbour stays.
    WriteFile("Inventory.txt", std::string("Jerky.1.6.30.4.\n") + c.line + "\n");
    const std::string out = Run(std::string("2\n") + c.input + "\n0\n");
    EXPECT_EQ(Scrap, c.scrap) << c.line << c.input;
    EXPECT_EQ(ReadFile("Inventory.txt"), c.kept ? std::string("Jerky.1.6.30.4.\n") + c.line + "\n" : "Jerky.1.6.30.4.\n")
        << c.line << c.input;
    EXPECT_EQ(Has(out, std::string("you try to drop the Undroppable Idol but find yourself unable to do so")), c.kept);
  }
}

TEST_F(MiscScreenTest, KitsWorkOnTheEquippedWeapon) {
  struct Case {
    const char* line;
    int dura, live;       // before
    int dura_after, live_after, damage_after;
    const char* message;
  };
  // Tape adds its magnitude to the live durability up to the maximum: 30 + 50 stops at 40, 30 + 5
  // gives 35, and a live 45 above the maximum of 40 stays. The whetstone raises both figures by 5,
  // to 45 and 35, and the file raises damage from 12 to 19.
  for (const Case& c : {
           Case{"Tape.3.10.2.50.2.Sticky.", 40, 30, 40, 40, 12, ""},                  // capped at the maximum
           Case{"Tape.3.10.2.5.2.Sticky.", 40, 30, 40, 35, 12, ""},
           Case{"Tape.3.10.2.5.2.Sticky.", 40, 45, 40, 45, 12, ""},                   // never lowered
           Case{"Whetstone.3.60.2.5.7.Grey.", 40, 30, 45, 35, 12, "+ 5 Durability on your Pipe\n"},
           Case{"File.3.60.2.7.8.Rasp.", 40, 30, 40, 30, 19, "+ 7 Damage on your Pipe\n"},
       }) {
    Equip("Pipe", 12, 5, c.dura, c.live);
    WriteFile("Inventory.txt", std::string(c.line) + "\n");
    const std::string out = Run("1\n1\n0\n");
    EXPECT_EQ(pWeaponDura, c.dura_after) << c.line;
    EXPECT_EQ(pWeaponDuraLive, c.live_after) << c.line;
    EXPECT_EQ(pWeaponDamage, c.damage_after) << c.line;
    EXPECT_TRUE(Has(out, c.message)) << out;
    // The kit is spent even in the row where the tape had nothing to add.
    EXPECT_EQ(ReadFile("Inventory.txt"), "") << c.line;
  }
}

TEST_F(MiscScreenTest, KitsWithNoWeaponEquippedAreKept) {
  for (const char* kit : {"Tape.3.10.2.50.2.Sticky.", "Whetstone.3.60.2.5.7.Grey.", "File.3.60.2.7.8.Rasp."}) {
    // An empty name stands for no weapon. The kit must stay and the zero figures must not grow, or
    // bonuses would pile up on nothing.
    Equip("", 0, 0, 0, 0);
    WriteFile("Inventory.txt", std::string(kit) + "\n");
    const std::string out = Run("1\n1\n0\n");
    EXPECT_TRUE(Has(out, "you have no weapon equipped to use the ")) << out;
    EXPECT_TRUE(Has(out, "Press any key to continue")) << out;
    EXPECT_EQ(pWeaponDura, 0);
    EXPECT_EQ(pWeaponDuraLive, 0);
    EXPECT_EQ(pWeaponDamage, 0);
    EXPECT_EQ(ReadFile("Inventory.txt"), std::string(kit) + "\n");
  }
}

TEST_F(MiscScreenTest, MedkitsAndLockpickKits) {
  struct Case {
    const char* line;
    int hp_before, hp_after, picks_after;
    const char* message;
  };
  // 90 + 20 passes the maximum of 100, so health stops there and the text says full; 80 + 20 lands
  // exactly on 100 and still reports 20. A lockpick kit gives its magnitude in picks, with a
  // singular text for 1.
  for (const Case& c : {
           Case{"Medkit.3.50.2.20.6.Red.", 90, 100, 0, "healed to full HP\n"},
           Case{"Medkit.3.50.2.20.6.Red.", 80, 100, 0, "healed for 20 HP\n"},
           Case{"Medkit.3.50.2.20.6.Red.", 30, 50, 0, "healed for 20 HP\n"},
           Case{"Wires.3.10.2.1.3.Thin.", 50, 50, 1, "1 Lockpick Added\n"},
           Case{"Wires.3.10.2.3.3.Thin.", 50, 50, 3, "3 Lockpicks added\n"},
       }) {
    player_Hp = c.hp_before;
    Lockpicks = 0;
    WriteFile("Inventory.txt", std::string(c.line) + "\n");
    const std::string out = Run("1\n1\n0\n");
    EXPECT_EQ(player_Hp, c.hp_after) << c.line;
    EXPECT_EQ(Lockpicks, c.picks_after) << c.line;
    EXPECT_TRUE(Has(out, c.message)) << out;
    EXPECT_EQ(ReadFile("Inventory.txt"), "");
  }
}

TEST_F(MiscScreenTest, ADieShowsOneToItsSidesAndStays) {
  WriteFile("Inventory.txt", "Bone Die.3.4.2.6.4.Six sides.\n");
  // Indexed by face, so slot 0 stays unused. Sixty fair rolls miss a given face with a chance of
  // (5/6)^60, about 0.002%.
  bool seen[7] = {};
  for (int roll = 0; roll < 60; ++roll) {
    const std::string out = Run("1\n1\n0\n");
    const std::string head = "[you roll the Bone Die and get a ";
    const size_t at = out.find(head);
    ASSERT_NE(at, std::string::npos) << out;
    const int number = std::stoi(out.substr(at + head.size()));
    ASSERT_GE(number, 1);
    ASSERT_LE(number, 6);
    seen[number] = true;
  }
  for (int face = 1; face <= 6; ++face) EXPECT_TRUE(seen[face]) << face;
  EXPECT_EQ(ReadFile("Inventory.txt"), "Bone Die.3.4.2.6.4.Six sides.\n");
}

TEST_F(MiscScreenTest, ADieWithoutFacesIsNotRolled) {
  // The magnitude is the number of sides, and a roll among 0 faces has no result, so it must be
  // refused before rolling.
  WriteFile("Inventory.txt", "Smooth Pebble.3.4.2.0.4.No sides.\n");
  const std::string out = Run("1\n1\n0\n");
  EXPECT_TRUE(Has(out, "[you roll the Smooth Pebble but it has no faces to land on]")) << out;
  EXPECT_FALSE(Has(out, "and get a")) << out;
  EXPECT_EQ(ReadFile("Inventory.txt"), "Smooth Pebble.3.4.2.0.4.No sides.\n");
}

TEST_F(MiscScreenTest, ConvertToWeaponGivesUpTheEquippedOne) {
  Equip("Pipe", 12, 5, 40, 31);
  // The magnitude of 25 becomes the damage and both durabilities.
  WriteFile("Inventory.txt", "Gun Parts.3.1.2.25.1.Bits.\nJerky.1.6.30.4.\n");
  Run("1\n1\n0\n");
  EXPECT_EQ(pWeaponName, "Gun Parts");
  EXPECT_EQ(pWeaponDamage, 25);
  EXPECT_EQ(pWeaponDura, 25);
  EXPECT_EQ(pWeaponDuraLive, 25);
  EXPECT_EQ(pWeaponValue, 2);  // a value of 1 was raised to 2
  // The old weapon goes to the end of the list with its live durability of 31; the maximum of 40
  // has no place in the line.
  EXPECT_EQ(ReadFile("Inventory.txt"), "Jerky.1.6.30.4.\nPipe.2.5.12.31.\n");

  // With nothing equipped, no line is written back.
  Equip("", 0, 0, 0, 0);
  WriteFile("Inventory.txt", "Iron Weight.3.8.2.10.12.Heavy.\n");
  Run("1\n2\n0\n");
  EXPECT_EQ(pWeaponName, "Iron Weight");
  EXPECT_EQ(pWeaponDamage, 10);
  EXPECT_EQ(ReadFile("Inventory.txt"), "");
}

}  // namespace
}  // namespace vh

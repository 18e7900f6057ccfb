/*
 * Checks what the inventory's item screen does with food, weapons and armor. Each test writes
 * Inventory.txt, sets the player's globals, types a line number and an option, and compares the
 * globals, the printed text and the file afterwards. The file is part of every result, because
 * using, dropping or swapping an item must change its own line and leave the others alone. Merging
 * depends on chance, so those tests search through seeds or raise Scrappy until failure is rare.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/control.h"
#include "core/state.h"
#include "inventory/inventory.h"
#include "inventory/state.h"
#include "items/item_files.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

// Each test opens the inventory, chooses a line, acts on its item screen and
// leaves with 0.
class ItemActionTest : public test::GameTest {
 protected:
  void SetUp() override {
    test::GameTest::SetUp();
    // Turns the pictures off, which leaves plain text to compare.
    AsciiGone = 1;
  }
  // Sets the weapon in hand directly, without an inventory line. dura is the maximum and dura_live
  // what is left of it, shown as 12/40 for 40 and 12.
  void Equip(const std::string& name, int damage, int value, int dura, int dura_live) {
    pWeaponName = name;
    pWeaponDamage = damage;
    pWeaponValue = value;
    pWeaponDura = dura;
    pWeaponDuraLive = dura_live;
  }
  // The input has to end with the 0 that leaves the list, since Inventory returns just then. The
  // output is taken each time, so a later run starts with none of it.
  std::string Run(const std::string& input) {
    SetInput(input);
    Inventory();
    return TakeOutput();
  }
};

TEST_F(ItemActionTest, EatingHealsUpToTheMaximumAndAlwaysAddsRadiation) {
  struct Case {
    int hp_before;
    int hp_after;
  };
  // The food gives 30 hp and the maximum is 100: 90 stops at 100, 100 stays and 40 becomes 70. The
  // 4 radiation are added in all three rows, even where nothing was healed.
  for (auto [hp_before, hp_after] : {Case{90, 100}, Case{100, 100}, Case{40, 70}}) {
    WriteFile("Inventory.txt", "Pipe.2.5.4.30.\nJerky.1.6.30.4.\n");
    player_Hp = hp_before;
    Rads = 10;
    const std::string out = Run("2\n1\n0\n");
    EXPECT_NE(out.find(" - Jerky\n   - Value ($6)\n   - HP    (30)\n   - Rad   (4)\n\n" + std::string(78, '-') +
                       "\n1) Eat it\n2) Drop it\n\n0) Back\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(player_Hp, hp_after) << hp_before;
    EXPECT_EQ(Rads, 14);
    EXPECT_EQ(ReadFile("Inventory.txt"), "Pipe.2.5.4.30.\n");
  }
}

TEST_F(ItemActionTest, FoodThatKillsEndsTheLifeAndTheBattleTurn) {
  WriteFile("Inventory.txt", "Glowing Gristle.1.1.5.900.\n");
  // The food adds 900 to this, far more than its 5 hp can make up for.
  Rads = 200;
  // Set beforehand to show that it is cleared even though the life ends by an exception and
  // Inventory never returns normally.
  InventoryQuit = 1;
  SetInput("1\n1\n");
  EXPECT_THROW(Inventory(), LifeOver);
  EXPECT_EQ(InventoryQuit, 0);
}

TEST_F(ItemActionTest, FoodAndArmorOptions) {
  struct Case {
    const char* input;
    const char* after;
  };
  WriteFile("Inventory.txt", "");
  for (const Case& c : {
           Case{"1\n2\n0\n", "Vest.4.15.40.2.0.\n"},                          // food dropped
           Case{"1\n0\n0\n", "Jerky.1.6.30.4.\nVest.4.15.40.2.0.\n"},         // back
           Case{"2\n1\n0\n", "Jerky.1.6.30.4.\nVest.4.15.40.2.0.\n"},         // armor "equipped"
           Case{"2\n2\n0\n", "Jerky.1.6.30.4.\n"},                            // armor dropped
           Case{"2\n7\n2\n0\n", "Jerky.1.6.30.4.\n"},                         // out of range first
       }) {
    WriteFile("Inventory.txt", "Jerky.1.6.30.4.\nVest.4.15.40.2.0.\n");
    // None of these rows eats anything, so health and radiation must come out as they went in.
    const int hp = player_Hp;
    Run(c.input);
    EXPECT_EQ(ReadFile("Inventory.txt"), c.after) << c.input;
    EXPECT_EQ(player_Hp, hp);
    EXPECT_EQ(Rads, 0);
  }
}

TEST_F(ItemActionTest, ItemScreenRejectsNumbersOutsideItsOptions) {
  WriteFile("Inventory.txt", "Vest.4.15.40.2.0.\n");
  // The 3 and the word are refused with one error each; the first 0 then leaves the item screen
  // and the second the inventory.
  const std::string out = Run("1\n3\nzz\n0\n0\n");
  EXPECT_NE(out.find("1) Equip it\n2) Drop it\n\n0) Back\n[ERROR: PLEASE ENTER BETWEEN 0 AND 2]\n"
                     "[ERROR: PLEASE ENTER BETWEEN 0 AND 2]\n"),
            std::string::npos)
      << out;
}

TEST_F(ItemActionTest, EquipWithNothingEquippedAppendsNothing) {
  // The sword's line lacks the closing dot and must still be read whole. Its numbers after the
  // kind are value 40, damage 12 and durability 30.
  WriteFile("Inventory.txt", "Jerky.1.6.30.4.\nIron Sword.2.40.12.30\nVest.4.15.40.2.0.\n");
  const std::string out = Run("2\n1\n0\n");
  EXPECT_NE(out.find("1) Equip it\n2) Scrap it (20 scrap)\n3) Rename the Weapon\n4) Drop it\n\n0) Back\n"),
            std::string::npos);
  EXPECT_EQ(out.find("Current Weapon"), std::string::npos);
  EXPECT_EQ(ReadFile("Inventory.txt"), "Jerky.1.6.30.4.\nVest.4.15.40.2.0.\n");
  EXPECT_EQ(pWeaponName, "Iron Sword");
  EXPECT_EQ(pWeaponValue, 40);
  EXPECT_EQ(pWeaponDamage, 12);
  // The line stores a single durability, which fills both the maximum and what is left.
  EXPECT_EQ(pWeaponDura, 30);
  EXPECT_EQ(pWeaponDuraLive, 30);
}

TEST_F(ItemActionTest, TheWeaponTakenOffKeepsItsWear) {
  WriteFile("Inventory.txt", "Iron Sword.2.40.12.30.\nJerky.1.6.30.4.\n");
  // The old weapon goes to the end of the list with its remaining 12 as its durability, and the
  // maximum of 40 is not stored. That is why it comes back as 12 of 12 when equipped again below.
  Equip("Old Pipe", 7, 9, 40, 12);
  const std::string out = Run("1\n1\n0\n");
  EXPECT_NE(out.find(" - Current Weapon : Old Pipe | 7 DMG | 12/40 DURA\n"), std::string::npos);
  EXPECT_EQ(ReadFile("Inventory.txt"), "Jerky.1.6.30.4.\nOld Pipe.2.9.7.12.\n");
  EXPECT_EQ(pWeaponName, "Iron Sword");
  // Equipping the old one again gives it 12 of 12.
  Run("2\n1\n0\n");
  EXPECT_EQ(pWeaponName, "Old Pipe");
  EXPECT_EQ(pWeaponDura, 12);
  EXPECT_EQ(pWeaponDuraLive, 12);
  EXPECT_EQ(ReadFile("Inventory.txt"), "Jerky.1.6.30.4.\nIron Sword.2.40.12.30.\n");
}

TEST_F(ItemActionTest, EquipThatCannotBeSavedChangesNothing) {
  WriteFile("Inventory.txt", "Iron Sword.2.40.12.30.\n");
  // A directory under this name cannot be opened as a file, which makes the save fail. The weapon
  // in hand may change just after a successful save; otherwise the sword would be both in hand and
  // in the list.
  std::filesystem::create_directory(dir_ / "temp.txt");
  Equip("Old Pipe", 7, 9, 40, 12);
  const std::string out = Run("1\n1\n0\n");
  EXPECT_NE(out.find("ERROR SAVING INVENTORY"), std::string::npos);
  EXPECT_EQ(pWeaponName, "Old Pipe");
  EXPECT_EQ(pWeaponDuraLive, 12);
  EXPECT_EQ(ReadFile("Inventory.txt"), "Iron Sword.2.40.12.30.\n");
}

TEST_F(ItemActionTest, ScrapGivesHalfTheValueRoundedDown) {
  WriteFile("Inventory.txt", "Bent Fork.2.7.2.5.\n");
  Scrap = 4;
  const std::string out = Run("1\n2\n0\n");
  EXPECT_NE(out.find("2) Scrap it (3 scrap)\n"), std::string::npos);
  // 7 / 2 is 3 in whole numbers, and 4 + 3 = 7.
  EXPECT_EQ(Scrap, 7);
  EXPECT_EQ(ReadFile("Inventory.txt"), "");
}

TEST_F(ItemActionTest, ScrapMasterMergeIsOfferedOnlyWithAWeaponInHand) {
  Scrappy = 1;
  WriteFile("Inventory.txt", "Bent Fork.2.7.2.5.\nJerky.1.6.30.4.\n");
  std::string out = Run("1\n4\n0\n");  // 4 drops
  EXPECT_NE(out.find("3) Rename the Weapon\n4) Drop it\n\n0) Back\n"), std::string::npos);
  EXPECT_EQ(ReadFile("Inventory.txt"), "Jerky.1.6.30.4.\n");

  // With a weapon in hand the merge takes number 4 and pushes dropping to 5, so the same key means
  // something else than in the run above.
  Equip("Old Pipe", 7, 9, 40, 12);
  WriteFile("Inventory.txt", "Bent Fork.2.7.2.5.\nJerky.1.6.30.4.\n");
  out = Run("1\n5\n0\n");  // 5 drops
  EXPECT_NE(out.find("3) Rename the Weapon\n4) [Scrap Master] Merge Weapon with Old Pipe\n5) Drop it\n\n0) Back\n"),
            std::string::npos);
  EXPECT_EQ(ReadFile("Inventory.txt"), "Jerky.1.6.30.4.\n");
  EXPECT_EQ(pWeaponDamage, 7);
}

TEST_F(ItemActionTest, MergeAddsPartsOfTheMergedWeapon) {
  Scrappy = 1000;  // the merge fails only on a roll of 0 in 1002
  // Each stat gains a third, a half or all of the club's, as the text says;
  // seeds until every share has been seen for both stats.
  std::set<std::string> seen;
  // Six labels are wanted: a third, a half and all, each for damage and for value. The loop ends
  // as soon as they have been seen, and the final check fails if 200 seeds were not enough.
  for (unsigned seed = 1; seed <= 200 && seen.size() < 6; ++seed) {
    // Rebuilt on every pass, because a merge changes the weapon in hand and uses up the club's
    // line.
    Equip("Old Pipe", 7, 9, 40, 12);
    WriteFile("Inventory.txt", "Spiked Club.2.60.30.90.\nJerky.1.6.30.4.\n");
    Seed(seed);
    const std::string out = Run("1\n4\n0\n");
    const size_t at = out.find("You successfully merge the two weapons adding ");
    if (at == std::string::npos) continue;  // the one failing roll
    // Cuts out the one sentence, so that words elsewhere on the screen cannot match.
    const std::string said = out.substr(at, out.find('\n', at) - at);
    struct Stat {
      const char* what;
      int before;
      int part;
      int after;
    };
    for (const Stat& s : {Stat{"damage", 7, 30, pWeaponDamage}, Stat{"value", 9, 60, pWeaponValue}}) {
      // Damage and value can have different shares in the same sentence, so the stat's name is
      // part of the search. A third of the club's 30 damage gives 7 + 10 = 17, half of its 60
      // value gives 9 + 30 = 39.
      const std::string tail = std::string("Spiked Club's ") + s.what;
      if (said.find("a third of the " + tail) != std::string::npos) {
        EXPECT_EQ(s.after, s.before + s.part / 3) << said;
        seen.insert(std::string("third ") + s.what);
      } else if (said.find("half of the " + tail) != std::string::npos) {
        EXPECT_EQ(s.after, s.before + s.part / 2) << said;
        seen.insert(std::string("half ") + s.what);
      } else {
        ASSERT_NE(said.find("all of the " + tail), std::string::npos) << said;
        EXPECT_EQ(s.after, s.before + s.part) << said;
        seen.insert(std::string("all ") + s.what);
      }
    }
    // The maximum durability gains a third, a half or all of the club's 90, or else is halved from
    // 40 to 20.
    EXPECT_TRUE(pWeaponDura == 40 + 30 || pWeaponDura == 40 + 45 || pWeaponDura == 40 + 90 || pWeaponDura == 20)
        << pWeaponDura;
    // A merge changes the maximum alone; the wear of the weapon in hand is not repaired.
    EXPECT_EQ(pWeaponDuraLive, 12);
    EXPECT_EQ(pWeaponName, "Old Pipe");
    EXPECT_EQ(ReadFile("Inventory.txt"), "Jerky.1.6.30.4.\n");
  }
  EXPECT_EQ(seen.size(), 6u) << "not every share of the merge was drawn";
}

TEST_F(ItemActionTest, MergeOfATinyWeaponSaysNothingOfItsStats) {
  Scrappy = 1000;
  Equip("Old Pipe", 7, 9, 40, 12);
  // With 2 in every stat the weapon adds nothing: damage, value and durability stay at 7, 9 and
  // 40, and the sentence stops before naming a share. The line is used up all the same.
  WriteFile("Inventory.txt", "Splinter.2.2.2.2.\n");
  const std::string out = Run("1\n4\n0\n");
  EXPECT_NE(out.find("You successfully merge the two weapons Press any key"), std::string::npos) << out;
  EXPECT_EQ(pWeaponDamage, 7);
  EXPECT_EQ(pWeaponValue, 9);
  EXPECT_EQ(pWeaponDura, 40);
  EXPECT_EQ(ReadFile("Inventory.txt"), "");
}

TEST_F(ItemActionTest, FailedMergeBreaksTheWeaponInHand) {
  // With Scrappy 0 the merge is not offered; a roll of 3 (Scrappy 1) fails
  // on 0: find a seed that gives it.
  Scrappy = 1;
  bool failed = false;
  for (unsigned seed = 1; seed < 50 && !failed; ++seed) {
    // Earlier passes may have merged successfully and changed the weapon, so each seed starts from
    // the same one.
    Equip("Old Pipe", 7, 9, 40, 12);
    WriteFile("Inventory.txt", "Spiked Club.2.60.30.90.\n");
    Seed(seed);
    const std::string out = Run("1\n4\n0\n");
    failed = out.find("You fail to merge the weapons, breaking your own in the process\n") != std::string::npos;
    if (failed) {
      EXPECT_EQ(pWeaponName, "");
      EXPECT_EQ(pWeaponDamage, 0);
      EXPECT_EQ(pWeaponValue, 0);
      EXPECT_EQ(pWeaponDura, 0);
      EXPECT_EQ(pWeaponDuraLive, 0);
    }
    // Checked for both outcomes: the club is gone whether the merge works or fails.
    EXPECT_EQ(ReadFile("Inventory.txt"), "");
  }
  EXPECT_TRUE(failed);
}

TEST_F(ItemActionTest, RenameChangesOnlyTheNameOfItsLine) {
  // The second line has dots inside its text and the sword's line has no closing dot. Both must
  // come through a rename unchanged, as must the numbers behind the new name.
  const std::string others = "A.1.1.1.1.\nB.3.5.0.10.6.Cloth. Clean.\n";
  WriteFile("Inventory.txt", others + "Iron Sword.2.40.12.30\nVest.4.15.40.2.0.\nE.7.100.1.\n");
  // The rest of the number's line is discarded; the name is the next line.
  const std::string out = Run("3\n3 and some noise\nGrandma's Kiss\n0\n");
  EXPECT_NE(out.find("- Enter your new name for the Iron Sword\n"), std::string::npos);
  EXPECT_EQ(ReadFile("Inventory.txt"), others + "Grandma's Kiss.2.40.12.30\nVest.4.15.40.2.0.\nE.7.100.1.\n");
}

TEST_F(ItemActionTest, RenameRefusesNamesThatWouldBreakTheLine) {
  const std::string before = "Iron Sword.2.40.12.30.\n";
  // A dot separates the fields of a line, so "Dr. Stab" would split in two and shift the numbers
  // behind it. An empty name and control characters such as tab and bell are refused too, and the
  // file stays as it was.
  for (const char* name : {"", "Dr. Stab", "Tab\there", "Bell\a"}) {
    WriteFile("Inventory.txt", before);
    const std::string out = Run("1\n3\n" + std::string(name) + "\n0\n");
    EXPECT_EQ(ReadFile("Inventory.txt"), before) << name;
    EXPECT_NE(out.find("Press any key"), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace vh

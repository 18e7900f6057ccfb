#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/state.h"
#include "inventory/state.h"
#include "items/item_files.h"
#include "platform/files.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

namespace fs = std::filesystem;

// The file whose appends write the first half of their text and then fail,
// as a full disk would; appends to every other file are the real ones.
std::string g_half_append_file;

bool HalfAppend(const std::string& file, const std::string& text) {
  if (file != g_half_append_file) return platform::AppendText(file, text);
  platform::AppendText(file, text.substr(0, text.size() / 2));
  return false;
}

class ItemFilesTest : public test::GameTest {
 protected:
  void TearDown() override {
    SetItemFileRenameForTests(nullptr);
    SetItemFileAppendForTests(nullptr);
    test::GameTest::TearDown();
  }
  bool ScratchLeft() const { return fs::exists(dir_ / "temp.txt"); }
  static void AppendsFailPartWayTo(const std::string& file) {
    g_half_append_file = file;
    SetItemFileAppendForTests(HalfAppend);
  }
};

bool FailingRename(const std::string&, const std::string&) { return false; }

TEST_F(ItemFilesTest, ReadsWholeLinesOfAHandEditedFile) {
  // A Windows line end, an empty line, a line without fields, a line that
  // stops after its value, and a last line without a line break.
  WriteFile("Inventory.txt",
            "Rusted Shiv.2.6.4.30.\r\n"
            "\n"
            "no fields at all\n"
            "Bare Bones.1.3\n"
            "\r\n"
            "Green Vial.7.100.1.");
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadItemFile("Inventory.txt", lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"Rusted Shiv.2.6.4.30.", "no fields at all", "Bare Bones.1.3",
                                             "Green Vial.7.100.1."}));
  EXPECT_FALSE(ReadItemFile("Missing.txt", lines));
  EXPECT_TRUE(lines.empty());
}

TEST_F(ItemFilesTest, RemoveRenumbersAndEndsEveryLine) {
  struct Case {
    const char* before;
    int k;
    const char* after;
  };
  for (const Case& c : {
           Case{"A.1.1.1.1.\nB.1.2.2.2.\nC.1.3.3.3.\n", 2, "A.1.1.1.1.\nC.1.3.3.3.\n"},
           Case{"A.1.1.1.1.\nB.1.2.2.2.", 5, "A.1.1.1.1.\nB.1.2.2.2.\n"},
           Case{"A.1.1.1.1.\r\n\nB.1.2.2.2.\r\n", 1, "B.1.2.2.2.\n"},
           Case{"A.1.1.1.1.\n", 1, ""},
       }) {
    WriteFile("Loot.txt", c.before);
    EXPECT_TRUE(RemoveItemLine("Loot.txt", c.k)) << c.before;
    EXPECT_EQ(ReadFile("Loot.txt"), c.after) << c.before;
    EXPECT_FALSE(ScratchLeft());
  }
}

TEST_F(ItemFilesTest, AppendToAnEmptiedFileGivesOneLine) {
  WriteFile("Inventory.txt", "A.1.1.1.1.\n");
  ASSERT_TRUE(RemoveItemLine("Inventory.txt", 1));
  ASSERT_TRUE(AppendItemLine("Inventory.txt", "B.2.3.4.5."));
  EXPECT_EQ(ReadFile("Inventory.txt"), "B.2.3.4.5.\n");
}

TEST_F(ItemFilesTest, ReplaceChangesOnlyItsLine) {
  WriteFile("Inventory.txt", "A.2.1.1.1.\nB.2.2.2.2.\nC.2.3.3.3.\n");
  ASSERT_TRUE(ReplaceItemLine("Inventory.txt", 2, "Bee.2.2.2.2."));
  EXPECT_EQ(ReadFile("Inventory.txt"), "A.2.1.1.1.\nBee.2.2.2.2.\nC.2.3.3.3.\n");
}

// "temp.txt" cannot be opened, or its write stops half way: no change reaches
// the item files, no half copy is left behind, and the player is told.
TEST_F(ItemFilesTest, FailedScratchWriteChangesNothing) {
  const std::string before = "A.1.1.1.1.\nB.1.2.2.2.\n";
  const std::string loot = "L.1.1.1.1.\n";
  for (bool cut_short : {false, true}) {
    SCOPED_TRACE(cut_short ? "write cut short" : "cannot be opened");
    WriteFile("Inventory.txt", before);
    WriteFile("Loot.txt", loot);
    if (cut_short) {
      AppendsFailPartWayTo("temp.txt");
    } else {
      fs::create_directory(dir_ / "temp.txt");
    }
    const std::vector<std::pair<const char*, bool (*)()>> changes = {
        {"remove", [] { return RemoveItemLine("Inventory.txt", 1); }},
        {"replace", [] { return ReplaceItemLine("Inventory.txt", 1, "Z.1.1.1.1."); }},
        {"swap", [] { return SwapInventoryLine(1, "Z.2.1.1.1."); }},
        {"move", [] { return MoveItemLine("Inventory.txt", 1, "Loot.txt", "A.1.1.1.1."); }},
    };
    for (const auto& [name, change] : changes) {
      EXPECT_FALSE(change()) << name;
      EXPECT_EQ(ReadFile("Inventory.txt"), before) << name;
      EXPECT_EQ(ReadFile("Loot.txt"), loot) << name;
      EXPECT_NE(TakeOutput().find("ERROR SAVING INVENTORY"), std::string::npos) << name;
      if (cut_short) {
        EXPECT_FALSE(ScratchLeft()) << name;
      }
    }
    // A new pile that cannot be written takes the last one away with it.
    EXPECT_FALSE(ReplaceLoot({"Z.1.1.1.1."}));
    EXPECT_FALSE(fs::exists(dir_ / "Loot.txt"));
    EXPECT_NE(TakeOutput().find("ERROR WRITING LOOT"), std::string::npos);
    SetItemFileAppendForTests(nullptr);
    fs::remove(dir_ / "temp.txt");
  }
}

// Every change of "temp.txt" is one the file layer makes, so its change hook
// sees the disk before each: the emptying of a stale scratch file as well.
TEST_F(ItemFilesTest, TheScratchFileIsEmptiedThroughTheFileLayer) {
  WriteFile("Inventory.txt", "A.1.1.1.1.\nB.1.2.2.2.\n");
  WriteFile("temp.txt", "Stale.1.1.1.1.\n");
  std::vector<std::string> scratch_seen;
  platform::SetFileChangeHookForTests([&](const std::string& native) {
    if (native == "temp.txt") scratch_seen.push_back(ReadFile("temp.txt"));
  });
  ASSERT_TRUE(RemoveItemLine("Inventory.txt", 1));
  platform::SetFileChangeHookForTests(nullptr);
  ASSERT_FALSE(scratch_seen.empty());
  EXPECT_EQ(scratch_seen.front(), "Stale.1.1.1.1.\n");
  EXPECT_EQ(ReadFile("Inventory.txt"), "B.1.2.2.2.\n");
}

// An append that stops half way is cut back: the file is as it was, or gone
// again when there was none.
TEST_F(ItemFilesTest, AppendThatFailsPartWayIsCutBack) {
  for (const char* before : {"Mine.1.1.1.1.\n", "Mine.1.1.1.1.", ""}) {
    const bool existed = before[0] != '\0';
    if (existed) {
      WriteFile("Inventory.txt", before);
    } else {
      fs::remove(dir_ / "Inventory.txt");
    }
    AppendsFailPartWayTo("Inventory.txt");
    EXPECT_FALSE(AppendItemLine("Inventory.txt", "Long Name Of A Knife.2.30.9.20."));
    SetItemFileAppendForTests(nullptr);
    EXPECT_EQ(fs::exists(dir_ / "Inventory.txt"), existed) << before;
    EXPECT_EQ(ReadFile("Inventory.txt"), before);
    EXPECT_NE(TakeOutput().find("ERROR SAVING INVENTORY"), std::string::npos) << before;
  }
}

TEST_F(ItemFilesTest, MoveTakesTheLineToTheEnd) {
  WriteFile("Loot.txt", "A.1.1.1.1.\nB.1.2.2.2.\nC.1.3.3.3.\n");
  WriteFile("Inventory.txt", "Mine.1.1.1.1.\n");
  ASSERT_TRUE(MoveItemLine("Loot.txt", 2, "Inventory.txt", "B.1.2.2.2."));
  EXPECT_EQ(ReadFile("Loot.txt"), "A.1.1.1.1.\nC.1.3.3.3.\n");
  EXPECT_EQ(ReadFile("Inventory.txt"), "Mine.1.1.1.1.\nB.1.2.2.2.\n");
  EXPECT_FALSE(ScratchLeft());
  // No such line: nothing moves.
  EXPECT_FALSE(MoveItemLine("Loot.txt", 3, "Inventory.txt", "X.1.1.1.1."));
  EXPECT_EQ(ReadFile("Loot.txt"), "A.1.1.1.1.\nC.1.3.3.3.\n");
  EXPECT_EQ(ReadFile("Inventory.txt"), "Mine.1.1.1.1.\nB.1.2.2.2.\n");
}

// The destination is appended to before the source is replaced; when either
// step fails the append is cut back and both files are as they were.
TEST_F(ItemFilesTest, MoveThatFailsLeavesBothFilesAsTheyWere) {
  const std::string loot = "A.1.1.1.1.\r\nB.1.2.2.2.\n";
  const std::string inventory = "Mine.1.1.1.1.";
  struct Case {
    bool rename_fails;  // else the append stops half way
    bool inventory_exists;
  };
  for (auto [rename_fails, inventory_exists] :
       {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
    SCOPED_TRACE(std::string(rename_fails ? "rename fails" : "append stops half way") +
                 (inventory_exists ? ", inventory" : ", no inventory"));
    WriteFile("Loot.txt", loot);
    if (inventory_exists) {
      WriteFile("Inventory.txt", inventory);
    } else {
      fs::remove(dir_ / "Inventory.txt");
    }
    if (rename_fails) {
      SetItemFileRenameForTests(FailingRename);
    } else {
      AppendsFailPartWayTo("Inventory.txt");
    }
    EXPECT_FALSE(MoveItemLine("Loot.txt", 1, "Inventory.txt", "A Much Longer Name.1.1.1.1."));
    SetItemFileRenameForTests(nullptr);
    SetItemFileAppendForTests(nullptr);
    EXPECT_EQ(ReadFile("Loot.txt"), loot);
    EXPECT_EQ(fs::exists(dir_ / "Inventory.txt"), inventory_exists);
    if (inventory_exists) {
      EXPECT_EQ(ReadFile("Inventory.txt"), inventory);
    }
    EXPECT_FALSE(ScratchLeft());
    EXPECT_NE(TakeOutput().find("ERROR SAVING INVENTORY"), std::string::npos);
  }
}

TEST_F(ItemFilesTest, MoveFromAnUnreadableSourceSaysSoAndMovesNothing) {
  const std::string inventory = "Mine.1.1.1.1.\n";
  WriteFile("Inventory.txt", inventory);
  fs::remove(dir_ / "Loot.txt");
  EXPECT_FALSE(MoveItemLine("Loot.txt", 1, "Inventory.txt", "A.1.1.1.1."));
  EXPECT_EQ(ReadFile("Inventory.txt"), inventory);
  EXPECT_FALSE(fs::exists(dir_ / "Loot.txt"));
  EXPECT_FALSE(ScratchLeft());
  EXPECT_NE(TakeOutput().find("ERROR SAVING INVENTORY"), std::string::npos);
}

// A destination that cannot be appended to, of no size the file layer can
// tell: the move and the append fail, the source stays, and the roll-back
// leaves standing what the append did not make.
TEST_F(ItemFilesTest, AFailedAppendLeavesWhatStandsAtItsDestination) {
  const std::string loot = "A.1.1.1.1.\nB.1.2.2.2.\n";
  fs::create_directory(dir_ / "Shelf");
  const std::vector<std::pair<const char*, std::function<void()>>> destinations = {
      {"an empty folder", [&] { fs::create_directory(dir_ / "Inventory.txt"); }},
      {"a link to a folder", [&] { fs::create_directory_symlink("Shelf", dir_ / "Inventory.txt"); }},
  };
  for (const auto& [what, plant] : destinations) {
    SCOPED_TRACE(what);
    WriteFile("Loot.txt", loot);
    fs::remove(dir_ / "Inventory.txt");
    plant();
    EXPECT_FALSE(MoveItemLine("Loot.txt", 2, "Inventory.txt", "B.1.2.2.2."));
    EXPECT_EQ(ReadFile("Loot.txt"), loot);
    EXPECT_FALSE(ScratchLeft());
    EXPECT_TRUE(fs::is_directory(dir_ / "Inventory.txt"));
    EXPECT_FALSE(AppendItemLine("Inventory.txt", "C.1.3.3.3."));
    EXPECT_TRUE(fs::is_directory(dir_ / "Inventory.txt"));
    EXPECT_NE(TakeOutput().find("ERROR SAVING INVENTORY"), std::string::npos);
  }
  EXPECT_TRUE(fs::is_directory(dir_ / "Shelf"));
}

TEST_F(ItemFilesTest, SwapDropsTheLineAndAppendsTheOldWeapon) {
  WriteFile("Inventory.txt", "A.1.1.1.1.\nNew Axe.2.9.8.7.\nC.1.3.3.3.\n");
  ASSERT_TRUE(SwapInventoryLine(2, "Old Pipe.2.5.4.3."));
  EXPECT_EQ(ReadFile("Inventory.txt"), "A.1.1.1.1.\nC.1.3.3.3.\nOld Pipe.2.5.4.3.\n");
  ASSERT_TRUE(SwapInventoryLine(1, ""));
  EXPECT_EQ(ReadFile("Inventory.txt"), "C.1.3.3.3.\nOld Pipe.2.5.4.3.\n");
  // A failed rename keeps the file and so the chosen weapon.
  SetItemFileRenameForTests(FailingRename);
  EXPECT_FALSE(SwapInventoryLine(1, "Other.2.1.1.1."));
  EXPECT_EQ(ReadFile("Inventory.txt"), "C.1.3.3.3.\nOld Pipe.2.5.4.3.\n");
}

TEST_F(ItemFilesTest, ClearInvItemRemovesTheChosenLineAndLeavesItsNumber) {
  WriteFile("Inventory.txt", "A.1.1.1.1.\nB.1.2.2.2.\nC.1.3.3.3.\n");
  y = 1;
  ASSERT_TRUE(ClearInvItem());
  EXPECT_EQ(y, 2);
  EXPECT_EQ(ReadFile("Inventory.txt"), "A.1.1.1.1.\nC.1.3.3.3.\n");
}

TEST_F(ItemFilesTest, EveryNewPileIsListedWhateverTheLastShopLeft) {
  struct Case {
    int before;
    int after;
  };
  for (auto [before, after] : {Case{1, 0}, Case{0, 0}, Case{2, 2}}) {
    ShopClosed = before;
    ASSERT_TRUE(ReplaceLoot({"Gold Bar.3.500.0.1.0.Heavy.", "Gold Bar.3.500.0.1.0.Heavy."}));
    EXPECT_EQ(ShopClosed, after);
    EXPECT_EQ(ReadFile("Loot.txt"), "Gold Bar.3.500.0.1.0.Heavy.\nGold Bar.3.500.0.1.0.Heavy.\n");
  }
  // A pile that cannot be written leaves the flag, and no pile at all.
  ShopClosed = 1;
  SetItemFileRenameForTests(FailingRename);
  EXPECT_FALSE(ReplaceLoot({"Other.1.1.1.1."}));
  EXPECT_EQ(ShopClosed, 1);
  EXPECT_FALSE(fs::exists(dir_ / "Loot.txt"));
  EXPECT_NE(TakeOutput().find("ERROR WRITING LOOT"), std::string::npos);
}

TEST_F(ItemFilesTest, AContainerLeavesTheWaitingPileAsItWas) {
  const std::string stock = "Trader Knife.2.30.9.20.\nJerky.1.6.30.4.\n";
  WriteFile("Loot.txt", stock);
  const LootParking parking = ParkLoot();
  ASSERT_EQ(parking, LootParking::kParked);
  ASSERT_TRUE(ReplaceLoot({"Bottle Cap.3.1.1.1.0.Rusty"}));
  ASSERT_TRUE(RestoreParkedLoot(parking));
  EXPECT_EQ(ReadFile("Loot.txt"), stock);
  EXPECT_FALSE(fs::exists(dir_ / "temp1.txt"));

  // No pile was waiting: none remains after the container's.
  fs::remove(dir_ / "Loot.txt");
  const LootParking none = ParkLoot();
  ASSERT_EQ(none, LootParking::kNothing);
  ASSERT_TRUE(ReplaceLoot({"Bottle Cap.3.1.1.1.0.Rusty"}));
  ASSERT_TRUE(RestoreParkedLoot(none));
  EXPECT_FALSE(fs::exists(dir_ / "Loot.txt"));

  // A pile that cannot be parked stays where it is, and says so.
  WriteFile("Loot.txt", stock);
  SetItemFileRenameForTests(FailingRename);
  EXPECT_EQ(ParkLoot(), LootParking::kFailed);
  EXPECT_EQ(ReadFile("Loot.txt"), stock);
  EXPECT_NE(TakeOutput().find("ERROR SAVING INVENTORY"), std::string::npos);
  SetItemFileRenameForTests(nullptr);
}

TEST_F(ItemFilesTest, AParkedPileThatCannotBePutBackStaysParkedAndSaysSo) {
  const std::string stock = "Trader Knife.2.30.9.20.\nJerky.1.6.30.4.\n";
  WriteFile("Loot.txt", stock);
  const LootParking parking = ParkLoot();
  ASSERT_EQ(parking, LootParking::kParked);
  ASSERT_TRUE(ReplaceLoot({"Bottle Cap.3.1.1.1.0.Rusty"}));
  TakeOutput();
  SetItemFileRenameForTests(FailingRename);
  EXPECT_FALSE(RestoreParkedLoot(parking));
  EXPECT_EQ(ReadFile("temp1.txt"), stock);
  EXPECT_NE(TakeOutput().find("ERROR SAVING INVENTORY"), std::string::npos);
}

}  // namespace
}  // namespace vh

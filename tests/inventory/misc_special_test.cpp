/*
 * Checks item uses that reach beyond the item itself: containers that open a pile of loot, an
 * answering orb, a whistle, a guitar, a music box and a weight to lift. Answers go through the
 * inventory screen by Run, or by SetInput and Inventory where the life is expected to end and
 * LifeOver must reach the test. Loot.txt is shared: a merchant's stock may be waiting there when a
 * container needs it for its own pile, so the container tests check that the waiting stock
 * survives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/state.h"
#include "core/control.h"
#include "core/state.h"
#include "inventory/item_screen_fixture.h"
#include "inventory/state.h"

namespace vh {
namespace {

using SpecialUseTest = test::ItemScreenTest;

// The exact text matters, since the tests compare the whole file after a container has borrowed
// it.
constexpr const char* kStock = "Jerky.1.6.30.4.\nPipe.2.5.4.30.\n";

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// The container's pile is taken from (its first item), and the pending
// merchant stock, its closed flag and the purse come back whole.
TEST_F(SpecialUseTest, AContainerRestoresThePendingPileAndPurse) {
  WriteFile("Loot.txt", kStock);
  ShopClosed = 1;
  MerchantMoney = 12.75f;
  WriteFile("Inventory.txt", "Ammo Crate.3.8.2.3.9.Nailed shut.\nTin Can.3.40.2.0.0.Dented.\n");
  // Choose the crate, open it, take the first item, leave the pile, leave the inventory.
  const std::string out = Run("1\n1\n1\n0\n0\n");
  EXPECT_TRUE(Has(out, "[2 items]")) << "the container's three items, one taken, listed\n" << out;
  EXPECT_EQ(ReadFile("Loot.txt"), kStock);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "temp1.txt"));
  EXPECT_EQ(ShopClosed, 1);
  EXPECT_FLOAT_EQ(MerchantMoney, 12.75f);
  const std::string inventory = ReadFile("Inventory.txt");
  EXPECT_EQ(inventory.rfind("Tin Can.3.40.2.0.0.Dented.\n", 0), 0u) << inventory;
  // The crate is used up and the taken item is added; its line comes from a roll, so it is counted
  // rather than compared.
  EXPECT_EQ(Lines(inventory), 2) << inventory;
}

// A magnitude from a file or an item line, however large, opens a pile of at
// most a screenful of items, at once.
TEST_F(SpecialUseTest, AHugeContainerOpensACappedPile) {
  // The magnitude is the largest 32-bit int; the pile stops at 1000.
  WriteFile("Inventory.txt", "Endless Crate.3.8.2.2147483647.9.It goes on and on.\n");
  const std::string out = Run("1\n1\n0\n0\n");
  EXPECT_TRUE(Has(out, "[1000 items]")) << out.substr(0, 3000);
}

TEST_F(SpecialUseTest, AContainerPutsThePileBackWhenTheLifeEndsInside) {
  WriteFile("Loot.txt", kStock);
  ShopClosed = 0;
  MerchantMoney = 3.5f;
  WriteFile("Inventory.txt", "Ammo Crate.3.8.2.3.9.Nailed shut.\n");
  // The loot screen's status header finds no health left.
  player_Hp = 0;
  SetInput("1\n1\n0\n0\n");
  // LifeOver unwinds out of the open container, so the pile and purse must be put back on this way
  // out as well as on a normal return.
  EXPECT_THROW(Inventory(), LifeOver);
  EXPECT_EQ(ReadFile("Loot.txt"), kStock);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "temp1.txt"));
  EXPECT_FLOAT_EQ(MerchantMoney, 3.5f);
}

TEST_F(SpecialUseTest, AContainerThatCannotParkThePileStaysClosed) {
  WriteFile("Loot.txt", kStock);
  WriteFile("Inventory.txt", "Ammo Crate.3.8.2.3.9.Nailed shut.\n");
  // With the rename failing, the waiting pile cannot be moved aside. Opening anyway would
  // overwrite it, so both the crate and the stock must remain.
  SetItemFileRenameForTests(test::FailingRename);
  const std::string out = Run("1\n1\n0\n");
  EXPECT_TRUE(Has(out, "ERROR SAVING INVENTORY")) << out;
  EXPECT_EQ(ReadFile("Loot.txt"), kStock);
  EXPECT_EQ(ReadFile("Inventory.txt"), "Ammo Crate.3.8.2.3.9.Nailed shut.\n");
}

TEST_F(SpecialUseTest, AnEmptyContainerIsRemovedWithoutARollAndNoPileLeftWhenNoneWaited) {
  WriteFile("Loot.txt", kStock);
  WriteFile("Inventory.txt", "Empty Crate.3.8.2.0.9.Hollow.\n");
  // No loot screen opens for magnitude 0, so one closing 0 is enough; the second run below needs
  // two.
  const std::string out = Run("1\n1\n0\n");
  EXPECT_TRUE(Has(out, "you open the Empty Crate but find nothing inside")) << out;
  EXPECT_EQ(ReadFile("Inventory.txt"), "");
  EXPECT_EQ(ReadFile("Loot.txt"), kStock);

  std::filesystem::remove(dir_ / "Loot.txt");
  WriteFile("Inventory.txt", "Ammo Crate.3.8.2.2.9.Nailed shut.\n");
  Run("1\n1\n0\n0\n");
  // No pile waited before, so the two untaken items must not be left behind as one.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "Loot.txt"));
  EXPECT_EQ(ReadFile("Inventory.txt"), "");
}

TEST_F(SpecialUseTest, TheFortuneBallAnswersFromItsReading) {
  const std::vector<std::string> yes = {"It is certain", "Without a doubt", "definitely", "You may rely on it",
                                        "As I see it, yes", "Most likely", "Outlook good", "Yes",
                                        "Signs point to yes"};
  const std::vector<std::string> no = {"No,", "Don't count on it", "My reply is no", "My sources say no",
                                       "Outlook not so good", "Very doubtful"};
  const std::vector<std::string> unsure = {"Reply hazy try again", "Ask again later", "Better not tell you now",
                                           "Cannot predict now", "Concentrate and ask again"};
  struct Case {
    int reading;
    const std::vector<std::string>* answers;
  };
  const std::string head = "you rub the Black Orb and soon it responds ' ";
  // Reading 2 draws from yes, 3 from no and 4 from unsure. Thirty asks test that answers stay in
  // their list, not that each one turns up.
  for (auto [reading, answers] : {Case{2, &yes}, Case{3, &no}, Case{4, &unsure}}) {
    WriteFile("Inventory.txt", "Black Orb.3.8.2." + std::to_string(reading) + ".10.Cloudy.\n");
    for (int ask = 0; ask < 30; ++ask) {
      const std::string out = Run("1\n1\n0\n");
      const size_t at = out.find(head);
      ASSERT_NE(at, std::string::npos) << out;
      const std::string answer = out.substr(at + head.size(), out.find("'\n", at + head.size()) - at - head.size());
      EXPECT_NE(std::find(answers->begin(), answers->end(), answer), answers->end()) << reading << ": " << answer;
    }
  }
  // A reading outside those three gives no answer: the quote is followed at once by the line end.
  WriteFile("Inventory.txt", "Black Orb.3.8.2.7.10.Cloudy.\n");
  EXPECT_TRUE(Has(Run("1\n1\n0\n"), "you rub the Black Orb and soon it responds '\n"));
  EXPECT_EQ(ReadFile("Inventory.txt"), "Black Orb.3.8.2.7.10.Cloudy.\n");
}

TEST_F(SpecialUseTest, WhistleBlowsCountUpThenRaiseMaximumHealth) {
  WriteFile("Inventory.txt", "Tin Whistle.3.8.2.1.11.Shrill.\n");
  struct Case {
    int count_before, count_after, hp_max_after;
  };
  // The count rises to 999 and stops. The blow at 999 raises maximum health from 100 to 101
  // instead; the one that reaches 999 does not.
  for (auto [before, after, hp_max] : {Case{5, 6, 100}, Case{998, 999, 100}, Case{999, 999, 101}}) {
    WhistleCount = before;
    player_Hp_Max = 100;
    sound_->played.clear();
    Run("1\n1\n0\n");
    EXPECT_EQ(WhistleCount, after);
    EXPECT_EQ(player_Hp_Max, hp_max);
    ASSERT_FALSE(sound_->played.empty());
    EXPECT_NE(sound_->played.front().path.find("whistle.wav"), std::string::npos);
  }
  EXPECT_EQ(ReadFile("Inventory.txt"), "Tin Whistle.3.8.2.1.11.Shrill.\n");

  // Magnitude 0 means broken, and a failed blow must not count.
  WriteFile("Inventory.txt", "Dead Whistle.3.8.2.0.11.Cracked.\n");
  WhistleCount = 5;
  EXPECT_TRUE(Has(Run("1\n1\n0\n"), "The Dead Whistle doesn't work\n"));
  EXPECT_EQ(WhistleCount, 5);
}

TEST_F(SpecialUseTest, GuitarKeysPlayTheNextNoteAndTheLastWrapsRound) {
  WriteFile("Inventory.txt", "Guitar.3.8.2.1.14.Six strings.\n");
  sound_->played.clear();
  // Key n plays note n + 1: 1 gives G2, 28 gives G29, and 29 wraps to G1. 30 is refused, the first
  // 0 puts the guitar down and the second leaves.
  const std::string out = Run("1\n1\n1\n28\n29\n30\n0\n0\n");
  std::vector<std::string> notes;
  for (const auto& one : sound_->played) {
    // The last G in the path starts the file name, past the one in Guitar.
    if (one.path.find("Guitar") != std::string::npos) notes.push_back(one.path.substr(one.path.rfind('G')));
  }
  EXPECT_EQ(notes, (std::vector<std::string>{"G2.wav", "G29.wav", "G1.wav"}));
  EXPECT_TRUE(Has(out, "[ERROR: PLEASE ENTER BETWEEN 0 AND 29]")) << out;
  EXPECT_EQ(Loop1, 0);
  EXPECT_EQ(ReadFile("Inventory.txt"), "Guitar.3.8.2.1.14.Six strings.\n");
}

TEST_F(SpecialUseTest, AMusicBoxPlaysUnlessBroken) {
  WriteFile("Inventory.txt", "Music Box.3.8.2.1.13.Tinkly.\nBroken Box.3.8.2.0.13.Silent.\n");
  sound_->played.clear();
  Run("1\n1\n0\n");
  ASSERT_FALSE(sound_->played.empty());
  EXPECT_NE(sound_->played.front().path.find("musicbox.wav"), std::string::npos);
  // The music box is not used up, so the broken one is still item 2.
  EXPECT_TRUE(Has(Run("2\n1\n0\n"), "The Broken Box doesn't work\n"));
  EXPECT_EQ(ReadFile("Inventory.txt"), "Music Box.3.8.2.1.13.Tinkly.\nBroken Box.3.8.2.0.13.Silent.\n");
}

TEST_F(SpecialUseTest, ALiftingSetTrainsStrengthOncePerLevel) {
  WriteFile("Inventory.txt", "Iron Weight.3.8.2.10.12.Heavy.\n");
  // A strength far above the weight makes a slip very rare (one in 992).
  player_Str = 1000;
  HeavyLift = 1;
  // A lift of 10 kg at 35 of 40 completes the set, and P_Rep ends on the limit, not at 45. At the
  // limit, the next set is refused.
  P_Rep = 35;
  P_Rep_Max = 40;
  const std::string out = Run("1\n1\n1\n0\n");
  EXPECT_TRUE(Has(out, "1) Lift the Iron Weight (35/40kg Remaining)\n2) Stop lifting\n")) << out;
  EXPECT_TRUE(Has(out, "you lift the Iron Weight\n")) << out;
  EXPECT_TRUE(Has(out, "you have completed a set, you can do another one next time you level up\n[+4 Str]\n")) << out;
  EXPECT_EQ(P_Rep, 40);
  EXPECT_EQ(player_Str, 1004);
  EXPECT_TRUE(Has(Run("1\n1\n0\n"), "you have already trained enough this level\n"));
  EXPECT_EQ(player_Str, 1004);
  EXPECT_EQ(ReadFile("Inventory.txt"), "Iron Weight.3.8.2.10.12.Heavy.\n");
}

TEST_F(SpecialUseTest, ASlipWithTheWeightCanKill) {
  WriteFile("Inventory.txt", "Iron Weight.3.8.2.10.12.Heavy.\n");
  // Strength 5 against 10 kg: one lift in two slips; 5 health dies of the first.
  player_Str = 5;
  player_Hp = 5;
  P_Rep = 0;
  // Even 200 lifts of 10 kg, 2000 in all, stay far below this, so no set completes before the
  // slip.
  P_Rep_Max = 100000;
  std::string input = "1\n1\n";
  // At one slip in two, 200 clean lifts in a row are practically impossible.
  for (int lift = 0; lift < 200; ++lift) input += "1\n";
  SetInput(input);
  EXPECT_THROW(Inventory(), LifeOver);
  EXPECT_TRUE(Has(TakeOutput(), "you had trouble trying to lift the Iron Weight and have injured yourself\n[-5 HP]\n"));
  EXPECT_EQ(Op_Name, "A failed weight lift");
}

}  // namespace
}  // namespace vh

#include "inventory/choice_input.h"

#include <gtest/gtest.h>

#include "core/screens.h"
#include "core/state.h"
#include "inventory/state.h"
#include "platform/input.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

class ChoiceInputTest : public test::GameTest {};

TEST_F(ChoiceInputTest, ChoicePromptRepeatsUntilInRange) {
  // -1 and 4 are out of range, 2 is taken and the letter after it makes the
  // next read fail once.
  SetInput("-1\n4\n2x\n1\n");
  ChoiceInput(3);
  EXPECT_EQ(Randomiser, 2);
  EXPECT_EQ(MinInput, 1);
  EXPECT_EQ(MaxInput, 3);
  EXPECT_EQ(TakeOutput(),
            "\n0) Inventory\n"
            "[ERROR: PLEASE ENTER BETWEEN 0 AND 3]\n"
            "[ERROR: PLEASE ENTER BETWEEN 0 AND 3]\n");
  EXPECT_EQ(NumberPrompt(1, 2), 1);
  EXPECT_EQ(TakeOutput(), "[ERROR: PLEASE ENTER BETWEEN 1 AND 2]\n");
}

TEST_F(ChoiceInputTest, ChoicePromptZeroOpensTheInventoryThenRedrawsTheHeader) {
  Region = 1;  // a region is being played: the header draws without the region choice
  PlayerName = "Ash";
  InventoryQuit = 1;
  SetInput("0\n0\n");
  ChoiceInput(2);
  EXPECT_EQ(Randomiser, 0);
  EXPECT_EQ(InventoryQuit, 0);  // the inventory ran and was left
  const std::string out = TakeOutput();
  const size_t clear = out.rfind("\f\n");
  ASSERT_NE(clear, std::string::npos);
  EXPECT_GT(clear, out.find("0) Inventory"));
  EXPECT_NE(out.find("Name               : Ash", clear), std::string::npos);
}

TEST_F(ChoiceInputTest, EndOfInputEndsThePromptWithOneErrorAtMost) {
  SetInput("7");
  EXPECT_THROW(ChoiceInput(3), platform::InputEnded);
  EXPECT_EQ(TakeOutput(), "\n0) Inventory\n[ERROR: PLEASE ENTER BETWEEN 0 AND 3]\n");
}

}  // namespace
}  // namespace vh

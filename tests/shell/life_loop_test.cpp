#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "core/state.h"
#include "platform/input.h"
#include "shell/startup.h"
#include "support/game_fixture.h"
#include "support/marked_input.h"

namespace vh {
namespace {

using test::MarkedInput;

size_t OpenFiles() {
  size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    (void)entry;
    ++count;
  }
  return count;
}

class LifeLoopTest : public test::GameTest {};

// A thousand lives in one run, each ended as the name is typed (the play
// loop then finds no health and calls GameOver): every life starts at the
// same depth of the stack, with the same files open, and each one left its
// grave record.
TEST_F(LifeLoopTest, EveryLifeStartsAfreshAtTheSameDepth) {
  const int lives = 1000;
  std::string typed;
  for (int n = 0; n < lives; ++n) typed += "1\nAsh~\n";
  typed += "4\n";
  std::vector<std::uintptr_t> depths;
  std::vector<size_t> open_files;
  MarkedInput script(typed, [&] {
    volatile char here = 0;
    depths.push_back(reinterpret_cast<std::uintptr_t>(&here));
    open_files.push_back(OpenFiles());
    player_Hp = 0;
  });
  std::istream in(&script);
  platform::SetInputForTests(&in);
  EXPECT_EQ(RunLives(), 0);
  ASSERT_EQ(depths.size(), static_cast<size_t>(lives));
  for (int n = 1; n < lives; ++n) {
    ASSERT_EQ(depths[static_cast<size_t>(n)], depths[0]) << "life " << n + 1;
    ASSERT_EQ(open_files[static_cast<size_t>(n)], open_files[0]) << "life " << n + 1;
  }
  const std::string graves = ReadFile("Graveyard/Ash [Level 0].txt");
  size_t records = 0;
  for (size_t at = graves.find("Rest In Peace Ash\n"); at != std::string::npos;
       at = graves.find("Rest In Peace Ash\n", at + 1)) {
    ++records;
  }
  EXPECT_EQ(records, static_cast<size_t>(lives));
  EXPECT_EQ(player_Hp, 100);  // the last death's reset
}

TEST_F(LifeLoopTest, EndOfInputEndsTheRunWithTwo) {
  SetInput("47\n");
  EXPECT_EQ(RunLives(), 2);
}

}  // namespace
}  // namespace vh

// Thousands of generated dungeons played with one answer, "1" at every prompt:
// enter (or bash the lock), continue, attack, take, learn; a merchant met on
// the way is left by the trade screen's exit and "Ignore Him". Each must end
// by its own path with its areas and run flag back at 0, no occupant count
// below 0, and nothing thrown but the end of a life.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>
#include <streambuf>
#include <string>

#include "combat/combat_roll.h"
#include "combat/state.h"
#include "core/control.h"
#include "core/state.h"
#include "dungeons/dungeons.h"
#include "inventory/state.h"
#include "platform/input.h"
#include "player/game_reset.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

class DungeonPropertyTest : public test::GameTest {
 protected:
  // Answers made as they are read, from what the game printed since the last
  // one; at most `left` of them, then the input ends.
  class Answers : public std::streambuf {
   public:
    Answers(std::function<std::string_view()> shown, int left) : shown_(std::move(shown)), left_(left) {}

   protected:
    int_type underflow() override {
      if (left_-- <= 0) return traits_type::eof();
      const std::string_view shown = shown_();
      const std::string_view text = shown.substr(std::min(seen_, shown.size()));
      seen_ = shown.size();
      if (text.find("4) Ignore Him\n") != std::string_view::npos) {
        answer_ = "4\n";
      } else if (text.find("0) Exit\n") != std::string_view::npos) {
        answer_ = "0\n";
      } else {
        answer_ = "1\n";
      }
      setg(answer_.data(), answer_.data(), answer_.data() + answer_.size());
      return traits_type::to_int_type(answer_[0]);
    }

   private:
    std::function<std::string_view()> shown_;
    int left_;
    size_t seen_ = 0;
    std::string answer_;
  };
};

TEST_F(DungeonPropertyTest, GeneratedDungeonsEndCleanly) {
  constexpr int kDungeons = 2000;
  const char* const kTypes[] = {"Desert", "City-Ruins", "Mountains", "Craters"};
  const char* const kSubtypes[] = {"", "", "Nomans", "Dead", "Stormy", "Warzone", "Trap"};
  const int kForced[] = {0, 0, 20, 21, 22};
  std::mt19937 pick(20261227);
  int lives_ended = 0;
  int merchants = 0;
  int cleared = 0;
  for (int n = 0; n < kDungeons; ++n) {
    ResetToStart();
    Seed(static_cast<unsigned int>(n) + 1);
    Region = 1;
    RegionName = "Ashfall Reach";
    RegionType = kTypes[pick() % 4];
    RegionSubtype = kSubtypes[pick() % 7];
    RegionLevel = 1 + static_cast<int>(pick() % 5);
    ForceDungeon = kForced[pick() % 5];
    Tracker = static_cast<int>(pick() % 3);
    BloodBoil = static_cast<int>(pick() % 2);
    Looter = static_cast<int>(pick() % 3);
    // Strong enough that fights end at once, and never a level-up screen.
    player_Hp = player_Hp_Max = 1'000'000'000;
    player_Str = 100'000;
    player_Agi = 1'000;
    Level1forever = 1;
    reqxp = INT_MAX;
    pWeaponName = "Wrecking Maul";
    pWeaponDamage = 1000;
    pWeaponDura = pWeaponDuraLive = 1'000'000;
    WriteFile("Inventory.txt", "");
    Answers answers([this] { return OutputSoFar(); }, 4000);
    std::istream in(&answers);
    platform::SetInputForTests(&in);
    HeShe.clear();
    const std::string label = "dungeon " + std::to_string(n) + " (seed " + std::to_string(n + 1) + ")";
    try {
      DungeonGenerator();
    } catch (const LifeOver&) {
      ++lives_ended;
      TakeOutput();
      continue;
    } catch (const platform::InputEnded&) {
      FAIL() << label << ": the answers ran out\n" << TakeOutput().substr(0, 3000);
    }
    TakeOutput();
    if (!HeShe.empty()) ++merchants;
    ASSERT_EQ(DungeonSize, 0) << label << ": " << DungeonName;
    ASSERT_EQ(DungeonRun, 0) << label;
    ASSERT_GE(DungeonPop, 0) << label;
    ASSERT_EQ(ForceDungeon, 0) << label;
    // A dungeon is played once: its menu never comes back after it.
    ASSERT_LE(DungeonCount, 1) << label;
    cleared += DungeonCount;
  }
  SetInput("");
  EXPECT_GT(merchants, 0) << "no dungeon met its merchant";
  EXPECT_LT(lives_ended, kDungeons / 10);
  // Shacks are not counted; most of the rest are cleared under this policy.
  EXPECT_GT(cleared, kDungeons / 2) << lives_ended << " lives ended";
}

// Answers drawn from 1 and 2: dungeons moved on from, flights from areas and
// fights, picks without picks. Whatever the path, the run flag is back at 0
// and the occupants never fall below 0.
TEST_F(DungeonPropertyTest, MixedAnswersLeaveNoRunningDungeon) {
  std::mt19937 pick(616);
  for (int n = 0; n < 500; ++n) {
    ResetToStart();
    Seed(static_cast<unsigned int>(n) + 5000);
    Region = 1;
    RegionName = "Ashfall Reach";
    RegionType = "City-Ruins";
    RegionLevel = 1 + static_cast<int>(pick() % 3);
    player_Hp = player_Hp_Max = 1'000'000'000;
    player_Str = 100'000;
    Level1forever = 1;
    reqxp = INT_MAX;
    pWeaponName = "Wrecking Maul";
    pWeaponDamage = 1000;
    pWeaponDura = pWeaponDuraLive = 1'000'000;
    WriteFile("Inventory.txt", "");
    std::string answers;
    for (int k = 0; k < 4000; ++k) answers += pick() % 2 == 0 ? "1\n" : "2\n";
    SetInput(answers);
    try {
      DungeonGenerator();
    } catch (const LifeOver&) {
      TakeOutput();
      continue;
    } catch (const platform::InputEnded&) {
      TakeOutput();
      ASSERT_FALSE(HeShe.empty()) << "dungeon " << n << ": the answers ran out outside a merchant";
      continue;
    }
    TakeOutput();
    ASSERT_EQ(DungeonRun, 0) << "dungeon " << n;
    ASSERT_GE(DungeonPop, 0) << "dungeon " << n;
  }
}

}  // namespace
}  // namespace vh

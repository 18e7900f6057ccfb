// Two hundred regions of each kind played through the real exploration loop
// with random answers. In developer mode every pass is asked for one of the
// kind's encounter numbers and random answers follow; whatever they leave
// over is read by the next prompts as a player's typing would be. The plain
// kind draws its encounters as the game does. Every region must end
// (cleared, left or a life lost, never with its answers used up), leave its
// item files in place and well formed, and each of the kind's encounters
// must come up. A failure names the kind and the region, which plays again
// on its own: each starts a fresh life from its own seed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/control.h"
#include "core/state.h"
#include "items/item_files.h"
#include "platform/input.h"
#include "player/game_reset.h"
#include "support/game_fixture.h"
#include "support/item_lines.h"
#include "support/random_answers.h"
#include "world/explore.h"

namespace vh {
namespace {

const char* const kSubtypes[8] = {"", "Titan", "Stormy", "Nomans", "Warzone", "Dead", "Hellzone", "Trap"};
// Every subtype but Titan, which the high regions take in turns of their own.
const char* const kUntitanic[7] = {"", "Stormy", "Nomans", "Warzone", "Dead", "Hellzone", "Trap"};

void NewRegion(const char* name, const char* type, const char* subtype, int level, int size) {
  Region = 1;
  RegionName = name;
  RegionType = type;
  RegionSubtype = subtype;
  RegionLevel = level;
  RegionSize = size;
  RegionExplored = 0;
}

// The streets: a player of every level, purse and standing with the raiders
// and nomads, now and then a champion.
void StreetsRegion(std::mt19937& pick, int r) {
  player_Level = 1 + r % 12;
  player_Int = 5 + r % 25;
  player_Money = static_cast<float>(pick() % 300);
  RaiderBlood = r % 3 == 0 ? 1 : 0;
  NomadFriend = r % 4 == 0 ? 1 : 0;
  if (r % 5 == 0) test::MakeChampion();
  NewRegion("Ash Row", "City-Ruins", kSubtypes[r % 8], 1 + (r / 8) % 9, 4);
}

void RuinsRegion(std::mt19937& pick, int) {
  player_Level = 1 + static_cast<int>(pick() % 10);
  const char* subtype = kSubtypes[pick() % 8];
  const int level = 1 + static_cast<int>(pick() % 9);
  NewRegion("Glass Row", "City-Ruins", subtype, level, 1 + static_cast<int>(pick() % 4));
}

// Mountains, Craters and Titan regions of either type, in turn.
void HighRegion(std::mt19937& pick, int r) {
  const int kind = r % 3;
  player_Level = 1 + static_cast<int>(pick() % 10);
  const char* type = (kind == 0 || (kind == 2 && r % 2 == 0)) ? "Mountains" : "Craters";
  const char* subtype = kind == 2 ? "Titan" : kUntitanic[pick() % 7];
  const int level = 1 + static_cast<int>(pick() % 9);
  NewRegion("High Reach", type, subtype, level, 2 + static_cast<int>(pick() % 5));
}

// The desert, with its three factions where anybody lives.
void DesertRegion(std::mt19937& pick, int r) {
  player_Level = 1 + static_cast<int>(pick() % 5);
  reqxp = 100 * player_Level * player_Level;
  const char* subtype = kSubtypes[r % 8];
  const int level = 1 + static_cast<int>(pick() % 9);
  NewRegion("Soak Flats", "Desert", subtype, level, 3 + static_cast<int>(pick() % 8));
  const bool peopled = RegionSubtype != "Nomans" && RegionSubtype != "Dead";
  FactType1 = static_cast<int>(pick() % 5);
  FactType2 = static_cast<int>(pick() % 5);
  FactType3 = 1;
  FactName1 = "Red Dunes";
  FactName2 = "Glass Saints";
  FactName3 = "Wandering Ash";
  FactPop1 = FactPop2 = FactPop3 = peopled ? static_cast<int>(pick() % 40) : 0;
}

std::vector<int> Numbers(int first, int last) {
  std::vector<int> numbers;
  for (int n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

struct RegionKind {
  const char* name;
  unsigned int seed;
  void (*setup)(std::mt19937& pick, int region);
  // Typed at the developer prompt of each pass; none: the plain draw.
  std::vector<int> numbers;
  int answers;  // random answers after each number (for the plain draw, in all)
  // Each life starts with the starter inventory (else with an empty one).
  bool starter_items;
  // Lines that the kind's encounters show on most of their paths (the nuke
  // of the ruins, which comes one time in fifteen, is left out), and for the
  // plain draw the region types and some of their encounters.
  std::vector<const char*> seen;
};

void PrintTo(const RegionKind& kind, std::ostream* os) { *os << kind.name; }

const RegionKind kKinds[] = {
    {"Streets", 2026, &StreetsRegion, {1, 6, 9, 11, 15, 16, 22, 24, 27, 32}, 6, false,
     {"pothole", "pile of bones", "storefront", "glass", "raider outpost", "bottles", "nomad", "weapon trader",
      "collapsed skyscraper", "charred row of buildings"}},
    {"Ruins", 22, &RuinsRegion, {90, 104, 121, 137, 138, 139, 140, 143, 157, 164, 165, 166}, 4, false,
     {"flaming bus", "old broken radio", "baseball pitch", "piles of broken glass",
      "ruined brick wall", "barbed wire fence", "rusty dumpster", "pack of ", "teepee", "eating a dead corpse",
      "you pass by a wall with"}},
    {"HighRegions", 23, &HighRegion, {}, 700, false,
     {"Mountains Region)", "Craters Region)", "Titan-Mountains Region)", "Titan-Craters Region)", "peak of",
      "You find an old rusted ", "Feet left to climb", "piece of Iron", "buzzards", "dead hiker", "Crater Beast",
      "Titan skull", "You are spotted by a pack of "}},
    {"Desert", 24, &DesertRegion, Numbers(33, 87), 4, true,
     {"charred car frame", "cow skull", "foot prints in the sand", "ribcage buried in the sand", "dead cactus",
      "dried water well", "snake", "strange tracks in the sand", "open grave", "tumbleweed",
      "desert storm", "Sandman", "lone passing nomad"}},
};

class RegionRunTest : public test::GameTest, public testing::WithParamInterface<RegionKind> {};

TEST_P(RegionRunTest, TwoHundredRegionsWithRandomAnswers) {
  const RegionKind& kind = GetParam();
  const std::string starter = ReadFile("Settings/Starter Inventory.txt");
  ASSERT_NE(starter, "");
  WriteFile("Items/RegionPlants.txt", "Bitter Root.6.3.1.5.\nGrey-Ash Thistle.6.9.14.2.\n");
  std::vector<int> seen(kind.seen.size(), 0);
  int regions_ended = 0;
  int lives_ended = 0;
  int answers_used_up = 0;
  int piles = 0;
  for (int r = 0; r < 200; ++r) {
    SCOPED_TRACE(std::string(kind.name) + " region " + std::to_string(r));
    std::mt19937 pick(kind.seed * 1000u + static_cast<unsigned int>(r));
    ResetToStart();
    PlayerName = "Tess";
    AsciiGone = 1;
    std::filesystem::remove(dir_ / kLootFile);
    std::ofstream(dir_ / kInventoryFile, std::ios::binary | std::ios::trunc) << (kind.starter_items ? starter : "");
    kind.setup(pick, r);
    Seed(kind.seed * 1000u + static_cast<unsigned int>(r));
    std::string input;
    if (kind.numbers.empty()) {
      input = test::RandomAnswers(pick, kind.answers);
    } else {
      ForceEncounter = 1;
      for (int pass = 0; pass < 4 * RegionSize + 8; ++pass) {
        input += std::to_string(kind.numbers[pick() % kind.numbers.size()]) + "\n" +
                 test::RandomAnswers(pick, kind.answers);
      }
      // A dungeon or a long talk may take more than its share.
      input += test::RandomAnswers(pick, 1500);
    }
    SetInput(input);
    try {
      Explore();
      ++regions_ended;
    } catch (const LifeOver&) {
      ++lives_ended;
    } catch (const platform::InputEnded&) {
      ++answers_used_up;
      const std::string_view so_far = OutputSoFar();
      ADD_FAILURE() << "the answers ran out at\n" << so_far.substr(so_far.size() > 1500 ? so_far.size() - 1500 : 0);
    }
    const std::string out = TakeOutput();
    for (size_t k = 0; k < seen.size(); ++k) seen[k] += test::Shows(out, kind.seen[k]) ? 1 : 0;
    EXPECT_TRUE(std::filesystem::exists(dir_ / kInventoryFile));
    EXPECT_EQ(test::InvalidItemLineOf(ReadFile(kInventoryFile)), "") << "invalid line in " << kInventoryFile;
    if (test::Shows(out, test::kItemListShown)) {
      ++piles;
      EXPECT_TRUE(std::filesystem::exists(dir_ / kLootFile)) << "a pile was listed";
    }
    EXPECT_EQ(test::InvalidItemLineOf(ReadFile(kLootFile)), "") << "invalid line in " << kLootFile;
    if (HasFailure()) break;
  }
  std::string tally;
  for (size_t k = 0; k < seen.size(); ++k) {
    EXPECT_GT(seen[k], 0) << kind.seen[k];
    tally += std::string(" '") + kind.seen[k] + "':" + std::to_string(seen[k]);
  }
  // The console is captured; the tally goes to the error stream.
  std::cerr << "[" << kind.name << "] 200 regions: " << regions_ended << " ended, " << lives_ended
            << " lives ended, " << answers_used_up << " out of answers, " << piles << " with a pile; seen" << tally
            << "\n";
  // A region whose areas did not count would end only in a death.
  EXPECT_GE(regions_ended, 50) << "fewer than a quarter of the regions were cleared or left";
  EXPECT_GT(lives_ended, 0);
  EXPECT_GT(piles, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RegionRunTest, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<RegionKind>& kind) { return std::string(kind.param.name); });

}  // namespace
}  // namespace vh

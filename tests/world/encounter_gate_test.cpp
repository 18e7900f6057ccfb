// Every encounter number against a set of regions: with its chance roll
// scripted to pass, a number does something exactly where its conditions
// hold, and nothing at all (no screen, the area unused) elsewhere.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/control.h"
#include "core/state.h"
#include "platform/input.h"
#include "player/game_reset.h"
#include "support/game_fixture.h"
#include "world/encounter_table.h"
#include "world/roll_script.h"
#include "world/state.h"

namespace vh {
namespace {

struct RegionSetup {
  std::string type;
  std::string subtype;
  int level;
  int fact[3];
};

bool Is(const RegionSetup& s, const char* subtype) { return s.subtype == subtype; }
bool NoD(const RegionSetup& s) { return !Is(s, "Nomans") && !Is(s, "Dead"); }
bool AnyFaction(const RegionSetup& s, int type) { return s.fact[0] == type || s.fact[1] == type || s.fact[2] == type; }

// When each number runs, for a level-1 player without mutations in a region
// of size 10 with nothing explored and the ending not yet met.
bool RunsWhen(int n, const RegionSetup& s) {
  const bool D = s.type == "Desert", CR = s.type == "City-Ruins", M = s.type == "Mountains", C = s.type == "Craters";
  const int lv = s.level;
  switch (n) {
    case 1: case 6: case 9: case 11: case 27: case 32: case 104: case 138: case 139: case 143: case 158: case 164:
    case 166:
      return CR;
    case 10: case 56: case 42: case 44: case 49: case 53: case 54: case 55: case 57: case 65: case 67: case 70:
    case 72: case 74: case 75: case 76: case 79: case 80: case 81: case 82: case 111: case 113: case 114: case 126:
    case 131: case 132: case 133:
      return false;
    case 14: return NoD(s) && lv >= 3;
    case 15: return CR && lv >= 5;
    // The streets' own conditions: the bottles fly from level 7, the nomads
    // roam from level 2, both at any level of a Hellzone.
    case 16: return CR && NoD(s) && (Is(s, "Hellzone") || lv >= 7);
    case 22: return CR && NoD(s) && (Is(s, "Hellzone") || lv >= 2);
    case 24: case 167: return CR && NoD(s);
    // Its text-only lines show outside a gang's region too.
    case 121: return CR;
    case 17: case 23: return lv >= 2;
    case 18: case 103: case 105: case 152: return NoD(s);
    // The settlement visit itself does nothing in a region above level 3.
    case 19: return lv <= 3 && NoD(s) && !Is(s, "Hellzone");
    case 21: return lv == 9;
    case 33: case 34: case 35: case 38: case 39: case 41: case 45: case 46: case 47: case 48: case 51: case 52:
    case 59: case 60: case 61: case 62: case 63: case 64: case 66: case 68: case 69: case 73: case 77:
    case 78: case 83: case 162:
      return D;
    case 36: return D && lv >= 2 && !Is(s, "Dead");
    case 37: return D && NoD(s);
    // The nomad settlement's visit turns the traveller away above level 3.
    case 40: return D && NoD(s) && lv <= 3;
    // Without a nomad the dying nomad's pile is made unseen.
    case 43: case 71: case 87: return D && AnyFaction(s, 1);
    case 50: return D && AnyFaction(s, 3);
    case 58: return D && lv >= 3;
    case 84: case 85: case 86: return lv >= 3 && s.fact[n - 84] != 0;
    case 88: case 89: return lv == 9 && !Is(s, "Dead");
    case 90: return CR && lv >= 4;
    case 91: return lv >= 4 && AnyFaction(s, 2);
    case 92: return false;  // needs 10 mutations and player level 10
    // The lions' den is found empty below level 2 and in Dead regions.
    case 93: case 95: case 98: case 99: case 100: case 123: case 125: case 134: case 136: case 153: case 160:
      return M;
    case 94: return false;  // the set-ups are unexplored; the peak needs half
    case 96: case 124: return M && NoD(s);
    case 97: return M && Is(s, "Nomans") && lv >= 3;
    case 101: return lv >= 5;
    case 102: return lv >= 4;
    case 106: case 107: case 108: case 110: case 115: case 116: case 117: case 161: return C;
    case 109: return C && !Is(s, "Dead");
    case 112: return C && lv >= 8 && !Is(s, "Dead");
    case 118: case 119: case 120: return M && lv >= 3;
    case 127: case 128: case 129: case 130: case 163: return Is(s, "Titan");
    case 141: case 142: return Is(s, "Nomans");
    case 144: return NoD(s) && lv >= 5;
    case 149: return false;  // needs a player above level 128
    case 154: return Is(s, "Stormy");
    case 157: return CR && lv >= 2;
    case 165: return CR && !Is(s, "Dead");
    default: return true;  // any region
  }
}

// The value the chance roll must come up with; 0 passes every "1 in n" but
// the witch hut's, the bard's, the monk's and the roach dome's, which ask
// for 1.
int PassingValue(int n) { return n == 3 || n == 103 || n == 124 || n == 152 ? 1 : 0; }

// The numbers that hold nothing or only test their region.
const std::set<int> kEmptyNumbers = {10, 56, 42, 44, 49, 53, 54, 55, 57, 65, 67, 70, 72, 74,
                                     75, 76, 79, 80, 81, 82, 111, 113, 114, 126, 131, 132, 133};

// Each region type runs in a case of its own, so the cases spread over the
// cores; they take about the same time.
const std::vector<std::string> kRegionTypes = {"Desert", "City-Ruins", "Mountains", "Craters"};

std::vector<RegionSetup> RegionSetups(const std::string& type) {
  std::vector<RegionSetup> setups;
  for (const char* subtype : {"", "Titan", "Stormy", "Nomans", "Warzone", "Dead", "Hellzone", "Trap"}) {
    for (int level : {1, 2, 3, 4, 5, 6, 8, 9}) {
      RegionSetup s{type, subtype, level, {0, 0, 0}};
      const bool factionless = s.subtype == "Nomans" || s.subtype == "Dead";
      if (!factionless) {
        if (level % 2 == 1) {
          s.fact[0] = 1;
          s.fact[1] = 2;
          s.fact[2] = 3;
        } else if (level % 4 == 0) {
          s.fact[0] = 4;
        }
      }
      setups.push_back(s);
    }
  }
  return setups;
}

class EncounterGateTest : public test::GameTest, public testing::WithParamInterface<std::string> {};

// Every number but the empty ones has its handler.
TEST_F(EncounterGateTest, EveryNumberButTheEmptyOnesHasAHandler) {
  const auto& table = EncounterTable();
  for (int n = 0; n < kEncounterCount; ++n) {
    const EncounterRow& row = table[static_cast<size_t>(n)];
    EXPECT_EQ(row.number, n);
    const bool handled = row.handler != nullptr;
    EXPECT_EQ(handled, kEmptyNumbers.count(n) == 0) << n << " " << row.name;
  }
}

TEST_P(EncounterGateTest, EveryNumberRunsExactlyWhereItsConditionsHold) {
  // Every chosen region has its plants written; loot piles draw from them.
  WriteFile("Items/RegionPlants.txt", "Bitter Root.6.3.1.5.\n");
  const std::vector<RegionSetup> setups = RegionSetups(GetParam());
  for (int n = 0; n < kEncounterCount; ++n) {
    for (const RegionSetup& s : setups) {
      ResetToStart();
      PlayerName = "Tess";
      player_Level = 1;
      Region = 1;
      RegionName = "Gate";
      RegionType = s.type;
      RegionSubtype = s.subtype;
      RegionLevel = s.level;
      RegionSize = 10;
      RegionExplored = 0;
      FactType1 = s.fact[0];
      FactType2 = s.fact[1];
      FactType3 = s.fact[2];
      FactPop1 = FactPop2 = FactPop3 = 50;
      // A few answers are enough: an encounter that runs shows its first
      // screen before it reads anything, and a merchant's trading on and on
      // would only cost file rewrites.
      std::string answers;
      for (int k = 0; k < 6; ++k) answers += "1\n";
      SetInput(answers);
      test::NextRandIs(PassingValue(n));
      TakeOutput();
      bool ended = false;
      try {
        RunEncounter(n);
      } catch (const LifeOver&) {
        ended = true;
      } catch (const platform::InputEnded&) {
        ended = true;
      }
      const std::string shown = TakeOutput();
      const bool did_something = ended || Region != 1 || !shown.empty();
      EXPECT_EQ(did_something, RunsWhen(n, s))
          << "encounter " << n << " in " << s.type << "/" << s.subtype << " level " << s.level << " factions "
          << s.fact[0] << s.fact[1] << s.fact[2] << "\n" << shown.substr(0, 400);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Regions, EncounterGateTest, testing::ValuesIn(kRegionTypes),
                         [](const testing::TestParamInfo<std::string>& type) {
                           std::string name = type.param;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace vh

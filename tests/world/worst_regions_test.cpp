// The sites that force a creature far from the band of the worst regions
// (level 9, a Hellzone, a Titan region, a level-8 Titan region): each is
// played through its own encounter, and the generator's work is counted.
// A forced kind ends within the pass cap plus two passes (the one that
// starts a hybrid and the waived one); the raider-boss helper ends within
// twice the cap and one pass. A site that draws more often than it should,
// or draws in a loop of its own, fails here instead of hanging the run.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "combat/creatures.h"
#include "combat/state.h"
#include "core/control.h"
#include "core/state.h"
#include "platform/input.h"
#include "player/game_reset.h"
#include "support/game_fixture.h"
#include "support/text.h"
#include "world/encounter_fixture.h"
#include "world/encounter_table.h"
#include "world/encounters.h"
#include "world/loot_pile.h"
#include "world/roll_script.h"

namespace vh {
namespace {

using test::CountOf;
using test::Shows;

using test::Repeated;
// Weapon blows for the champion's fights, then spare line breaks.
std::string Blows(int n) { return Repeated("2\n", n); }

struct WorstSite {
  const char* site;  // names the row with the region
  const char* type;
  const char* subtype;
  int level;
  void (*play)();
  std::vector<std::pair<int, int>> rolls;  // scripted before the site
  std::string typed;
  int creatures;  // generator calls for the site's creatures
  int bosses;     // raider-boss helper calls
  const char* beast = "";  // in the opponent's name afterwards
  std::vector<std::string> shown{};
  std::vector<std::pair<std::string, int>> counted{};
  void (*prepare)() = nullptr;  // state of the site's own beyond the champion
  void (*after)(const std::string& out) = nullptr;  // the site's own outcome
  bool uses_area = true;
  // When set, the site is played on seeds from 1 up until it shows this line
  // (a row without rolls plays seed 1 otherwise).
  const char* reached = nullptr;
};

std::string RowName(const WorstSite& s) {
  return std::string(s.site) + " in " + (s.subtype[0] == '\0' ? "a plain" : s.subtype) + " region of level " +
         std::to_string(s.level);
}

void SureFlight() { Escapist = 100000; }

void Factions() {
  FactName1 = "The Rust Fangs";
  FactName2 = "Ashfield Tribe";
  FactName3 = "Ashfield Bandits";
  FactType1 = 2;
  FactType2 = 4;
  FactType3 = 0;
  FactPop1 = 1;
  FactPop2 = FactPop3 = 50;
  player_Money = 0.0f;
}

void Armies() {
  FactA = "Iron Legion";
  FactB = "The Red Brigade";
}

void TheGate() { RunEncounter(91); }
void TheReavers() { RunEncounter(144); }
void TheWatchtower() { RunEncounter(148); }

void GateLeaderBooked(const std::string&) {
  EXPECT_TRUE(test::StartsWith(SpecialKills, "Tess Killed ")) << SpecialKills;
  EXPECT_EQ(FactPop1, 0);
}

// The war party's stockpile: 1 to Looter + 10 items.
void StockpileTaken(const std::string&) {
  const size_t stockpile = test::LootPile().size();
  EXPECT_GE(stockpile, 1u);
  EXPECT_LE(stockpile, 11u);
}

// The number shown after `head`, and as many kills.
void AsManyKillsAsShown(const std::string& out, const std::string& head, int low, int high) {
  const size_t at = out.find(head);
  ASSERT_NE(at, std::string::npos) << out;
  const int shown = std::stoi(out.substr(at + head.size()));
  EXPECT_GE(shown, low);
  EXPECT_LE(shown, high);
  EXPECT_EQ(CountOf(out, "you killed the "), shown);
}

void AllAntsKilled(const std::string& out) { AsManyKillsAsShown(out, "an ant hill with ", 3, 7); }
void AllLionsKilled(const std::string& out) {
  AsManyKillsAsShown(out, "nested among the mountain rocks with ", 3, 7);
}
void TheRisenCorpseKilled(const std::string& out) { EXPECT_TRUE(Shows(out, "you killed the " + Op_Name + "\n")); }
void TheRegionIsSafer(const std::string&) { EXPECT_EQ(RegionLevel, 7); }

std::vector<WorstSite> Sites() {
  std::vector<WorstSite> sites;
  // The desert's snake pit: its cobras are drawn once, however many come.
  for (const char* subtype : {"", "Hellzone", "Titan"}) {
    sites.push_back({"SnakePit", "Desert", subtype, 9, &SnakePit, {{5, 0}}, "3\n3\n3\n", 1, 0, "Cobra",
                     {"Cobra's jumping out to meet you"}, {}, &SureFlight});
  }
  // The ruins' weak beasts, each drawn once.
  const std::string rest = Blows(3) + "0\n\n";
  for (const char* subtype : {"Hellzone", "", "Titan"}) {
    sites.push_back({"DogPack", "City-Ruins", subtype, 9, &DogPack, {{5, 0}, {5, 0}}, "\n" + rest, 1, 0, "Dog"});
    sites.push_back({"Rat", "City-Ruins", subtype, 9, &RustyDumpster, {{10, 4}, {2, 0}}, "1\n" + rest, 1, 0, "Rat"});
    sites.push_back(
        {"RatNest", "City-Ruins", subtype, 9, &RustyDumpster, {{10, 4}, {2, 1}, {10, 0}}, "1\n" + rest, 1, 0, "Rat"});
    sites.push_back({"CorpseEater", "City-Ruins", subtype, 9, &CorpseEater, {{5, 0}}, "1\n\n" + rest, 1, 0, "Dog"});
  }
  // The streets' weakest kinds: the hounds of a Hellzone pack, the raiders of
  // a Titan region (a gang with its leader last, the outpost's challenger).
  sites.push_back({"HoundPack", "City-Ruins", "Hellzone", 9, &DogPack, {{5, 0}, {5, 3}}, "\n" + rest, 1, 0, "Hound"});
  sites.push_back({"StorefrontGang", "City-Ruins", "Titan", 9, &RuinedStorefront, {{6, 5}}, "1\n" + Blows(80) + "0\n\n",
                   1, 1, "", {"they charge out and attack you\n", "with the gang dead you take your spoils\n"}});
  sites.push_back({"OutpostChallenger", "City-Ruins", "Titan", 9, &RaiderOutpost, {}, "2\n2\n\n4\n\n", 1, 0,
                   "Raider", {"You ask if anyone will fight you, soon a "}, {{"you killed the ", 1}},
                   [] { RaiderBlood = 1; }});
  // The dirt pile's ants, the grave's corpse and the roadside ambush.
  sites.push_back({"AntWarParty", "Mountains", "Hellzone", 9, &StrangeDirtPile, {{9, 3}, {3, 1}},
                   "1\n" + Blows(80) + "0\n", 1, 0, "Ant",
                   {"you have encountered an ant hill with a warparty of Death ",
                    "with all the ants dead, you take what they have stockpiled in their nest\n"},
                   {{"you killed the Death ", 10}}, [] { Looter = 1; }, &StockpileTaken});
  sites.push_back({"AntHill", "Desert", "Titan", 9, &StrangeDirtPile, {{9, 1}}, "1\n" + Blows(80), 1, 0, "Ant", {}, {},
                   nullptr, &AllAntsKilled});
  sites.push_back({"RisenGrave", "Craters", "Hellzone", 9, &MakeshiftGrave, {}, Blows(80), 1, 0, "Walking Corpse",
                   {"you notice the earth moving and soon a corpse rises from the ground\n"}, {}, nullptr,
                   &TheRisenCorpseKilled});
  sites.push_back({"RoadsideAmbush", "Desert", "Titan", 8, &RoadsideCorpse, {}, "1\n0\n" + Blows(80), 2, 0, "Raider",
                   {"With the bandits dead and the ambush failed"}, {}, nullptr, &TheRegionIsSafer, true,
                   "it was a trap!"});
  // The raider lands' refused gate: one raider, who is the gang's leader.
  for (const char* subtype : {"Titan", "Hellzone"}) {
    sites.push_back({"RefusedGate", "Desert", subtype, 9, &TheGate, {}, "1\n2\n\n", 1, 1, "", {}, {}, &Factions,
                     &GateLeaderBooked});
  }
  // The warzone's soldiers, each drawn afresh, and the reavers, drawn once.
  for (const char* subtype : {"Titan", "Hellzone"}) {
    sites.push_back({"WatchtowerSoldiers", "Desert", subtype, 9, &TheWatchtower, {{25, 0}, {2, 0}, {10, 2}},
                     "1\n" + Blows(10) + "\n", 3, 0, "", {}, {{"you killed the Iron Legion Soldier\n", 3}}, &Armies});
    sites.push_back({"Reavers", "Desert", subtype, 9, &TheReavers, {{5, 0}, {4, 0}}, Blows(2), 1, 0, "Reaver", {},
                     {{" Reaver\n", 2}}, [] { Mutations = 0; }, nullptr, false});
  }
  // The roach dome's guards, each drawn afresh: the region's level and 4 in
  // a Titan region, and 2 elsewhere.
  for (const auto& [subtype, guards] : {std::pair{"Titan", 13}, std::pair{"Hellzone", 11}}) {
    sites.push_back({"DomeGuards", "Desert", subtype, 9, &RoachDome, {{50, 1}},
                     "1\n2\n2\n" + Blows(guards + 1) + "0\n\n", guards, 0, "",
                     {"you gather everything of worth from the trader's shop"},
                     {{"you killed the Merchant Guard", guards}}});
  }
  // The craters' skull hive and the mountains' lions, each drawn once.
  for (const auto& [roll, kind] : {std::pair{0, "Fly"}, std::pair{1, "Wasp"}}) {
    sites.push_back({kind[0] == 'F' ? "SkullHiveFlies" : "SkullHiveWasps", "Craters", "Titan", 9, &TitanSkullHive,
                     {{6, 5}, {2, roll}}, Blows(9) + "\n", 1, 0, kind,
                     {"it seems to be host to a hive of 9 ", std::string(kind) + "'s who swarm out and rush at you\n"},
                     {{"you killed the ", 9}}});
  }
  for (const auto& [subtype, level] : {std::pair{"", 9}, std::pair{"Hellzone", 5}}) {
    sites.push_back({"MountainLions", "Mountains", subtype, level, &MountainLions, {}, Blows(8) + "\n", 1, 0,
                     "Mountain Lion", {"Mountain Lion's leaping out to meet you\n"}, {}, nullptr, &AllLionsKilled});
  }
  return sites;
}

class WorstRegionsTest : public test::EncounterTest {
 protected:
  void TearDown() override {
    SetCreatureBounds(DefaultCreatureBounds());
    EncounterTest::TearDown();
  }

  // Plays the site once from a fresh state; false when it ended the life or
  // ran out of answers.
  bool PlayOnce(const WorstSite& s, unsigned int seed) {
    ResetToStart();
    InRegion("Far Reach", s.type, s.subtype, s.level);
    RegionSize = 10;
    AsciiGone = 1;
    test::MakeChampion();
    if (s.prepare != nullptr) s.prepare();
    // A row without scripted rolls plays from a seed of its own, whatever
    // the rows before it drew.
    if (s.rolls.empty()) {
      Seed(seed);
    } else {
      test::ScriptRolls(s.rolls);
    }
    SetInput(s.typed);
    try {
      s.play();
      return true;
    } catch (const LifeOver&) {
      ADD_FAILURE() << "the life ended\n" << OutputSoFar();
    } catch (const platform::InputEnded&) {
      ADD_FAILURE() << "the answers ran out\n" << OutputSoFar();
    }
    return false;
  }

  void CheckSite(const WorstSite& s) {
    std::string out;
    CreatureWork before{};
    for (unsigned int seed = 1;; ++seed) {
      before = CreatureWorkDone();
      if (!PlayOnce(s, seed)) return;
      out = TakeOutput();
      if (s.reached == nullptr || Shows(out, s.reached)) break;
      if (seed == 400) {
        ADD_FAILURE() << "no seed up to 400 shows \"" << s.reached << "\"";
        return;
      }
    }
    const CreatureWork after = CreatureWorkDone();
    const long long calls = after.calls - before.calls;
    const long long passes = after.passes - before.passes;
    const CreatureBounds bounds = CurrentCreatureBounds();
    const long long cap = bounds.pass_cap;
    EXPECT_LE(passes, s.creatures * (cap + 2) + s.bosses * (2 * cap + 1)) << calls << " calls";
    // The helper makes its boss on the first call once it may waive the band
    // at once; before, it may take a few calls.
    if (s.bosses == 0 || bounds.boss_calls_before_waiver == 0) {
      EXPECT_EQ(calls, s.creatures + s.bosses);
    } else {
      EXPECT_GE(calls, s.creatures + s.bosses);
    }
    EXPECT_NE(Op_Name.find(s.beast), std::string::npos) << Op_Name;
    for (const std::string& line : s.shown) EXPECT_TRUE(Shows(out, line)) << line << "\n" << out;
    for (const auto& [text, times] : s.counted) EXPECT_EQ(CountOf(out, text), times) << text << "\n" << out;
    if (s.after != nullptr) s.after(out);
    EXPECT_EQ(Region, s.uses_area ? 0 : 1);
  }
};

// At the game's bounds, and with the band waived at once, where every call
// takes a pass or two and the calls are counted exactly.
TEST_F(WorstRegionsTest, EverySiteEndsWithinItsPassBound) {
  WriteFile("Items/RegionPlants.txt", "Bitter Root.6.3.1.5.\n");
  const std::vector<WorstSite> sites = Sites();
  for (const CreatureBounds& bounds : {DefaultCreatureBounds(), CreatureBounds{0, 0}}) {
    SetCreatureBounds(bounds);
    for (const WorstSite& s : sites) {
      SCOPED_TRACE(RowName(s) + ", pass cap " + std::to_string(bounds.pass_cap));
      CheckSite(s);
    }
  }
}

}  // namespace
}  // namespace vh

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "combat/creatures.h"
#include "combat/state.h"
#include "combat_fixture.h"
#include "core/state.h"
#include "platform/random.h"

namespace vh {
namespace {

class CreaturesTest : public test::CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    RegionLevel = 0;  // no band, no region words unless a test asks
    RegionType = "";
    RegionSubtype = "";
  }
};

// The generator's band, written out again so the property test checks the
// generator against the table and not against itself.
bool InBand(int level, const std::string& subtype, int hp, int str) {
  if (subtype == "Hellzone") return hp >= 301 && str >= 51;
  struct Row { int hl, hh, sl, sh, thl, thh, tsl, tsh; };
  const int n = INT_MIN, m = INT_MAX;
  const Row rows[9] = {
      {n, 39, n, 9, n, 399, n, 29},         {n, 79, n, 14, n, 799, n, 49},
      {41, 199, 5, 29, 1001, 1599, 56, 109}, {81, 299, 6, 49, 1301, 3599, 101, 219},
      {101, 999, 9, 99, 1501, 4999, 121, 359}, {151, 2499, 11, 249, 2501, m, 201, m},
      {201, 4999, 14, 499, 3001, m, 251, m}, {251, 7499, 16, 749, 3401, m, 301, m},
      {501, m, 21, m, 3601, m, 351, m},
  };
  if (level < 1 || level > 9) return true;
  const Row& r = rows[level - 1];
  if (subtype == "Titan") return hp >= r.thl && hp <= r.thh && str >= r.tsl && str <= r.tsh;
  return hp >= r.hl && hp <= r.hh && str >= r.sl && str <= r.sh;
}

TEST_F(CreaturesTest, NameOnlyGivesTheBareKind) {
  RegionLevel = 9;
  RegionType = "Desert";
  MonsterNameOnly = 1;
  Op_Lv = 77;
  ScriptCombatRolls({1});  // Cat
  MonsterGenerator();
  EXPECT_EQ(Op_Name, "Cat");
  EXPECT_EQ(Op_Hp, 10);
  EXPECT_EQ(Op_Str, 2);
  EXPECT_EQ(Op_Agi, 8);
  EXPECT_EQ(Op_xp, 8);
  EXPECT_EQ(Op_Lv, 77);
  EXPECT_EQ(MonsterNameOnly, 0);
  EXPECT_EQ(Loop1, 0);
}

// Raider forced, one "Smelly " adjective, no other word, level roll 0.
const std::vector<int> kSmellyRaider = {50, 3, 0, 69, 0, 0};

TEST_F(CreaturesTest, RaisedRaiderCounterMakesTheBoss) {
  ForceMonster = 13;
  Op_Raider = 1;
  ScriptCombatRolls(kSmellyRaider);
  MonsterGenerator();
  EXPECT_EQ(Op_Boss, 1);
  EXPECT_EQ(Op_Hp, 315);
  EXPECT_EQ(Op_Str, 18);
  EXPECT_EQ(Op_Agi, 9);
  EXPECT_EQ(Op_xp, 990);
  EXPECT_EQ(Op_Name.find("Raider"), std::string::npos);
  EXPECT_NE(Op_Name.find(' '), std::string::npos);  // nickname and first name
  EXPECT_EQ(Op_Raider, 0);
  EXPECT_EQ(ForceMonster, 0);
}

TEST_F(CreaturesTest, UnraisedRaiderCounterMakesAPlainRaider) {
  ForceMonster = 13;
  ScriptCombatRolls(kSmellyRaider);
  MonsterGenerator();
  EXPECT_EQ(Op_Name, "Smelly Raider");
  EXPECT_EQ(Op_Boss, 0);
  EXPECT_EQ(Op_Hp, 105);
  EXPECT_EQ(Op_Human, 1);
  EXPECT_EQ(Op_Raider, 0);
}

TEST_F(CreaturesTest, HybridJoinsTheSecondHalfBeforeTheFirst) {
  ScriptCombatRolls({9, 0,                          // Rat, the hybrid starts
                     11, 5, 5, 30, 20, 0, 0, 0, 0}); // Wolf, one "Angry ", no suffix
  MonsterGenerator();
  EXPECT_EQ(Op_Name, "Angry WolfRat");
  EXPECT_EQ(Op_Hp, 36);
  EXPECT_EQ(Op_Str, 18);
  EXPECT_EQ(Op_Agi, 10);
  EXPECT_EQ(Op_xp, 80);
  EXPECT_EQ(NoMan, 0);
  EXPECT_TRUE(Op_Name_Temp.empty());
}

TEST_F(CreaturesTest, NoManRejectsAnAnimalTurnedMan) {
  NoMan = 1;
  ScriptCombatRolls({0, 5, 5, 30, 20, 0, 1, 1, 0,    // Deranged Dog-Man: rejected
                     1, 5, 5, 30, 20, 0, 1, 0, 0});  // Deranged Cat
  MonsterGenerator();
  EXPECT_EQ(Op_Name, "Deranged Cat");
  EXPECT_EQ(Op_Human, 0);
  EXPECT_EQ(ScriptedRollsLeft(), 0);
}

TEST_F(CreaturesTest, WordsStackOutwardsAroundTheName) {
  RegionType = "Desert";
  RegionLevel = 0;
  ForceMonster = 0;
  // Dog, no hybrid, "Sand ", "Rad-", "Red ", "Two-Headed ", two adjectives
  // ("Angry " then "Old "), " King", level roll 0.
  ScriptCombatRolls({0, 5, 0, 0, 0, 0, 1, 0, 59, 4, 0});
  MonsterGenerator();
  EXPECT_EQ(Op_Name, "Old Angry Two-Headed Red Rad-Sand Dog King");
}

TEST_F(CreaturesTest, KindNoughtIsTheDogOnlyWhenAskedForByKind) {
  // The roll of 100 that would pick the kind is scripted away from the dog.
  for (int roll : {1, 13, 42, 99}) {
    ScriptCombatRolls({roll});
    MonsterNameOnly = 1;
    MonsterOfKind(0);
    EXPECT_EQ(Op_Name, "Dog") << roll;
    EXPECT_EQ(ForceMonster, 0);
  }
  // Forced kinds other than the dog go on as before.
  ScriptCombatRolls({1});
  MonsterNameOnly = 1;
  MonsterOfKind(9);
  EXPECT_EQ(Op_Name, "Rat");
  // ForceMonster 0 is still any kind, also right after a dog was asked for.
  ScriptCombatRolls({1});
  MonsterNameOnly = 1;
  ForceMonster = 0;
  MonsterGenerator();
  EXPECT_EQ(Op_Name, "Cat");
}

TEST_F(CreaturesTest, MutantRequestGivesTheMutantHumanoids) {
  const std::string kinds[] = {"Super-Ghoul", "Ghoul", "Super-Mutant", "Mutant", "Freak", "Rotter"};
  for (int n = 0; n < 200; ++n) {
    Op_Mutant = 1;
    MonsterGenerator();
    bool known = false;
    for (const std::string& kind : kinds) known = known || Op_Name.find(kind) != std::string::npos;
    EXPECT_TRUE(known) << Op_Name;
    EXPECT_EQ(Op_Human, 1) << Op_Name;
    EXPECT_EQ(Op_Mutant, 0);
  }
}

TEST_F(CreaturesTest, MirrorMutantOnlyFromLevelSeven) {
  RegionLevel = 6;
  for (int n = 0; n < 300; ++n) {
    MonsterGenerator();
    EXPECT_EQ(Op_Name.find("Mirror-Mutant"), std::string::npos);
  }
  // Forced below its level it is taken as a random kind, and the call ends.
  RegionLevel = 3;
  ForceMonster = 76;
  MonsterGenerator();
  EXPECT_EQ(Op_Name.find("Mirror-Mutant"), std::string::npos);
  ForceMonster = 150;
  MonsterGenerator();
  EXPECT_FALSE(Op_Name.empty());
  // From level 7 it copies the player.
  RegionLevel = 7;
  player_Hp = 321;
  ForceMonster = 76;
  MonsterNameOnly = 1;
  MonsterGenerator();
  EXPECT_EQ(Op_Name, "Mirror-Mutant");
  EXPECT_EQ(Op_Hp, 321);
  EXPECT_EQ(Op_xp, 321 + 2 * 5);
}

TEST_F(CreaturesTest, EveryCreatureFitsItsBandAndCanFight) {
  const char* subtypes[] = {"", "Titan", "Hellzone", "Stormy"};
  const char* types[] = {"Desert", "City-Ruins", "Mountains", "Craters"};
  platform::Srand(616);
  const long long passes_before = CreatureWorkDone().passes;
  int calls = 0;
  for (int level = 0; level <= 10; ++level) {
    for (const char* subtype : subtypes) {
      for (int n = 0; n < 60; ++n) {
        RegionLevel = level;
        RegionSubtype = subtype;
        RegionType = types[n % 4];
        if (n % 10 == 0) NoMan = 1;
        MonsterGenerator();
        ++calls;
        // The band is tested before a hybrid's halves are joined (x 2) and
        // before a boss is made (x 3, never unasked here).
        EXPECT_TRUE(InBand(level, subtype, Op_Hp, Op_Str) || InBand(level, subtype, Op_Hp / 2, Op_Str / 2))
            << Op_Name << " " << Op_Hp << "/" << Op_Str << " at " << level << " " << subtype;
        EXPECT_GE(Op_Str, 1);
        EXPECT_GE(Op_Agi, 1);
        EXPECT_EQ(Op_Raider, 0);
        EXPECT_EQ(NoMan, 0);
        EXPECT_EQ(Op_Name.find("Pass"), std::string::npos);
      }
    }
  }
  EXPECT_EQ(calls, 2640);
  // A redraw that runs away would show in the passes: none of these calls
  // comes near the cap.
  EXPECT_LT(CreatureWorkDone().passes - passes_before, calls * 400LL);
}

TEST_F(CreaturesTest, HopelessForcedKindsStillEnd) {
  RegionSubtype = "Hellzone";
  RegionLevel = 9;
  ForceMonster = 10;  // an ant in a Hellzone
  MonsterGenerator();
  EXPECT_NE(Op_Name.find("Ant"), std::string::npos);
  RegionSubtype = "Titan";
  ForceMonster = 33;  // a human with NoMan set: the cap waives the no-human test too
  NoMan = 1;
  MonsterGenerator();
  EXPECT_NE(Op_Name.find("Wastelander"), std::string::npos);
}

TEST_F(CreaturesTest, PlainRaiderIgnoresALeftoverSurrenderOffer) {
  for (int n = 0; n < 50; ++n) {
    Op_Raider = 1;
    MakePlainRaider();
    EXPECT_EQ(Op_Boss, 0);
    EXPECT_NE(Op_Name.find("Raider"), std::string::npos);
    EXPECT_EQ(Op_Raider, 0);
  }
}

// The sites farthest from their band, each through the real generator at the
// game's bounds and at small ones: a forced kind ends within the pass cap
// (plus the pass that starts a hybrid and the waived one), the raider-boss
// helper within twice the cap and one waived pass.
TEST_F(CreaturesTest, FarSitesEndWithinTheirPassBounds) {
  struct Site {
    const char* type;
    const char* subtype;
    int level;
    int kind;  // 0: the raider-boss helper
    const char* name;
  };
  const Site sites[] = {
      {"Desert", "Titan", 9, 0, ""},          {"Desert", "Titan", 9, 10, "Ant"},
      {"Desert", "Titan", 9, 8, "Cockroach"}, {"Desert", "Titan", 9, 16, "Wasp"},
      {"Desert", "Titan", 9, 15, "Fly"},      {"Desert", "Titan", 9, 9, "Rat"},
      {"Desert", "Titan", 9, 33, "Wastelander"}, {"Desert", "Hellzone", 9, 10, "Ant"},
      {"City-Ruins", "", 9, 9, "Rat"},
  };
  const CreatureBounds game = DefaultCreatureBounds();
  struct Run {
    CreatureBounds bounds;
    int seeds;
  };
  for (const auto& [bounds, seeds] : {Run{game, 3}, Run{{20, 3}, 40}, Run{{1, 1}, 40}, Run{{0, 0}, 10}}) {
    SetCreatureBounds(bounds);
    for (const Site& site : sites) {
      for (int seed = 1; seed <= seeds; ++seed) {
        platform::Srand(static_cast<unsigned int>(seed));
        RegionType = site.type;
        RegionSubtype = site.subtype;
        RegionLevel = site.level;
        const CreatureWork before = CreatureWorkDone();
        if (site.kind == 0) {
          MakeRaiderBoss();
          EXPECT_EQ(Op_Boss, 1);
        } else {
          ForceMonster = site.kind;
          MonsterGenerator();
          EXPECT_NE(Op_Name.find(site.name), std::string::npos) << Op_Name;
        }
        const long long passes = CreatureWorkDone().passes - before.passes;
        const long long bound = site.kind == 0 ? 2LL * bounds.pass_cap + 1 : bounds.pass_cap + 2LL;
        EXPECT_LE(passes, std::max(bound, 1LL)) << "kind " << site.kind << " in " << site.subtype << " "
                                                << site.level << ", cap " << bounds.pass_cap << ", seed " << seed;
        EXPECT_EQ(Op_Raider, 0);
        EXPECT_EQ(ForceMonster, 0);
      }
    }
  }
  SetCreatureBounds(game);
  // The game's bounds: a far site ends within ten milliseconds on an ordinary
  // machine (tools/bench.sh), an ordinary one never comes near them.
  EXPECT_LE(2LL * game.pass_cap + 1, 10000);
}

TEST_F(CreaturesTest, RaiderBossHelperEndsEvenInTitanRegions) {
  RegionSubtype = "Titan";
  RegionLevel = 9;
  Op_Raider = 5;  // a leftover surrender flag
  MakeRaiderBoss();
  EXPECT_EQ(Op_Boss, 1);
  EXPECT_EQ(Op_Raider, 0);
  RegionSubtype = "";
  RegionLevel = 2;
  MakeRaiderBoss();
  EXPECT_EQ(Op_Boss, 1);
  EXPECT_TRUE(InBand(2, "", Op_Hp / 3, Op_Str / 3)) << Op_Hp << "/" << Op_Str;
}

}  // namespace
}  // namespace vh

/*
 * Plays the mailman, the mutant hunters and the desert oasis, and checks what each prints, changes
 * and books. Letters, lone hunters and oases run on scripted rolls, while hunter bands are
 * searched for over many seeds because their size and leader are left to chance. The player,
 * region and dice are globals, so a row restores whatever an earlier one changed before it runs.
 * Region going from 1 to 0 means the encounter used its area; empty output with Region still 1
 * means it did not take place. The oasis tests build on the same fixture and compare the inventory
 * file byte for byte.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/state.h"
#include "core/control.h"
#include "core/state.h"
#include "items/item_files.h"
#include "items/state.h"
#include "platform/files.h"
#include "steps/encounter_steps.h"
#include "support/game_fixture.h"
#include "support/text.h"
#include "world/encounter_fixture.h"
#include "world/encounters.h"
#include "world/roll_script.h"

namespace vh {
namespace {

using test::CountOf;
using test::MakeChampion;
using test::Shows;

// Holds the setup shared by all three encounters; the oasis fixture below derives from it and adds
// its files.
class MailHuntersOasisTest : public test::EncounterTest {
 protected:
  void SetUp() override {
    EncounterTest::SetUp();
    InRegion("Dust Sea", "Desert");
    AsciiGone = 1;
  }
  void TearDown() override {
    // Puts the normal rename back after the test that makes it fail, so that later tests can save
    // again.
    SetItemFileRenameForTests(nullptr);
    EncounterTest::TearDown();
  }
  static std::string Typed(const std::string& answer, int n) { return Repeated(answer + "\n", n); }
  // A player the hunters come for.
  void Hunted() {
    // The three values after this are the lowest that bring the hunters, as the test of who they
    // come for shows. They are set after MakeChampion so that nothing it does to the player can
    // replace them.
    MakeChampion();
    RegionLevel = 6;
    Mutations = 10;
    player_Level = 10;
  }
};

// ---- the mailman ----

// Each letter's lines and effect, opened at the state the row sets up.
TEST_F(MailHuntersOasisTest, Letters) {
  struct Case {
    int roll;
    // Run just before the letter is opened and after the common reset, so a row names only the
    // state it cares about.
    std::function<void()> before;
    const char* shown;
    std::function<void()> check;
    const char* cause;  // nullptr: the player lives
    // Text that must not appear. It defaults to none, so just the row that needs it has to give
    // one.
    const char* absent = nullptr;
  };
  // Several letters appear on both sides of a limit. Roll 5 costs 5 health, so 6 leaves 1 and 5
  // kills; roll 27 costs 2, so 3 leaves 1 and 2 kills. Roll 6 teaches lockpicking up to a skill of
  // 50 and from there hands out picks instead.
  const Case cases[] = {
      {0, [] {}, "the letter is blank\n", [] {}, nullptr},
      {4, [] { player_Money = 10.0f; }, "and a single coin falls out from inside\n[+$1]\n",
       [] { EXPECT_FLOAT_EQ(player_Money, 11.0f); }, nullptr},
      {5, [] { player_Hp = 6; }, "shortly after reading you begin to feel strange\n[-5 hp]\n",
       [] { EXPECT_EQ(player_Hp, 1); }, nullptr},
      // Health gone is death by the letter itself, at 0 as below it.
      {5, [] { player_Hp = 5; }, "your skin peels and you soon die a horrible death\n[-5 hp]\n", [] {}, "Cursed Letter"},
      {5, [] { player_Hp = 4; }, "your skin peels and you soon die a horrible death\n[-5 hp]\n", [] {}, "Cursed Letter"},
      {6, [] { player_Lock = 49; }, "like the key would'\n[+1 Lockpicking skill]\n",
       [] { EXPECT_EQ(player_Lock, 50); }, nullptr},
      {6, [] { player_Lock = 50; Lockpicks = 0; }, "I have included a few lockpicks for you'\n[+",
       [] {
         // The number of picks is not scripted, so only its range is checked; the skill must stay
         // where it was.
         EXPECT_GE(Lockpicks, 25);
         EXPECT_LE(Lockpicks, 49);
         EXPECT_EQ(player_Lock, 50);
       },
       nullptr},
      {10, [] { player_Hp = 3; }, "hitting a blood vessel and killing you\n[-3 hp]\n", [] {},
       "Razor-Blade filled letter"},
      {16, [] { player_Hp_Max = 100; }, "soonafter you feel a strange energy\n[+1 Max hp]\n",
       [] { EXPECT_EQ(player_Hp_Max, 101); }, nullptr},
      {18, [] { RegionLevel = 8; player_Money = 0.0f; }, "inside the letter\n[+$100]\n[+1 Region Level]\n",
       [] {
         EXPECT_EQ(RegionLevel, 9);
         EXPECT_FLOAT_EQ(player_Money, 100.0f);
       },
       nullptr},
      {18, [] { RegionLevel = 9; player_Money = 0.0f; }, "inside the letter\n[+$100]\n",
       [] {
         // At level 9 the money still comes but the region rises no further, and the row's last
         // field makes sure no rise is announced.
         EXPECT_EQ(RegionLevel, 9);
         EXPECT_FLOAT_EQ(player_Money, 100.0f);
       },
       nullptr, "Region Level"},
      {27, [] { player_Hp = 3; }, "burning your skin\n[-2 hp]\n", [] { EXPECT_EQ(player_Hp, 1); }, nullptr},
      {27, [] { player_Hp = 2; }, "until your hands fall off, you die immediately\n[-2 hp]\n", [] {},
       "Mutant Animal Poop"},
      {30, [] { Level1forever = 0; xp = 0; reqxp = 400; }, "[+ instant levelup]\n", [] { EXPECT_EQ(xp, 400); },
       nullptr},
      {31, [] {}, "the letter says 'Tess will die'\n", [] {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("letter " + std::to_string(c.roll));
    Region = 1;
    PlayerName = "Tess";  // a death before reset the player
    player_Hp = player_Hp_Max = 100;
    xp = 0;
    // Far out of reach, so that no letter causes a level-up by accident; the gift letter's row
    // lowers it to 400.
    reqxp = 1000000;
    c.before();
    // The second roll picks the letter out of 34.
    test::ScriptRolls({{8, 0}, {34, c.roll}});
    SetInput("1\n");
    if (c.cause != nullptr) {
      EXPECT_THROW(Mailman(), LifeOver);
      EXPECT_EQ(Op_Name, c.cause);
    } else {
      Mailman();
      EXPECT_EQ(Region, 0);
    }
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, "barely noticing you he hands you one\n1) Open the letter\n2) Throw it\n")) << out;
    EXPECT_TRUE(Shows(out, c.shown)) << out;
    if (c.absent != nullptr) {
      EXPECT_FALSE(Shows(out, c.absent));
    }
    // Also runs after a death, when the player has been reset, so the deadly rows leave their
    // check empty and rely on the cause and the text.
    c.check();
  }
}

// The level-1 mode keeps the gift's words and drops the level-up.
TEST_F(MailHuntersOasisTest, GiftLetterInTheLevelOneMode) {
  // Outside this mode the same letter lifts xp to reqxp, 400 here; in it xp must stay at 7.
  Level1forever = 1;
  xp = 7;
  reqxp = 400;
  test::ScriptRolls({{8, 0}, {34, 30}});
  SetInput("1\n");
  Mailman();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "Tess")) << out;
  EXPECT_FALSE(Shows(out, "levelup"));
  EXPECT_EQ(xp, 7);
}

TEST_F(MailHuntersOasisTest, ThrownLettersAndEmptyLands) {
  test::ScriptRolls({{8, 0}});
  SetInput("2\n");
  Mailman();
  EXPECT_EQ(CountOf(TakeOutput(), "the letter"), 1);  // "1) Open the letter" only
  EXPECT_EQ(Region, 0);

  // In these two subtypes the mailman does not show up: no text, no question, so no input is
  // queued, and the area stays unused.
  for (const char* subtype : {"Nomans", "Dead"}) {
    RegionSubtype = subtype;
    Region = 1;
    test::ScriptRolls({{8, 0}});
    Mailman();
    EXPECT_EQ(TakeOutput(), "") << subtype;
    EXPECT_EQ(Region, 1);
  }
}

// ---- the mutant hunters ----

TEST_F(MailHuntersOasisTest, HuntersComeOnlyForTheMutatedVeteran) {
  struct Case { int level, mutations, player_level; bool come; };
  // The first row meets all three minimums exactly, and each of the others misses a single one by
  // one point.
  for (const Case& c : {Case{6, 10, 10, true}, Case{5, 10, 10, false}, Case{6, 9, 10, false},
                        Case{6, 10, 9, false}}) {
    MakeChampion();
    RegionLevel = c.level;
    Mutations = c.mutations;
    player_Level = c.player_level;
    Region = 1;
    test::ScriptRolls({{5, 1}});
    SetInput("2\n");
    MutantHunters();
    EXPECT_EQ(!TakeOutput().empty(), c.come) << c.level << " " << c.mutations << " " << c.player_level;
  }
  // Two draws in five bring nobody.
  Hunted();
  // The player qualifies here, so the draw of 3 alone keeps the hunters away.
  Region = 1;
  test::ScriptRolls({{5, 3}});
  MutantHunters();
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(Region, 1);
}

// The band's members carry the band's word; a titled leader is named
// NpcName + " The " + the word + the title and booked when he dies; the band
// never uses the area.
TEST_F(MailHuntersOasisTest, HunterBandNamesAndItsLeader) {
  const char* const kTitles[] = {" Master Mutant Hunter", " Mutant Hunter Captain", " Mutant Bane"};
  int titled = 0, untitled = 0;
  // Tries seeds until two titled bands and one untitled band have been seen. The checks after the
  // loop fail if 199 seeds do not supply them, so the test cannot pass without having met both
  // kinds.
  for (unsigned seed = 1; seed < 200 && (titled < 2 || untitled < 1); ++seed) {
    Hunted();
    Region = 1;
    SpecialKills = "";
    Op_Boss = 1;  // a boss mark left over: the first hunter is no boss
    Seed(seed);
    // Ten attacks are enough for the largest band, one blow for each member, and the blank line
    // answers the closing wait.
    SetInput(Typed("2", 10) + "\n");
    MutantHunters();
    const std::string out = TakeOutput();
    if (!Shows(out, "A Group of ")) continue;  // a lone hunter, or nobody
    // The names are generated during the run, so they can only be read back afterwards, to build
    // the expected texts.
    const std::string word = Grave().MercName;
    const std::string first = Grave().NpcName;
    const size_t at = out.find("A Group of ");
    ASSERT_NE(at, std::string::npos) << out;
    // 11 is the length of "A Group of ", and stoi stops at the space after the number.
    const int size = std::stoi(out.substr(at + 11));
    EXPECT_GE(size, 2);
    EXPECT_LE(size, 10);
    EXPECT_TRUE(Shows(out, " men carrying banners of a dead mutant approach, they are the " + word +
                               " and they claim they are here to stop you and put and end to your vile mutant "
                               "existence\n"));
    EXPECT_EQ(CountOf(out, "you killed the "), size);
    const int plain = CountOf(out, "you killed the " + word + " Mutant Hunter\n");
    // At most one member, the leader, may carry a name other than the plain one.
    EXPECT_GE(plain, size - 1);
    bool booked = false;
    for (const char* title : kTitles) {
      const std::string leader = first + " The " + word + title;
      if (Shows(out, "you killed the " + leader + "\n")) {
        EXPECT_EQ(SpecialKills, "Tess Killed " + leader + " in Dust Sea");
        booked = true;
      }
    }
    if (booked) {
      ++titled;
      // One kill is the leader's, so a titled band of 5 shows 4 plain kills and one under the
      // title.
      EXPECT_EQ(plain, size - 1);
    } else {
      ++untitled;
      EXPECT_EQ(plain, size);
      // Nothing is booked here although Op_Boss was 1 when the band arrived.
      EXPECT_EQ(SpecialKills, "");
    }
    EXPECT_EQ(Region, 1);
  }
  EXPECT_GE(titled, 2);
  EXPECT_GE(untitled, 1);
}

// A band fled from, titled leader included, books nothing and still ends with
// the Enter wait, its area unused.
TEST_F(MailHuntersOasisTest, FledBandBooksNothing) {
  int titled_fled = 0;
  for (unsigned seed = 1; seed < 200 && titled_fled < 1; ++seed) {
    Hunted();
    // High enough for every flight to succeed, so no member is killed on the way out.
    Escapist = 100000;
    Region = 1;
    SpecialKills = "";
    Seed(seed);
    SetInput(Typed("3", 10));
    MutantHunters();
    const std::string out = TakeOutput();
    if (!Shows(out, "A Group of ")) continue;
    EXPECT_EQ(CountOf(out, "you killed the "), 0);
    EXPECT_EQ(SpecialKills, "");
    EXPECT_EQ(Region, 1);
    // A leader's name on the screen shows that this band had one; without that, an empty
    // SpecialKills would prove little.
    if (Shows(out, Grave().NpcName + " The " + Grave().MercName)) ++titled_fled;
  }
  EXPECT_EQ(titled_fled, 1);
}

// The lone and master hunters use the area; their kill is booked once, and
// only when they die, whatever boss mark an earlier fight left.
TEST_F(MailHuntersOasisTest, LoneAndMasterHunters) {
  struct Case { int roll; const char* subtype; const char* approach; const char* title; const char* answer; bool booked; };
  // A draw of 1 brings the lone hunter, with his own approach text in Nomans, and 2 the master.
  // The last row answers "3" to flee where the others attack with "2".
  const Case cases[] = {
      {1, "", "he announced that he is a mutant hunter and he is coming for you\n", " The Mutant Hunter", "2", true},
      {1, "Nomans", "he has travelled deep into these nomans lands to end your life\n", " The Mutant Hunter", "2",
       true},
      {2, "", "A lone man approaches, he is a master mutant hunter and he is coming for you\n",
       " Master Mutant Hunter", "2", true},
      {2, "", "A lone man approaches, he is a master mutant hunter and he is coming for you\n",
       " Master Mutant Hunter", "3", false},
  };
  for (const Case& c : cases) {
    Hunted();
    Escapist = 100000;
    RegionSubtype = c.subtype;
    Region = 1;
    SpecialKills = "";
    // The mark of an earlier boss. It must neither book the kill a second time nor book a hunter
    // the player ran from.
    Op_Boss = 1;
    test::ScriptRolls({{5, c.roll}});
    SetInput(std::string(c.answer) + "\n");
    MutantHunters();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, c.approach)) << out;
    const std::string name = Grave().NpcName + c.title;
    EXPECT_TRUE(Shows(out, name)) << out;
    // Compares the whole string, so a second booking of the same kill would fail too.
    EXPECT_EQ(SpecialKills, c.booked ? "Tess Killed " + name + " in Dust Sea" : "");
    EXPECT_EQ(Region, 0);
  }
}

// ---- the desert oasis ----

constexpr const char* kPlant = "Grey-Ash Thistle.6.9.14.2.";

// Gives the oasis a single possible plant and the inventory one known line, so the file expected
// after a harvest can be written out in full.
class OasisTest : public MailHuntersOasisTest {
 protected:
  void SetUp() override {
    MailHuntersOasisTest::SetUp();
    // One line and no line break after it: the draw is a roll of 1.
    WriteFile("Items/RegionPlants.txt", kPlant);
    WriteFile("Inventory.txt", "Strange Meat.1.1.10.2.\n");
  }
  // The living oasis of 10 plants, its one plant drawn, then the harvest
  // rolls.
  static void LivingOasisOfTen(std::vector<std::pair<int, int>> harvest) {
    // In order: the living oasis, its count, where 0 gives 10 plants, and the draw from a plants
    // file of one line.
    std::vector<std::pair<int, int>> rolls = {{5, 0}, {25, 0}, {1, 0}};
    rolls.insert(rolls.end(), harvest.begin(), harvest.end());
    test::ScriptRolls(rolls);
  }
  // The inventory after a number of plants were added. Each copy ends in a line break although the
  // plants file has none after its line.
  std::string Harvested(int copies) const {
    std::string lines = "Strange Meat.1.1.10.2.\n";
    for (int k = 0; k < copies; ++k) lines += std::string(kPlant) + "\n";
    return lines;
  }
};

TEST_F(OasisTest, HarvestByHerbalistLevel) {
  struct Case { int herbalist; std::vector<std::pair<int, int>> roll; const char* shown; int copies; };
  // The harvest die shrinks with the skill: 7 sides up to level 2, 5 at level 3 and 2 at level 4.
  // Level 5 takes three plants without a roll, hence its empty list. The same sharp rock costs 5
  // health at level 2 and 3 at level 3.
  const Case cases[] = {
      {0, {{7, 4}}, "you manage to harvest a Grey-Ash Thistle\n", 1},
      {1, {{7, 4}}, "you manage to harvest two Grey-Ash Thistle\n", 2},
      {2, {{7, 4}}, "you manage to harvest three Grey-Ash Thistle\n", 3},
      {3, {{5, 3}}, "you manage to harvest three Grey-Ash Thistle\n", 3},
      {4, {{2, 1}}, "you manage to harvest two Grey-Ash Thistle\n", 2},
      {5, {}, "you manage to harvest three Grey-Ash Thistle\n", 3},
      {0, {{7, 0}}, "while pulling a Grey-Ash Thistle it withers\n", 0},
      {1, {{7, 1}}, "while pulling a Grey-Ash Thistle it snaps\n", 0},
      {3, {{5, 1}}, "while pulling up the Grey-Ash Thistle you see that it's rotten\n", 0},
      {2, {{7, 3}}, "you catch your hand on a sharp rock in the dirt\n[-5 Hp]\n", 0},
      {3, {{5, 2}}, "you catch your hand on a sharp rock in the dirt\n[-3 Hp]\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("Herbalist " + std::to_string(c.herbalist));
    // Restored for each row, because the plants of the row before are still in it.
    WriteFile("Inventory.txt", "Strange Meat.1.1.10.2.\n");
    Herbalist = c.herbalist;
    player_Hp = 50;
    Region = 1;
    LivingOasisOfTen(c.roll);
    // One harvest, then move on, then the closing wait.
    SetInput("1\n2\n\n");
    DesertOasis();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, "You come across a small desert Oasis full of Grey-Ash Thistle\n1) Harvest a Grey-Ash "
                           "Thistle(10)\n2) Move on\n"))
        << out;
    EXPECT_TRUE(Shows(out, c.shown)) << out;
    // The plant is gone from the oasis whether or not the harvest succeeded.
    EXPECT_TRUE(Shows(out, "1) Harvest a Grey-Ash Thistle(9)\n"));
    EXPECT_EQ(ReadFile("Inventory.txt"), Harvested(c.copies));
    EXPECT_EQ(Region, 0);
  }
}

// Ten harvests clear the oasis; its last option then only says so.
TEST_F(OasisTest, HarvestedToTheLastPlant) {
  Herbalist = 5;
  LivingOasisOfTen({});
  // Ten answers take the ten plants and the eleventh meets the cleared oasis. At level 5 each
  // harvest gives three, which makes the 30 copies checked below.
  SetInput(Typed("1", 11) + "2\n\n");
  DesertOasis();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "1) Harvest a Grey-Ash Thistle(1)\n"));
  EXPECT_TRUE(Shows(out, "Grey-Ash Thistle\nx) Oasis has been cleared\n2) Move on\n")) << out;
  EXPECT_FALSE(Shows(out, "Thistle(0)"));
  EXPECT_TRUE(Shows(out, "there are no more plants left to harvest\n"));
  EXPECT_EQ(ReadFile("Inventory.txt"), Harvested(30));
}

// A cut that takes the last health kills at once, named after the plant.
TEST_F(OasisTest, FatalCut) {
  Herbalist = 0;
  // At Herbalist 0 this cut costs 10, exactly the health left.
  player_Hp = 10;
  LivingOasisOfTen({{7, 3}});
  SetInput("1\n");
  EXPECT_THROW(DesertOasis(), LifeOver);
  EXPECT_EQ(Op_Name, "Grey-Ash Thistle");
  EXPECT_TRUE(Shows(TakeOutput(), "it cuts a vital artery and you die\n[-10 Hp]\n"));
  EXPECT_EQ(ReadFile("Inventory.txt"), Harvested(0));
}

// Without a plant of the region (no plants file, or an empty one) the oasis
// offers no harvest and the inventory stays byte for byte as it was.
TEST_F(OasisTest, NoRegionPlantNoHarvest) {
  // Mixed line endings, a line without fields, a blank line and no final line break: reading the
  // items and writing them out again would hardly leave these bytes alone, so an equal file shows
  // it was not rewritten.
  const std::string inventory = "Strange Meat.1.1.10.2.\r\nOdd Line without dots\n\nRusted Shiv.2.6.4.30.";
  for (bool missing : {true, false}) {
    WriteFile("Inventory.txt", inventory);
    if (missing) {
      std::filesystem::remove(dir_ / "Items/RegionPlants.txt");
    } else {
      WriteFile("Items/RegionPlants.txt", "");
    }
    Region = 1;
    test::ScriptRolls({{5, 0}});
    // Harvesting is tried twice, to show that repeating it changes nothing either.
    SetInput("1\n1\n2\n\n");
    DesertOasis();
    const std::string out = TakeOutput();
    EXPECT_FALSE(Shows(out, "Harvest a")) << out;
    EXPECT_TRUE(Shows(out, "x) Oasis has been cleared\n2) Move on\n"));
    EXPECT_TRUE(Shows(out, "there are no more plants left to harvest\n"));
    EXPECT_EQ(ReadFile("Inventory.txt"), inventory);
    EXPECT_EQ(Region, 0);
  }
}

// An inventory that cannot be saved keeps the plant in the ground. One that
// is there but cannot be read is not even rewritten: the rewrite would put the
// plants in place of everything it holds.
TEST_F(OasisTest, FailedSaveKeepsThePlant) {
  // Static so that the lambda can use it without a capture. It therefore outlives a row and is
  // cleared at the start of each.
  static std::vector<std::string> renamed_over;
  SetItemFileRenameForTests([](const std::string&, const std::string& to) {
    // Notes the target before refusing, so an attempted save can be told apart from one that was
    // not tried.
    renamed_over.push_back(to);
    return false;
  });
  enum class Inventory { kRenameFails, kUnreadable, kFolder };
  struct Case { Inventory inventory; const char* what; bool rewritten; };
  const Case cases[] = {
      {Inventory::kRenameFails, "a rewrite that fails", true},
      {Inventory::kUnreadable, "an inventory that cannot be read", false},
      {Inventory::kFolder, "a folder in the inventory's place", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    renamed_over.clear();
    if (c.inventory == Inventory::kUnreadable) platform::SetUnreadableFileForTests("Inventory.txt");
    if (c.inventory == Inventory::kFolder) {
      platform::SetUnreadableFileForTests("");
      std::filesystem::remove(dir_ / "Inventory.txt");
      // The folder replaces the file for good, so this row has to come last; the other two need
      // the inventory in place.
      std::filesystem::create_directory(dir_ / "Inventory.txt");
    }
    Herbalist = 5;
    Region = 1;
    LivingOasisOfTen({});
    SetInput("1\n2\n\n");
    DesertOasis();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, "ERROR SAVING INVENTORY\n")) << out;
    EXPECT_FALSE(Shows(out, "you manage to harvest"));
    // The menu offers 10 plants both before and after the failed harvest: nothing was taken from
    // the ground.
    EXPECT_EQ(CountOf(out, "1) Harvest a Grey-Ash Thistle(10)\n"), 2);
    // The unreadable inventory must show no attempt at all, while the other two show exactly one.
    EXPECT_EQ(renamed_over, c.rewritten ? std::vector<std::string>{"Inventory.txt"} : std::vector<std::string>{})
        << "a rewrite of the inventory was tried";
    if (c.inventory == Inventory::kFolder) {
      EXPECT_TRUE(std::filesystem::is_directory(dir_ / "Inventory.txt"));
    } else {
      EXPECT_EQ(ReadFile("Inventory.txt"), Harvested(0));
    }
  }
}

TEST_F(OasisTest, ClearedAndBombedOases) {
  struct Case { int kind; const char* text; const char* why; };
  for (const Case& c : {Case{3, "you come across a desert Oasis that has long since been cleared\n",
                             "there are no more plants left to harvest\n"},
                        Case{4, "you come across a bombed desert oasis\n", "all the plants here have been bombed\n"}}) {
    Region = 1;
    test::ScriptRolls({{5, c.kind}});
    SetInput("1\n2\n\n");
    DesertOasis();
    const std::string out = TakeOutput();
    // The same screen appears twice, once on arrival and once after the harvest is turned down.
    EXPECT_EQ(CountOf(out, std::string(c.text) + "x) Oasis has been cleared\n2) Move on\n"), 2) << out;
    EXPECT_TRUE(Shows(out, c.why));
    EXPECT_EQ(ReadFile("Inventory.txt"), Harvested(0));
    EXPECT_EQ(Region, 0);
  }
  // Never outside the desert.
  RegionType = "Craters";
  // No rolls or input are prepared, since the encounter has to turn back before it needs them and
  // leave the area unused.
  Region = 1;
  DesertOasis();
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(Region, 1);
}

}  // namespace
}  // namespace vh

/*
 * Exercises the name generators of Names for persons, mutants, prefixes and random letters against
 * the list files under Settings/Names. The drawn words land in fields of the Names object, while
 * the gender, the latest roll and the last line read sit in globals (NpcGender, Randomiser, line)
 * that outlive it. Expected values come either from replaying the same seeded rolls by hand or
 * from looking the result up in its list. Since NpcGender persists between calls, a test that
 * depends on it sets it first, with 0 standing for undrawn.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/state.h"
#include "names/names.h"
#include "names/state.h"
#include "platform/files.h"
#include "platform/random.h"
#include "player/game_over.h"
#include "support/game_fixture.h"
#include "support/text.h"

namespace vh {
namespace {

// ReadAllLines counts the text after a final line break as one more, empty line, so "a\nb\n" gives
// three entries. The sizes used as roll bounds below depend on that count.
std::vector<std::string> List(const std::string& path) {
  std::vector<std::string> lines;
  platform::ReadAllLines(path, lines);
  return lines;
}

// Compares whole lines, so an empty name is found only in a list that has an empty line.
bool InList(const std::string& path, const std::string& name) {
  for (const auto& one : List(path)) {
    if (one == name) return true;
  }
  return false;
}

// The std::string around the literal makes + append the letter; on a bare literal it would move
// the pointer. 'B' gives "Settings/Names/LastnamesB.txt".
std::string Surnames(char letter) { return std::string("Settings/Names/Lastnames") + letter + ".txt"; }

class PersonNamesTest : public test::GameTest {};

// The rolls come in this order: gender (only while undrawn), first name
// (count, then walk), surname letter, surname; a seeded run gives the same
// person every time.
TEST_F(PersonNamesTest, SeededPersonFollowsTheRollOrder) {
  for (unsigned seed : {1u, 7u, 4242u}) {
    Seed(seed);
    // A dry run of the rolls: 0 or 1 becomes gender 1 (female list) or 2 (male list).
    const int gender = platform::Rand() % 2 + 1;
    const auto firsts = List(gender == 1 ? "Settings/Names/Female Names.txt" : "Settings/Names/Male Names.txt");
    const std::string first = firsts[static_cast<size_t>(platform::Rand() % static_cast<int>(firsts.size()))];
    // Rolls 0 to 25 map to A to Z, so a roll of 3 opens the list of D.
    const char letter = static_cast<char>('A' + platform::Rand() % 26);
    const auto lasts = List(Surnames(letter));
    const int surname_index = platform::Rand() % static_cast<int>(lasts.size());

    // The pass before left a gender behind. Without this reset the generator would skip its gender
    // roll and the later rolls would each be taken one place too early.
    NpcGender = 0;
    Seed(seed);
    Names names;
    names.Npc_Name();
    EXPECT_EQ(NpcGender, gender) << "seed " << seed;
    EXPECT_EQ(names.NpcName, first) << "seed " << seed;
    EXPECT_EQ(names.NpcName2, lasts[static_cast<size_t>(surname_index)]) << "seed " << seed;
    // The surname roll is the final one, so its index is what stays in Randomiser.
    EXPECT_EQ(Randomiser, surname_index) << "seed " << seed;
    // line ends on the last entry of the surname list, whichever entry was drawn.
    EXPECT_EQ(line, lasts.back()) << "seed " << seed;
  }
}

// The first person of a run decides the gender for everyone after, across
// deaths too.
TEST_F(PersonNamesTest, GenderIsDrawnOnceInARun) {
  Seed(99);
  Names first;
  first.Npc_Name();
  const int gender = NpcGender;
  ASSERT_TRUE(gender == 1 || gender == 2);
  const std::string list = gender == 1 ? "Settings/Names/Female Names.txt" : "Settings/Names/Male Names.txt";
  for (int n = 0; n < 100; ++n) {
    // Halfway through, a reset stands in for a death; the 50 persons after it must still come from
    // the same list.
    if (n == 50) ResetGame();
    Names names;
    names.Npc_Name();
    EXPECT_EQ(NpcGender, gender);
    EXPECT_TRUE(InList(list, names.NpcName)) << names.NpcName;
  }

  std::set<int> genders;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    // Zeroing the gender makes each seed count as a new run, so each one draws again.
    NpcGender = 0;
    Seed(seed);
    Names names;
    names.Npc_Name();
    genders.insert(NpcGender);
  }
  EXPECT_EQ(genders, (std::set<int>{1, 2})) << "both genders come up over fresh runs";
}

TEST_F(PersonNamesTest, PresetGenderPicksItsList) {
  struct Case { int gender; std::string list; };
  for (const auto& [gender, list] : {Case{1, "Settings/Names/Female Names.txt"},
                                     Case{2, "Settings/Names/Male Names.txt"}}) {
    NpcGender = gender;
    for (int n = 0; n < 30; ++n) {
      Names names;
      names.Npc_Name();
      EXPECT_TRUE(InList(list, names.NpcName)) << names.NpcName;
      EXPECT_EQ(NpcGender, gender);
    }
  }
}

// Joke-name mode: everyone is Morrik, the gender stays undrawn, the surname
// is still drawn from the list of its letter.
TEST_F(PersonNamesTest, MorrikModeNamesEveryoneMorrik) {
  MORRIK = 1;
  for (int n = 0; n < 30; ++n) {
    Names names;
    names.Npc_Name();
    EXPECT_EQ(names.NpcName, "Morrik");
    EXPECT_EQ(NpcGender, 0);
    // Stops here on an empty surname, because the next check takes its first character as the list
    // letter.
    ASSERT_FALSE(names.NpcName2.empty());
    EXPECT_TRUE(InList(Surnames(names.NpcName2[0]), names.NpcName2)) << names.NpcName2;
  }
  ResetGame();
  // The reset ends the mode, unlike the gender, which a reset keeps; the next person therefore
  // draws a gender as usual.
  EXPECT_EQ(MORRIK, 0);
  Names names;
  names.Npc_Name();
  EXPECT_NE(NpcGender, 0);
}

// A list that cannot be opened: its message once in a run (the creature
// generator draws names at every pass), and an empty name; play goes on.
TEST_F(PersonNamesTest, MissingListsGiveTheirMessagesOnceAndEmptyNames) {
  platform::RemoveFile("Settings/Names/Female Names.txt");
  platform::RemoveFile("Settings/Names/Male Names.txt");
  for (char letter = 'A'; letter <= 'Z'; ++letter) platform::RemoveFile(Surnames(letter));
  platform::RemoveFile("Settings/Names/Mutant Names.txt");
  platform::RemoveFile("Settings/Names/Name Prefix.txt");

  struct Case { int gender; std::string message; };
  for (const auto& [gender, message] : {Case{1, "ERROR LOADING FEMALE NAMES"}, Case{2, "ERROR LOADING MALE NAMES"}}) {
    NpcGender = gender;
    std::string out;
    // Enough draws to ask for all 26 surname lists: a given letter is missed with a chance of
    // (25/26)^300, about 8 in a million.
    for (int n = 0; n < 300; ++n) {
      Names names;
      names.Npc_Name();
      EXPECT_EQ(names.NpcName, "");
      EXPECT_EQ(names.NpcName2, "");
      // Output is gathered over all passes, so the counts below cover the whole loop and a
      // repeated message would show.
      out += TakeOutput();
    }
    EXPECT_EQ(test::CountOf(out, message + "\n"), 1) << out;
    if (gender == 1) {
      // One surname list a letter, each reported the first time it is asked for.
      EXPECT_EQ(test::CountOf(out, "ERROR LOADING LAST NAMES\n"), 26) << out;
    } else {
      // The first gender's pass has already reported the 26 surname lists, and changing NpcGender
      // does not start a new run, so none is reported again.
      EXPECT_EQ(test::CountOf(out, "ERROR LOADING LAST NAMES\n"), 0) << out;
    }
  }

  Names names;
  names.Mutant_Name();
  names.Prefix_Name();
  EXPECT_EQ(names.NpcName3, "");
  EXPECT_EQ(names.NpcName4, "");
  const std::string out = TakeOutput();
  EXPECT_NE(out.find("ERROR LOADING MUTANT NAMES\n"), std::string::npos);
  EXPECT_NE(out.find("ERROR LOADING NAME PREFIXES\n"), std::string::npos);
}

TEST_F(PersonNamesTest, ListWithFinalBreakCanGiveTheEmptyName) {
  // One name and a final break make two entries, "Jeb" and "". Each comes up on half the rolls, so
  // 60 draws are practically sure to show both.
  WriteFile("Settings/Names/Male Names.txt", "Jeb\n");
  NpcGender = 2;
  std::set<std::string> seen;
  for (int n = 0; n < 60; ++n) {
    Names names;
    names.Npc_Name();
    seen.insert(names.NpcName);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"", "Jeb"}));
}

TEST_F(PersonNamesTest, RandomCharIsTwoOrThreeCapitals) {
  std::set<size_t> lengths;
  for (int n = 0; n < 200; ++n) {
    Names names;
    names.Random_Char();
    lengths.insert(names.RandChar.size());
    for (char c : names.RandChar) EXPECT_TRUE(c >= 'A' && c <= 'Z') << names.RandChar;
    EXPECT_EQ(x, 0);
    // The last letter comes from the last roll: a string ending in C leaves Randomiser at 2.
    EXPECT_EQ(Randomiser, names.RandChar.back() - 'A');
  }
  EXPECT_EQ(lengths, (std::set<size_t>{2, 3}));
}

TEST_F(PersonNamesTest, MutantNamesAndPrefixesComeFromTheirLists) {
  for (int n = 0; n < 30; ++n) {
    Names names;
    names.Mutant_Name();
    names.Prefix_Name();
    EXPECT_TRUE(InList("Settings/Names/Mutant Names.txt", names.NpcName3)) << names.NpcName3;
    EXPECT_TRUE(InList("Settings/Names/Name Prefix.txt", names.NpcName4)) << names.NpcName4;
  }
}

// Fields start empty, and the two unused ones stay so through every generator.
TEST_F(PersonNamesTest, UnusedFieldsStayEmpty) {
  Names names;
  EXPECT_EQ(names.NpcName, "");
  names.Npc_Name();
  names.Random_Char();
  names.Raider_Name();
  names.Merc_Group_Name();
  names.Mutant_Name();
  names.Prefix_Name();
  // All generators run on one object, so a stray write by an earlier one would still be there for
  // the checks below.
  names.FactionNameGenerator();
  EXPECT_EQ(names.NpcNamePre, "");
  EXPECT_EQ(names.NpcNick, "");
}

}  // namespace
}  // namespace vh

/*
 * Runs whole level-ups through PerkMenu() with typed input, then checks the screens it printed and
 * the global player state it left. The globals are input as well as result: a test sets level,
 * ranks or health, queues its lines with SetInput, calls PerkMenu and collects the text with
 * TakeOutput. Skill points are spent first and perk points after them, so a script must answer in
 * that order and hold enough purchases to use up both. Tests that loop over rows or seeds call
 * ResetToStart each time round, so they have to set the level and AsciiGone again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/state.h"
#include "player/game_reset.h"
#include "player/levelling.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

class LevellingTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player_Level = 1;
    AsciiGone = 1;  // keeps the banner out of the captured screens
  }
  // Three skill points into strength, then `perks` purchases of Regrowth.
  static std::string Spend(int perks, const std::string& before_perks = "") {
    // The three 1s use up the skill points of a character without MadSkills, so before_perks is
    // read on the perk pages. Spend(1, "0\n") types 1, 1, 1, 0, 2: strength three times, a page
    // turn, one Regrowth. Regrowth serves as the filler because it can be bought again and again,
    // 501 times in the level 5000 row.
    std::string input = "1\n1\n1\n" + before_perks;
    for (int n = 0; n < perks; ++n) input += "2\n";
    return input;
  }
};

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  // The search resumes one character after each hit, so overlapping matches would count too. Text
  // without the part gives 0.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_F(LevellingTest, LevelTitles) {
  struct Case {
    int level;
    const char* title;
  };
  // A level without a title of its own leaves LevelRank alone: 28 and 30 set one, 29 between them
  // and 0 do not. 129 and 5000 share the last title.
  const Case cases[] = {
      {1, "Wastelander"},           {2, "Wasteland Nobody"},        {3, "Wasteland Nobody"},
      {24, "Wasteland Slaughterer"}, {28, "Wasteland Magnate"},     {29, "Kept Title"},
      {30, "Wasteland Gladiator"},   {51, "Champion of the Vharne"}, {128, "God of the Vharne"},
      {129, "The Vharne Incarnate"}, {5000, "The Vharne Incarnate"}, {0, "Kept Title"},
  };
  for (const Case& c : cases) {
    ResetToStart();
    AsciiGone = 1;
    player_Level = c.level;
    // A title that the menu does not hand out, so an untouched rank can be told from one that was
    // set.
    LevelRank = "Kept Title";
    // The menu returns once the perk points are gone, so the script needs one purchase plus one
    // for each full ten levels. Level 24 takes 1 + 2 = 3, level 128 takes 13.
    SetInput(Spend(1 + (c.level >= 10 ? c.level / 10 : 0)));
    PerkMenu();
    EXPECT_EQ(LevelRank, c.title) << "level " << c.level;
  }
  TakeOutput();
}

TEST_F(LevellingTest, PointsPerLevelUp) {
  struct Case {
    int level, mad_skills, skilled;
    int skill_points, perk_points;
  };
  // Skill points come to 3 + MadSkills, perk points to 1 + level / 10 + Skilled. Level 25 gives 1
  // + 2 = 3 perk points, level 1 with Skilled 9 gives 10, and MadSkills 2 gives 5 skill points.
  const Case cases[] = {
      {9, 0, 0, 3, 1}, {10, 0, 0, 3, 2}, {25, 0, 0, 3, 3}, {1, 0, 9, 3, 10}, {1, 2, 0, 5, 1},
  };
  for (const Case& c : cases) {
    ResetToStart();
    AsciiGone = 1;
    player_Level = c.level;
    MadSkills = c.mad_skills;
    Skilled = c.skilled;
    std::string input;
    // All skill points go into lockpicking and all perk points into Regrowth, so the two counters
    // afterwards tell how many points were handed out.
    for (int n = 0; n < c.skill_points; ++n) input += "8\n";
    for (int n = 0; n < c.perk_points; ++n) input += "2\n";
    SetInput(input);
    PerkMenu();
    const std::string out = TakeOutput();
    // The blank before the number and the bracket after it keep a search for 1 from matching 10.
    EXPECT_NE(out.find("[SKILL POINTS REMAINING " + std::to_string(c.skill_points) + "]"), std::string::npos)
        << "level " << c.level;
    EXPECT_NE(out.find("[PERK POINTS REMAINING " + std::to_string(c.perk_points) + "]"), std::string::npos)
        << "level " << c.level;
    // Lockpicking starts at 5 and gains one per point, so 3 points end at 8.
    EXPECT_EQ(player_Lock, 5 + c.skill_points);
    EXPECT_EQ(Regrowth, c.perk_points);
    EXPECT_EQ(SkillPoints, 0);
    EXPECT_EQ(PerkPoints, 0);
  }
}

TEST_F(LevellingTest, SkillScreen) {
  // One atom is held, so the first 0 in the script uses it and the second finds none left and just
  // redraws the screen. The last 2 is read by the perk page, where it buys Regrowth and ends the
  // menu.
  Atom = 1;
  player_Hp = 40;
  // 5, 6, 7 and an out-of-range 9 cost nothing; the atom gives 5 more points
  // (8 in all): strength, agility, intelligence, max health x2, lockpicking x3.
  SetInput("5\n6\n7\n9\n0\n0\n1\n2\n3\n4\n4\n8\n8\n8\n2\n");
  PerkMenu();
  const std::string out = TakeOutput();
  EXPECT_EQ(player_Str, 6);
  EXPECT_EQ(player_Agi, 4);
  EXPECT_EQ(player_Int, 6);
  EXPECT_EQ(player_Lock, 8);
  // Two purchases of 5 each raise the maximum from 100 to 110. Current health, set to 40 above,
  // ends full at the new maximum.
  EXPECT_EQ(player_Hp_Max, 110);
  EXPECT_EQ(player_Hp, 110);
  EXPECT_EQ(Atom, 0);
  EXPECT_EQ(Count(out, "[ERROR: PLEASE ENTER BETWEEN 0 AND 8]"), 1);
  // Four screens with 3 points before the atom (the first, then after 5, 6
  // and 7; the rejected 9 is read again without one) and one more on the way
  // down; two with 8 (after the atom, and after 0 with none left).
  EXPECT_EQ(Count(out, "[SKILL POINTS REMAINING 3]"), 5);
  EXPECT_EQ(Count(out, "[SKILL POINTS REMAINING 8]"), 2);
  // The atom row stands on the four screens drawn while the atom is held. It is gone afterwards,
  // so the later screen with 3 points does not add a fifth.
  EXPECT_EQ(Count(out, "0] USE ATOM (+5 Skill Points)"), 4);
  // Searching for the whole block at once also pins the order and spacing of the rows. The atom
  // row and the starting values show that it is a screen from before the atom was used.
  EXPECT_NE(out.find("-----------------------[SKILL POINTS REMAINING 3]------------------------\n"
                       "1) Increase Strength    [Current Skill : 5]\n"
                       "2) Increase Agility     [Current Skill : 3]\n"
                       "3) Increase Intelligence[Current Skill : 5]\n"
                       "4) Increase Max Hp      [Current Skill : 100]\n"
                       "5) Increase Charisma    [Current Skill : \n"
                       "6) Increase Luck        [Current Skill : \n"
                       "7) Increase Sneak       [Current Skill : \n"
                       "8) Increase Lockpicking [Current Skill : 5]\n"
                       "\n"
                       "0] USE ATOM (+5 Skill Points)\n"
                       "-----------------------[YOU'VE REACHED LEVEL 1]-------------------------\n"),
            std::string::npos);
}

TEST_F(LevellingTest, PerkPagesAtTheStart) {
  // Page 1, 0 to page 2, 31 to page 3, 0 back to page 2, then Regrowth.
  SetInput(Spend(1, "0\n31\n0\n"));
  PerkMenu();
  const std::string out = TakeOutput();
  const std::string bar = "-----------------------[YOU'VE REACHED LEVEL 1]-------------------------\n";
  const std::string head = "----------------------[PERK POINTS REMAINING 1]------------------------\n";
  // An x in place of the number marks a perk that cannot be bought now. On this page at level 1
  // that is Here and Now, which needs level 5.
  const std::string page1 =
      head +
      "1)  Quick Learner   (easier to level up)    [Current Level : 0]\n"
      "2)  Regrowth        (regen 1hp per turn     [Current Level : 0]\n"
      "3)  Coin Gambler    (random amount of coins (1-1500)\n"
      "4)  Ammo Magnet     (double ammo from loot) [Current Level : 0]\n"
      "x)  Here and Now    (instant level up)      [REQ: LEVEL 5]\n"
      "6)  Mad Skills      (+1 skill pt per level) [Current Level : 0]\n"
      "7)  Mysterious Man  (A complete mystery)    [Only One Rank]\n"
      "8)  Raider Blood    (Become a raider)       [Only One Rank]\n"
      "9)  Studded Skin    (+5 DMG when attacked)  [Current Level : 0]\n"
      "10) Escapist        (Better chance to flee) [Current Level : 0]\n"
      "11) Crit Time       (Better chance to crit) [Current Level : 0]\n"
      "12) Nomad Friend    (All Nomads friendly)   [Only One Rank]\n"
      "13) Tracker         (More Dungeon Info)     [Current Level : 0]\n"
      "14) Looter          (Better loot)           [Current Level : 0]\n"
      "15) Durable         (Weapons last longer)   [Current Level : 0]\n"
      "\n0] NEXT PAGE\n" + bar;
  const std::string page2 =
      head +
      "16) Crafty          (Better Wpn Upgrades)   [Current Level : 0]\n"
      "17) Mountaineer     (Able to avoid falls)   [Current Level : 0]\n"
      "18) Scrap Master    (Combine Weapons)       [Current Level : 0]\n"
      "19) Bard            (Able to play music)    [Only One Rank]\n"
      "20) Appraisal       (stats while trading)   [Only One Rank]\n"
      "21) Repair Man      (More dura from scrap)  [Current Level : 0]\n"
      "22) Fearsome        (+1 Rlevel per region)  [Only One Rank]\n"
      "23) Joyous          (-1 Rlevel per region)  [Only One Rank]\n"
      "24) Prosperity      (merchants +$500 +item) [Current Level : 0]\n"
      "25) By a Thread     (5% odds to avoid death)[Only One Rank]\n"
      "26) Herbalist       (Better plant harvest)  [Current Level : 0]\n"
      "27) Explorer        (Always min 3 areas)    [Current Level : 0]\n"
      "28) Life Giver      (Instantly +25 HP)      [Current Level : 0]\n"
      "29) Rad Tank        (takes 2x rads to die)  [Only One Rank]\n"
      "30) Heavy Lift      (More str from lifting) [Current Level : 0]\n"
      "\n0] PREV PAGE\n31] NEXT PAGE\n" + bar;
  const std::string page3 = head + "0] PREV PAGE\n" + bar;
  // Each search starts at the previous hit, so the pages must appear in the order in which they
  // were typed. The asserts stop the test early because a missing page leaves no position to
  // search from.
  const size_t at1 = out.find(page1);
  ASSERT_NE(at1, std::string::npos);
  const size_t at2 = out.find(page2, at1);
  ASSERT_NE(at2, std::string::npos);
  const size_t at3 = out.find(page3, at2);
  ASSERT_NE(at3, std::string::npos);
  // Searching from page 3 onwards finds the second showing of page 2, the one reached by going
  // back.
  EXPECT_NE(out.find(page2, at3), std::string::npos);
  EXPECT_EQ(Regrowth, 1);
  // The 2 was typed on page 2, although the Regrowth row stands on page 1. Buying it does not turn
  // the page back.
  EXPECT_EQ(PerkPage, 2);
}

TEST_F(LevellingTest, PageMovesThatLeadNowhere) {
  // 31 on page 1 does nothing; 0 on page 3 shows page 2; a number typed on
  // any page buys that perk (20 from page 1: Appraisal).
  SetInput(Spend(0, "31\n20\n"));
  PerkMenu();
  // The single perk point pays for Appraisal, whose row is on page 2, while page 1 is showing.
  EXPECT_EQ(Appraisal, 1);
  EXPECT_EQ(PerkPage, 1);
  // Page 1 is drawn at the start and again after the 31 that leads nowhere. Page 2 would not add
  // to the count, since its line reads "31] NEXT PAGE".
  EXPECT_EQ(Count(TakeOutput(), "0] NEXT PAGE\n"), 2);
}

// A refused purchase keeps the point and redraws; the row's caption shows it.
TEST_F(LevellingTest, RefusedPurchases) {
  struct Case {
    const char* typed;
    std::function<void()> set;
    int* counter;
    const char* caption;
  };
  // Each set() makes the typed perk unavailable: it has reached its limit, the level is too low,
  // or the opposite perk is held. Fearsome and Joyous shut each other out, so the two BLOCKED rows
  // set one and watch the other, whose counter must stay at 0.
  const Case cases[] = {
      {"1", [] { QuickLearner = 1; }, &QuickLearner, "x)  Quick Learner   (once per level up)     [Current Level : 1]"},
      {"5", [] { player_Level = 4; }, &HereNow, "x)  Here and Now    (instant level up)      [REQ: LEVEL 5]"},
      {"5", [] { player_Level = 6; HereNow = 1; }, &HereNow, "x)  Here and Now    (instant level up)      [Maxed]"},
      {"7", [] { MysteryMan = 1; }, &MysteryMan, "x)  Mysterious Man  (A complete mystery)    [Maxed]"},
      {"8", [] { RaiderBlood = 1; }, &RaiderBlood, "x)  Raider Blood    (Become a raider)       [Maxed]"},
      {"11", [] { CritTime = 9; }, &CritTime, "x)  Crit Time       (maxed out)              [Current Level : 9]"},
      {"12", [] { NomadFriend = 1; }, &NomadFriend, "x)  Nomad Friend    (All Nomads friendly)   [Maxed]"},
      {"13", [] { Tracker = 2; }, &Tracker, "x)  Tracker         (More Dungeon Info)     [Maxed]"},
      {"14", [] { Looter = 3; }, &Looter, "x)  Looter          (Better loot)           [Maxed]"},
      {"16", [] { Crafty = 9; }, &Crafty, "x)  Crafty          (Better Wpn Upgrades)   [Maxed]"},
      {"17", [] { Mountaineer = 3; }, &Mountaineer, "x)  Mountaineer     (Able to avoid falls)   [Maxed]"},
      {"19", [] { Bard = 1; }, &Bard, "x)  Bard            (Able to play music)    [Maxed]"},
      {"20", [] { Appraisal = 1; }, &Appraisal, "x)  Appraisal       (stats while trading)   [Maxed]"},
      {"22", [] { Fearsome = 1; }, &Fearsome, "x)  Fearsome        (+1 Rlevel per region)  [Maxed]"},
      {"22", [] { Joyous = 1; }, &Fearsome, "x)  Fearsome        (+1 Rlevel per region)  [BLOCKED BY JOYOUS]"},
      {"23", [] { Fearsome = 1; }, &Joyous, "x)  Joyous          (-1 Rlevel per region)  [BLOCKED BY FEARSOME]"},
      {"23", [] { Joyous = 1; }, &Joyous, "x)  Joyous          (-1 Rlevel per region)  [Maxed]"},
      {"24", [] { Prosperity = 5; }, &Prosperity, "x)  Prosperity      (merchants +$500 +item) [Maxed]"},
      {"25", [] { Thread = 1; }, &Thread, "x)  By a Thread     (5% odds to avoid death)[Maxed]"},
      {"26", [] { Herbalist = 5; }, &Herbalist, "x)  Herbalist       (Better plant harvest)  [Maxed]"},
      {"27", [] { Explorer = 3; }, &Explorer, "x)  Explorer        (Always 5 areas)        [Maxed]"},
      {"28", [] { LifeGiver = 5; }, &LifeGiver, "x)  Life Giver      (Instantly +250 HP)     [Maxed]"},
      {"29", [] { RadTank = 1; }, &RadTank, "x)  Rad Tank        (takes 2x rads to die)  [Maxed]"},
      {"30", [] { HeavyLift = 3; }, &HeavyLift, "x)  Heavy Lift      (More str from lifting) [Maxed]"},
  };
  for (const Case& c : cases) {
    ResetToStart();
    AsciiGone = 1;
    // The level has to be set before set() runs, because the Here and Now rows change it: 4 is too
    // low, and at 6 the rank already held is what bars the purchase.
    player_Level = 1;
    c.set();
    // Read after set(), which in many rows changes this very counter.
    const int before = *c.counter;
    // Perks 1 to 15 stand on page 1 and 16 to 30 on page 2, so 16 needs a page turn first and 14
    // does not.
    const int page_turn = std::stoi(c.typed) > 15 ? 1 : 0;
    // Show the row's page, type its number, then buy Regrowth to finish.
    SetInput(Spend(1, std::string(page_turn ? "0\n" : "") + c.typed + "\n"));
    PerkMenu();
    const std::string out = TakeOutput();
    EXPECT_EQ(*c.counter, before) << "typed " << c.typed;
    EXPECT_EQ(Regrowth, 1) << "typed " << c.typed;
    // One screen at the start and one after the refusal, plus one after the page turn for perks on
    // page 2. Typing 5 gives two and typing 22 gives three, all still showing one point.
    EXPECT_EQ(Count(out, "[PERK POINTS REMAINING 1]"), 2 + page_turn) << "typed " << c.typed;
    EXPECT_NE(out.find(std::string(c.caption) + "\n"), std::string::npos) << "typed " << c.typed;
  }
}

TEST_F(LevellingTest, Purchases) {
  struct Case {
    const char* name;
    const char* typed;
    std::function<void()> set;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"quick learner once per level", "1\n1\n", [] { reqxp = 100; Skilled = 1; },
       [] {
         // Skilled gives a second point. Without it the first purchase would end the menu before
         // the repeated 1 was read. A rank of 1 shows that the repeat was refused, and the needed
         // xp fell just once, from 100 to 66.
         EXPECT_EQ(QuickLearner, 1);
         EXPECT_EQ(reqxp, 66);
       }},
      {"here and now adds a level's worth of xp", "5\n", [] { player_Level = 5; reqxp = 2500; xp = 7; },
       [] {
         // The xp needed for a level is added to the xp already held: 7 + 2500 = 2507. Level 5 is
         // the lowest that allows this purchase.
         EXPECT_EQ(HereNow, 1);
         EXPECT_EQ(xp, 2507);
       }},
      {"crit time", "11\n", [] {},
       [] {
         EXPECT_EQ(CritTime, 1);
         EXPECT_EQ(CritChance, 45);
       }},
      {"crit time after dementia keeps the odds at least 1", "11\n", [] { CritChance = 3; },
       [] {
         // Dementia clears the CritTime rank but leaves CritChance lowered, so the perk can be
         // bought again when the odds are already small. From 3 the purchase stops at 1 instead of
         // reaching zero or less.
         EXPECT_EQ(CritTime, 1);
         EXPECT_EQ(CritChance, 1);
       }},
      {"life giver's fifth rank", "28\n", [] { LifeGiver = 4; },
       [] {
         // The fifth rank adds 250 rather than 25: the maximum goes from 100 to 350 and current
         // health is filled to match.
         EXPECT_EQ(LifeGiver, 5);
         EXPECT_EQ(player_Hp_Max, 350);
         EXPECT_EQ(player_Hp, 350);
       }},
      {"fearsome", "22\n", [] {}, [] { EXPECT_EQ(Fearsome, 1); }},
      {"looter", "14\n", [] { Looter = 2; }, [] { EXPECT_EQ(Looter, 3); }},
  };
  for (const Case& c : cases) {
    ResetToStart();
    AsciiGone = 1;
    player_Level = 1;
    c.set();
    // The first typed purchase is the one under test; a second typed line is
    // a repeat that must be refused, then Regrowth spends what is left.
    SetInput(Spend(1, c.typed));
    // In the rows with a single point the purchase under test already ends the menu, so the
    // trailing Regrowth line is not needed there.
    PerkMenu();
    // A failure inside check() is reported at a line of the lambda; the trace adds which row it
    // belongs to.
    SCOPED_TRACE(c.name);
    c.check();
    TakeOutput();
  }
}

TEST_F(LevellingTest, CoinGamblerPaysAndRaisesItsBound) {
  SetInput(Spend(1, "3\n"));  // Skilled gives the second point
  // The extra point keeps the menu open after the gamble, so the page is drawn once more with the
  // raised bound.
  Skilled = 1;
  PerkMenu();
  EXPECT_EQ(CoinGambler, 1);
  // A new character has 100 coins and the first gamble pays 1 to 1500, which leaves 101 to 1600.
  EXPECT_GE(player_Money, 101.0f);
  EXPECT_LE(player_Money, 1600.0f);
  // Randomiser still holds the roll, counted from 0, so a roll of 0 pays 1 coin. Whole numbers
  // this small are exact in a float, so comparing for equality works.
  EXPECT_EQ(player_Money, 100.0f + static_cast<float>(Randomiser + 1));
  EXPECT_NE(TakeOutput().find("3)  Coin Gambler    (random amount of coins (1-3000)\n"), std::string::npos);
}

TEST_F(LevellingTest, LiftingTargetAndFullHealth) {
  // The lifting target is a random number from 10 to 49, so the bounds are tried under twenty
  // seeds.
  for (unsigned seed = 1; seed <= 20; ++seed) {
    ResetToStart();
    AsciiGone = 1;
    player_Level = 1;
    // P_Rep and health start away from the values expected below, so a level-up that left them
    // alone would fail.
    P_Rep = 12;
    player_Hp = 3;
    Seed(seed);
    SetInput(Spend(1));
    PerkMenu();
    EXPECT_GE(P_Rep_Max, 10) << "seed " << seed;
    EXPECT_LE(P_Rep_Max, 49) << "seed " << seed;
    EXPECT_EQ(P_Rep, 0);
    EXPECT_EQ(player_Hp, player_Hp_Max);
  }
  TakeOutput();
}

}  // namespace
}  // namespace vh

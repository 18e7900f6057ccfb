/*
 * Plays the encounters of a ruined city one at a time and checks what they print and what they
 * leave in the game's global state. A case sets the globals it depends on, seeds the generator
 * with ScriptRolls where the outcome must be known, queues the typed lines, calls the encounter
 * and then reads the output. The globals carry over from one call to the next within a test, so
 * Region, which an encounter that takes place sets to 0, is put back to 1 before a further call.
 * Where a creature's figures matter, the same seed is played twice: once by hand to learn the
 * figures, once through the encounter to compare them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "combat/creatures.h"
#include "combat/state.h"
#include "core/control.h"
#include "core/roll.h"
#include "core/state.h"
#include "items/state.h"
#include "platform/input.h"
#include "platform/random.h"
#include "steps/encounter_steps.h"
#include "support/game_fixture.h"
#include "support/item_lines.h"
#include "support/text.h"
#include "world/encounter_fixture.h"
#include "world/encounters.h"
#include "world/loot_pile.h"
#include "world/roll_script.h"

namespace vh {
namespace {

using test::CountOf;
using test::MakeChampion;
using test::Shows;

// The pause text. Cases that end with it prove that the encounter stopped for a key; cases that
// end without it, or search for it in vain, prove that it did not.
constexpr const char* kWait = "Press any key to continue . . . \n";

// Starts each test in a plain city ruin with an empty subtype; tests that need a Dead, Nomans,
// Hellzone or Titan region overwrite RegionSubtype themselves. The typed answers follow the fight
// menu, where 2 strikes and 3 runs, and a champion made by MakeChampion needs one blow for each
// opponent here.
class RuinsTest : public test::EncounterTest {
 protected:
  void SetUp() override {
    EncounterTest::SetUp();
    InRegion("Glass Row", "City-Ruins", "", 4);
    AsciiGone = 1;
  }
  static std::string Blows(int n) { return Repeated("2\n", n); }
  // What the encounter printed after its status header.
  static std::string AfterHeader(const std::string& out) {
    // The header is taken to end at the first "Explored)" line. Output without one is returned
    // whole, so an encounter that prints no header can still be compared.
    const std::string tail = "Explored)\n";
    const size_t at = out.find(tail);
    if (at == std::string::npos) return out;
    // The danger label, then the weapon's two lines when one is equipped.
    size_t rest = out.find('\n', at + tail.size()) + 1;
    // Two finds step over two line ends: the inner one finishes the "Equipped :" line, the outer
    // one the line below it. Without this the result would begin with the weapon whenever the
    // player holds one.
    if (out.compare(rest, 10, "Equipped :") == 0) rest = out.find('\n', out.find('\n', rest) + 1) + 1;
    return out.substr(rest);
  }
  // A run draws the gender of its names once; drawn out of the way, two
  // plays of the same seed make the same creature.
  static void GenderDrawn() { Grave().Npc_Name(); }
  // A flight that always works.
  static void SureFlight() { Escapist = 1000000; }
};

TEST_F(RuinsTest, FlamingBusBringsItsCreatureOneTimeInTen) {
  MakeChampion();
  // A 0 out of ten brings the creature; the 4 further down stands for a roll that leaves the bus
  // empty.
  test::ScriptRolls({{10, 0}});
  SetInput(Blows(1) + "\n");
  FlamingBus();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "You pass a flaming bus on the side of the road\nFrom within the burning bus emerges a Flaming "))
      << out;
  EXPECT_TRUE(Shows(out, "you killed the Flaming "));
  // rfind with position 0 can match at the start alone, so this asks whether the name begins with
  // "Flaming ".
  EXPECT_EQ(Op_Name.rfind("Flaming ", 0), 0u);
  EXPECT_EQ(Region, 0);

  // The first visit left Region at 0. Setting it to 1 is what gives the check at the end a
  // meaning: the empty bus uses up the area too.
  Region = 1;
  test::ScriptRolls({{10, 4}});
  SetInput("\n");
  FlamingBus();
  out = TakeOutput();
  EXPECT_TRUE(test::EndsWith(out, "You pass a flaming bus on the side of the road\n")) << out;
  EXPECT_EQ(Region, 0);
}

TEST_F(RuinsTest, BrokenRadioAndTheFlavourLines) {
  // The scrap is one more than the roll here: a 3 out of five pays 4.
  test::ScriptRolls({{5, 3}});
  SetInput("1\n\n");
  BrokenRadio();
  EXPECT_TRUE(test::EndsWith(TakeOutput(), "2) Leave\n\n0) Inventory\nYou scrap the radio for 4 Scrap\n" +
                                               std::string(kWait)));
  EXPECT_EQ(Scrap, 4);
  EXPECT_EQ(Region, 0);

  Region = 1;
  SetInput("2\n");
  BrokenRadio();
  EXPECT_FALSE(Shows(TakeOutput(), "You scrap"));
  // Still the 4 from the first radio, as Scrap is not cleared between the two visits; leaving adds
  // nothing to it.
  EXPECT_EQ(Scrap, 4);
  EXPECT_EQ(Region, 0);

  struct Case {
    void (*encounter)();
    const char* line;
  };
  for (const Case& c : {Case{&BrokenGlassPiles, "You notice piles of broken glass all over the place\n"},
                        Case{&RuinedBrickWall, "You pass by a ruined brick wall\n"}}) {
    Region = 1;
    SetInput("\n");
    c.encounter();
    // An exact comparison, so an extra line or a pause after the text would fail the case.
    EXPECT_EQ(AfterHeader(TakeOutput()), c.line);
    EXPECT_EQ(Region, 0);
  }
}

TEST_F(RuinsTest, BaseballPitchWithoutAGangIsATextOnlyLine) {
  struct Case {
    const char* subtype;
    int level;
    const char* line;
  };
  // Nomans and Dead regions have no gang even at levels 9 and 6. In a plain region level 5 is
  // still too low, while the next test meets the gang at level 6, so the two tests together pin
  // the boundary.
  const Case cases[] = {
      {"Nomans", 9,
       "you pass an old scorched baseball pitch, the fences are bent or collapsed and the pitch is almost "
       "unrecognisable\n"},
      {"Dead", 6,
       "you pass an old scorched baseball pitch, the fences are bent or collapsed and the pitch is almost "
       "unrecognisable\n"},
      {"", 5,
       "you an old abandoned baseball pitch, its fences are laced with skulls and corpses, there are streaks of blood "
       "all across the pitch and a pile of old rotting heads in the corner\n"},
  };
  for (const Case& c : cases) {
    RegionSubtype = c.subtype;
    RegionLevel = c.level;
    BaseballRaiders();
    // No clear, no header, no wait, and the area is not used.
    EXPECT_EQ(TakeOutput(), c.line);
    // The area stays unused, which is why this loop, unlike the others, does not set Region again
    // for each row.
    EXPECT_EQ(Region, 1);
    EXPECT_EQ(RegionLevel, c.level);
  }
}

TEST_F(RuinsTest, BaseballGangLeaderIsHomerunAndOnlyABeatenGangMakesTheRegionSafer) {
  MakeChampion();
  RegionLevel = 6;
  // The first empty line answers the pause before the fight, the nine blows fell nine raiders and
  // the last empty line answers the closing pause.
  SetInput("\n" + Blows(9) + "\n");
  BaseballRaiders();
  std::string out = TakeOutput();
  EXPECT_EQ(CountOf(out, "you killed the "), 9);
  // Nine kills with one Homerun among them: the leader is part of the nine and not a tenth
  // opponent. He is also the one entered in SpecialKills.
  EXPECT_EQ(CountOf(out, "you killed the Homerun "), 1) << out;
  EXPECT_TRUE(Shows(out, "with the baseball raiders dead Glass Row is now safer\n[-1 Region Level]\n"));
  EXPECT_EQ(SpecialKills.rfind("Tess Killed Homerun ", 0), 0u) << SpecialKills;
  EXPECT_EQ(RegionLevel, 5);
  EXPECT_EQ(Region, 0);

  // Fleeing the leader: the gang is not beaten and the level stays.
  SureFlight();
  // The win above lowered the level to 5, at which a plain region has no gang, so it has to go
  // back to 6 before the second visit.
  RegionLevel = 6;
  Region = 1;
  // Eight blows and then a flight. Since the leader comes last, the 3 is typed in his fight, after
  // the other eight are dead.
  SetInput("\n" + Blows(8) + "3\n\n");
  BaseballRaiders();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you managed to escape!\n")) << out;
  EXPECT_EQ(CountOf(out, "you killed the "), 8);
  EXPECT_FALSE(Shows(out, "is now safer"));
  EXPECT_EQ(RegionLevel, 6);
  EXPECT_EQ(Region, 0);
}

TEST_F(RuinsTest, NukeKickedIsDeathByTheNuke) {
  test::ScriptRolls({{15, 0}});
  // Below 70 Intelligence the menu ends at 2, so the 3 is refused and asked again; the 1 that
  // follows is the kick.
  SetInput("3\n1\n");
  EXPECT_THROW(UnexplodedNuke(), LifeOver);
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out,
                    "you pass a strange object  embedded into the side of a large building you soon realise that it's "
                    "an unexploded nuclear bomb\n1) Kick it\n2) Ignore\n\n0) Inventory\n"
                    "[ERROR: PLEASE ENTER BETWEEN 0 AND 2]\n"))
      << out;
  EXPECT_TRUE(Shows(out, "\n               Congratulations\n" + std::string(kWait) + "           "));
  // The cause of death is carried in Op_Name, the variable that otherwise holds the opponent's
  // name.
  EXPECT_EQ(Op_Name, "An Unexploded Nuke");
  bool boom = false;
  // Searches all the recorded sounds, so the check does not depend on what else is played or in
  // which order.
  for (const auto& sound : sound_->played) boom = boom || sound.path == "Music/Sounds/boom.wav";
  EXPECT_TRUE(boom);
}

TEST_F(RuinsTest, NukeDefusedWithSeventyIntelligence) {
  struct Case {
    const char* type;
    const char* place;
  };
  const Case cases[] = {{"Desert", " embedded in the sand"},
                        {"Craters", " embedded in the crater"},
                        {"Mountains", " embedded in the mountainside"}};
  // Exactly the least that offers the strip option. It also moves Ignore from 2 to 3, which the
  // last part of this test relies on.
  player_Int = 70;
  reqxp = 2000000000;  // no level-up in the next header
  for (const Case& c : cases) {
    RegionType = c.type;
    Region = 1;
    // Cleared for each row, so that the check sees the 21000 of one bomb. Atom is not cleared and
    // adds up over the three rows to the 3 checked after the loop.
    xp = 0;
    test::ScriptRolls({{15, 0}});
    SetInput("2\n");
    UnexplodedNuke();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, std::string("you pass a strange object ") + c.place +
                               " you soon realise that it's an unexploded nuclear bomb\n1) Kick it\n2) Strip the "
                               "Atomic module from within [70 Intelligence]\n3) Ignore\n"))
        << out;
    EXPECT_TRUE(test::EndsWith(out, "You carefully strip the bomb of its volatile Atomic compounds\n[+1 Atom "
                                    "Capsule]\n[+21000 xp]\n"));
    EXPECT_EQ(xp, 21000);
    EXPECT_EQ(Region, 0);
  }
  EXPECT_EQ(Atom, 3);

  // Ignore is 3 now and does nothing; 14 rolls in 15 show nothing at all.
  Region = 1;
  test::ScriptRolls({{15, 0}});
  SetInput("3\n");
  UnexplodedNuke();
  EXPECT_TRUE(test::EndsWith(TakeOutput(), "3) Ignore\n\n0) Inventory\n"));
  EXPECT_EQ(Atom, 3);
  Region = 1;
  // A roll other than 0 ends the encounter before it prints anything, and Region stays at 1, so
  // the area is still there to be used.
  test::ScriptRolls({{15, 7}});
  UnexplodedNuke();
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(Region, 1);
}

TEST_F(RuinsTest, BarbedWireOutcomes) {
  // One visit to the fence: the rolls that lead to it, the health the player brings and what is
  // left afterwards. A trap of -1 means that the outcome needs no second roll and none is
  // scripted.
  struct Case {
    int outcome;
    int trap;  // the second roll of 10 (outcome 2 only)
    int hp;
    const char* shown;
    int hp_after;
    int xp_after;
  };
  // On a slip a 9 costs a fixed 20 health, a 6 or a 5 costs the roll itself, and a 4 costs nothing
  // and gives 10 xp. The rows with 20 and 5 health lose exactly what they have, which shows that
  // reaching 0 already counts as dead: 20 - 20 = 0 prints the artery text, while 50 - 20 = 30
  // prints the sting.
  const Case cases[] = {
      {1, -1, 50, "You pass by a barbed wire fence\n", 50, 0},
      {2, 9, 50, "but slip and catch yourself on it, it pierces your skin and stings to no end\n[-20 HP]\n", 30, 0},
      {2, 9, 20,
       "but slip and catch yourself on it, it pierces your skin and hits an artery, you are dead soon after\n"
       "[-20 HP]\n",
       0, 0},
      {2, 6, 50, "but slip and scrape yourself on it, it stings but you move on\n[-6 HP]\n", 44, 0},
      {2, 5, 5,
       "but slip and scrape yourself on it, the wound is relatively minor but it's enough to kill you\n[-5 HP]\n", 0,
       0},
      {2, 4, 50, "but slip almost catching yourself, you manage to avoid it leave unscathed\n[+10 xp]\n", 50, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    player_Hp = c.hp;
    xp = 0;
    Region = 1;
    if (c.trap < 0) {
      test::ScriptRolls({{4, 0}, {3, c.outcome}});
    } else {
      // The order of the pairs is the order in which the fence draws: whether it appears, what
      // happens, then how bad the slip is.
      test::ScriptRolls({{4, 0}, {3, c.outcome}, {10, c.trap}});
    }
    SetInput("\n");
    // A fatal text leaves the death to the pass's death check.
    BarbedWireFence();
    const std::string out = AfterHeader(TakeOutput());
    EXPECT_TRUE(test::EndsWith(out, c.shown)) << out;
    EXPECT_EQ(out.find(kWait), std::string::npos);
    EXPECT_EQ(player_Hp, c.hp_after);
    EXPECT_EQ(xp, c.xp_after);
    EXPECT_EQ(Region, 0);
  }

  // The dead creature on the fence.
  Region = 1;
  test::ScriptRolls({{4, 0}, {3, 0}});
  SetInput("\n");
  BarbedWireFence();
  // Op_Name is read after the call, when it holds the creature that the fence picked for this
  // line.
  EXPECT_TRUE(Shows(TakeOutput(), "You pass by a barbed wire fence and find a dead " + Op_Name + " skewered on it\n"));

  // Three rolls in four show nothing.
  Region = 1;
  test::ScriptRolls({{4, 3}});
  BarbedWireFence();
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(Region, 1);
}

TEST_F(RuinsTest, BarbedWireOutcomeIsDrawnBeforeADruggedHeader) {
  // The drugged header draws a random colour for every role it sets, into
  // Randomiser; the fence keeps the outcome it drew before.
  Drugged = 1;
  DruggedCount = 5;
  // The 1 is the plain passing line. If the fence looked at Randomiser again after the header, a
  // colour roll would choose the outcome in its place.
  test::ScriptRolls({{4, 0}, {3, 1}});
  SetInput("\n");
  BarbedWireFence();
  const std::string out = TakeOutput();
  EXPECT_TRUE(test::EndsWith(out, "You pass by a barbed wire fence\n")) << out;
  // With a 1 still in Randomiser, an encounter that read it too late would print the same line and
  // the test would prove nothing.
  EXPECT_NE(Randomiser, 1) << "the header must have moved Randomiser for this case to tell";
}

// ---- the rusty dumpster ----

TEST_F(RuinsTest, DumpsterContents) {
  // One look into the dumpster: the roll for its content, a second roll where the content needs
  // one, the region, the typed lines and the state expected afterwards.
  struct Case {
    int content;
    int second;  // the second roll of 10, or -1
    const char* subtype;
    int level;
    const char* typed;
    const char* shown;
    int xp_after;
    int scrap_after;
    int level_after;
    int loot;  // items left in the pile, or -1
  };
  // Some contents depend on the region. A 4 is an abandoned nest in a Dead region and a 6 a dead
  // hermit in a Nomans one; in the plain region of DumpsterRatsAndHermit the same rolls lead to
  // fights. For broken glass (7) the second roll sets the harm: 2 does none, 6 costs 6 and 9 costs
  // 10. A 9 needs its second roll scripted as well, because a 0 there opens the tea party instead
  // of the empty dumpster.
  const Case cases[] = {
      {0, -1, "", 4, "1\n0\n\n", "you rummage through the dumpster finding something\n", 0, 0, 4, 2},
      {1, -1, "", 4, "1\n\n", "looking inside you find a single can\n[+1 Scrap]\n[+10 xp]\n", 10, 1, 4, -1},
      {2, -1, "", 4, "1\n\n", "looking inside you find a smelling decayed corpse\n[+10 xp]\n", 10, 0, 4, -1},
      {3, -1, "", 4, "1\n\n", "looking inside you find a few bones and a human-like skull\n[+10 xp]\n", 10, 0, 4, -1},
      {4, -1, "Dead", 4, "1\n\n",
       "looking inside you see what seemed to have been a rat's nest, it's been long since abandoned\n", 0, 0, 4, -1},
      {5, -1, "", 4, "1\n\n", "looking inside you find alarmingly large heap of bones and skulls\n[+1 Region Level]\n"
                              "[+10 xp]\n", 10, 0, 5, -1},
      // The heap has no upper bound.
      {5, -1, "", 9, "1\n\n", "[+1 Region Level]\n[+10 xp]\n", 10, 0, 10, -1},
      {6, -1, "Nomans", 4, "1\n\n", "looking inside you find a dead hermit\n[+10 xp]\n", 10, 0, 4, -1},
      {7, 2, "", 4, "1\n\n", "looking inside you see lots of broken glass and avoid it\n[+10 xp]\n", 10, 0, 4, -1},
      {7, 9, "", 4, "1\n\n",
       "you rummage through the dumpster catching your hand badly on broken glass, the cut stings\n[-10 HP]\n", 0, 0, 4,
       -1},
      {7, 6, "", 4, "1\n\n", "you rummage through the dumpster catching your hand on broken glass, the cut stings\n"
                             "[-6 HP]\n", 0, 0, 4, -1},
      {8, -1, "", 4, "1\n\n", "looking inside you see that it's completely empty\n", 0, 0, 4, -1},
      {9, 3, "", 4, "1\n\n", "looking inside you that it's completely empty\n", 0, 0, 4, -1},
  };
  // Fixes the size of the pile in the first row: a content of 0 holds Looter + 1 things, here 2.
  Looter = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.content) + " " + c.shown);
    RegionSubtype = c.subtype;
    RegionLevel = c.level;
    Region = 1;
    xp = 0;
    Scrap = 0;
    // Enough to live through the worst cut, which takes 10. Restored for each row so that the
    // wounds do not add up.
    player_Hp = 50;
    if (c.second < 0) {
      test::ScriptRolls({{10, c.content}});
    } else {
      test::ScriptRolls({{10, c.content}, {10, c.second}});
    }
    SetInput(c.typed);
    RustyDumpster();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, "you spot a rusty dumpster next to a collapsed ruin\n1) Look inside\n2) Move on\n"));
    EXPECT_TRUE(Shows(out, c.shown)) << out;
    EXPECT_TRUE(test::EndsWith(out, kWait));
    EXPECT_EQ(xp, c.xp_after);
    EXPECT_EQ(Scrap, c.scrap_after);
    EXPECT_EQ(RegionLevel, c.level_after);
    // The rows with -1 find no pile, so nothing is asked about it. In the first row the typed 0
    // leaves the list without taking anything, and both things are still in the pile.
    if (c.loot >= 0) {
      EXPECT_EQ(test::LootPile().size(), static_cast<size_t>(c.loot));
    }
    EXPECT_EQ(Region, 0);
  }

  // Moving on does nothing.
  Region = 1;
  SetInput("2\n");
  RustyDumpster();
  EXPECT_TRUE(test::EndsWith(TakeOutput(), "2) Move on\n\n0) Inventory\n"));
  EXPECT_EQ(Region, 0);
}

TEST_F(RuinsTest, DumpsterBrokenGlassKillsWithoutACause) {
  // A marker: had the dumpster named a cause of death, it would have replaced this value.
  Op_Name = "Rat";
  struct Case {
    int second;
    int hp;
    const char* shown;
  };
  // Health equal to the harm, so both cuts end at exactly 0: a 9 takes 10 from 10 and an 8 takes 8
  // from 8.
  for (const Case& c : {Case{9, 10, "the cut stings and you die soon after\n[-10 HP]\n"},
                        Case{8, 8, "the cut stings and some of the dumpster water gets inside, you die soon after\n"
                                   "[-8 HP]\n"}}) {
    player_Hp = c.hp;
    Region = 1;
    test::ScriptRolls({{10, 7}, {10, c.second}});
    SetInput("1\n");
    // Unlike the barbed wire, which returns with 0 health, the dumpster ends the life itself,
    // before the call returns.
    EXPECT_THROW(RustyDumpster(), LifeOver);
    EXPECT_TRUE(Shows(TakeOutput(), c.shown));
    EXPECT_EQ(Op_Name, "Rat");
  }
}

TEST_F(RuinsTest, DumpsterRatsAndHermit) {
  MakeChampion();
  Looter = 2;
  // A nest of 3 to 12 rats.
  test::ScriptRolls({{10, 4}, {2, 1}, {10, 0}});
  SetInput("1\n" + Blows(3) + "\n");
  RustyDumpster();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "looking inside you see 3 " + Op_Name + "'s inside, it's a rat's nest\n")) << out;
  EXPECT_EQ(CountOf(out, "you killed the "), 3);
  EXPECT_NE(Op_Name.find("Rat"), std::string::npos);

  // A lone rat guards its nest; the nest holds Looter + 1 things.
  Region = 1;
  test::ScriptRolls({{10, 4}, {2, 0}});
  // Look inside, one blow for the rat, 0 to leave the pile untouched, and an empty line for the
  // pause. Leaving the pile alone is what allows its size to be counted below.
  SetInput("1\n" + Blows(1) + "0\n\n");
  RustyDumpster();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "Looking inside you see a " + Op_Name + " living inside\n"));
  EXPECT_TRUE(Shows(out, "with the " + Op_Name + " dead you search his nest and find\n"));
  // Looter is 2 in this test, hence 2 + 1 things.
  EXPECT_EQ(test::LootPile().size(), 3u);

  // The sleeping hermit: beaten, then the dumpster's things.
  Region = 1;
  test::ScriptRolls({{10, 6}});
  SetInput("1\n" + Blows(1) + "0\n\n");
  RustyDumpster();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "looking inside you find a sleeping hermit, he awakes and upon seeing you screams and "
                         "attacks\n"));
  EXPECT_TRUE(Shows(out, "you killed the Hermit\n"));
  EXPECT_TRUE(Shows(out, "with the hermit dead you rummage through the dumpster finding something\n"));
  EXPECT_TRUE(test::EndsWith(out, kWait));

  // Run from him and he shouts after you.
  SureFlight();
  // Escapist now makes the flight certain, so the 3 typed in the fight succeeds at the first
  // attempt and no blow is needed.
  Region = 1;
  test::ScriptRolls({{10, 6}});
  SetInput("1\n3\n\n");
  RustyDumpster();
  EXPECT_TRUE(test::EndsWith(TakeOutput(), "you run from the hermit who shouts 'And stay the hell out!'\n" +
                                               std::string(kWait)));
}

TEST_F(RuinsTest, TeaPartyOptionsFollowIntelligence) {
  // With 74 the prompt takes 0 to 3 and Move on does nothing.
  player_Int = 74;
  test::ScriptRolls({{10, 9}, {10, 0}});
  // One point short of the regulator, so 4 is outside the menu and refused, and 3 is Move on. The
  // same 3 takes the regulator in the table below.
  SetInput("1\n4\n3\n");
  RustyDumpster();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "care for some tea?'\n1) Drink tea with them\n2) Attack them\n\n3) Move on\n\n0) Inventory\n"
                         "[ERROR: PLEASE ENTER BETWEEN 0 AND 3]\n"))
      << out;
  // Nothing stands between the refusal and the pause, which proves that Move on printed no text of
  // its own.
  EXPECT_TRUE(test::EndsWith(out, "[ERROR: PLEASE ENTER BETWEEN 0 AND 3]\n" + std::string(kWait)));
  EXPECT_EQ(Atom, 0);

  // With 75 the regulator is 3 and Move on is 4.
  struct Case {
    const char* typed;
    const char* shown;
    int xp_after;
    int atoms;
    int drugged;
  };
  // At 75 the menu has one entry more. The row with 5 checks its new upper end, and the two rows
  // that move on leave xp, Atom and Drugged at 0.
  const Case cases[] = {
      {"3\n",
       "you slam the dumpster shut and move on\n[+5 Atom Capsules]\n[+7500 xp]\n", 7500, 5, 0},
      {"1\n", "you sip the tea, it tastes strange... YOU FEEL FUNNY\n[+75 xp]\n", 75, 0, 1},
      {"2\n", "you try to attack them but they seem to vanish before your eyes... strange\n[+75 xp]\n", 75, 0, 0},
      {"4\n", "4) Move on\n\n0) Inventory\n", 0, 0, 0},
      {"5\n4\n", "[ERROR: PLEASE ENTER BETWEEN 0 AND 4]\n", 0, 0, 0},
  };
  player_Int = 75;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Region = 1;
    xp = 0;
    Atom = 0;
    // Both are cleared because the row that drinks the tea leaves Drugged at 1 and DruggedCount at
    // 999, which the next row would otherwise carry into its checks.
    Drugged = 0;
    DruggedCount = 0;
    test::ScriptRolls({{10, 9}, {10, 0}});
    SetInput(std::string("1\n") + c.typed);
    RustyDumpster();
    out = TakeOutput();
    EXPECT_TRUE(Shows(out, "2) Attack them\n3) Hand me the Atomic Regulator!!! [75 Intelligence]\n\n4) Move on\n"));
    EXPECT_TRUE(test::EndsWith(out, c.shown + std::string(kWait))) << out;
    EXPECT_EQ(xp, c.xp_after);
    EXPECT_EQ(Atom, c.atoms);
    EXPECT_EQ(Drugged, c.drugged);
    EXPECT_EQ(DruggedCount, c.drugged == 1 ? 999 : 0);
  }
}

// ---- dogs ----

TEST_F(RuinsTest, DogPackWhoseRollPicksNoughtIsDogs) {
  MakeChampion();
  for (int run = 0; run < 5; ++run) {
    Region = 1;
    // The first roll is added to 3 for the size of the pack, so the five runs meet 3, 4, 5, 6 and
    // 7 dogs. The second is the pick of the kind, held at 0.
    test::ScriptRolls({{5, run % 5}, {5, 0}});
    // Twelve blows are more than the largest pack of 7 needs, so the same input serves all five
    // runs.
    SetInput("\n" + Blows(12) + "\n");
    DogPack();
    const std::string out = TakeOutput();
    const int dogs = 3 + run % 5;
    EXPECT_TRUE(Shows(out, "You hear a strange sound, alarmed you turn to see that you have encountered a pack of " +
                               std::to_string(dogs) + " " + Op_Name + "'s who rush at you\n"))
        << out;
    EXPECT_NE(Op_Name.find("Dog"), std::string::npos) << Op_Name;
    EXPECT_EQ(CountOf(out, "you killed the "), dogs);
    EXPECT_EQ(Region, 0);
  }

  // A Dead region holds only their bones; level 1 holds no pack.
  RegionSubtype = "Dead";
  Region = 1;
  SetInput("\n");
  DogPack();
  EXPECT_EQ(AfterHeader(TakeOutput()), "you find the bones of what seems to have been a pack of dogs or wolves\n"
                                       "[+10 xp]\n");
  // The subtype is still Dead, so this also shows that the level is looked at first: at level 1
  // not even the bones are found, and the area stays unused.
  RegionLevel = 1;
  Region = 1;
  DogPack();
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(Region, 1);
}

TEST_F(RuinsTest, CorpseEaterRisesInHellzoneWithExactlyAThousandHealth) {
  MakeChampion();
  RegionSubtype = "Hellzone";
  GenderDrawn();
  // Comes after GenderDrawn, whose draw would otherwise use up the scripted roll.
  const unsigned int seed = test::ScriptRolls({{5, 2}});
  // The same rolls, played once outside the encounter, give the beast's own
  // figures.
  RollR(5);
  // Stands in for the encounter's own choice after a roll of 2. The roll before it has to be made
  // as well, or the figures would be drawn from a different place in the sequence.
  MonsterOfKind(43);
  const int str = Op_Str, agi = Op_Agi, exp = Op_xp;
  const std::string name = Op_Name;
  // Goes back to the start of the sequence, so the encounter draws the same beast whose figures
  // were just saved.
  platform::Srand(seed);
  // Attack, one blow for the beast, one for its risen corpse, 0 to leave the loot, and an empty
  // line for the pause.
  SetInput("1\n" + Blows(1) + Blows(1) + "0\n\n");
  CorpseEater();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "You see a " + name + " eating a dead corpse, he doesn't seem to notice you\n1) Attack the " +
                             name + "\n2) Move on\n"))
      << out;
  EXPECT_TRUE(Shows(out, "The " + name + " growls at you, protecting his meal before charging at you\n"));
  EXPECT_TRUE(Shows(out, "With the " + name + " dead you you go to loot the dead corpse he was eating, however the " +
                             name + "'s corpse rises and roars and attacks you\n"));
  // The health is set to 1000 outright, whatever the beast had. Strength and agility are tripled
  // and the xp is five times as much, so a beast of strength 20 would rise with 60.
  EXPECT_TRUE(Shows(out, "Undead Demonic " + name + "'s Health : 1000\n"));
  EXPECT_EQ(Op_Name, "Undead Demonic " + name);
  EXPECT_EQ(Op_Str, str * 3);
  EXPECT_EQ(Op_Agi, agi * 3);
  EXPECT_EQ(Op_xp, exp * 5);
  EXPECT_TRUE(Shows(out, "With the Undead Demonic " + name + " dead you loot the corpse he was eating\n"));
  // The loot money is 10 to 50.
  const std::string paid = "you loot $";
  ASSERT_TRUE(Shows(out, paid));
  // Reads the amount that follows the dollar sign; stod stops at the first character that is not
  // part of a number.
  const double money = std::stod(out.substr(out.find(paid) + paid.size()));
  EXPECT_GE(money, 10.0);
  EXPECT_LE(money, 50.0);
  EXPECT_EQ(Region, 0);
}

TEST_F(RuinsTest, CorpseEaterElsewhereAndItsFlights) {
  MakeChampion();
  // With Looter at 0 the pile holds 1 to 5 things. No rolls are scripted here, so the size is
  // checked as a range.
  Looter = 0;
  SetInput("1\n" + Blows(1) + "0\n\n");
  CorpseEater();
  std::string out = TakeOutput();
  EXPECT_FALSE(Shows(out, "rises"));
  EXPECT_TRUE(Shows(out, "With the " + Op_Name + " dead you loot the corpse he was eating\n"));
  const size_t items = test::LootPile().size();
  EXPECT_GE(items, 1u);
  EXPECT_LE(items, 5u);

  SureFlight();
  for (const char* subtype : {"Hellzone", ""}) {
    RegionSubtype = subtype;
    Region = 1;
    SetInput("1\n3\n\n");
    CorpseEater();
    out = TakeOutput();
    // The first character tells the two subtypes apart. The beast is still alive in both flights;
    // only the parting line depends on the region.
    EXPECT_TRUE(test::EndsWith(out, std::string(*subtype != '\0'
                                                     ? "you flee, hearing demonic screams behind you, you manage to "
                                                       "escape\n"
                                                     : "you flee and notice you were not chased\n") +
                                        kWait))
        << out;
    EXPECT_EQ(Region, 0);
  }

  // Move on.
  Region = 1;
  SetInput("2\n");
  CorpseEater();
  EXPECT_TRUE(test::EndsWith(TakeOutput(), "2) Move on\n\n0) Inventory\n"));
  EXPECT_EQ(Region, 0);
}

// ---- the rubble teepee ----

TEST_F(RuinsTest, TeepeeOutcomesThatOnlyTalk) {
  // One way through the teepee that involves no fight, trap or find: the menu choice, the roll it
  // leads to, the region and the closing text.
  struct Case {
    int choice;
    int roll;
    const char* subtype;
    const char* shown;  // "" : nothing after the prompt
  };
  // The low rolls bring people or creatures elsewhere, but in these empty regions they end without
  // a word. A 3 is the Titan's number and turns into the "nothing happens" line when the region is
  // not a Titan one, even in a Hellzone.
  const Case cases[] = {
      {1, 0, "Dead", ""},
      {1, 0, "Nomans", ""},
      {1, 1, "Dead", ""},
      {1, 3, "", "You look around but nothing happens, you move on.\n"},
      {1, 4, "", "you look around but nothing happens, you move on.\n"},
      {1, 9, "", "you look around but nothing happens, you move on.\n"},
      {2, 0, "Dead", ""},
      {2, 1, "Nomans", ""},
      {2, 3, "Hellzone", "You look around but nothing happens, you move on.\n"},
      {2, 4, "", "you look inside the teepee and find the rotted corpse of a child.\n"},
      {2, 7, "", "you look inside but it's empty, you move on.\n"},
      {2, 11, "", "you look inside but it's empty, you move on.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.choice) + " " + std::to_string(c.roll) + " " + c.subtype);
    RegionSubtype = c.subtype;
    Region = 1;
    // Kicking rolls out of 10 and searching out of 12, so the bound has to follow the choice or
    // the seed would be found for the wrong roll.
    test::ScriptRolls({{c.choice == 1 ? 10 : 12, c.roll}});
    SetInput(std::to_string(c.choice) + "\n\n");
    RubbleTeepee();
    const std::string out = TakeOutput();
    const std::string prompt = "1) Kick it over\n2) Search it\n3) Move on\n\n0) Inventory\n";
    // A silent outcome has to end right at the prompt, without a pause; one that speaks is
    // followed by the pause.
    const std::string tail = *c.shown == '\0' ? prompt : prompt + c.shown + kWait;
    EXPECT_TRUE(test::EndsWith(out, tail)) << out;
    EXPECT_EQ(Region, 0);
  }
}

TEST_F(RuinsTest, TeepeeTitanIsTwelveAndTwentyFiveTimesAsStrong) {
  MakeChampion();
  RegionSubtype = "Titan";
  RegionLevel = 3;
  Looter = 1;
  GenderDrawn();
  for (int choice : {1, 2}) {
    SCOPED_TRACE(choice);
    Region = 1;
    const unsigned int seed = test::ScriptRolls({{choice == 1 ? 10 : 12, 3}});
    // Repeats the encounter's first steps, its roll and then the creature, to learn the plain
    // figures before the seed is set again. The bound must be the one that the choice uses.
    RollR(choice == 1 ? 10 : 12);
    MonsterGenerator();
    const int hp = Op_Hp, str = Op_Str, agi = Op_Agi, exp = Op_xp;
    const std::string name = Op_Name;
    platform::Srand(seed);
    // The second pass kills another Titan. Without clearing, the exact comparison below would see
    // both entries.
    SpecialKills.clear();
    SetInput(std::to_string(choice) + "\n\n" + Blows(1) + "0\n\n");
    RubbleTeepee();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, "As the teepee falls an angry " + name + " Titan charges out in a frenzy\n")) << out;
    // Health and xp grow 25 times, strength and agility 12 times: a creature with 40 health and 5
    // strength comes out with 1000 and 60.
    EXPECT_TRUE(Shows(out, name + " Titan's Health : " + std::to_string(hp * 25) + "\n"));
    EXPECT_EQ(Op_Str, str * 12);
    EXPECT_EQ(Op_Agi, agi * 12);
    EXPECT_EQ(Op_xp, exp * 25);
    EXPECT_EQ(SpecialKills, "Tess Killed " + name + " Titan in Glass Row");
    EXPECT_TRUE(Shows(out, "with the " + name + " Titan dead, you notice the teepee holds a few things\n"));
    const size_t items = test::LootPile().size();
    EXPECT_GE(items, 4u);
    EXPECT_LE(items, 10u);
    // Holds for both choices: even a search that meets the Titan prints the text of the falling
    // teepee and not that of looking inside.
    EXPECT_FALSE(Shows(out, "you look inside"));
  }
}

TEST_F(RuinsTest, TeepeeFightsAndFinds) {
  MakeChampion();
  Looter = 1;
  // The kick's mad man; whatever the fight leaves in Randomiser, the search
  // table never follows.
  test::ScriptRolls({{10, 0}});
  SetInput("1\n" + Blows(1) + "\n");
  RubbleTeepee();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "Soonafter the teepee falls an angry mad man emerges from a nearby ruined house and charges "
                         "for you.\n"));
  EXPECT_TRUE(test::EndsWith(out, "with the Mad Man dead you leave\n" + std::string(kWait))) << out;
  EXPECT_FALSE(Shows(out, "you look inside"));

  // A group of children; in a Hellzone region a large pack of insane mutant
  // ones.
  struct Pack {
    const char* subtype;
    int roll;
    int children;
    const char* shown;
  };
  for (const Pack& p : {Pack{"", 2, 5, "Soonafter the teepee falls a group angry children emerge"},
                        Pack{"Hellzone", 0, 8, "Soonafter the teepee falls a large pack angry and insane mutant "
                                               "children emerge"}}) {
    SCOPED_TRACE(p.subtype);
    RegionSubtype = p.subtype;
    Region = 1;
    // The kick's 1 is the children in both regions, but the size is rolled out of 3 in the plain
    // one and out of 5 in a Hellzone. There a 0 already means 8 children, while the plain region
    // reaches 5 with a 2.
    test::ScriptRolls({{10, 1}, {p.subtype[0] == '\0' ? 3 : 5, p.roll}});
    SetInput("1\n" + Blows(p.children) + "\n");
    RubbleTeepee();
    out = TakeOutput();
    EXPECT_TRUE(Shows(out, p.shown)) << out;
    EXPECT_EQ(CountOf(out, "you killed the "), p.children);
    EXPECT_EQ(Op_Name, p.subtype[0] == '\0' ? "Rabid Child" : "Insane Mutant Rabid Child");
  }

  // The search's child and creature, then its find of 2 to Looter + 5 things.
  RegionSubtype = "";
  Region = 1;
  // A search roll of 1 is the child. The 0 used further down is the creature, which is met even in
  // a Nomans region and must not be human.
  test::ScriptRolls({{12, 1}});
  SetInput("2\n" + Blows(1) + "\n");
  RubbleTeepee();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you look inside the teepee and see an angry child who jumps out at you.\n"));
  EXPECT_TRUE(Shows(out, "you killed the Rabid Child\n"));

  RegionSubtype = "Nomans";
  Region = 1;
  test::ScriptRolls({{12, 0}});
  SetInput("2\n" + Blows(1) + "\n");
  RubbleTeepee();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you look inside the teepee and see an angry " + Op_Name + " who jumps out at you.\n"));
  EXPECT_EQ(Op_Human, 0);

  for (int choice : {1, 2}) {
    Region = 1;
    // A 2 is the find on both tables, though they roll out of different bounds. The region is
    // still Nomans here, so the find does not need a plain one. With Looter at 1 the upper limit
    // is 1 + 5 = 6.
    test::ScriptRolls({{choice == 1 ? 10 : 12, 2}});
    SetInput(std::to_string(choice) + "\n0\n\n");
    RubbleTeepee();
    out = TakeOutput();
    EXPECT_TRUE(Shows(out, choice == 1 ? "As the teepee falls you find some things inside.\n"
                                       : "you look inside the teepee and find some things inside.\n"));
    const size_t items = test::LootPile().size();
    EXPECT_GE(items, 2u);
    EXPECT_LE(items, 6u);
  }
}

// A kick fight (the mad man, the children) leaves its last combat roll in
// Randomiser; one that leaves 2 there, the search's number, must still not
// run the search table. Seeds are walked until a kick fight has left 2.
TEST_F(RuinsTest, TeepeeKickFightLeavingTwoNeverRunsTheSearch) {
  MakeChampion();
  bool told = false;
  for (unsigned int seed = 0; seed < 5000 && !told; ++seed) {
    Seed(seed);
    // Peeks at the roll that the kick will make, so that seeds without a fight are skipped
    // cheaply.
    if (platform::Rand() % 10 > 1) continue;  // the kick's roll: 0 or 1 is a fight
    SCOPED_TRACE("seed " + std::to_string(seed));
    // The peek used up a roll; seeding again gives the encounter the same first roll.
    Seed(seed);
    Region = 1;
    // Six blows cover the mad man as well as the five children that the largest group in the test
    // above has.
    SetInput("1\n" + Blows(6) + "\n");
    RubbleTeepee();
    const std::string out = TakeOutput();
    ASSERT_TRUE(Shows(out, "you killed the ")) << out;
    EXPECT_FALSE(Shows(out, "you look inside")) << out;
    EXPECT_EQ(Region, 0);
    // The walk ends at the first fight that leaves the telling value; until then each fight is
    // still checked for the search text.
    told = Randomiser == 2;
  }
  EXPECT_TRUE(told) << "no kick fight left 2 in Randomiser, so the case does not tell";
}

TEST_F(RuinsTest, TeepeeSpikeTrapAndLandmine) {
  // One trap inside the teepee: the search roll that picks it, the roll for the harm and the
  // health brought along, then either the state after surviving or the cause of death.
  struct Case {
    int search;
    int trap;
    int hp;
    const char* shown;
    int hp_after;   // when survived
    int max_after;  // when survived
    const char* cause;  // nullptr: survived
  };
  // A search roll of 5 is the spike and 6 the landmine. A 9 does fixed harm and lowers the maximum
  // too: 30 and 10 for the spike, 40 and 20 for the mine. The middle rolls cost their own number,
  // such as 7 or 8, and the low ones miss and give xp. Each fatal row brings exactly as much
  // health as the trap takes.
  const Case cases[] = {
      {5, 9, 100, "The spike cuts your head but you consider yourself lucky\n[-30 HP]\n[-10 MAX HP]\n", 70, 90, nullptr},
      {5, 9, 30, "The spike embeds right in your head, killing you instantly\n[-30 HP]\n", 0, 90, "Spike Trap"},
      {5, 7, 100, "The spike cuts your arm a little bit but it could have been worse\n[-7 HP]\n", 93, 100, nullptr},
      {5, 5, 5, "The spike cuts your arm, it kills you soon after\n[-5 HP]\n", 0, 100, "Spike Trap"},
      {5, 0, 100, "The spike misses you completely, relieved you move on\n[+10 xp]\n", 100, 100, nullptr},
      {6, 9, 100, "Almost immediately afterwards it explodes and sends you flying, you survive\n[-40 HP]\n"
                  "[-20 MAX HP]\n", 60, 80, nullptr},
      {6, 9, 40, "Almost immediately afterwards it explodes and sends your burned corpse hurling back into the "
                 "streets\n[-40 HP]\n", 0, 80, "Landmine Trap"},
      {6, 8, 100, "Almost immediately afterwards it explodes, knocking you back, you get off with relatively small "
                  "wounds\n[-8 HP]\n", 92, 100, nullptr},
      {6, 6, 6, "Almost immediately afterwards it explodes, knocking you back and killing you instantly\n[-6 HP]\n", 0,
       100, "Landmine Trap"},
      {6, 4, 100, "Almost immediately afterwards it explodes but you somehow miraculously manage to avoid getting "
                  "hurt\n[+10 xp]\n", 100, 100, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    player_Hp = c.hp;
    player_Hp_Max = 100;
    player_Int = 10;  // a death before put it back
    Region = 1;
    test::ScriptRolls({{12, c.search}, {10, c.trap}});
    // The 2 is the search; the empty line answers the pause between finding the trap and learning
    // what it did.
    SetInput("2\n\n");
    const std::string opening = c.search == 5 ? "you look inside the teepee, a large wooden spike shoots up at you.\n"
                                              : "you look inside the teepee and hear a beep before spotting a "
                                                "landmine.\n";
    // A death leaves the encounter by an exception, and the screen after it puts player values
    // back, so the fatal rows check the cause and the text but not the remaining health.
    if (c.cause != nullptr) {
      EXPECT_THROW(RubbleTeepee(), LifeOver);
      EXPECT_EQ(Op_Name, c.cause);
      // The game-over screen follows.
      EXPECT_TRUE(Shows(TakeOutput(), opening + kWait + c.shown + kWait));
    } else {
      RubbleTeepee();
      // The text ends with the outcome itself: the pause comes before the harm is told and not
      // after it.
      EXPECT_TRUE(test::EndsWith(TakeOutput(), opening + kWait + c.shown));
      EXPECT_EQ(player_Hp, c.hp_after);
      EXPECT_EQ(player_Hp_Max, c.max_after);
      EXPECT_EQ(Region, 0);
    }
  }
}

// ---- the graffiti wall ----

TEST_F(RuinsTest, GraffitiWallHasTwentySevenLinesAndNamesItsPerson) {
  std::set<std::string> lines;
  bool named = false;
  // Walks the seeds and collects the different lines. The set ends with 26 entries, below the 27
  // in this condition, so the walk goes on to the last seed and an additional line would still
  // turn up in the count.
  for (unsigned int seed = 1; seed < 3000 && (lines.size() < 27 || !named); ++seed) {
    Seed(seed);
    Region = 1;
    SetInput("\n");
    GraffitiWall();
    const std::string line = AfterHeader(TakeOutput());
    EXPECT_EQ(Region, 0);
    ASSERT_TRUE(test::StartsWith(line, "you pass by a wall with ")) << line;
    ASSERT_TRUE(test::EndsWith(line, " spray painted on it\n")) << line;
    if (Shows(line, "'Told you so ")) {
      // The name is taken from Grave after the call, when it holds the person whom the wall has
      // just named.
      EXPECT_EQ(line, "you pass by a wall with the word 'Told you so " + Grave().NpcName + "' spray painted on it\n");
      named = true;
    } else {
      // The line with the name is kept out of the set, since each new name would count as another
      // line. The 26 here and the named one make the 27.
      lines.insert(line);
    }
  }
  EXPECT_TRUE(named);
  EXPECT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines.count("you pass by a wall with the words 'I destroyed the world and all i got was this lousy loin "
                        "cloth!' spray painted on it\n"),
            1u);
  EXPECT_EQ(lines.count("you pass by a wall with a picture of a soldier in a gas mask in front of a dark red sky and a "
                        "ruined city-skyline spray painted on it\n"),
            1u);
}

}  // namespace
}  // namespace vh

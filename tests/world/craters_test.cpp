/*
 * Calls the crater encounters directly, feeding each one typed answers and often scripted rolls,
 * then checks the printed text, the sounds and the globals it leaves behind. A roll script is a
 * list of pairs, the bound of a roll and the result it must give. Region is the signal to watch:
 * the tests set it to 1 before a call, and it reads 0 after an encounter that took place and still
 * 1 after one that declined. The globals outlive a call, so a loop over cases has to put back what
 * the last case changed before it calls again.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "combat/state.h"
#include "core/control.h"
#include "core/state.h"
#include "inventory/state.h"
#include "items/state.h"
#include "platform/sound.h"
#include "support/game_fixture.h"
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

// Puts the hero in a crater region before each test. Tests that need a Dead, Titan or Hellzone
// crater set RegionSubtype themselves afterwards.
class CratersTest : public test::EncounterTest {
 protected:
  void SetUp() override {
    EncounterTest::SetUp();
    InRegion("Ash Bowl", "Craters", "", 1);
    RegionSize = 10;
    AsciiGone = 1;
  }
  // Repeats one answer n times, each ended by a newline as if Enter were pressed: Typed("1", 3) is
  // "1\n1\n1\n", and n of 0 gives an empty string.
  static std::string Typed(const std::string& answer, int n) {
    std::string typed;
    for (int k = 0; k < n; ++k) typed += answer + "\n";
    return typed;
  }
  // Answer 2 is the strike in a fight. The tests supply one per opponent, which is enough for the
  // hero from MakeChampion.
  static std::string Blows(int n) { return Typed("2", n); }
  // Keeps the order of play, so a test can tell by index which sound came before which.
  std::vector<std::string> Played() const {
    std::vector<std::string> paths;
    for (const auto& one : sound_->played) paths.push_back(one.path);
    return paths;
  }
};

TEST_F(CratersTest, CraterLinesAndTheDeadBeasts) {
  // The encounters take no arguments, so a plain function pointer lets one loop drive them. The
  // last two rows are the same encounter on either side of the level floor: from 2 it drops to 1
  // and pays 20 xp, at 1 it changes nothing and pays nothing.
  struct Case { void (*encounter)(); int level; const char* shown; int level_after; int xp_after; };
  const Case cases[] = {
      {&ScorchedCraterRock, 4, "You wander along the charred crater rock\n", 4, 0},
      {&ScorchedRuins, 4, "the building is barely distinguishable from the crater rock\n", 4, 0},
      {&CharredRemains, 4, "You notice some charred remains, they are now nothing but ash\n", 4, 0},
      {&ScrappedMine, 4, "abandoned mining operation, it's long since been scrapped\n", 4, 0},
      {&InnerCrater, 4, "You pass over a small inner-crater and continue on\n", 4, 0},
      {&DeadCraterBeasts, 1, "looks like someone's been hunting them\n", 1, 0},
      {&DeadCraterBeasts, 2, "looks like someone's been hunting them\n[-1 Region Level]\n[+20 xp]\n", 1, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // The case before left Region at 0 and may have paid xp, so both start afresh here.
    Region = 1;
    xp = 0;
    RegionLevel = c.level;
    SetInput("\n");
    c.encounter();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, c.shown)) << out;
    // The level line has to appear exactly when the level moved, so a message without a change
    // fails as surely as a change without a message.
    EXPECT_EQ(Shows(out, "Region Level"), c.level_after != c.level);
    EXPECT_EQ(RegionLevel, c.level_after);
    EXPECT_EQ(xp, c.xp_after);
    EXPECT_EQ(Region, 0);
  }
}

// The acid puddle never uses its area and never waits: with no input at all
// it still ends. Its burn costs 20 whatever the roll.
TEST_F(CratersTest, AcidPuddle) {
  // Rolls 5, 6 and 8 burn, and 4 is the harmless find worth 10 xp. The third row starts at 20
  // health, so the burn leaves exactly 0, which already counts as fatal in the text.
  struct Case { int roll; int hp; const char* shown; int hp_after; int xp_after; };
  const Case cases[] = {
      {5, 50, "your feet burn but you manage to slip out before any more damage is done\n[-20 HP]\n", 30, 0},
      {8, 50, "your feet burn but you manage to slip out before any more damage is done\n[-20 HP]\n", 30, 0},
      {6, 20, "paralysed by the pain, it's not long before you die\n[-20 HP]\n", 0, 0},
      {4, 50, "it is some kind of acidic toxic waste\n[+10 xp]\n", 50, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    xp = 0;
    player_Hp = c.hp;
    Op_Name = "Rat";
    test::ScriptRolls({{10, c.roll}});
    SetInput("");
    AcidPuddle();
    const std::string out = TakeOutput();
    // Matching the end of the output, not just some part of it, also proves that no key prompt
    // follows.
    EXPECT_TRUE(test::EndsWith(out, c.shown)) << out;
    EXPECT_EQ(player_Hp, c.hp_after);
    EXPECT_EQ(xp, c.xp_after);
    // The fatal burn sets no cause: the pass's death check takes the life.
    EXPECT_EQ(Op_Name, "Rat");
    EXPECT_EQ(Region, 1);
  }
  // A 9 is nuclear waste: a mutation from a vial colour of 1 to 5.
  test::ScriptRolls({{10, 9}, {5, 2}});
  SetInput("");
  AcidPuddle();
  EXPECT_TRUE(Shows(TakeOutput(), "you also realise that the liquid was nuclear waste\n"));
  EXPECT_EQ(MuteCount, 1);
  // Stops the test here when nothing was played, because front() on an empty list is undefined.
  ASSERT_FALSE(sound_->played.empty());
  EXPECT_EQ(sound_->played.front().path, "Music/Sounds/gulp.wav");
  EXPECT_EQ(Region, 1);
}

// The Crater Beast is a generated creature under another name.
TEST_F(CratersTest, CraterBeastAndCraterTitan) {
  MakeChampion();
  // One strike ends the fight, and the bare Enter answers a key prompt.
  SetInput(Blows(1) + "\n");
  CraterBeast();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "You pass along the crater until something charges at you, it's a Crater Beast\n"));
  EXPECT_TRUE(Shows(out, "you killed the Crater Beast")) << out;
  EXPECT_EQ(Region, 0);

  Looter = 3;
  RegionLevel = 8;
  Region = 1;
  // After the strike, 0 leaves the loot screen and the last Enter answers a key prompt.
  SetInput(Blows(1) + "0\n\n");
  CraterTitan();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "You hear sounds and out from the depths a Crater Titan charges at you!\n")) << out;
  EXPECT_TRUE(Shows(out, "The Crater Titan is dead! you notice it was carrying a large crate before you "
                         "encountered it\n"));
  EXPECT_EQ(test::LootPile().size(), 15u);
  // SpecialKills is one growing text, so the kill is searched for inside it and not compared with
  // the whole.
  EXPECT_NE(SpecialKills.find("Tess Killed Crater Titan in Ash Bowl"), std::string::npos);
  EXPECT_EQ(Region, 0);

  // Neither comes to a Dead crater; the titan waits for level 8.
  RegionSubtype = "Dead";
  Region = 1;
  CraterBeast();
  CraterTitan();
  RegionSubtype = "";
  RegionLevel = 7;
  CraterTitan();
  // One check covers the three refused calls above: a single line from any of them would show up
  // here.
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(Region, 1);
}

// The tune pleases only at a sum of exactly 25 over thirteen notes; wrong
// entries are refused with the prompt's own line and do not count.
TEST_F(CratersTest, DancingTitansTune) {
  RegionSubtype = "Titan";
  Bard = 1;
  MakeChampion();
  // Twelve 1s and a 13 make 25 and please him. Thirteen 2s make 26 and miss by one, and 29 with
  // twelve 1s makes 41. The files are numbered one above the note, so 1 plays G2 and 13 plays G14,
  // while the top note 29 wraps round to G1.
  struct Case { std::string notes; bool pleased; const char* first_file; const char* last_file; };
  const Case cases[] = {
      {Typed("1", 12) + "13\n", true, "Music/Guitar/G2.wav", "Music/Guitar/G14.wav"},
      {"0\n30\nx\n" + Typed("1", 12) + "13\n", true, "Music/Guitar/G2.wav", "Music/Guitar/G14.wav"},
      {Typed("2", 13), false, "Music/Guitar/G3.wav", "Music/Guitar/G3.wav"},
      {"29\n" + Typed("1", 12), false, "Music/Guitar/G1.wav", "Music/Guitar/G2.wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notes);
    Region = 1;
    xp = 0;
    // Clearing the list makes the indices below count from this case's first sound.
    sound_->played.clear();
    // The leading 2 picks the music. The blow and Enter at the end serve the rows where he is not
    // amused and a fight follows; in the pleased rows they are not needed.
    SetInput("2\n" + c.notes + Blows(1) + "\n");
    DancingTitan();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, " Titan, upon seeing you it's dancing\n1) Attack him\n2) Play him some music [Bard]\n"))
        << out;
    // The full prompt comes once per accepted note. A refused entry gets the error line instead,
    // which is why the second row still counts 13.
    EXPECT_EQ(CountOf(out, "ENTER 1-29) Play a sound\n"), 13);
    EXPECT_TRUE(Shows(out, "begin to play to the beast 13 notes left\n"));
    EXPECT_TRUE(Shows(out, "begin to play to the beast 1 notes left\n"));
    // Every entry beyond the thirteen accepted ones must be a refusal: the second row types 16
    // lines, so 3 errors.
    EXPECT_EQ(CountOf(out, "[ERROR: PLEASE ENTER BETWEEN 1 AND 29]\n"), CountOf(c.notes, "\n") - 13);
    EXPECT_EQ(Shows(out, " Laughs and continues to dance as you move on\n[+1500 xp]\n"), c.pleased);
    EXPECT_EQ(Shows(out, " is not amused by you\n"), !c.pleased);
    EXPECT_EQ(Shows(out, "you killed the "), !c.pleased);
    const std::vector<std::string> played = Played();
    // Index 0 is the lockpick sound, 1 to 13 are the notes and 14 is the music, so fewer than 15
    // entries would put the reads below out of range.
    ASSERT_GE(played.size(), 15u);
    EXPECT_EQ(played[0], "Music/Sounds/lockpick.wav");
    EXPECT_EQ(played[1], c.first_file);
    EXPECT_EQ(played[13], c.last_file);
    // The notes stopped the region's music; it starts again after the last.
    EXPECT_EQ(played[14], "Music/crater.wav");
    EXPECT_EQ(sound_->played[14].mode, platform::PlayMode::kLooping);
    EXPECT_EQ(Region, 0);
  }
}

// Bard is not set here, so no menu is offered: he dances, a key is awaited and the fight follows.
TEST_F(CratersTest, DancingTitanWithoutTheBardIsFought) {
  RegionSubtype = "Titan";
  MakeChampion();
  SetInput(Blows(1) + "\n");
  DancingTitan();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, ", upon seeing you it's dancing\nPress any key to continue . . . \n")) << out;
  EXPECT_FALSE(Shows(out, "Play him some music"));
  EXPECT_TRUE(Shows(out, "you killed the "));
  EXPECT_EQ(Region, 0);
}

// Three kills give a pile of 30 + Looter; a flight from the last titan gives
// nothing.
TEST_F(CratersTest, TitanPackPile) {
  RegionSubtype = "Titan";
  MakeChampion();
  // Matters for the second half, where running from the last titan has to succeed.
  Escapist = 100000;
  Looter = 2;
  test::ScriptRolls({{2, 1}});
  SetInput(Blows(3) + "0\n\n");
  TitanPack();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "You are spotted by a pack of 3 Titans, they charge forth\n")) << out;
  EXPECT_EQ(CountOf(out, "you killed the "), 3);
  EXPECT_TRUE(Shows(out, "they were carrying a large crate full of loot they had pillaged from a nearby settlement\n"));
  // Looter is 2, so 30 + 2 makes 32 items.
  EXPECT_EQ(test::LootPile().size(), 32u);
  EXPECT_EQ(Region, 0);

  Region = 1;
  test::ScriptRolls({{2, 1}});
  // Two blows fell the first two titans, and the repeated 3 then tries to run from the last, with
  // twenty tries on hand.
  SetInput(Blows(2) + Typed("3", 20));
  TitanPack();
  out = TakeOutput();
  EXPECT_EQ(CountOf(out, "you killed the "), 2);
  EXPECT_TRUE(Shows(out, "you managed to escape!")) << out;
  EXPECT_FALSE(Shows(out, "large crate full of loot"));
  EXPECT_EQ(Region, 0);
}

TEST_F(CratersTest, WoundedTitanAndTitanKing) {
  RegionSubtype = "Titan";
  MakeChampion();
  SetInput("1\n" + Blows(1) + "\n");
  WoundedTitan();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "You see two titan's fighting, then the ")) << out;
  EXPECT_TRUE(Shows(out, " Titan gets the upperhand killing its opponent, however it is badly wounded\n1) Attack it\n"));
  EXPECT_TRUE(Shows(out, " Titan readies itself to defend against you\n"));
  EXPECT_TRUE(Shows(out, "you killed the "));

  Region = 1;
  // Answer 2 leaves him alone. The encounter is still used up, so Region goes to 0 without a kill.
  SetInput("2\n");
  WoundedTitan();
  EXPECT_FALSE(Shows(TakeOutput(), "you killed the "));
  EXPECT_EQ(Region, 0);

  // Avoiding the king works on two rolls of three; the roll follows the
  // generator's, so the seeds are walked until both ends have been seen.
  int fled = 0;
  int fought = 0;
  for (unsigned seed = 1; seed <= 30 && (fled == 0 || fought == 0); ++seed) {
    Region = 1;
    Seed(seed);
    // The blow is typed for every seed, because it is not known beforehand whether the king will
    // charge.
    SetInput("1\n" + Blows(1) + "\n");
    TitanKing();
    out = TakeOutput();
    EXPECT_TRUE(Shows(out, "You notice a Titan larger than the others, it is a ")) << out;
    EXPECT_TRUE(Shows(out, " Titan King\n1) Try to Avoid it\n2) Attack it\n"));
    const bool charged = Shows(out, " Titan King charges forth\n");
    // Exactly one of the two ends may show: he charges and is killed, or the hero flees.
    EXPECT_NE(Shows(out, "you manage to flee\n"), charged);
    EXPECT_EQ(Shows(out, "you killed the "), charged);
    ++(charged ? fought : fled);
    EXPECT_EQ(Region, 0);
  }
  // Without these two checks the loop could run through its 30 seeds, meet a single end and still
  // pass.
  EXPECT_GT(fled, 0);
  EXPECT_GT(fought, 0);

  // Attacking him is the fight at once.
  Region = 1;
  // A king killed in the loop above may already stand in the record, so it is emptied to make the
  // search below prove this fight.
  SpecialKills.clear();
  SetInput("2\n" + Blows(1) + "\n");
  TitanKing();
  EXPECT_TRUE(Shows(TakeOutput(), "you killed the "));
  EXPECT_NE(SpecialKills.find(" Titan King in Ash Bowl"), std::string::npos);
}

// The Hellzone horde makes a region safer from level 2, never below 1; the
// walking corpses fit the Hellzone band in bounded time.
TEST_F(CratersTest, OldPillarHellzoneHorde) {
  RegionSubtype = "Hellzone";
  MakeChampion();
  struct Case { int level; const char* shown; int level_after; };
  for (const Case& c : {Case{1, "With the horde dead you rest for a moment before moving on\n", 1},
                        Case{2, "With the horde dead Ash Bowl is now safer\n[-1 Region Level]\n", 1}}) {
    Region = 1;
    RegionLevel = c.level;
    test::ScriptRolls({{10, 0}});
    // Answer 1 stands and fights. The size of the horde is not scripted, so 14 blows are typed to
    // cover the largest one allowed below.
    SetInput("1\n" + Blows(14) + "\n");
    OldPillar();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, "surrounded by corpses, before you can do anything you notice the corpses aren't dead\n"));
    const int kills = CountOf(out, "you killed the ");
    EXPECT_GE(kills, 5);
    EXPECT_LE(kills, 14);
    EXPECT_TRUE(Shows(out, "Walking Corpse"));
    EXPECT_TRUE(Shows(out, c.shown)) << out;
    EXPECT_EQ(RegionLevel, c.level_after);
    EXPECT_EQ(Region, 0);
  }
  Region = 1;
  RegionLevel = 4;
  // A 0 on the roll of 10 is the draw that finds the pillar. Running then leaves the region's
  // level as it was.
  test::ScriptRolls({{10, 0}});
  SetInput("2\n");
  OldPillar();
  EXPECT_TRUE(Shows(TakeOutput(), "You manage to run away from the horde\n"));
  EXPECT_EQ(RegionLevel, 4);

  // Nine draws in ten find no pillar at all.
  Region = 1;
  test::ScriptRolls({{10, 3}});
  OldPillar();
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(Region, 1);
}

// The sleeping titan's shipment is a pile of one food, 15 to Looter + 39
// items, or an empty crate.
TEST_F(CratersTest, OldPillarTitanShipment) {
  RegionSubtype = "Titan";
  MakeChampion();
  Looter = 1;
  int piles = 0;
  for (int seed = 1; seed <= 12; ++seed) {
    Region = 1;
    // Despite its name, seed is not given to the generator: it is the scripted result of a roll of
    // 100 that follows the pillar's own roll.
    test::ScriptRolls({{10, 0}, {100, seed}});
    SetInput("1\n" + Blows(1) + "0\n\n");
    // Removes the loot file of the pass before, so an old pile cannot be taken for this one's.
    std::remove("Loot.txt");
    OldPillar();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, " resting at the foot of it guarding what seems to be a shipment of food\n")) << out;
    // An empty crate has no pile to check, so the pass ends here and is not counted.
    if (Shows(out, "has gorged itself on the shipment food leaving nothing but an empty crate\n")) continue;
    ASSERT_TRUE(Shows(out, "there are still several untapped crates\n")) << out;
    ++piles;
    const std::vector<Item> pile = test::LootPile();
    EXPECT_GE(pile.size(), 15u);
    EXPECT_LE(pile.size(), 40u);
    // Every item must be of kind 1, and the loop below adds that they share one name.
    EXPECT_EQ(test::CountOfKind(pile, 1), static_cast<int>(pile.size()));
    for (const Item& item : pile) EXPECT_EQ(item.name, pile.front().name);
  }
  // If all twelve passes had met an empty crate, none of the pile checks would have run.
  EXPECT_GT(piles, 0);

  // Elsewhere the pillar is a sight worth Int.
  RegionSubtype = "";
  Region = 1;
  xp = 0;
  test::ScriptRolls({{10, 0}});
  SetInput("\n");
  OldPillar();
  EXPECT_TRUE(Shows(TakeOutput(), "observe it for a moment before moving on\n[+10 xp]\n"));
  EXPECT_EQ(xp, 10);
}

}  // namespace
}  // namespace vh

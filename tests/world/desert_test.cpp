/*
 * Plays the desert's footprints, ribcage, hut, settlement, well, snake pit, tracks, car frame,
 * alien and acid pool encounters with scripted rolls and answers, and checks text, money, loot and
 * flags. A test sets the globals, scripts the rolls in the order the handler draws them, queues
 * the answers, calls the handler and takes its output. Requests and flags that an encounter raises
 * for code it calls, such as ForceTown and AlienWep, are checked to be down again afterwards.
 * State carries over between calls inside one test, so the loops set Region back to 1 and renew
 * the champion or the purse where a case has spent them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/state.h"
#include "core/control.h"
#include "core/roll.h"
#include "core/state.h"
#include "inventory/state.h"
#include "items/state.h"
#include "names/state.h"
#include "support/game_fixture.h"
#include "support/text.h"
#include "world/desert_fixture.h"
#include "world/encounters.h"
#include "world/loot_pile.h"
#include "world/roll_script.h"

namespace vh {
namespace {

using test::MakeChampion;
using test::CountOf;
using test::Shows;


// Adds nothing to the shared fixture; the separate name gives these tests a suite of their own.
class DesertTest : public test::DesertEncounterTest {};

// ---- the footprints ----

TEST_F(DesertTest, FootprintsStrangerScreenFollowsRaiderBlood) {
  // The extort option goes in as number 3 and pushes Leave to 4, so the answer that leaves depends
  // on RaiderBlood.
  struct Case {
    int raider_blood;
    const char* options;
    const char* leave;
  };
  const Case cases[] = {
      {0, "1) Trade with Young Vigilante\n2) Attack Young Vigilante\n3) Leave\n", "3\n"},
      {1, "1) Trade with Young Vigilante\n2) Attack Young Vigilante\n3) Extort Young Vigilante for money [Raider "
          "Blood]\n4) Leave\n",
       "4\n"},
  };
  for (const Case& c : cases) {
    RaiderBlood = c.raider_blood;
    Region = 1;
    // The first roll picks what the footprints lead to: 0 a stranger, 1 a foe, 2 tracks that stop.
    // For a stranger the second picks who it is: 0 the Roving Trader, 1 the Young Vigilante, 2 the
    // Travelling Nomad, 8 the bard.
    test::ScriptRolls({{3, 0}, {9, 1}});
    SetInput(std::string("1\n") + c.leave);
    DesertFootprints();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, "You notice foot prints in the sand\n1) Follow them\n2) Ignore them\n")) << out;
    EXPECT_TRUE(Shows(out, std::string("you follow the footsteps, they lead up to a Young Vigilante\n") + c.options))
        << out;
    // The merchant set-up is made before the screen.
    EXPECT_EQ(MerchantSuffix, " the Young Vigilante");
    EXPECT_EQ(MerchantMessage, "you follow the footsteps, they lead up to a Young Vigilante");
    // The player leaves without dealing, so the stranger's full purse is still there to be seen.
    EXPECT_FLOAT_EQ(MerchantMoney, 500.0f);
    EXPECT_EQ(NoGuards, 1);
    EXPECT_EQ(Region, 0);
  }
}

TEST_F(DesertTest, FootprintsStrangerTradesThroughTheMerchantEncounter) {
  test::ScriptRolls({{3, 0}, {9, 0}});
  // Follow the prints, choose to trade, then leave the merchant's own menu.
  SetInput("1\n1\n4\n");
  DesertFootprints();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you follow the footsteps, they lead up to a Roving Trader. As ")) << out;
  // The merchant's first name is not scripted, so the comparison starts at the first space, where
  // the suffix from the set-up begins.
  EXPECT_EQ(MerchantName.substr(MerchantName.find(' ')), " the Roving Trader");
  EXPECT_EQ(Region, 0);
}

// The stranger's corpse never pays the set-up's purse, on any path.
TEST_F(DesertTest, FootprintsStrangerCorpseLootPaysNoMoney) {
  struct Case {
    const char* typed;  // after "1" (follow them)
    int str;
    const char* shown;
    float money_after;
  };
  // Four ways to the corpse: attack at once, attack after a failed extortion with a strength of 1,
  // kill him after he has paid, and kill him after demanding more. The $500 is gained only where
  // he was extorted, taking the player from $100 to $600.
  const Case cases[] = {
      {"2\n2\n0\n\n", 5, "the Young Vigilante lies dead, you take what you can from the corpse\n", 100.0f},
      {"3\n2\n0\n\n", 1, "the Young Vigilante seems to hesitate a second before attacking you\n", 100.0f},
      {"3\n3\n2\n0\n\n", 50, "the Young Vigilante lies dead, you loot the corpse\n", 600.0f},
      {"3\n2\n2\n2\n0\n\n", 50, "The Young Vigilante claims to have nothing left\n", 600.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    MakeChampion();
    // Set after MakeChampion so that the case's own strength is the one in force, since it decides
    // whether the extortion works.
    player_Str = c.str;
    player_Money = 100.0f;
    RaiderBlood = 1;
    Prosperity = 1;
    Region = 1;
    test::ScriptRolls({{3, 0}, {9, 1}});
    SetInput(std::string("1\n") + c.typed);
    DesertFootprints();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, c.shown)) << out;
    EXPECT_FALSE(Shows(out, "you loot $")) << out;
    EXPECT_FLOAT_EQ(player_Money, c.money_after);
    // The purse must be empty at the end even where the player never received it; money left there
    // could be paid out a second time.
    EXPECT_FLOAT_EQ(MerchantMoney, 0.0f);
    // 2 to 7 items, plus Prosperity.
    const size_t items = test::LootPile().size();
    EXPECT_GE(items, 3u);
    EXPECT_LE(items, 8u);
  }
}

TEST_F(DesertTest, FootprintsExtortedStrangerPaysTheSetUpsPurseOnce) {
  player_Str = 50;
  player_Money = 10.0f;
  RaiderBlood = 1;
  test::ScriptRolls({{3, 0}, {9, 2}});
  // Follow, extort, open the inventory, close it, let him go. The trip to the inventory makes the
  // menu appear a second time, which is where a second payment could slip in.
  SetInput("1\n3\n0\n0\n1\n");
  DesertFootprints();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out,
                    "the Travelling Nomad begs for mercy, then hands you $500 and begs to be spared\n[+$500]\n"
                    "1) Let the Travelling Nomad go\n2) Demand more\n3) Kill the Travelling Nomad for the fun of it\n"))
      << out;
  EXPECT_EQ(CountOf(out, "begs for mercy"), 1);
  // The menu comes back after the inventory but the begging line does not: the payment belongs to
  // the first showing, and $10 becomes $510 just once.
  EXPECT_EQ(CountOf(out, "2) Demand more\n"), 2);
  EXPECT_TRUE(Shows(out, "The Travelling Nomad flees into the distance\n"));
  EXPECT_FLOAT_EQ(player_Money, 510.0f);
  EXPECT_FLOAT_EQ(MerchantMoney, 0.0f);
}

// Listening returns to the same menu, so two songs and a leave show it three times.
TEST_F(DesertTest, FootprintsBardListensUntilAnotherChoice) {
  test::ScriptRolls({{3, 0}, {9, 8}});
  SetInput("1\n1\n1\n3\n");
  DesertFootprints();
  const std::string out = TakeOutput();
  EXPECT_EQ(CountOf(out, "you follow the footsteps, they lead up to a Wasteland Bard\n1) Listen to his music\n2) Attack "
                       "him\n3) Leave\n"),
            3)
      << out;
  EXPECT_EQ(CountOf(out, "you sit and listen and the wasteland bard plays his music\n"), 2);
  EXPECT_EQ(CountOf(out, "After playing the song, the wasteland bard smiles and bows\n"), 2);
  // The song must leave no trace: the dance flag is down again and the soundtrack is back at 3.
  EXPECT_EQ(AlienDance, 0);
  EXPECT_EQ(Soundtrack, 3);
  EXPECT_EQ(Region, 0);
}

TEST_F(DesertTest, FootprintsBardPortraitIsNewAtEveryShowing) {
  // The fixture turns pictures off; this test needs the portrait drawn.
  AsciiGone = 0;
  test::ScriptRolls({{3, 0}, {9, 8}});
  SetInput("1\n0\n0\n3\n");
  DesertFootprints();  // the bard, the inventory, the bard again
  // The request for a new face must not stay raised after the encounter.
  EXPECT_EQ(GenerateAlien, 0);
  const std::string out = TakeOutput();
  // The face stands between the status header's last line and the sentence.
  const std::string sentence = "you follow the footsteps, they lead up to a Wasteland Bard\n";
  std::vector<std::string> faces;
  // Finds each showing of the bard's sentence and cuts out what stands above it. The search moves
  // on by one character, so the same showing is not found twice.
  for (size_t at = out.find(sentence); at != std::string::npos; at = out.find(sentence, at + 1)) {
    // Looks back from the sentence to the nearest " Region-", which is in the header's last line,
    // and starts just after that line's newline.
    const size_t header_end = out.find('\n', out.rfind(" Region-", at)) + 1;
    faces.push_back(out.substr(header_end, at - header_end));
    EXPECT_EQ(CountOf(faces.back(), "\n"), 9) << faces.back();  // seven rows and a blank line each side
  }
  // Stops here if a showing is missing, because the next line indexes both faces.
  ASSERT_EQ(faces.size(), 2u) << out;
  EXPECT_NE(faces[0], faces[1]) << "the second showing repeats the first face:\n" << faces[0];
}

// Unlike the stranger, the bard repeats his begging line with the sum each time his prompt is
// drawn, so the text appears twice while the money must arrive once.
TEST_F(DesertTest, FootprintsExtortedBardPaysOnceWhateverThePromptShows) {
  player_Str = 50;
  player_Money = 0.0f;
  RaiderBlood = 1;
  test::ScriptRolls({{3, 0}, {9, 8}});
  SetInput("1\n3\n0\n0\n1\n");
  DesertFootprints();
  const std::string out = TakeOutput();
  // The sum is rolled by the encounter and not scripted. As the player starts with nothing, the
  // money held afterwards is the sum paid, and the expected text is built from it.
  const int paid = static_cast<int>(player_Money);
  EXPECT_GE(paid, 1);
  EXPECT_LE(paid, 500);
  // Fails if the payment held a fraction of a dollar, which the cast to int above would have
  // hidden.
  EXPECT_FLOAT_EQ(player_Money, static_cast<float>(paid));
  const std::string n = std::to_string(paid);
  EXPECT_EQ(CountOf(out, "the Wasteland Bard begs for mercy, he hands you $" + n + " and begs to be spared\n[+$" + n +
                           "]\n1) Let him go\n"),
            2)
      << out;
  EXPECT_TRUE(Shows(out, "The Wasteland Bard flees into the distance\n"));
}

TEST_F(DesertTest, FootprintsBardBegging) {
  struct Case {
    const char* typed;  // after follow and extort
    const char* shown;
  };
  // After the payment, 2 demands more and brings the offer of a song, which can be accepted,
  // answered by killing him, or waived; 3 kills him straight away. A final 2 after a kill is the
  // answer in the fight. Since he has already paid, his corpse holds nothing.
  const Case cases[] = {
      {"2\n1\n", "With the song over, the Wasteland bard flees into the distance\n"},
      {"2\n2\n2\n", "the Wasteland Bard lies dead, you check his corpse but find nothing useful\n"},
      {"2\n3\n", "The Wasteland Bard flees into the distance\n"},
      {"3\n2\n", "the Wasteland Bard lies dead, you check his corpse but find nothing useful\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    MakeChampion();
    player_Str = 50;
    RaiderBlood = 1;
    Region = 1;
    test::ScriptRolls({{3, 0}, {9, 8}});
    SetInput(std::string("1\n3\n") + c.typed);
    DesertFootprints();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, c.shown)) << out;
    // The offer of a song comes only after demanding more, so the case that kills him at once is
    // left out.
    if (c.typed[0] == '2') {
      EXPECT_TRUE(Shows(out,
                        "The Wasteland Bard claims he has nothing left, he pulls out his old guitar and offers to play "
                        "you a song for his freedom\n1) Accept the offer\n2) Kill him\n3) Let him go and spare your "
                        "ears his shitty music\nPress any key to continue . . . \n\n0) Inventory\n"))
          << out;
    }
    EXPECT_EQ(Region, 0);
  }
}

// Here the bard never pays, since he is attacked outright or the player, with a strength of 1,
// fails to scare him. His money is therefore still on the corpse, $1 to $500, in contrast to the
// kills after a payment above.
TEST_F(DesertTest, FootprintsBardAttackedOrTooStrongToExtort) {
  for (const char* typed : {"2\n2\n", "3\n2\n"}) {
    MakeChampion();
    player_Str = 1;
    player_Money = 0.0f;
    RaiderBlood = 1;
    Region = 1;
    test::ScriptRolls({{3, 0}, {9, 8}});
    SetInput(std::string("1\n") + typed);
    DesertFootprints();
    const std::string out = TakeOutput();
    // The hesitation line belongs to the failed extortion; a plain attack must not show it.
    EXPECT_EQ(Shows(out, "the Wasteland Bard seems to hesitate a second before attacking you\n"), typed[0] == '3');
    EXPECT_TRUE(Shows(out, "the Wasteland Bard lies dead, you take what you can from his corpse\n[+$")) << out;
    EXPECT_GE(player_Money, 1.0f);
    EXPECT_LE(player_Money, 500.0f);
  }
}

TEST_F(DesertTest, FootprintsFoeAndSandman) {
  struct Case {
    std::vector<std::pair<int, int>> rolls;
    const char* typed;
    const char* shown;
  };
  // The last case scripts a single roll, so whether the Sandman comes is left to the seed. Just
  // the opening sentence is checked there, and the 2 is at hand if a fight follows.
  const Case cases[] = {
      {{{3, 1}, {5, 0}}, "2\n", "you follow the footsteps, they lead up to a Mad Woman upon seeing you they attack\n"},
      {{{3, 1}, {5, 4}}, "2\n", "you follow the footsteps, they lead up to a Desert Nomad upon seeing you they attack\n"},
      {{{3, 2}}, "2\n", "You follow the footprints but are surprised to find they abruptly stop\n"},
  };
  for (const Case& c : cases) {
    MakeChampion();
    player_Money = 0.0f;
    Region = 1;
    // The pairs are passed on as a braced list, so each number of rolls needs a call of its own.
    if (c.rolls.size() == 2) {
      test::ScriptRolls({c.rolls[0], c.rolls[1]});
    } else {
      test::ScriptRolls({c.rolls[0]});
    }
    SetInput(std::string("1\n") + c.typed);
    DesertFootprints();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, c.shown)) << out;
    EXPECT_EQ(Region, 0);
  }
  // The Sandman comes on a 0; otherwise nothing happens.
  Region = 1;
  // With tracks that stop, the second roll decides: 0 brings the Sandman, while the 1 scripted
  // further down lets the wait pass without event.
  test::ScriptRolls({{3, 2}, {3, 0}});
  SetInput("1\n2\n");
  DesertFootprints();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "Soon a Sandman emerges from the sands and attacks you\n")) << out;
  EXPECT_TRUE(Shows(out, "you killed the Sandman\n"));
  Region = 1;
  test::ScriptRolls({{3, 2}, {3, 1}});
  SetInput("1\n");
  DesertFootprints();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you wait a while but nothing happens, you decide to ignore it and continue on\n")) << out;
}

TEST_F(DesertTest, FootprintsFoeCorpse) {
  // The corpse roll cannot be scripted, so the test tries six seeds and counts how often each kind
  // of corpse turns up.
  int paid_seen = 0;
  int empty_seen = 0;
  for (int pick = 0; pick < 6; ++pick) {
    MakeChampion();
    player_Money = 0.0f;
    Region = 1;
    // The corpse roll comes after the fight's own rolls: a different seed
    // each time gives both corpses.
    test::ScriptRolls({{7, pick}, {3, 1}, {5, 3}});
    // Uses up the first scripted roll before the encounter starts. Without this the handler's
    // first draw would get the roll meant to vary the seed, and the foe would not be the Hermit.
    Roll(7);
    SetInput("1\n2\n");
    DesertFootprints();
    const std::string out = TakeOutput();
    const bool paid = Shows(out, "the Hermit lies dead, you take what you can from the corpse\n[+$");
    const bool empty = Shows(out, "the Hermit lies dead, you find nothing valuable on the corpse\n");
    // Exactly one of the two endings must show; both or neither is a failure.
    EXPECT_NE(paid, empty) << out;
    EXPECT_EQ(paid, player_Money >= 1.0f && player_Money <= 400.0f);
    EXPECT_EQ(empty, player_Money == 0.0f);
    paid_seen += paid ? 1 : 0;
    empty_seen += empty ? 1 : 0;
  }
  // Both counts must be above zero, or one ending would have gone untested without notice.
  EXPECT_GT(paid_seen, 0);
  EXPECT_GT(empty_seen, 0);
}

// ---- the ribcage, the hut and the settlement ----

TEST_F(DesertTest, RibcagePouchOnlyAtLevelThreeOrBelow) {
  struct Case {
    int level;
    bool pouch;
  };
  // Level 3 is the last with a pouch and level 4 the first without, though both cases get the same
  // roll of 0.
  for (auto [level, pouch] : {Case{3, true}, Case{4, false}}) {
    RegionLevel = level;
    Region = 1;
    test::ScriptRolls({{3, 0}});
    SetInput("1\n0\n\n");
    BuriedRibcage();
    const std::string out = TakeOutput();
    EXPECT_EQ(Shows(out, "You find a huge ribcage buried in the sand, looking inside you can see a small pouch\n1) Pull "
                         "it out\n2) Move on\n"),
              pouch)
        << out;
    EXPECT_EQ(Shows(out, "you grab the small pouch and look inside\n"), pouch);
    if (!pouch) {
      EXPECT_TRUE(Shows(out, "You find a huge ribcage buried in the sand\n"));
    }
    EXPECT_EQ(Region, 0);
  }
  Region = 1;
  test::ScriptRolls({{3, 2}});
  SetInput("\n");
  BuriedRibcage();
  EXPECT_TRUE(Shows(TakeOutput(), "You find a huge ribcage buried in the sand\n"));
}

// In a Hellzone something attacks before the ribcage can be searched. The roll of 0 puts a pouch
// there in both cases, but the player sees it only after winning the fight.
TEST_F(DesertTest, HellzoneRibcageHidesItsPouchFromARunaway) {
  RegionSubtype = "Hellzone";
  RegionLevel = 2;
  for (bool flee : {false, true}) {
    if (flee) {
      MakeRunner();
    } else {
      MakeChampion();
    }
    Region = 1;
    test::ScriptRolls({{3, 0}});
    // The first answer is for the fight, 3 to flee and 2 to attack. After a win, 1 pulls the pouch
    // out and 0 leaves its loot.
    SetInput(flee ? "3\n1\n0\n\n" : "2\n1\n0\n\n");
    BuriedRibcage();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, ", there are some corpses stuffed inside, soon a big ")) << out;
    EXPECT_EQ(Shows(out, ", looking inside you can see a small pouch\n"), !flee) << out;
    EXPECT_EQ(Region, 0);
  }
}

// Slot 1 is no nomad faction and slots 2 and 3 both are, so the hut must pass over the first, take
// its name and its loss from the second, and leave the third untouched.
TEST_F(DesertTest, NomadHutNamesAndWeakensOnlyTheFirstNomadSlot) {
  FactType1 = 2;
  FactName1 = "The Rust Jackals";
  FactPop1 = 30;
  FactType2 = 1;
  FactName2 = "Wandering Ash";
  FactPop2 = 20;
  FactType3 = 1;
  FactName3 = "Dune Walkers";
  FactPop3 = 10;
  MakeChampion();
  test::ScriptRolls({{3, 1}});
  SetInput("1\n2\n");
  NomadHut();
  const std::string out = TakeOutput();
  // The form feed after the insignia line marks the clearing of the screen: the name is shown
  // before the next screen is drawn.
  EXPECT_TRUE(Shows(out, "You notice a little nomad hut on the sands with the insignia of Wandering Ash\n\f\n")) << out;
  EXPECT_TRUE(Shows(out, "As you enter the hut you are met by an angry desert nomad\n"));
  EXPECT_TRUE(Shows(out, "you killed the Wandering Ash Desert Nomad\n"));
  EXPECT_EQ(FactPop1, 30);
  // One nomad fewer, 20 to 19, in the slot whose insignia was on the hut.
  EXPECT_EQ(FactPop2, 19);
  EXPECT_EQ(FactPop3, 10);
  EXPECT_EQ(Region, 0);

  // Moving on still costs the faction its nomad; a friend of the nomads is healed.
  Region = 1;
  // No fight this time, yet the population still drops to 18.
  SetInput("2\n");
  NomadHut();
  EXPECT_EQ(FactPop2, 18);
  NomadFriend = 1;
  // Low enough for the healing to show, as the check below expects the full maximum.
  player_Hp = 3;
  Region = 1;
  test::ScriptRolls({{3, 1}});
  SetInput("1\n");
  NomadHut();
  EXPECT_TRUE(Shows(TakeOutput(), "As you enter you meet a fellow nomad who greets you and offers to tend to any wounds "
                                  "you have\n"));
  EXPECT_EQ(player_Hp, player_Hp_Max);
}

TEST_F(DesertTest, NomadSettlementRequestNeverOutlivesTheVisit) {
  // Turned away at level 4: no screen, the area unused, and no nomad town left
  // waiting for the next settlement.
  RegionLevel = 4;
  NomadSettlement();
  EXPECT_EQ(TakeOutput(), "");
  // ForceTown must be down after this early return as well, since a raised request would turn a
  // later settlement into a nomad town.
  EXPECT_EQ(ForceTown, 0);
  EXPECT_EQ(Region, 1);
  EXPECT_EQ(Soundtrack, 3);

  // At level 3 the visit is a nomad town, and the request goes with it.
  RegionLevel = 3;
  // Leaves the town at once; the line about Cactus Farmers in the output is enough to show which
  // kind of town was built.
  SetInput("0\n");
  NomadSettlement();
  EXPECT_EQ(ForceTown, 0);
  EXPECT_EQ(Region, 1);
  EXPECT_TRUE(Shows(TakeOutput(), "population are Cactus Farmers"));

  // A death at the gate's status header comes before the town is built, so
  // the settlement never takes the request; it must not live on into the
  // next life's first settlement.
  player_Hp = 0;
  SetInput("\n");
  EXPECT_THROW(NomadSettlement(), LifeOver);
  EXPECT_TRUE(Shows(TakeOutput(), "Thank you for playing!"));
  EXPECT_EQ(ForceTown, 0) << "a nomad town is still requested after the death";
}

// ---- the well, the pit, the tracks, the alien and the acid pool ----

TEST_F(DesertTest, DriedWell) {
  struct Case {
    int roll;
    const char* shown;
  };
  const Case cases[] = {
      {1, "You look inside and find a heaping pile of various human and animal bones, the smell is detestable\n"},
      {2, "You look inside and can see the remnants of the water that was once held here\n"},
      {3, "You look inside and find nothing but dry dirt\n"},
      {4, "You go to look inside but soon notice that the well has been filled in completely\n"},
  };
  // The first pass over the cases checks the menu and that looking inside uses up the area; the
  // second checks the text that belongs to each roll.
  for (const Case& c : cases) {
    Region = 1;
    test::ScriptRolls({{5, c.roll}});
    SetInput("1\n");
    DriedWell();
    EXPECT_TRUE(Shows(TakeOutput(), std::string("You pass a dried water well\n1) Look inside\n2) Move on\n")));
    EXPECT_EQ(Region, 0);
  }
  for (const Case& c : cases) {
    Region = 1;
    test::ScriptRolls({{5, c.roll}});
    SetInput("1\n");
    DriedWell();
    EXPECT_TRUE(Shows(TakeOutput(), c.shown));
  }
  // The stash names its own count, 1 to Looter + 9.
  Looter = 1;
  Region = 1;
  // A 0 out of 5 finds the stash. With Looter at 1 the next bound is 10, and the count is the roll
  // plus one, so 6 gives 7 items, both in the text and in the pile.
  test::ScriptRolls({{5, 0}, {10, 6}});
  SetInput("1\n0\n\n");
  DriedWell();
  EXPECT_TRUE(Shows(TakeOutput(), "You look inside and find a little stash of 7 items\n"));
  EXPECT_EQ(test::LootPile().size(), 7u);
}

// In a Dead region the snakes are scorched carcasses that bring 10 xp without a fight.
TEST_F(DesertTest, SnakePitByRegion) {
  RegionSubtype = "Dead";
  SetInput("\n");
  SnakePit();
  EXPECT_TRUE(Shows(TakeOutput(), "you find an old pit with the scorched carcasses of several snakes\n[+10 xp]\n"));
  EXPECT_EQ(xp, 10);

  // Outside Dead regions at level 1 only the header shows.
  RegionSubtype = "";
  RegionLevel = 1;
  Region = 1;
  SetInput("\n");
  SnakePit();
  // The area is used up even though no pit is shown.
  EXPECT_FALSE(Shows(TakeOutput(), "snake"));
  EXPECT_EQ(Region, 0);
}

TEST_F(DesertTest, SnakePitFledMemberByMemberEndsAfterAsManyFights) {
  MakeRunner();
  // The roll of 2 makes a pit of 5 snakes here, and one 3 is queued for each of them.
  test::ScriptRolls({{5, 2}});
  SetInput(Repeated("3\n", 5));
  SnakePit();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you have encountered a snake pit with 5 ")) << out;
  EXPECT_EQ(CountOf(out, "you managed to escape!\n"), 5);
  // Each escape takes one snake off the count, so the encounter ends with the fifth instead of
  // asking for a sixth answer.
  EXPECT_EQ(EncounterPop, 0);
  EXPECT_EQ(Region, 0);
}

// A drugged header makes draws of its own. The outcome has to follow the roll made for the tracks,
// and not whatever the header leaves in the generator's shared result.
TEST_F(DesertTest, StrangeTracksKeepTheirRollThroughADruggedHeader) {
  Drugged = 1;
  DruggedCount = 50;
  for (int seed_pick = 0; seed_pick < 3; ++seed_pick) {
    for (int roll : {0, 1}) {
      MakeChampion();
      Region = 1;
      // The first scripted roll only gives each case a seed of its own.
      test::ScriptRolls({{7, seed_pick}, {2, roll}});
      // Spends the seed-picking roll, so that the next draw is the one for the tracks.
      Roll(7);
      SetInput("2\n");
      StrangeTracks();
      const std::string out = TakeOutput();
      // A 1 lets the tracks fade and a 0 brings the beast; checking both texts against both rolls
      // also catches a run that shows neither or both.
      EXPECT_EQ(Shows(out, "you follow them but they soon fade away with the wind\n"), roll == 1) << out;
      EXPECT_EQ(Shows(out, " charges forth\n"), roll == 0) << out;
      EXPECT_EQ(Region, 0);
    }
  }
}

TEST_F(DesertTest, DeadRegionsTakeTheSting) {
  RegionSubtype = "Dead";
  // The cow skull never rises there, whatever the generator gives.
  for (int value : {0, 5, 10}) {
    Region = 1;
    // Sets the raw generator value instead of a scripted roll, so the test does not depend on
    // which bound the skull would use.
    test::NextRandIs(value);
    SetInput("\n");
    CowSkull();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, "You notice a cow skull nested in the sand\n")) << out;
    EXPECT_FALSE(Shows(out, "rises"));
  }
  Region = 1;
  test::ScriptRolls({{2, 1}});
  SetInput("");
  StrangeTracks();
  EXPECT_TRUE(Shows(TakeOutput(), "you see strange tracks in the sand\nPress any key to continue . . . \nyou follow "
                                  "them but they soon fade away with the wind\nPress any key"));
  Region = 1;
  test::ScriptRolls({{2, 0}});
  SetInput("1\n");
  BuriedObject();
  // What is buried in a Dead region turns out to be a corpse, and pulling it out uses up the area.
  EXPECT_TRUE(Shows(TakeOutput(), "You pull the object out of the ground, it's a very rotten corpse"));
  EXPECT_EQ(Region, 0);
}

TEST_F(DesertTest, CarFrame) {
  struct Case {
    int roll;
    const char* typed;
    const char* shown;
  };
  // A 0 finds nothing, a 1 a corpse to loot or leave, and a 2 bare bones. The corpse is played
  // twice: once to see the menu, and once to loot it and see the 30 xp that follow.
  const Case cases[] = {
      {0, "1\n", "you approach the car frame but there is nothing of interest to be found\n"},
      {1, "1\n2\n", "you approach the scorched car frame and notice a long dead corpse inside it\n1) Loot the corpse\n"},
      {1, "1\n1\n0\n", "With the body looted you move on\n[+30 xp]\n"},
      {2, "1\n", "you approach the scorched car frame and notice bones inside it and nothing more, you move on\n"},
  };
  for (const Case& c : cases) {
    Region = 1;
    test::ScriptRolls({{3, c.roll}});
    SetInput(c.typed);
    CharredCarFrame();
    EXPECT_TRUE(Shows(TakeOutput(), c.shown)) << c.typed;
    EXPECT_EQ(Region, 0);
  }
}

// The pile must hold a single item of type 2 whose name starts with "Alien ". AlienWep has to be
// back at 0, so that weapons made later are not alien too.
TEST_F(DesertTest, CrashedAlienLeavesOneAlienWeapon) {
  test::ScriptRolls({{100, 0}});
  SetInput("0\n");
  CrashedAlien();
  EXPECT_TRUE(Shows(TakeOutput(), "You notice a large shimmering blue-silver object in the sand"));
  const std::vector<Item> pile = test::LootPile();
  // An assertion, because the lines below read the first item and must not run on an empty pile.
  ASSERT_EQ(pile.size(), 1u);
  EXPECT_EQ(pile[0].type, 2);
  EXPECT_EQ(pile[0].name.rfind("Alien ", 0), 0u) << pile[0].name;
  EXPECT_EQ(AlienWep, 0);
  EXPECT_EQ(Region, 0);
}

TEST_F(DesertTest, AcidPoolNeitherWaitsNorUsesTheArea) {
  struct Case {
    int roll;
    int hp;
    const char* shown;
    int hp_after;
  };
  // A 5 burns the player for 20, from 50 to 30. An 8 takes the same 20 from a player who has just
  // 20 left, which ends at 0. A 4 means the waste was noticed in time: 10 xp and no harm.
  const Case cases[] = {
      {5, 50, "your feet burn but you manage to slip out before any more damage is done\n[-20 HP]\n", 30},
      {8, 20, "it's not long before you die\n[-20 HP]\n", 0},
      {4, 50, "upon closer inspection you realise it is some kind of acidic toxic waste\n[+10 xp]\n", 50},
  };
  for (const Case& c : cases) {
    player_Hp = c.hp;
    test::ScriptRolls({{10, c.roll}});
    // No answers are queued, since the pool must finish without asking for a key.
    SetInput("");
    AcidPool();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, c.shown)) << out;
    EXPECT_FALSE(Shows(out, "Press any key"));
    EXPECT_EQ(player_Hp, c.hp_after);
    // The pool leaves Region at 1, so the area is not used up.
    EXPECT_EQ(Region, 1);
  }
  // A 9 drinks the waste as a vial of a random colour.
  test::ScriptRolls({{10, 9}, {5, 2}});
  // Remembered so that the check measures the one mutation this drink adds, whatever the count was
  // before.
  const int mutations_before = MuteCount;
  AcidPool();
  EXPECT_TRUE(Shows(TakeOutput(), "you also realise that the liquid was nuclear waste\n"));
  EXPECT_EQ(MuteCount, mutations_before + 1);
}

}  // namespace
}  // namespace vh

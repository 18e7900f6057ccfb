/*
 * Plays the turn-based fight through `Combat` with typed choices and scripted dice, then compares
 * health, rewards, flags and printed text with values worked out by hand. All state sits in shared
 * variables, so a test sets them up first, queues input and rolls, and only then starts the fight.
 * A fight ends here in one of three ways: it returns after a kill or a flight, throws `LifeOver`
 * when the player dies, or throws `InputEnded` when the typed choices run out. The order of the
 * scripted rolls is part of what is tested, because one roll more or less shifts the meaning of
 * those after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "combat/battle.h"
#include "combat/state.h"
#include "combat_fixture.h"
#include "core/control.h"
#include "core/state.h"
#include "inventory/state.h"
#include "names/state.h"
#include "platform/input.h"
#include "player/game_over.h"
#include "player/game_reset.h"

namespace vh {
namespace {

class BattleTest : public test::CombatTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, since overriding SetUp replaces it and gtest would not run it
    // by itself.
    CombatTest::SetUp();
    Fresh();
  }
  // Every variable at its start value, then a plain rat and a plain player.
  void Fresh() {
    // The reset has to precede the assignments below, which it would otherwise wipe out. Both
    // agilities are 5, so neither side starts with an edge in flight.
    ResetToStart();
    Op_Name = "Rat";
    Op_Hp = 100;
    Op_Str = 10;
    Op_Agi = 5;
    Op_xp = 10;
    Op_Human = 0;
    player_Agi = 5;
    player_Str = 10;
    player_Level = 3;
    PlayerName = "Vessa";
    RegionName = "Cinderflats";
  }
  // One turn of the battle with the choice typed; the next menu read finds
  // the input ended, which stops the fight where the turn left it.
  std::string OneTurn(const std::string& typed, std::vector<int> rolls) {
    SetInput(typed);
    ScriptCombatRolls(std::move(rolls));
    EXPECT_THROW(Combat(), platform::InputEnded);
    // A leftover roll means the turn took a different path than the script assumed, even if the
    // health happens to match.
    EXPECT_EQ(ScriptedRollsLeft(), 0);
    return TakeOutput();
  }
};

// Rolls: the player's strike (hit test, critical test, damage), then the
// opponent's strike (hit test, critical test, damage, [rad roll]).
TEST_F(BattleTest, StrikeArithmetic) {
  struct Case {
    const char* what;
    std::function<void()> setup;
    std::string typed;
    // A damage roll counts one higher than written: 6 gives a hit of 7. In the two test rolls 0 is
    // the special value, a miss in the hit test and a critical in the critical test. A miss uses
    // up no further rolls, so a missed punch is a single 0.
    std::vector<int> rolls;
    int op_hp, player_hp, rads;
    const char* line;
  };
  // With damage 10 and a roll of 3, the strength part is 4: a plain hit does 4 + 10 = 14, a
  // critical 4 * 2 + 10 = 18.
  const auto weapon = [] {
    pWeaponName = "Pipe";
    pWeaponDamage = 10;
    pWeaponDura = 5;
    pWeaponDuraLive = 5;
  };
  // A choice keeps its number when others are not on offer: the bite rows type 5 with neither
  // weapon nor special attack set. Special attacks take four extra rolls before the hit test. In
  // the rad-power row the critical punch does (4 + 1) * 2 = 10 and the power adds 10 undoubled,
  // leaving 80. Halving rounds down, so a hit of 7 costs 3 and leaves 97.
  const Case cases[] = {
      {"critical weapon hit doubles the strength part only", weapon, "2\n", {1, 0, 3, 0}, 82, 100, 0,
       "you swing for the Rat and get a critical hit for 18 damage"},
      {"weapon hit", weapon, "2\n", {1, 7, 3, 0}, 86, 100, 0, "you swing for the Rat and hit for 14 damage"},
      {"punch miss", [] {}, "1\n", {0, 0}, 100, 100, 0, "you swing for the Rat but miss"},
      {"bite", [] { Fangs = 2; }, "5\n", {1, 7, 5, 0}, 75, 100, 0,
       "you leap forward to bite the Rat and gnaw for 25 damage"},
      {"critical bite", [] { Fangs = 2; }, "5\n", {1, 0, 5, 0}, 50, 100, 0,
       "you leap forward to bite the Rat and get a critical hit for 50 damage"},
      {"special attack", [] { pMoveName = "Crouching Cobra"; pMove1 = 2; pMove2 = 8; player_Str = 12; },
       "4\n", {0, 0, 0, 0, 1, 7, 9, 0}, 90, 100, 0, "you swing for the Rat and hit for 10 damage"},
      {"special attack with no damage still hits for 1", [] { pMoveName = "Empty Jab"; pMove1 = 10; },
       "4\n", {0, 0, 0, 0, 1, 7, 0, 0}, 99, 100, 0, "you swing for the Rat and hit for 1 damage"},
      {"rad power once per critical punch", [] { RadPower = 2; Rads = 90; }, "1\n", {1, 0, 4, 0}, 80, 100,
       90, "your rad-power also does 10 damage based on your current rads"},
      {"opponent hit", [] {}, "1\n", {0, 1, 7, 6}, 100, 93, 0, "Rat attacks you for 7 damage"},
      {"opponent critical", [] {}, "1\n", {0, 1, 0, 6}, 100, 86, 0, "Rat attacks you, getting 14 critical damage"},
      {"regenerative blood halves", [] { RegBlood = 1; }, "1\n", {0, 1, 7, 6}, 100, 97, 0,
       "Your Regenerative Blood Heals half of the damage"},
      {"regenerative blood takes nothing of 1", [] { RegBlood = 1; }, "1\n", {0, 1, 7, 0}, 100, 100, 0,
       "Rat attacks you for 1 damage"},
      {"rad creature", [] { Op_Name = "Rad-Rat"; }, "1\n", {0, 1, 7, 6, 2}, 100, 93, 3,
       "Rad-Rat also does 3 rad damage"},
      {"rad creature critical", [] { Op_Name = "Rad-Rat"; }, "1\n", {0, 1, 0, 6, 2}, 100, 86, 6,
       "Rad-Rat also does 6 rad damage"},
      {"studded skin", [] { StudSkin = 2; }, "1\n", {0, 1, 7, 6}, 88, 93, 0,
       "Rat gets gets cut while hitting you, taking 12 damage in the process"},
      {"studded skin critical", [] { StudSkin = 2; }, "1\n", {0, 1, 0, 6}, 82, 86, 0,
       "Rat gets cut while hitting you, taking 18 damage in the process"},
      {"tail and mystery man", [] { MutantTail = 2; MysteryMan = 1; }, "1\n", {0, 1, 40, 0}, 20, 100, 0,
       "The Mystery Man shoots Rat for 50 damage"},
      {"weapon choice without a weapon does nothing", [] {}, "2\n", {0}, 100, 100, 0, "Rat attacks you but misses"},
      {"blood paralysis takes the turn", [] { BloodParal = 1; }, "1\n", {1, 0}, 100, 100, 0,
       "Your mutated blood freezes in paralysis"},
  };
  for (const Case& c : cases) {
    // Each row starts afresh, before its own setup, so nothing such as Fangs or RegBlood carries
    // over from the row above.
    Fresh();
    c.setup();
    const std::string out = OneTurn(c.typed, c.rolls);
    EXPECT_EQ(Op_Hp, c.op_hp) << c.what;
    EXPECT_EQ(player_Hp, c.player_hp) << c.what;
    EXPECT_EQ(Rads, c.rads) << c.what;
    EXPECT_TRUE(Contains(out, c.line)) << c.what << "\n" << out;
  }
}

// The healing note belongs to a hit that is halved; a hit of 1 is taken
// whole and says nothing.
TEST_F(BattleTest, RegenerativeBloodSpeaksOnlyWhenItHalves) {
  RegBlood = 1;
  EXPECT_FALSE(Contains(OneTurn("1\n", {0, 1, 7, 0}), "Regenerative Blood"));
  Fresh();
  RegBlood = 1;
  // The roll of 1 makes a hit of 2, the smallest that is halved, so one point is lost and 99
  // remains.
  EXPECT_TRUE(Contains(OneTurn("1\n", {0, 1, 7, 1}), "Your Regenerative Blood Heals half of the damage"));
  EXPECT_EQ(player_Hp, 99);
}

TEST_F(BattleTest, WeaponWearsAndBreaks) {
  pWeaponName = "Pipe";
  pWeaponDamage = 10;
  pWeaponDura = 3;
  pWeaponDuraLive = 1;
  SetInput("2\n2\n");
  ScriptCombatRolls({0, 0, 0});  // miss (still wears), opponent misses; broken, opponent misses
  EXPECT_THROW(Combat(), platform::InputEnded);
  EXPECT_EQ(pWeaponDuraLive, 0);
  EXPECT_TRUE(Contains(TakeOutput(), "your weapon is broken!"));
  Durable = 3;  // one blow in four wears
  pWeaponDuraLive = 2;
  SetInput("2\n");
  // With Durable set the blow takes a roll of its own for wear, so a turn in which both sides miss
  // needs three rolls, not two.
  ScriptCombatRolls({0, 1, 0});
  EXPECT_THROW(Combat(), platform::InputEnded);
  EXPECT_EQ(pWeaponDuraLive, 2);
}

TEST_F(BattleTest, MenuShowsWhatIsOffered) {
  pWeaponName = "Pipe";
  pWeaponDura = pWeaponDuraLive = 4;
  pMoveName = "Jab";
  Fangs = 1;
  Op_Raider = 1;
  player_Hp = 25;
  EncounterPop = 3;
  // Empty input still lets the whole menu be drawn before the first read ends the fight.
  SetInput("");
  EXPECT_THROW(Combat(), platform::InputEnded);
  std::string out = TakeOutput();
  for (const char* line : {"Your Health : 25\n", "Rat's Health : 100\n", "Equipped : Pipe | 0 DMG | 4/4 DURA\n",
                           "[3] Rat's Remaining\n", "1) Attack\n2) Weapon Attack\n3) Flee\n4) Special Attack (Jab)\n"
                           "5) Bite\n6) Surrender\n\n0) Inventory\n"}) {
    EXPECT_TRUE(Contains(out, line)) << line << "\n" << out;
  }
  // Surrender needs a raider and low health: 25 still offers it, 26 does not. The error text keeps
  // its range of 0 to 6 even then, and a letter gets the same answer as a number out of range.
  player_Hp = 26;
  SetInput("9\nx\n");
  EXPECT_THROW(Combat(), platform::InputEnded);
  out = TakeOutput();
  EXPECT_FALSE(Contains(out, "6) Surrender"));
  EXPECT_TRUE(Contains(out, "[ERROR: PLEASE ENTER BETWEEN 0 AND 6]\n[ERROR: PLEASE ENTER BETWEEN 0 AND 6]\n"));
}

// Giving up does not stop the fight: the opponent still strikes, and the end of input that OneTurn
// expects shows that the menu came back for another choice.
TEST_F(BattleTest, SurrenderIsOnlyAMessage) {
  Op_Raider = 1;
  player_Hp = 25;
  const std::string out = OneTurn("6\n", {0, 0});
  EXPECT_TRUE(Contains(out, "The Rat takes you prisoner\n"));
  EXPECT_TRUE(Contains(out, "Rat attacks you but misses"));
}

TEST_F(BattleTest, FlightInAGroupGivesTheHealthBack) {
  EncounterPop = 3;
  Op_Hp = 80;
  SetInput("3\n");
  ScriptCombatRolls({0, 4, 4, 0, 4});  // a miss, a failed flight (1 < 5), then 5 >= 5
  SetInput("1\n3\n3\n");
  // In order: the punch misses, the opponent misses, flight fails with 1 against 5, the opponent
  // misses again, and flight succeeds with 5 against 5. A tie goes to the player.
  ScriptCombatRolls({0, 0, 0, 4, 0, 4, 4});
  Combat();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Contains(out, "you are unable to escape"));
  EXPECT_TRUE(Contains(out, "you managed to escape!"));
  EXPECT_EQ(Flee, 1);
  // Combat itself takes the fled opponent off the group, from 3 to 2.
  EXPECT_EQ(EncounterPop, 2);
  EXPECT_EQ(Op_Hp, 80);
  EXPECT_EQ(KillCount, 0);
  EXPECT_EQ(xp, 0);
}

TEST_F(BattleTest, GroupMembersComeBackAtFullHealth) {
  Op_Hp = 5;
  EncounterPop = 2;
  int fights = 0;
  while (EncounterPop != 0) {
    SetInput("1\n");
    ScriptCombatRolls({1, 7, 9});
    Combat();
    ++fights;
    EXPECT_EQ(Op_Hp, 5);
    // A kill leaves the count to the caller, while a flight has already lowered it inside Combat;
    // counting down after both would skip a group member.
    if (Flee != 1) --EncounterPop;
  }
  EXPECT_EQ(fights, 2);
  EXPECT_EQ(KillCount, 2);
  EXPECT_EQ(xp, 2 * (10 + 5));
}

TEST_F(BattleTest, KillScreenBooksTheReward) {
  Op_Hp = 5;
  Op_Boss = 1;
  AlienFight = 1;
  AsciiGone = 1;
  MutantTail = 1;
  SetInput("1\n");
  // The roll of 9 does 10 damage to a rat with 5 health, and no opponent roll follows because the
  // dead do not strike back.
  ScriptCombatRolls({1, 7, 9});
  Combat();
  std::string out = TakeOutput();
  EXPECT_TRUE(Contains(out, "Your Lizard tail whacks Rat for 9 damage"));  // the dead still get whacked
  EXPECT_TRUE(Contains(out, std::string(59, '-') + "\nyou killed the Rat\n" + std::string(59, '-') + "\n[+15 xp]\n"));
  EXPECT_EQ(xp, 15);
  EXPECT_EQ(KillCount, 1);
  EXPECT_EQ(SpecialKills, "Vessa Killed Rat in Cinderflats");
  EXPECT_EQ(Op_Boss, 0);
  EXPECT_EQ(AlienFight, 0);
  // A second boss, entered already dead: no turn, the kill at once.
  Op_Name = "Gutter Orlan";
  Op_Hp = 0;
  // The first kill cleared the boss flag, so it must be set again for this one to be noted.
  // Entries in SpecialKills are joined by a line break, with none before the first.
  Op_Boss = 1;
  Combat();
  EXPECT_EQ(SpecialKills, "Vessa Killed Rat in Cinderflats\nVessa Killed Gutter Orlan in Cinderflats");
  EXPECT_EQ(KillCount, 2);
}

TEST_F(BattleTest, DeathEndsTheLifeAndNamesTheOpponent) {
  player_Hp = 5;
  Op_Boss = 1;
  AlienFight = 1;
  SetInput("1\n");
  // The hit of 10 takes the player from 5 to below zero. The boss and alien flags must be cleared
  // before `LifeOver` is thrown, or they would carry on past this death.
  ScriptCombatRolls({0, 1, 7, 9});
  EXPECT_THROW(Combat(), LifeOver);
  EXPECT_EQ(Op_Boss, 0);
  EXPECT_EQ(AlienFight, 0);
  EXPECT_EQ(InventoryQuit, 0);
  const std::string grave = ReadFile("Graveyard/Vessa [Level 3].txt");
  EXPECT_TRUE(Contains(grave, "the last thing he saw was a Rat in the region known as Cinderflats")) << grave;
  EXPECT_EQ(KillCount, 0);
}

TEST_F(BattleTest, ByAThreadSavesOnlyAtExactlyZero) {
  Thread = 1;
  player_Hp = 10;
  // The hit of 10 lands on exactly 0, which calls for the fifth roll and leaves the player with 1.
  // Starting from 9 the same hit ends at -1, so no such roll is made and the life is over.
  const std::string out = OneTurn("1\n", {0, 1, 7, 9, 5});
  EXPECT_TRUE(Contains(out, "Through some miraculous circumstance, you evade death by a thread"));
  EXPECT_EQ(player_Hp, 1);
  player_Hp = 9;
  SetInput("1\n");
  ScriptCombatRolls({0, 1, 7, 9});
  EXPECT_THROW(Combat(), LifeOver);
}

// The header's drain leaves the player at exactly 0 on the turn that kills
// the rat: the opponent's phase ends with the rat, so no thread to hang by.
TEST_F(BattleTest, ByAThreadNeverRunsOnceTheOpponentIsDown) {
  Thread = 1;
  BloodBoil = 5;  // the header is drawn twice a turn
  player_Hp = 10;
  Op_Hp = 3;
  SetInput("1\n");
  // Two header draws at 5 each bring 10 health to 0, while the strike of 6 kills the rat. The last
  // roll is there to be left over: had the thread been tried, it would have been used. Death also
  // comes before the kill screen.
  ScriptCombatRolls({1, 7, 5, 1});
  EXPECT_THROW(Combat(), LifeOver);
  EXPECT_EQ(ScriptedRollsLeft(), 1);
  const std::string out = TakeOutput();
  EXPECT_FALSE(Contains(out, "evade death by a thread")) << out;
  EXPECT_FALSE(Contains(out, "you killed the Rat")) << out;
}

TEST_F(BattleTest, HeaderAppliesTheLastingEffects) {
  Toughening = 2;
  Regrowth = 5;
  BloodBoil = 1;
  Skullrot = 1;
  Brainrot = 1;
  Skinrot = 1;
  SearSkinrot = 1;
  player_Hp = 90;
  xp = 55;
  // Drawing the menu is what applies the effects, so no input or rolls are needed, and drawing it
  // again would apply them again.
  BattleMenu();
  // Max 100 + 2, health 90 + 5, then -1 boil, -1 / -1 skin, -5 / -1 searing.
  EXPECT_EQ(player_Hp_Max, 100);
  EXPECT_EQ(player_Hp, 88);
  EXPECT_EQ(xp, 0);
}

TEST_F(BattleTest, HumanOpponentsCryOut) {
  Op_Human = 1;
  Op_Hp = 3;
  SetInput("1\n");
  // A human opponent adds a roll after the hit test to pick the cry: 3 gives Ouch4.
  ScriptCombatRolls({1, 3, 7, 9});
  Combat();
  // Fatal on purpose, since the lines below would read past the end of a shorter list.
  ASSERT_GE(sound_->played.size(), 2u);
  EXPECT_EQ(sound_->played[0].path, "Music/Sounds/hit.wav");
  EXPECT_EQ(sound_->played[1].path, "Music/Sounds/Ouch4.wav");
  EXPECT_EQ(sound_->played[1].mode, platform::PlayMode::kSynchronous);
}

}  // namespace
}  // namespace vh

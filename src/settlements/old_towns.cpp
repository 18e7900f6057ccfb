// The older settlement model: a fixed town menu (one pass a call) and a town
// generator with walls, morality, laws, a trade, guild factions and a
// population file. Nothing in the game calls either.
//
// The population file "Settlements/<town>Pop.txt" holds one townsperson a
// line, 13 fields joined by "." with none after the last, no line break
// after the last line:
//
//   Ada Vane.1.1.14.9.22.17.8.311.6.0.100.0
//   name.gender.race.str.agi.int.cha.luck.hp.personality.player.town.race-opinion
#include <algorithm>
#include <climits>
#include <string>

#include "combat/battle.h"
#include "combat/creatures.h"
#include "combat/moves.h"
#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "dungeons/locks.h"
#include "items/item_line.h"
#include "names/names.h"
#include "names/state.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "player/header.h"
#include "player/sound_control.h"
#include "settlements/factions.h"
#include "settlements/old_towns.h"
#include "settlements/state.h"
#include "settlements/town.h"
#include "settlements/town_screens.h"

namespace vh {

namespace {

// StoreOldTown draws a menu, reads one number and hands control to a helper, which returns when
// its own screen is left. The helpers share globals: TakeQuest sets Questing, EncounterPop and the
// opponent, and QuestInMine later uses them up and pays the reward, while the lender's Loan
// decides whether LeaveTown lets the player go. GenerateTown is a separate path that rolls a town
// in a fixed order, since laws, trade, factions and people depend on the morality, demographic and
// population rolled before them. It ends by writing the people to a file.
int Amount() {
  // The amount also lands in the shared Randomiser, which other prompts overwrite, so callers keep
  // the returned value.
  Randomiser = NumberPrompt(1, INT_MAX, "[ERROR: PLEASE ENTER A NUMBER HIGHER THAN 0]");
  return Randomiser;
}

void RewardXpAndCoins(long long amount) {
  xp = platform::SaturatingAdd(xp, amount);
  player_Money += static_cast<float>(amount);
}

// Sets just these five opponent fields before the fight. Op_xp is not among them and keeps its
// earlier value.
void FightStatedOpponent(const std::string& name, int str, int agi, int hp, int level) {
  Op_Name = name;
  Op_Str = str;
  Op_Agi = agi;
  Op_Hp = hp;
  Op_Lv = level;
  Combat();
}

void LeaveTown() {
  // A debt of 49 or less is overlooked, while 50 is enough to be stopped. Leaving also drops any
  // quest in hand.
  if (Loan <= 49) {
    Settled = 0;
    Questing = 0;
    return;
  }
  for (;;) {
    Screen();
    // The debt grows before the choice is read, so going back to town is not free: a Loan of 100
    // is 120 by then.
    Loan = platform::SaturatingAdd(Loan, 20);
    Con() << "As you try to leave you hear shouts and look over, there are two thugs waiting for you\n"
          << "'The Money Lender needs to see you, don't do anything stupid like try to leave town again'\n"
          << "1) Fight your way out\n2) Return to town\n";
    Randomiser = NumberPrompt(1, 2);
    if (Randomiser == 2) return;
    FightStatedOpponent("Thug", 20, 6, 250, 3);
    FightStatedOpponent("Thug", 20, 6, 250, 3);
    FightStatedOpponent("Thug", 25, 7, 300, 7);
    Loan = 0;
    // With MoneyLender at 0 the town menu no longer lists option 7, and typing 7 does nothing.
    MoneyLender = 0;
  }
}

// One strike of the older mine, sold on the spot.
void MiningStrike() {
  // Skill narrows the roll and the pickaxe sets the amount. At skill 10 the bound is 5, so rolls 0
  // and 1 out of 0 to 4 can find ore. Grade 3 with roll 0 gives 4 ore, which at an OreValue of 5
  // sells for 20 coins and earns 20 xp, or 40 with DummyMining.
  const int ore = SwingYield(RollR(SwingOdds(MiningSkill)), Pickaxe);
  // A miss ends here, before skill, money or the mine's stock change.
  if (ore < 1) return;
  const long long takings = static_cast<long long>(ore) * OreValue;
  const long long gained = DummyMining == 1 ? 2 * takings : takings;
  Con() << "[+" << ore << " Ore](sold for " << takings << " coins)\n[+" << gained << " xp]\n";
  player_Money += static_cast<float>(takings);
  xp = platform::SaturatingAdd(xp, gained);
  MiningSkill = platform::SaturatingAdd(MiningSkill, 1);
  // The stock counts successful strikes, not pieces, so finding 4 ore also lowers it by 1.
  --MineOre;
}

// Plays out the quest in Questing: first the waiting opponents, then perhaps a leader, then the
// reward. It relies on the opponent record that TakeQuest prepared.
void QuestInMine() {
  if (EncounterPop > 0) Con() << "you enter the mine and the " << Op_Name << " is waiting\n";
  while (EncounterPop > 0) {
    Con() << Op_Name << " charges out from within the mine (" << EncounterPop << " remaining)\n";
    KeyWait();
    Combat();
    // The count is global and ends at 0, so opponents already fought are not met again.
    --EncounterPop;
  }
  if (Questing == 1 || Questing == 2) {
    // Only the two pack quests can have a leader. Of the five rolls, 1 brings an "Alpha" with
    // doubled stats and 4 times the xp, 2 a "Mega" with tripled stats and 8 times the xp, and the
    // other three bring none. An Op_Hp of 40 becomes 80 or 120.
    const int leader = RollR(5);
    if (leader == 1 || leader == 2) {
      const int times = leader + 1;
      // The leader is made by scaling the pack's own record in place, so this has to come after
      // the pack has been fought.
      Op_Name = (leader == 1 ? "Alpha " : "Mega ") + Op_Name;
      Op_Hp = platform::SaturatingMul(Op_Hp, times);
      Op_Str = platform::SaturatingMul(Op_Str, times);
      Op_Agi = platform::SaturatingMul(Op_Agi, times);
      Op_Lv = platform::SaturatingMul(Op_Lv, times);
      Op_xp = platform::SaturatingMul(Op_xp, leader == 1 ? 4 : 8);
      Combat();
    }
  }
  switch (Questing) {
    case 1:
    case 2:
      Con() << (Questing == 1 ? "with the rats out of the way the mines are a little bit safer, for now.\n"
                              : "with the cockroaches dealt with the mines are a little bit safer, for now.\n")
            << "[+" << QuestReward << " xp][+" << QuestReward << " Coins]\n";
      RewardXpAndCoins(QuestReward);
      QuestReward = 0;
      break;
    case 3:
      Con() << "with the miner taken care of, the mines are a little bit safer\n[+150 xp][+150 Coins]\n";
      RewardXpAndCoins(150);
      // The insane miner was one of the townspeople, so the population drops with him.
      --TownPop;
      break;
    default:
      Con() << "after a quick search you find the pickaxe and take it back to the foreman\n[+10 xp][+10 Coins]\n";
      RewardXpAndCoins(10);
      break;
  }
  // Reputation rises by 1 for any of the quests. Barracks asks for 30 of it.
  ++TownRep;
  KeyWait();
  // Cleared last, because the leader test and the reward switch above still read it.
  Questing = 0;
}

// Offers one quest at a time. Rolls 0 and 1 become Questing 1 and 2, roll 2 becomes 3 and roll 4
// becomes 4. Roll 3 leaves Questing at 0, so the player may ask again at once.
void TakeQuest() {
  if (Questing != 0) {
    Con() << "you're already on quest for me!\n";
    KeyWait();
    return;
  }
  const int quest = RollR(5);
  if (quest <= 1) {
    // Gives a pack of 5 to 9.
    EncounterPop = RollR(5) + 5;
    // ForceMonster has to be set before MonsterGenerator runs, and the reward below needs the
    // Op_xp that the draw leaves behind.
    ForceMonster = quest == 0 ? 9 : 8;
    MonsterGenerator();
    // Half of one creature's xp is rounded down before multiplying, so an Op_xp of 15 and a pack
    // of 6 give 7 * 6 = 42. The same figure is paid both as xp and as coins.
    QuestReward = platform::SaturatingMul(Op_xp / 2, EncounterPop);
    if (quest == 0) {
      Con() << "There's a pack of " << EncounterPop << " " << Op_Name << " in the mine, go kill them for us!\n";
    } else {
      Con() << "The mine's infested with " << EncounterPop << " " << Op_Name << ", go kill them for us!\n";
    }
    Con() << "[reward: " << QuestReward << " xp][+" << QuestReward << " Coins]\n";
    Questing = quest + 1;
  } else if (quest == 2) {
    Con() << "One of the miners has gone insane, go and take care of him for us!\n[reward: 150 xp + 150 coins]\n";
    Preset = 3;
    NpcPresets();
    Questing = 3;
    ++EncounterPop;
  } else if (quest == 3) {
    Con() << "Nothing needs doing just now adventurer\n";
  } else {
    Con() << "One of the miners has left his pickaxe back in the mine, can you go and grab it for me.\n";
    Questing = 4;
  }
  KeyWait();
}

void OldWeaponShop() {
  for (bool open = true; open;) {
    Screen();
    Con() << "You enter the weapon shop and see various parts strewn around, there are\n"
          << "a few weapons laying around, some of which are for sale.\n";
    ShopSlotLines(false);
    Con() << "6) Fresh Set of Weapons\n0) Exit\n";
    const int chosen = MenuChoice(6);
    if (chosen == 0) open = false;
    else if (chosen <= 5) BuyShopWeapon(chosen, false);
    else FillShopWeapons(false);
  }
}

void MoneyLenderScreen() {
  for (bool open = true; open;) {
    // Worked out again on each pass, so it follows the population: 200 people allow a loan of up
    // to 3000.
    MLimit = platform::SaturatingMul(TownPop, 15);
    Screen();
    Con() << "You enter the Money Lenders place, there are a few armed men sat around\n"
          << "this clearly isn't a place to be taken lightly.\n";
    if (Loan == 0) Con() << "1) Take out a loan\n";
    else Con() << "1) Pay back a loan (" << Loan << ")\n";
    Con() << "0) Exit\n";
    if (MenuChoice(1) == 0) {
      open = false;
    } else if (Loan == 0) {
      Con() << "How Much would you like to loan? (Max " << MLimit << ")\n";
      const int sum = Amount();
      if (sum > MLimit) {
        Con() << "I'm afraid we don't loan sums that big, too risky\n";
        KeyWait();
      } else {
        player_Money += static_cast<float>(sum);
        // The debt starts a fifth above the sum handed over, rounded down: 1000 borrowed is 1200
        // owed, and 4 borrowed is 4 owed.
        Loan = platform::SaturatingAdd(sum, sum / 5);
      }
    } else {
      Con() << "How Much would you like to pay back? (" << Loan << " Loaned)\n";
      const int sum = Amount();
      if (CanAfford(sum)) {
        // Typing more than is owed takes just the debt: 500 entered against a Loan of 300 costs
        // 300 and clears it. CanAfford is still asked about the full 500.
        const int paid = std::min(sum, Loan);
        Pay(paid);
        Loan -= paid;
      } else {
        Con() << "you don't have that much, and just for messing me around I'm upping your payback by 50\n";
        // Offering money the player lacks makes the debt worse, for example from 300 to 350.
        Loan = platform::SaturatingAdd(Loan, 50);
        KeyWait();
      }
    }
  }
}

// Joining happens once. Afterwards isGuard turns every visit into a short greeting with no menu.
void Barracks() {
  if (isGuard == 1) {
    Screen();
    Con() << "Welcome " << GuardName << "\n";
    KeyWait();
    return;
  }
  for (;;) {
    Screen();
    Con() << "CURRENT LAWS SHOW CURRENT REP" << "1) Join the " << GuardFact << " (Requires 30 Reputation)\n0) Exit\n";
    if (MenuChoice(1) == 0) return;
    // Exactly 30 is enough. With less, the menu simply comes back.
    if (TownRep >= 30) {
      isGuard = 1;
      ++GuardPop;
      return;
    }
  }
}

// One call is one repetition plus a roll of 200, of which 0 to 4 bring an event. The check for a
// finished set comes after the event, so a lost count cannot complete a set on the same lift.
void LiftWeights() {
  ++reps;
  switch (RollR(200)) {
    case 0:
      Con() << "[through a distraction in the gym you lose count of your reps]\n[reps reset]\n";
      reps = 0;
      break;
    case 1:
      Con() << "[You lift the wrong way and injure your back a little]\n[-5 hp]\n";
      player_Hp -= 5;
      break;
    case 2:
      Con() << "[You drop the weight on your head]\n[-30 hp]\n";
      player_Hp -= 30;
      break;
    case 3:
      Con() << "[You strain your arms]\n[-1 str]\n";
      --player_Str;
      break;
    case 4:
      Con() << "[You feel healthier from working out]\n[+5 max hp]\n";
      player_Hp_Max = platform::SaturatingAdd(player_Hp_Max, 5);
      break;
    default:
      break;
  }
  if (reps >= repsmax) {
    reps = 0;
    // Uses the target just reached, so it must be read before repsmax is rolled again. A set of 20
    // gives 40 xp and 1 strength.
    const long long gained = 2LL * repsmax;
    Con() << "[You complete a full set +1 str]\n[+" << gained << " xp]\n";
    xp = platform::SaturatingAdd(xp, gained);
    // The next set takes 10 to 30 repetitions.
    repsmax = RollR(21) + 10;
    player_Str = platform::SaturatingAdd(player_Str, 1);
    KeyWait();
  }
}

void Gym() {
  for (bool open = true; open;) {
    SpecialAttack = 2;
    // A new move is drawn on every pass, so lifting once or finishing a practice fight changes
    // what the trainer offers. Buying copies the move that was on screen, because the next draw
    // comes after the choice.
    SpecialMoveGen();
    Screen();
    Con() << "You enter the combat training gym, ";
    // The bands are tested from the largest down and the first match wins, so a population of 250
    // gets the line for 200.
    if (TownPop >= 400) Con() << "the gym is bustling with fighters and hard men training. ";
    else if (TownPop >= 300) Con() << "the gym is full, with heaps of fighters sparring and bodybuilders working out. ";
    else if (TownPop >= 200) Con() << "the gym is quite full, with a few groups of fighters and bodybuilders dotted around. ";
    else if (TownPop >= 100) Con() << "there are a few people working out and two men sparring in the corner. ";
    else if (TownPop >= 50) Con() << "there are a few others inside. ";
    else if (TownPop <= 25) Con() << "the gym is almost empty if not for the trainer. ";
    Con() << "\nThe trainer is current teaching the '" << tMoveName << "' move [" << MoveDesc1 << ", " << MoveDesc2
          << ", " << MoveDesc3 << "]\n1) Learn the '" << tMoveName << "' move ($500)\n2) Lift Weights (" << reps
          << "/" << repsmax << " " << player_Str << "kg reps)\n3) Practice fight\n0) Exit\n";
    const int chosen = MenuChoice(3);
    if (chosen == 0) {
      open = false;
    } else if (chosen == 1) {
      if (CanAfford(500)) {
        Pay(500);
        // The name and its three parts are copied together and replace the move the player had
        // before.
        pMoveName = tMoveName;
        pMove1 = tMove1;
        pMove2 = tMove2;
        pMove3 = tMove3;
        Con() << "You learned the '" << pMoveName << "' move\n";
        KeyWait();
      }
    } else if (chosen == 2) {
      LiftWeights();
    } else {
      Preset = 4;
      NpcPresets();
      Combat();
    }
  }
}

void OldGeneralTrader() {
  for (bool open = true; open;) {
    Screen();
    Con() << "You enter the General Store which is packed with various items of all kinds\n";
    if (Scrap > 0) Con() << "1) Sell Scrap ($1 per piece) (you have " << Scrap << ")\n";
    if (StockLP < 1) Con() << "2) Lockpicks out of stock\n";
    else Con() << "2) Buy Lockpicks ($2 per piece) (currently " << StockLP << " in stock)\n";
    if (Pickaxe == 0) Con() << "5) Buy Pickaxe ($150)\n";
    Con() << "0) Exit\n";
    const int chosen = MenuChoice(5);
    if (chosen == 0) {
      // MenuChoice accepts numbers whose menu lines are hidden, so the conditions that hide a line
      // are tested again with the choice.
      open = false;
    } else if (chosen == 1 && Scrap > 0) {
      Con() << "how much scrap would you like to sell?\n";
      const int n = Amount();
      // Asking to sell more scrap than is carried sells nothing.
      if (n <= Scrap) {
        Scrap -= n;
        player_Money += static_cast<float>(n);
        Con() << "you sold " << n << " scrap for $" << n << "\n";
        KeyWait();
      }
    } else if (chosen == 2 && StockLP >= 1) {
      Con() << "how many lockpicks would you like to buy?\n";
      const int n = Amount();
      // The amount may be as large as INT_MAX, so the doubled cost is kept in 64 bits.
      const long long cost = 2LL * n;
      if (CanAfford(static_cast<double>(cost))) {
        Lockpicks = platform::SaturatingAdd(Lockpicks, n);
        Pay(static_cast<double>(cost));
        Con() << "you bought " << n << " lockpicks for $" << cost << "\n";
        KeyWait();
      }
    } else if (chosen == 5 && Pickaxe == 0 && CanAfford(150)) {
      Pay(150);
      // Grade 1 is the lowest that finds ore: SwingYield gives it 2 on roll 0 and 1 on roll 1.
      Pickaxe = 1;
      Con() << "you bought a pickaxe\n";
      KeyWait();
    }
  }
}

void Actions() {
  for (bool open = true; open;) {
    Screen();
    Con() << "What would you like to do?\n\n1) Beg for money\n2) Scrounge around\n3) Ask if anyone wants to fight\n"
          << "4) Attempt to break into the town treasury [locked]\n\n0) Exit\n";
    const int chosen = MenuChoice(4);
    if (chosen == 0) {
      open = false;
    } else if (chosen == 3) {
      const int roll = RollR(10);
      // Six rolls in ten bring an opponent, with presets 5 to 10. On 0, 7, 8 or 9 nobody answers
      // and the menu returns.
      if (roll >= 1 && roll <= 6) {
        Preset = roll + 4;
        NpcPresets();
        Combat();
        // Presets 5 to 9 lower the population and preset 10 does not. A roll of 2 gives preset 6,
        // which lowers both population and reputation, while a roll of 3 gives preset 7, which
        // lowers the population but raises reputation.
        if (Preset <= 9) --TownPop;
        if (Preset == 6) --TownRep;
        if (Preset == 7 || Preset == 9) ++TownRep;
      }
    } else if (chosen == 4) {
      // Sets the difficulty that Lockpicking works with, so it has to come first.
      LockLevel = 50;
      Lockpicking();
    }
  }
}

}  // namespace

void StoreOldTown() {
  Screen();
  Con() << "1)  Have the Medic your wounds (50 coins)\n2)  Work in the mines\n3)  Take A Quest\n";
  // Lines that depend on state are left out of the menu, but their numbers can still be typed, so
  // the matching cases below repeat the test.
  if (Questing != 0) Con() << "4)  Cancel Quest\n";
  if (MineTrainer == 1) Con() << "5)  Mining Trainer\n";
  if (MoneyLender == 1) Con() << "7)  Money Lender\n";
  Con() << "8)  Visit the " << GuardFact << " Barracks\n";
  if (CombatTrainer == 1) Con() << "9)  Visit the Gym\n";
  Con() << "10) General Trader\n11) Take an action\n\n0) Exit\n";
  // A plain number with no range; an unreadable entry is passed over.
  int chosen = -1;
  if (!platform::ReadInt(chosen)) {
    // The error is cleared and the rest of the line dropped before returning; otherwise the same
    // bad text would meet the next call.
    platform::ClearInputError();
    platform::DiscardLine();
    return;
  }
  Randomiser = chosen;
  switch (chosen) {
    case 0:
      LeaveTown();
      break;
    case 1:
      if (CanAfford(50)) {
        Pay(50);
        Con() << "[Hp fully restored]\n[-50 Money]\n";
        KeyWait();
        player_Hp = std::max(player_Hp, player_Hp_Max);
      }
      break;
    case 2:
      // A quest comes before ordinary mining, so neither ore in the mine nor a pickaxe is needed
      // to carry it out.
      if (Questing != 0) {
        QuestInMine();
      } else if (MineOre < 1) {
        Con() << "This mine is depleted\n";
      } else if (Pickaxe == 0) {
        Con() << "you need a pickaxe to work the mines\n";
      } else {
        Con() << "You enter the mine and get to work\n";
        MiningStrike();
      }
      KeyWait();
      break;
    case 3:
      TakeQuest();
      break;
    case 4:
      if (Questing != 0) {
        Con() << "[Quest Cancelled]\n";
        KeyWait();
        Questing = 0;
        // Cleared together with Questing because the insane miner quest adds 1 to this count. A
        // cancelled pack of 6 left here would make that quest 7 fights.
        EncounterPop = 0;
      }
      break;
    case 5:
      if (MineTrainer == 1) {
        MiningLessons("You enter the Trainers house, the walls are strewn with pickaxes and tools\n"
                      "the tables are dotted with more rocks than you knew existed and the shelves\n"
                      "are full of books on everything mining related.\n");
      }
      break;
    case 6:
      OldWeaponShop();
      break;
    case 7:
      if (MoneyLender == 1) MoneyLenderScreen();
      break;
    case 8:
      Barracks();
      break;
    case 9:
      if (CombatTrainer == 1) Gym();
      break;
    case 10:
      if (GeneralTrader == 1) OldGeneralTrader();
      break;
    case 11:
      Actions();
      break;
    default:
      break;
  }
}

namespace {

// Each law 1 (allowed) or 0, by the town's morality band.
void RollLaws() {
  int* const laws[] = {&T_Law_Slave, &T_Law_Murder, &T_Law_Theft, &T_Law_PaidSex, &T_Law_PitFight};
  int race_law = 0;
  for (int* law : laws) {
    // The lower the morality, the more is allowed. At -75 or below all five laws are 1, at -50
    // each has two chances in three, at 0 one in two, at 50 one in three, and above 75 all are 0.
    if (T_Morality <= -75) *law = 1;
    else if (T_Morality <= -25) *law = RollR(3) == 0 ? 0 : 1;
    else if (T_Morality <= 25) *law = RollR(2) == 0 ? 0 : 1;
    else if (T_Morality <= 75) *law = RollR(3) == 0 ? 1 : 0;
    else *law = 0;
  }
  // Rolls 1 to 4 up to a morality of 25 and 1 to 2 up to 75; above that it stays 0.
  if (T_Morality <= 25) race_law = RollR(4) + 1;
  else if (T_Morality <= 75) race_law = RollR(2) + 1;
  // Both are reset because they still hold the previous town's values. The rolled law then falls
  // on the minority: humans where the demographic is 3, mutants where it is 1. A mixed town keeps
  // 0 for both.
  T_Law_Humans = 0;
  T_Law_Mutants = 0;
  if (T_Demographic == 3) T_Law_Humans = race_law;
  else if (T_Demographic == 1) T_Law_Mutants = race_law;
}

// Far above the draws a trade ordinarily takes; the traders' trade ends it.
constexpr int kTradeDrawBound = 1000;

void RollTrade() {
  for (int draw = 0; draw < kTradeDrawBound; ++draw) {
    int trade = RollR(9) + 1;
    // In the mountains one draw in five is turned into trade 5, the miners, on top of its ordinary
    // chance.
    if (RegionType == "Mountains" && RollR(5) == 0) trade = 5;
    // Trades 7 and 8 need a morality of -50 or lower and trade 9 needs -25 or lower; otherwise the
    // draw is repeated. A town at 0 therefore ends up with one of 1 to 6.
    if ((trade == 7 || trade == 8) && T_Morality >= -49) continue;
    if (trade == 9 && T_Morality >= -24) continue;
    T_Type = trade;
    return;
  }
  T_Type = 6;
}

int FactionKind() {
  //  morality band      upper rolls of kinds 1..6
  static const int kBands[5][6] = {
      {3, 6, 15, 30, 40, 49},   // -75 and below
      {6, 12, 22, 35, 42, 49},  // -74 to -25
      {10, 20, 30, 40, 45, 49}, // -24 to 25
      {12, 22, 35, 40, 45, 49}, // 26 to 75
      {15, 25, 42, 48, 48, 49}, // 76 and above: no slavers of kind 5
  };
  // Morality picks the row, and the first entry not below the roll picks the kind. At morality 0 a
  // roll of 32 is past 30 but within 40, so the kind is 4. The last entry of each row is 49, the
  // highest roll, so a match is always found.
  const int band = T_Morality <= -75 ? 0 : T_Morality <= -25 ? 1 : T_Morality <= 25 ? 2 : T_Morality <= 75 ? 3 : 4;
  const int roll = RollR(50);
  int kind = 6;
  for (int k = 0; k < 6; ++k) {
    if (roll <= kBands[band][k]) {
      kind = k + 1;
      break;
    }
  }
  // In the two middle bands slavers need slavery to be allowed, so RollLaws must have run before
  // this.
  if (kind == 5 && (band == 2 || band == 3) && T_Law_Slave != 1) kind = 6;
  return kind;
}

// Writes one faction into the T_ globals, replacing the one from the call before. T_Name and
// T_Type must already be set, since the names are built from them.
void NameFaction(int kind) {
  const std::string town = CleanField(T_Name);
  static const char* const kTrades[] = {"Herbalist", "Farmers", "Cactus Farmers", "Herders", "Miners",
                                        "Traders",   "Slavers", "Raiders",        "Gamblers"};
  T_FactType = kind;
  switch (kind) {
    case 1: {
      T_GuildMin = 1;
      T_GuildMax = 4;
      const std::string names[] = {town + " Vigilantes", town + " Vigilant", "The Vigilant", "The " + town + " Vigilant",
                                   "The " + town + " Vigilantes"};
      T_GuildName = names[RollR(5)];
      break;
    }
    case 2: {
      T_GuildMin = 3;
      T_GuildMax = 6;
      const std::string names[] = {town + " Militia", town + " Militant", "The Militia", "The " + town + " Militia",
                                   "The " + town + " Militant", "The Militant"};
      T_GuildName = names[RollR(6)];
      break;
    }
    case 3: {
      T_GuildMin = 2;
      T_GuildMax = 5;
      // A trade outside 1 to 9 is named as "Traders" so the table is not read out of bounds. Trade
      // 4 can give "Herders Guild" or "Herders Union", with or without the town's name in front.
      const std::string trade = T_Type >= 1 && T_Type <= 9 ? kTrades[T_Type - 1] : "Traders";
      const std::string names[] = {town + " " + trade + " Guild", town + " " + trade + " Union", trade + " Guild",
                                   trade + " Union"};
      T_GuildName = names[RollR(4)];
      break;
    }
    case 4:
      T_GuildMin = 1;
      T_GuildMax = 6;
      // Leaves the name in Rand4 and, as a side effect, a member title in FactionRank.
      CultNames();
      T_GuildName = CleanField(Rand4);
      break;
    default: {
      T_GuildMin = 1;
      T_GuildMax = 3;
      const std::string names[] = {town + " Slaver Crew", town + " Slavers", "The Slavers", town + " Slave-Masters",
                                   town + " Slave-Makers"};
      T_GuildName = names[RollR(5)];
      break;
    }
  }
}

std::string PersonName(Names& names, bool mutant) {
  // PersonRecord reads NpcGender after this function returns, so the value left by the name calls
  // here is the one that gets recorded.
  NpcGender = 0;
  names.Npc_Name();
  if (!mutant) return names.NpcName + " " + names.NpcName2;
  names.Mutant_Name();
  names.Prefix_Name();
  std::string name = RollR(10) == 0 ? names.NpcName4 + " " : "";
  // Roll 0 gives the "Mc" form and 1 the "O'" form. Rolls 2 to 25 put NpcName3 first and 26 to 49
  // put it last, 24 chances each.
  const int form = RollR(50);
  if (form == 0) name += names.NpcName + " Mc" + names.NpcName3;
  else if (form == 1) name += names.NpcName + " O'" + names.NpcName3;
  else if (form <= 25) name += names.NpcName3 + " " + names.NpcName;
  else name += names.NpcName + " " + names.NpcName3;
  return name;
}

std::string PersonRecord(Names& names, int index, bool& ruler_made) {
  // Demographic 3 makes everyone a mutant and 1 nobody, while 2 decides it person by person with
  // an even roll.
  bool mutant = T_Demographic == 3;
  if (T_Demographic == 2) mutant = RollR(2) != 0;
  const std::string name = CleanField(PersonName(names, mutant));
  const int gender = NpcGender;
  // The ranges are 2 to 26 for strength, charisma and luck, 2 to 21 for agility, 1 to 30 for
  // intelligence and 50 to 499 for health.
  const int str = RollR(25) + 2;
  const int agi = RollR(20) + 2;
  const int intel = RollR(30) + 1;
  const int cha = RollR(25) + 2;
  const int luck = RollR(25) + 2;
  const int hp = RollR(450) + 50;
  int personality = 0, player = 0, town = 0, race = 0;
  const int town_choice[] = {100, 75, 50};
  const int kind = RollR(15);
  switch (kind) {
    case 0: personality = 1; player = town = race = 10; break;
    case 1: personality = 2; race = -50; break;
    case 2: personality = 3; race = -25; town = town_choice[RollR(3)]; break;
    case 3: personality = 4; player = town = race = -5; break;
    case 4:
      if (!ruler_made) {
        personality = 11;
      } else {
        personality = 5;
        town = -town_choice[RollR(3)];
      }
      break;
    case 11: personality = 12; player = -10; race = -10; break;
    case 12: personality = 13; player = town = race = 50; break;
    case 13: personality = 14; player = town = race = -50; break;
    case 14: personality = 15; break;
    default: personality = kind + 1; break;  // 5 to 10 give 6 to 11
  }
  // The ruler, the guard captain and the guards stand with their town.
  if (index < 2 + T_Pop / 10) town = 100;
  ruler_made = true;
  std::string record = name;
  // The order here is the file format. Each value brings its own leading ".", which leaves none at
  // the end of the line. Race is written as 2 for a mutant and 1 otherwise.
  for (int field : {gender, mutant ? 2 : 1, str, agi, intel, cha, luck, hp, personality, player, town, race}) {
    record += "." + std::to_string(field);
  }
  return record;
}

}  // namespace

void GenerateTown() {
  // SetSoundtrack reads this number, so it is set first.
  Soundtrack = 1;
  SetSoundtrack();
  // Gives 25 to 500 people.
  T_Pop = RollR(476) + 25;
  Names names;
  names.Town_Name();

  T_WallStr = RollR(6);
  T_WallDef = RollR(5);
  T_Hill = RollR(5);
  T_Tower = RollR(6);
  T_Gate = RollR(6);
  T_Mote = RollR(5);

  T_Morality = RollR(101);
  // Half of the nonzero values turn negative, which spreads morality over -100 to 100.
  if (T_Morality != 0 && RollR(2) == 0) T_Morality = -T_Morality;

  // Bigger towns may have more factions: 120 people give a bound of 3, so 1 to 3 of them, while 50
  // or fewer always give one.
  const int guild_bound = T_Pop <= 50 ? 1 : T_Pop <= 100 ? 2 : T_Pop <= 250 ? 3 : 4;
  const int guilds = RollR(guild_bound) + 1;

  const int demographic_roll = RollR(10);
  // Out of ten rolls one gives 3, two give 2 and seven give 1.
  T_Demographic = demographic_roll == 0 ? 3 : demographic_roll <= 2 ? 2 : 1;
  // Subtracting from 4 swaps 1 and 3, so in a mutant region seven towns in ten are mutant ones.
  // Mixed towns stay mixed.
  if (RegionSubtype == "Mutant" && T_Demographic != 2) T_Demographic = 4 - T_Demographic;

  // The order matters: the laws read morality and demographic, the trade reads morality, and the
  // factions read the slavery law and the trade.
  RollLaws();
  RollTrade();
  for (int guild = 0; guild < guilds; ++guild) NameFaction(FactionKind());

  std::string people;
  bool ruler_made = false;
  for (int person = 0; person < T_Pop; ++person) {
    // The break goes before each person but the first, so the file does not end with an empty
    // line.
    if (person > 0) people += "\n";
    people += PersonRecord(names, person, ruler_made);
  }
  // The folder is made by the live town generator; without it the write
  // fails and nothing is written.
  platform::ReplaceFile("Settlements/" + platform::SafeFileName(T_Name + "Pop") + ".txt", people);
}

}  // namespace vh

// Settlement events: one roll after every location visit. Most rolls bring
// nothing; a few are the small happenings of a settlement's life, and in a
// small settlement a vote can disband it, which ends the visit.
#include <string>

#include "combat/battle.h"
#include "combat/creature_table.h"
#include "combat/creatures.h"
#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "inventory/inventory.h"
#include "items/loot.h"
#include "items/state.h"
#include "names/state.h"
#include "platform/numbers.h"
#include "player/header.h"
#include "settlements/state.h"
#include "settlements/town.h"
#include "settlements/town_screens.h"

namespace vh {

namespace {

// Takes a long long so that callers can multiply without overflowing an int. The saturating add
// holds xp at its limit instead of wrapping.
void GainXp(long long gained) {
  Con() << "[+" << gained << " xp]\n";
  xp = platform::SaturatingAdd(xp, gained);
}

// Expects the opponent to be generated already. Flee is read straight after Combat, and a fled
// fight pays nothing.
void RaiderFight() {
  Combat();
  if (Flee == 1) return;
  Con() << "[The Locals thank you for taking care of the raider, had he not met you he may have killed someone]\n"
        << "[+" << Op_xp << " coins]\n";
  // The opponent's xp value doubles as the coin reward, so an Op_xp of 40 pays 40 coins.
  player_Money += static_cast<float>(Op_xp);
  KeyWait();
}

// The raider is generated before the menu is shown, because the text needs his name and the fourth
// choice compares his strength with the player's.
void RaiderDemand() {
  ForceMonster = kRaiderKind;
  MonsterGenerator();
  Screen();
  Con() << "[You notice you are being watched, you peer at him and realise why he is so out of place, he is a "
        << Op_Name << " and he walks up and grabs you]\n1) Give him all your money\n2) Refuse\n";
  int answer = 0;
  // Choices 3 and 4 depend on RaiderBlood, and 4 also on strictly greater strength. The prompt's
  // upper bound must match the choices printed, as the switch below doesn't check them again.
  if (RaiderBlood == 1) {
    SetColour(kRoleHighlight);
    Con() << "3) Tell him to fuck off [Raider Blood]\n";
    const bool stronger = player_Str > Op_Str;
    if (stronger) Con() << "4) Tell him to give you all his money [Raider Blood][Greater Strength]\n";
    SetColour(kRoleNormal);
    answer = stronger ? NumberPrompt(1, 4, "[ERROR: PLEASE ENTER EITHER 1 OR 4]")
                      : NumberPrompt(1, 3, "[ERROR: PLEASE ENTER EITHER 1 OR 3]");
  } else {
    answer = NumberPrompt(1, 2);
  }
  Randomiser = answer;
  const long long scared_off_xp = 10LL * player_Int;
  switch (answer) {
    case 1:
      player_Money = 0;
      break;
    case 2:
      RaiderFight();
      break;
    case 3:
      if (RollR(2) == 0) {
        Con() << "The " << Op_Name << " scatches his head and then walks off to reconsider his life choices\n";
        GainXp(scared_off_xp);
        KeyWait();
      } else {
        Con() << "you have only enraged him more, he attacks you\n";
        KeyWait();
        RaiderFight();
      }
      break;
    // Reached by choice 4. A roll of 0 starts the fight, 1 brings money, and anything else makes
    // him run.
    default: {
      const int roll = RollR(5);
      if (roll == 0) {
        Con() << "you have only enraged him more, he attacks you\n";
        KeyWait();
        RaiderFight();
      } else if (roll == 1) {
        // A roll of 30 gives 80 coins; the 50 is the least he hands over.
        const int takings = RollR(100) + 50;
        Con() << "The " << Op_Name << " looks at you fearfully and hands you his days takings\n[$" << takings << "]\n";
        GainXp(scared_off_xp);
        player_Money += static_cast<float>(takings);
        KeyWait();
      } else {
        Con() << "The " << Op_Name << " looks at you fearfully before running away\n";
        GainXp(scared_off_xp);
        KeyWait();
      }
      break;
    }
  }
}

void Beggar() {
  Screen();
  Con() << "[A beggar approaches and asks for a dollar]\n1) Give him $1\n2) Give him $2\n3) Give him $100\n"
        << "4) Attack him\n\n0) Ignore him\n";
  Randomiser = NumberPrompt(0, 4);
  const int answer = Randomiser;
  // Answers 0 and 4 must return before the gift table, which has rows for answers 1 to 3 only.
  if (answer == 0) {
    KeyWait();
    return;
  }
  if (answer == 4) {
    struct Purse {
      int preset, bound, low;
    };
    const int roll = RollR(10);
    // The purse is tied to the preset fought: roll 0 picks preset 25, roll 1 preset 24, and other
    // rolls preset 23.
    const Purse purse = roll == 0 ? Purse{25, 50, 5} : roll == 1 ? Purse{24, 15, 5} : Purse{23, 30, 5};
    Preset = purse.preset;
    NpcPresets();
    // Set after NpcPresets so that this name replaces whatever the preset left there.
    Op_Name = "Beggar";
    Combat();
    if (Flee != 1) {
      --TownPop;
      const int dollars = RollR(purse.bound) + purse.low;
      Con() << "With the beggar dead, you search his corpse and find a few dollars\n[+$" << dollars << "]\n";
      player_Money += static_cast<float>(dollars);
    }
    KeyWait();
    return;
  }
  struct Gift {
    int dollars, odds, loot, xp_factor;
  };
  //  dollars  odds  loot count above Looter  xp factor on the gift
  const Gift gifts[] = {{1, 25, 1, 20}, {2, 15, 2, 40}, {100, 5, 3, 60}};
  // Answer 3 picks the last row: 100 dollars, odds of 25 cut to 5, three extra loot and an xp
  // factor of 60.
  const Gift& gift = gifts[answer - 1];
  if (!CanAfford(gift.dollars)) {
    Con() << "You go to hand the beggar the money before you realise you don't have it, he looks sad\n";
    KeyWait();
    return;
  }
  Pay(gift.dollars);
  // The money is gone either way. Only a roll of 0 earns loot; other rolls give xp equal to
  // player_Int.
  if (RollR(gift.odds) != 0) {
    Con() << "The beggar thanks you\n";
    GainXp(player_Int);
    KeyWait();
    return;
  }
  if (gift.dollars == 1) {
    Con() << "The beggar graciously thanks you while rummaging inside a little box he pulls out a small sack and "
             "gives it to you";
    KeyWait();
  } else {
    Con() << "The beggar graciously thanks you while rummaging inside a little box he produces a ";
  }
  // Type and quantity must be set before GenerateLoot. With a Looter of 2, the 100 dollar gift
  // asks for 5.
  LootType = 0;
  LootQuant = platform::SaturatingAdd(Looter, gift.loot);
  GenerateLoot();
  LootInventory();
  GainXp(static_cast<long long>(gift.xp_factor) * player_Int);
  KeyWait();
}

//  reason of the disbanding vote, by a roll of 18
std::string DisbandReason(int roll) {
  // Indexed by the roll. Slots 2, 4, 5 and 10 hold places for the reasons built in the switch, so
  // keep the entries in step with it.
  static const char* const kReasons[] = {
      "the split comes after two major families began fighting in the town centre",
      "the split comes after a dispute about a stolen spoon",
      "",
      "the split comes after a bad omen",
      "",
      "",
      "the split comes after a prominent member of the town died",
      "the split comes after a prominent member of the town was murdered",
      "the split comes after a disease was discovered festering nearby",
      "the split comes after a Titan was rumoured to have been seen nearby",
      "",
      "the split comes after a gust of wind removed three roofs",
      "the split comes after a the collapse of one of the shacks",
      "the split comes after a scarcity in trade",
      "the split comes after a heated debate on why the region was not good for settling in",
      "the split comes after a big man made a little man cry",
      "the split comes after a roar was heard in the distance",
      "the split comes after multiple counts of theft under mysterious circumstances",
  };
  switch (roll) {
    case 2:
      return "the split comes after a dispute about a stolen spoon that resulted in the death of " +
             std::to_string(RollR(10) + 2) + " people";
    case 4:
      // NoMan must be set before the generator runs, and Op_Name read after it. The call replaces
      // the current opponent.
      NoMan = 1;
      MonsterGenerator();
      return "the split comes after the pet " + Op_Name + " passed away";
    case 5:
      NoMan = 1;
      MonsterGenerator();
      return "the split comes after the pet " + Op_Name + " was murdered";
    case 10:
      MonsterGenerator();
      return "the split comes after a " + Op_Name + " Titan was rumoured to have been seen nearby";
    default:
      return roll >= 0 && roll < 18 ? kReasons[roll] : "";
  }
}

void Disbanding() {
  // A town of 31 or more leaves before the second roll is made; at 30 or fewer, only a roll of 0
  // disbands it.
  if (TownPop > 30 || RollR(25) != 0) return;
  Settled = 0;
  Con() << "The residents of " << T_Name << " have decided under popular vote to disband the town, "
        << DisbandReason(RollR(18)) << "\n";
  KeyWait();
}

}  // namespace

void TownEncounters() { TownEvent(RollR(120)); }

// Takes the roll as an argument, so a chosen event can be run directly. Numbers without a case do
// nothing.
void TownEvent(int roll) {
  switch (roll) {
    case 0:
      Screen();
      Con() << "[An old man dies in the night, an old legend of the vharne]\n";
      --TownPop;
      EnterWait();
      break;
    case 1:
      Screen();
      NoMan = 1;
      MonsterGenerator();
      Con() << "[A pack of " << Op_Name << " were spotted near the gates, a few warning shots saw them off]\n";
      KeyWait();
      break;
    case 2:
      // The level rises to 9 at most through this event; at 9 not even the message appears.
      if (RegionLevel < 9) {
        Screen();
        Con() << "[a group of raiders has been spotted in " << RegionName << "]\n";
        ++RegionLevel;
        KeyWait();
      }
      break;
    case 3:
      RaiderDemand();
      break;
    case 4:
      Screen();
      Con() << "[An old man dies in the night]\n";
      --TownPop;
      KeyWait();
      break;
    case 5:
      Screen();
      Con() << "[A new family moves into " << T_Name << "]\n";
      // A roll of 2 adds 5 people, and the sum stops at the limit instead of overflowing.
      TownPop = platform::SaturatingAdd(TownPop, RollR(5) + 3);
      KeyWait();
      break;
    case 12:
      Beggar();
      break;
    case 13:
      Disbanding();
      break;
    default:
      break;
  }
}

}  // namespace vh

#include <string>

#include "combat/battle.h"
#include "combat/combat_roll.h"
#include "combat/state.h"
#include "core/screens.h"
#include "core/state.h"
#include "platform/numbers.h"

namespace vh {

namespace {

constexpr int kPitDashes = 59;
// Two fighters that can barely hit may trade misses for ages; the pit master
// calls the fight after this many turns.
constexpr int kPitTurnCap = 1000;

struct PitFighter {
  std::string& name;
  int& hp;
  int& str;
  int& agi;
};

PitFighter Opponent() { return {Op_Name, Op_Hp, Op_Str, Op_Agi}; }
PitFighter Second() { return {Op2_Name, Op2_Hp, Op2_Str, Op2_Agi}; }

// A fight neither side can win by blows goes to the healthier fighter (the
// opponent record on a tie); the loser's health drops to 0 so the bet settles.
void CallTheFight() {
  Con() << "Neither fighter can land a blow, so the pit master calls the fight\n";
  if (Op2_Hp > Op_Hp) {
    Op_Hp = 0;
  } else {
    Op2_Hp = 0;
  }
}

}  // namespace

void NpcBattleMenu() {
  Con() << Dashes(kPitDashes) << "\n";
  Con() << Op2_Name << "'s Health : " << Op2_Hp << "\n";
  Con() << Op_Name << "'s Health : " << Op_Hp << "\n";
  Con() << Dashes(kPitDashes) << "\n";
}

void OpAttack() {
  PitFighter attacker = Randomiser == 0 ? Opponent() : Second();
  PitFighter defender = Randomiser == 0 ? Second() : Opponent();
  if (attacker.hp <= 0) return;
  if (CombatRoll(attacker.agi) == 0) {
    Con() << attacker.name << " attacks " << defender.name << " but misses\n";
    return;
  }
  long long damage;
  if (CombatRoll(CritChance) == 0) {
    damage = (static_cast<long long>(CombatRoll(attacker.str)) + 1) * 2;
    Con() << attacker.name << " attacks " << defender.name << ", getting " << damage << " critical damage\n";
  } else {
    damage = static_cast<long long>(CombatRoll(attacker.str)) + 1;
    Con() << attacker.name << " attacks " << defender.name << " for " << damage << " damage\n";
  }
  defender.hp = platform::SaturatingAdd(defender.hp, -damage);
}

void NpcCombat() {
  int turns = 0;
  while (Op_Hp > 0 && Op2_Hp > 0) {
    Cls();
    Title();
    NpcBattleMenu();
    if ((Op_Agi <= 1 && Op2_Agi <= 1) || turns >= kPitTurnCap) {
      CallTheFight();
      KeyWait();
      break;
    }
    ++turns;
    const int first = Op_Agi >= Op2_Agi ? 0 : 1;
    Randomiser = first;
    OpAttack();
    Randomiser = 1 - first;
    OpAttack();
    KeyWait();
  }
  if (Op_Hp <= 0) {
    Cls();
    Title();
    Con() << Op2_Name << " Wins the fight!\n";
  } else if (Op2_Hp <= 0) {
    Cls();
    Title();
    Con() << Op_Name << " Wins the fight!\n";
  }
  KeyWait();
}

}  // namespace vh

/*
 * Runs one fight round by round, working on the shared opponent record and the player's globals
 * instead of on parameters. In a round the player's choice is carried out first, then the
 * opponent's phase, and both take health away through the same helper, so the loop in Combat needs
 * to watch just the two health values. An escape sets Flee, which makes the opponent's phase zero
 * Op_Hp and so ends the loop without a kill. Chance comes from CombatRoll, so the order of the
 * rolls matters to a test that scripts them.
 */
#include "combat/battle.h"

#include <string>

#include "combat/combat_roll.h"
#include "combat/moves.h"
#include "combat/state.h"
#include "core/hooks.h"
#include "core/screens.h"
#include "core/state.h"
#include "inventory/state.h"
#include "names/names.h"
#include "names/state.h"
#include "platform/numbers.h"
#include "player/game_over.h"
#include "player/lasting_effects.h"
#include "player/sound_control.h"

namespace vh {

namespace {

using platform::Saturate;
using platform::SaturatingAdd;
using platform::SaturatingMul;

constexpr int kBattleDashes = 59;

enum Choice {
  kInventory = 0,
  kAttack = 1,
  kWeaponAttack = 2,
  kFlee = 3,
  kSpecialAttack = 4,
  kBite = 5,
  kSurrender = 6,
  // Lies outside the 0 to 6 asked for at the prompt, so it lands in PlayerAction's default case
  // and the turn passes without an action.
  kLostTurn = 99,
};

// Health may drop below zero here: 5 less 8 leaves -3. That is why Combat's loop asks for at least
// 1 instead of comparing with 0.
void Hurt(int& health, long long damage) { health = SaturatingAdd(health, -damage); }

// The quarter is a whole-number division: with a maximum of 50 the limit is 12, and 13 health is
// still too much. The menu and PlayerAction share this test, so typing 6 while the entry is hidden
// does nothing.
bool SurrenderOffered() { return player_Hp <= player_Hp_Max / 4 && Op_Raider != 0; }

void DrawPortrait(Names& portrait) {
  if (AlienFight != 1 || AsciiGone != 0) return;
  Con() << "\n";
  portrait.Aliens();
  Con() << "\n";
}

struct StrikeResult {
  bool hit = false;
  bool critical = false;
};

// The strike every attack shares: a miss test on the player's agility, the
// hit sounds, a critical test, then the damage. The damage roll is a roll of
// `bound` plus `add`; a critical hit doubles that part only, `extra` (the
// weapon's damage) is added once either way.
StrikeResult Strike(Names& portrait, const std::string& opening, int bound, long long add, long long extra,
                    const std::string& hit_text) {
  StrikeResult result;
  // One outcome in player_Agi is a miss, so agility 5 misses one time in five, and agility 1 or
  // less misses every time because the roll can then only be 0.
  if (CombatRoll(player_Agi) == 0) {
    DrawPortrait(portrait);
    Con() << opening << Op_Name << " but miss\n";
    return result;
  }
  result.hit = true;
  if (AlienFight == 1 && AsciiGone == 0) AlienHurt = 1;
  DrawPortrait(portrait);
  PlaySync("Music\\Sounds\\hit.wav");
  // Takes a roll of its own for a human opponent, so a script must supply miss, sound, critical
  // and damage in that order; for others the sound outcome is left out.
  CombatHitSound();
  SetSoundtrack();
  result.critical = CombatRoll(CritChance) == 0;
  const long long part = static_cast<long long>(CombatRoll(bound)) + add;
  long long damage;
  if (result.critical) {
    // With a roll of 4, add 1 and extra 7 this gives 5 x 2 + 7 = 17, where a normal hit gives 12.
    damage = Saturate(SaturatingMul(part, 2) + extra);
    Con() << opening << Op_Name << " and get a critical hit for " << damage << " damage\n";
  } else {
    damage = Saturate(part + extra);
    Con() << opening << Op_Name << hit_text << damage << " damage\n";
  }
  Hurt(Op_Hp, damage);
  return result;
}

void RadPowerStrike() {
  static const int kDivisors[6] = {0, 10, 9, 8, 7, 6};
  // The range check also protects the index into kDivisors, whose entry 0 is a filler that must
  // never divide. With 100 rads, level 1 adds 10 damage and level 5 adds 16.
  if (RadPower < 1 || RadPower > 5 || Rads < 10) return;
  const int extra = Rads / kDivisors[RadPower];
  Hurt(Op_Hp, extra);
  Con() << "your rad-power also does " << extra << " damage based on your current rads\n";
}

void WearWeapon() {
  // Durable 0 costs a point on every use; Durable 3 costs one only when a roll of 4 gives 0, a
  // quarter of the time.
  if (Durable == 0 || CombatRoll(Durable + 1) == 0) pWeaponDuraLive = SaturatingAdd(pWeaponDuraLive, -1);
}

void Flight() {
  // Both sides roll from 1 and a tie escapes. With Escapist 0 each rolls 1 to 10, a 55 in 100
  // chance; Escapist 1 widens the player's roll to 1 to 20.
  const int escape = CombatRoll(SaturatingMul(10, SaturatingAdd(Escapist, 1))) + 1;
  Randomiser1 = CombatRoll(10) + 1;
  if (escape >= Randomiser1) {
    Con() << "you managed to escape!\n";
    Flee = 1;
    if (EncounterPop > 0) --EncounterPop;
  } else {
    Con() << "you are unable to escape\n";
  }
}

void PlayerAction(int choice, Names& portrait) {
  const std::string swing = "you swing for the ";
  switch (choice) {
    case kAttack: {
      StrikeResult r = Strike(portrait, swing, player_Str, 1, 0, " and hit for ");
      if (r.critical) RadPowerStrike();
      break;
    }
    case kWeaponAttack:
      if (pWeaponName.empty()) break;
      if (pWeaponDuraLive < 1) {
        Con() << "your weapon is broken!\n";
        KeyWait();
        break;
      }
      Strike(portrait, swing, player_Str, 1, pWeaponDamage, " and hit for ");
      // Strike's result is ignored, so a miss wears the weapon as well.
      WearWeapon();
      break;
    case kFlee:
      Flight();
      break;
    case kSpecialAttack:
      if (pMoveName.empty()) break;
      SpecialAttack = 1;
      SpecialMoveGen();
      Strike(portrait, swing, pMoveDam, 1, 0, " and hit for ");
      break;
    case kBite: {
      if (Fangs == 0) break;
      // Used as bound and as fixed part: Fangs 2 gives 20 to 39 damage, doubled on a critical hit.
      const int bite = SaturatingMul(Fangs, 10);
      Strike(portrait, "you leap forward to bite the ", bite, bite, 0, " and gnaw for ");
      break;
    }
    case kSurrender:
      if (!SurrenderOffered()) break;
      // Being taken prisoner is only the message; the fight goes on.
      if (CombatRoll(2) == 0) Con() << "The " << Op_Name << " takes you prisoner\n";
      break;
    case kInventory:
      InventoryQuit = 1;
      hook::OpenInventory();
      break;
    default:
      break;
  }
}

void OpponentAttack() {
  if (CombatRoll(Op_Agi) == 0) {
    Con() << Op_Name << " attacks you but misses\n";
    return;
  }
  // The same CritChance serves both fighters, so changing it shifts the odds for the opponent too.
  const bool critical = CombatRoll(CritChance) == 0;
  long long damage = static_cast<long long>(CombatRoll(Op_Str)) + 1;
  if (critical) {
    damage *= 2;
    Con() << Op_Name << " attacks you, getting " << damage << " critical damage\n";
  } else {
    Con() << Op_Name << " attacks you for " << damage << " damage\n";
  }
  if (RegBlood == 1) {
    // A hit of 1 is swallowed whole, and there is no half to speak of.
    if (damage > 1) {
      Hurt(player_Hp, damage / 2);
      Con() << "Your Regenerative Blood Heals half of the damage\n";
    }
  } else {
    Hurt(player_Hp, damage);
  }
  // Depends on the exact text of the creature table's "Rad-" prefix. The rads come from a second
  // roll and are not halved by RegBlood.
  if (Op_Name.find("Rad-") != std::string::npos) {
    long long rad = static_cast<long long>(CombatRoll(Op_Str)) + 1;
    if (critical) rad *= 2;
    Con() << Op_Name << " also does " << rad << " rad damage\n";
    Rads = SaturatingAdd(Rads, rad);
  }
  if (StudSkin > 0) {
    if (critical) {
      // StudSkin 2 at level 5 cuts for 30 on a critical hit and for 20 otherwise.
      const int cut = SaturatingMul(SaturatingMul(StudSkin, 3), player_Level);
      Con() << Op_Name << " gets cut while hitting you, taking " << cut << " damage in the process\n";
      Hurt(Op_Hp, cut);
    } else {
      const int cut = SaturatingMul(SaturatingMul(StudSkin, 2), player_Level);
      Con() << Op_Name << " gets gets cut while hitting you, taking " << cut << " damage in the process\n";
      Hurt(Op_Hp, cut);
    }
  }
}

// The tail and the Mystery Man act before the opponent does, so either can fell it and spare the
// player its attack.
void OpponentPhase() {
  if (Flee == 1) {
    Op_Hp = 0;
    return;
  }
  static const char* const kTails[4] = {nullptr, "Your Lizard tail whacks ", "Your Dragon tail whacks ",
                                        "Your Tri-Pronged Dragon tail whacks "};
  static const int kTailFactor[4] = {0, 3, 10, 25};
  if (MutantTail >= 1 && MutantTail <= 3) {
    const int whack = SaturatingMul(player_Level, kTailFactor[MutantTail]);
    Con() << kTails[MutantTail] << Op_Name << " for " << whack << " damage\n";
    Hurt(Op_Hp, whack);
  }
  if (MysteryMan == 1 && CombatRoll(10) == 1) {
    const int shot = CombatRoll(90) + 10;
    Con() << "from the shadows a Mystery Man emerges and turns his attention to the " << Op_Name << "\n";
    Con() << "The Mystery Man shoots " << Op_Name << " for " << shot << " damage\n";
    Hurt(Op_Hp, shot);
  }
  // A fallen opponent ends the phase: nothing after it, not even the thread.
  if (Op_Hp < 1) return;
  OpponentAttack();
  // The chance is rolled only once the first two conditions hold; 0 to 5 are six outcomes in a
  // hundred.
  if (Thread == 1 && player_Hp == 0 && CombatRoll(100) <= 5) {
    Con() << "Through some miraculous circumstance, you evade death by a thread\n";
    player_Hp = 1;
  }
}

// The printed numbers must match the Choice values; a hidden entry leaves a gap and does not
// renumber the rest.
void CombatMenu() {
  Con() << "1) Attack\n";
  if (!pWeaponName.empty()) Con() << "2) Weapon Attack\n";
  Con() << "3) Flee\n";
  if (!pMoveName.empty()) Con() << "4) Special Attack (" << pMoveName << ")\n";
  if (Fangs != 0) Con() << "5) Bite\n";
  if (SurrenderOffered()) {
    SetColour(kRoleLightRed);
    Con() << "6) Surrender\n";
    SetColour(kRoleNormal);
  }
  Con() << "\n0) Inventory\n";
}

void KillScreen() {
  Cls();
  Title();
  Con() << Dashes(kBattleDashes) << "\n";
  Con() << "you killed the " << Op_Name << "\n";
  Con() << Dashes(kBattleDashes) << "\n";
  const int reward = SaturatingAdd(Op_xp, player_Int);
  Con() << "[+" << reward << " xp]\n";
  xp = SaturatingAdd(xp, reward);
  if (Op_Boss == 1) BookSpecialKill();
  KillCount = SaturatingAdd(KillCount, 1);
  KeyWait();
}

}  // namespace

void BookSpecialKill() {
  const std::string kill = PlayerName + " Killed " + Op_Name + " in " + RegionName;
  SpecialKills = SpecialKills.empty() ? kill : SpecialKills + "\n" + kill;
}

void CombatHitSound() {
  if (Op_Human != 1) return;
  const int ouch = CombatRoll(10) + 1;
  PlaySync("Music\\Sounds\\Ouch" + std::to_string(ouch) + ".wav");
}

void BattleMenu() {
  // Runs before the health lines so that they show the values after the effects.
  ApplyBattleLastingEffects();
  Con() << Dashes(kBattleDashes) << "\n";
  SetColour(kRoleHealth);
  Con() << "Your Health : " << player_Hp << "\n";
  SetColour(kRoleNormal);
  Con() << Op_Name << "'s Health : " << Op_Hp << "\n";
  Con() << Dashes(kBattleDashes) << "\n";
  if (!pWeaponName.empty()) {
    SetColour(kRoleWeapon);
    Con() << "Equipped : " << pWeaponName << " | " << pWeaponDamage << " DMG | " << pWeaponDuraLive << "/"
          << pWeaponDura << " DURA\n";
    SetColour(kRoleNormal);
    Con() << Dashes(78) << "\n";
  }
  if (EncounterPop > 0) Con() << "[" << EncounterPop << "] " << Op_Name << "'s Remaining\n\n";
}

void Combat() {
  Names portrait;
  // Op_Hp is used up by the fight, so its starting value is kept here and put back at the end
  // while a group count remains: 110 goes back to 110 for the next of the group.
  if (DungeonPop != 0) StoredHp = Op_Hp;
  if (EncounterPop != 0) StoredHp = Op_Hp;
  Flee = 0;
  // Capture would skip the opponent's every later phase; nothing sets it yet.
  bool enslaved = false;

  while (Op_Hp >= 1 && player_Hp >= 1) {
    Cls();
    Title();
    BattleMenu();
    DrawPortrait(portrait);
    CombatMenu();
    int action = NumberPrompt(kInventory, kSurrender);
    // Keeps the typed number, taken before paralysis can replace the action.
    Randomiser1 = action;
    Cls();
    Title();
    BattleMenu();
    if (BloodParal == 1 && CombatRoll(4) == 1) {
      action = kLostTurn;
      Con() << "Your mutated blood freezes in paralysis\n";
    }
    PlayerAction(action, portrait);
    if (!enslaved) OpponentPhase();
    KeyWait();
  }

  if (Flee != 1) {
    // Checked before the kill screen, so if both fighters fall in one round the player's defeat is
    // handled first.
    if (player_Hp <= 0) {
      // Nothing of the lost fight may follow into the next life.
      Op_Boss = 0;
      AlienFight = 0;
      InventoryQuit = 0;
      GameOver();
    }
    KillScreen();
  }
  if (DungeonPop != 0) Op_Hp = StoredHp;
  if (EncounterPop != 0) Op_Hp = StoredHp;
  Op_Boss = 0;
  AlienFight = 0;
}

}  // namespace vh

/*
 * Builds a special move from one main component and up to two extra ones, writing kinds, damages
 * and descriptions to the shared Move, MoveDam and MoveDesc variables. SpecialMoveGen picks the
 * path from SpecialAttack: NewMove rolls the kinds, while RecomputeMove takes stored ones. Both
 * price each component through ComponentDamage, which reads the opponent's and player's figures at
 * that moment, so these must be in place before the call.
 */
#include "combat/moves.h"

#include <string>

#include "combat/combat_roll.h"
#include "combat/state.h"
#include "core/state.h"
#include "platform/numbers.h"

namespace vh {

namespace {

// What a component reads its damage from.
enum class Source { kFixed, kHalfOpStr, kOpStr, kTwiceOpStr, kStr, kHalfStr, kHalfWeapon, kWeapon,
                    kOwnHealth, kHalfHealth, kHalfXp };

// One way a component can hurt. The number in fixed counts only for Source::kFixed; the other
// sources work the damage out at the time of the call.
struct ComponentKind {
  Source source;
  int fixed;
  const char* text;
};

// Component 1, by kind 0 to 14.
const ComponentKind kFirstComponentKinds[15] = {
    {Source::kFixed, 10, "Does 10 DMG"},
    {Source::kFixed, 20, "Does 20 DMG"},
    {Source::kFixed, 30, "Does 30 DMG"},
    {Source::kFixed, 40, "Does 40 DMG"},
    {Source::kFixed, 50, "Does 50 DMG"},
    {Source::kHalfOpStr, 0, "Does half of opponents DMG"},
    {Source::kOpStr, 0, "Does opponents DMG"},
    {Source::kStr, 0, "does full normal melee damage"},
    {Source::kHalfStr, 0, "does half normal melee damage"},
    {Source::kHalfWeapon, 0, "does half normal weapon damage"},
    {Source::kWeapon, 0, "does full normal weapon damage"},
    {Source::kOwnHealth, 0, "does your own health as damage but costs 10 hp"},
    {Source::kHalfHealth, 0, "does half your health value as damage"},
    {Source::kTwiceOpStr, 0, "Does twice opponents DMG"},
    {Source::kHalfXp, 0, "Does half current xp as damage"},
};

// Components 2 and 3, by kind 1 to 13 (index 0 unused: no component).
const ComponentKind kExtraComponentKinds[14] = {
    {Source::kFixed, 0, ""},
    {Source::kFixed, 10, " and does 10 damage"},
    {Source::kFixed, 20, " and does 20 damage"},
    {Source::kFixed, 30, " and does 30 damage"},
    {Source::kFixed, 40, " and does 40 damage"},
    {Source::kFixed, 50, " and does 50 damage"},
    {Source::kHalfOpStr, 0, " and does half of opponents damage"},
    {Source::kOpStr, 0, " and does opponents damage"},
    {Source::kStr, 0, " and does full normal melee damage"},
    {Source::kHalfStr, 0, " and does half normal melee damage"},
    {Source::kHalfWeapon, 0, " and does half normal weapon damage"},
    {Source::kWeapon, 0, " and does full normal weapon damage"},
    {Source::kOwnHealth, 0, "does your own health as damage but costs 10 hp"},
    {Source::kHalfHealth, 0, "does half your health value as damage"},
};

// The array size must match the CombatRoll(38) in NewMove that indexes it.
const char* const kMoveNameWords[38] = {
    "Red", "Herring", "Crouching", "Hidden", "Legendary", "Angry", "Fly", "Harpy", "Mystic", "Madman",
    "Berserk", "Bizarre", "Moth", "Floating", "Bee", "Wasp", "Deadly", "Horrific", "Belching", "Active",
    "Action", "Uppercut", "Pound", "Smash", "Gambit", "Butt", "Knuckle", "Jab", "Balanced", "Cobra",
    "Chop", "Jaw", "Surfing", "Meditating", "Dwarf", "Crack", "Whip", "Grasp"};

enum class Mode { kNew = 0, kLearnt = 1, kTrainer = 2 };

// The damage of a component as the figures stand now; the own-health kind
// charges its cost only when the learnt move is used.
int ComponentDamage(const ComponentKind& kind, Mode mode) {
  // The halves are integer divisions that round down, so an Op_Str of 7 gives 3.
  switch (kind.source) {
    case Source::kFixed: return kind.fixed;
    case Source::kHalfOpStr: return Op_Str / 2;
    case Source::kOpStr: return Op_Str;
    case Source::kTwiceOpStr: return platform::SaturatingMul(Op_Str, 2);
    case Source::kStr: return player_Str;
    case Source::kHalfStr: return player_Str / 2;
    case Source::kHalfWeapon: return pWeaponDamage / 2;
    case Source::kWeapon: return pWeaponDamage;
    case Source::kOwnHealth: {
      // The damage is read before the cost is taken: at 80 health the component does 80 and leaves
      // 70. Components are worked out in order, so a half-health one later in the same learnt move
      // then gives 35.
      int damage = player_Hp;
      if (mode == Mode::kLearnt) player_Hp = platform::SaturatingAdd(player_Hp, -10);
      return damage;
    }
    case Source::kHalfHealth: return player_Hp / 2;
    // Keeps the damage at 1 or more: xp of 0 or 1 gives 1, and xp of 9 gives 4.
    case Source::kHalfXp: return xp < 2 ? 1 : xp / 2;
  }
  return 0;
}

// Writes all three variables of slot 2 or 3 together. A null kind empties the slot, so nothing of
// an earlier move stays behind in it.
void SetComponent(int slot, int kind_number, const ComponentKind* kind, Mode mode) {
  int& move = slot == 2 ? Move2 : Move3;
  int& damage = slot == 2 ? MoveDam2 : MoveDam3;
  std::string& desc = slot == 2 ? MoveDesc2 : MoveDesc3;
  if (kind == nullptr) {
    move = 0;
    damage = 0;
    desc.clear();
    return;
  }
  move = kind_number;
  damage = ComponentDamage(*kind, mode);
  desc = kind->text;
}

void NewMove() {
  // One to four words; the same word may be drawn more than once.
  Randomiser1 = CombatRoll(4) + 1;
  const int words = Randomiser1;
  MoveName.clear();
  for (int n = 0; n < words; ++n) {
    const char* word = kMoveNameWords[CombatRoll(38)];
    if (!MoveName.empty()) MoveName += " ";
    MoveName += word;
  }
  Randomiser1 = CombatRoll(3);
  const int extra = Randomiser1;
  // Both extra slots are emptied first, because the loop below may fill neither, one or both of
  // them.
  SetComponent(2, 0, nullptr, Mode::kNew);
  SetComponent(3, 0, nullptr, Mode::kNew);
  Move1 = CombatRoll(15);
  MoveDam1 = ComponentDamage(kFirstComponentKinds[Move1], Mode::kNew);
  MoveDesc1 = kFirstComponentKinds[Move1].text;
  // With extra 0 the loop does not run, with 1 it visits slot 2, and with 2 it visits slots 2 and
  // 3.
  for (int slot = 2; slot <= 1 + extra; ++slot) {
    // The draw runs from 1 to 14, and 14 has no table row: it leaves the slot empty, so slot 3 can
    // be filled while slot 2 is not.
    int kind = CombatRoll(14) + 1;
    if (kind <= 13) SetComponent(slot, kind, &kExtraComponentKinds[kind], Mode::kNew);
  }
}

void RecomputeMove(Mode mode) {
  // The count and kind rolls are still made, as the game always rolled them,
  // and then replaced by the stored kinds.
  Randomiser1 = CombatRoll(3);
  // Overwrites the roll, since both extra slots are always visited below; an empty one is told by
  // its stored kind.
  Randomiser1 = 2;
  const bool learnt = mode == Mode::kLearnt;
  Move1 = learnt ? pMove1 : tMove1;
  Move2 = learnt ? pMove2 : tMove2;
  Move3 = learnt ? pMove3 : tMove3;
  CombatRoll(15);
  // A stored kind outside the table falls back to kind 0, the 10 damage row, which keeps the index
  // below in range.
  if (Move1 < 0 || Move1 > 14) Move1 = 0;
  MoveDam1 = ComponentDamage(kFirstComponentKinds[Move1], mode);
  MoveDesc1 = kFirstComponentKinds[Move1].text;
  for (int slot = 2; slot <= 3; ++slot) {
    CombatRoll(14);
    int kind = slot == 2 ? Move2 : Move3;
    if (kind >= 1 && kind <= 13) {
      SetComponent(slot, kind, &kExtraComponentKinds[kind], mode);
    } else {
      SetComponent(slot, 0, nullptr, mode);
    }
  }
  if (learnt) {
    // Empty slots hold damage 0 by now, so all three can be added. The sum is made in long long
    // and then saturated to fit an int.
    pMoveDam = platform::Saturate(static_cast<long long>(MoveDam1) + MoveDam2 + MoveDam3);
  }
}

}  // namespace

void SpecialMoveGen() {
  switch (SpecialAttack) {
    case 1: RecomputeMove(Mode::kLearnt); break;
    case 2: RecomputeMove(Mode::kTrainer); break;
    // Any value other than 1 or 2 rolls a new move.
    default: NewMove(); break;
  }
  // The request lasts for one call: a caller wanting the learnt or trainer's move sets
  // SpecialAttack again each time.
  SpecialAttack = 0;
}

}  // namespace vh

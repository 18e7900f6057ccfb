#include "player/lasting_effects.h"

#include "core/state.h"
#include "platform/numbers.h"

namespace vh {

using platform::SaturatingAdd;
using platform::SaturatingMul;

namespace {

void Toughen() {
  if (Toughening > 0) player_Hp_Max = SaturatingAdd(player_Hp_Max, Toughening);
}

// Regrowth heals up to the maximum but never lowers health already above it.
void Regrow() {
  if (Regrowth > 0 && player_Hp < player_Hp_Max) {
    player_Hp = SaturatingAdd(player_Hp, Regrowth);
    if (player_Hp > player_Hp_Max) player_Hp = player_Hp_Max;
  }
}

void GrowBrain() {
  if (BrainGrowth > 0) xp = SaturatingAdd(xp, SaturatingMul(5, BrainGrowth));
  if (BloatBrain > 0) xp = SaturatingAdd(xp, SaturatingMul(50, BloatBrain));
}

void BoilBlood() {
  if (BloodBoil > 0) player_Hp = SaturatingAdd(player_Hp, -static_cast<long long>(BloodBoil));
}

// Experience lost to the rots never goes below 0.
void LoseXp(long long amount) {
  long long left = static_cast<long long>(xp) - amount;
  xp = left < 0 ? 0 : platform::Saturate(left);
}

void Rot() {
  if (Skullrot > 0) LoseXp(50LL * Skullrot);
  if (Brainrot > 0) LoseXp(10LL * Brainrot);
  if (Skinrot > 0) {
    player_Hp = SaturatingAdd(player_Hp, -static_cast<long long>(Skinrot));
    player_Hp_Max = SaturatingAdd(player_Hp_Max, -static_cast<long long>(Skinrot));
  }
  if (SearSkinrot > 0) {
    player_Hp = SaturatingAdd(player_Hp, -5LL * SearSkinrot);
    player_Hp_Max = SaturatingAdd(player_Hp_Max, -static_cast<long long>(SearSkinrot));
  }
}

// Absorption turns the whole of Rads into health (not just the part it
// removes); expulsion then works on what absorption left.
void WorkRadiation() {
  if (Rads <= 0) return;
  if (RadAbsorp > 0) {
    player_Hp = SaturatingAdd(player_Hp, Rads);
    Rads = Rads <= RadAbsorp ? 0 : Rads - RadAbsorp;
    if (player_Hp > player_Hp_Max) player_Hp = player_Hp_Max;
  }
  if (RadExpul > 0) Rads = Rads <= RadExpul ? 0 : Rads - RadExpul;
}

// The stage drains health even after Rads has fallen below the stage's band.
void DrainByStage() {
  if (RadEffect == 3) player_Hp = SaturatingAdd(player_Hp, -1);
  if (RadEffect == 4 || RadEffect == 5) player_Hp = SaturatingAdd(player_Hp, -2);
}

}  // namespace

void ApplyBattleLastingEffects() {
  Toughen();
  Regrow();
  BoilBlood();
  Rot();
}

void ApplyHeaderLastingEffects() {
  Toughen();
  Regrow();
  GrowBrain();
  BoilBlood();
  Rot();
  WorkRadiation();
  DrainByStage();
}

}  // namespace vh

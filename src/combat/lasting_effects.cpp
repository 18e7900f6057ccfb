/*
 * Applies the player's lasting effects in one pass: gains to health first, then losses of health,
 * xp and maximum health. Each effect acts only while its counter is above 0, and the counters are
 * left unchanged.
 */
#include "combat/battle.h"
#include "platform/numbers.h"
#include "shell/state.h"

namespace vh {

void ApplyBattleLastingEffects() {
  using platform::SaturatingAdd;
  using platform::SaturatingMul;
  if (Toughening > 0) player_Hp_Max = SaturatingAdd(player_Hp_Max, Toughening);
  // Measures against the maximum just raised: Regrowth 10 at health 95 of 100 gives 105, cut back
  // to 100.
  if (Regrowth > 0 && player_Hp < player_Hp_Max) {
    player_Hp = SaturatingAdd(player_Hp, Regrowth);
    if (player_Hp > player_Hp_Max) player_Hp = player_Hp_Max;
  }
  if (BloodBoil > 0) player_Hp = SaturatingAdd(player_Hp, -static_cast<long long>(BloodBoil));
  if (Skullrot > 0) {
    // Skullrot 3 costs 150 xp, so 120 xp ends at 0.
    xp = SaturatingAdd(xp, -static_cast<long long>(SaturatingMul(50, Skullrot)));
    if (xp < 0) xp = 0;
  }
  if (Brainrot > 0) {
    xp = SaturatingAdd(xp, -static_cast<long long>(SaturatingMul(10, Brainrot)));
    if (xp < 0) xp = 0;
  }
  if (Skinrot > 0) {
    player_Hp = SaturatingAdd(player_Hp, -static_cast<long long>(Skinrot));
    player_Hp_Max = SaturatingAdd(player_Hp_Max, -static_cast<long long>(Skinrot));
  }
  if (SearSkinrot > 0) {
    player_Hp = SaturatingAdd(player_Hp, -static_cast<long long>(SaturatingMul(5, SearSkinrot)));
    player_Hp_Max = SaturatingAdd(player_Hp_Max, -static_cast<long long>(SearSkinrot));
  }
}

}  // namespace vh

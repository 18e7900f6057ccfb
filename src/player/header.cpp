#include "player/header.h"

#include <string>

#include "core/hooks.h"
#include "core/screens.h"
#include "core/state.h"
#include "platform/numbers.h"
#include "platform/sound.h"
#include "player/game_over.h"
#include "player/lasting_effects.h"
#include "player/levelling.h"
#include "player/sound_control.h"

namespace vh {

namespace {

// Danger labels by RegionLevel: each is a 78-character line, the words
// inside runs of "-".
struct DangerLabel {
  int dashes_before;
  const char* words;
  int dashes_after;
};
//                                  before  words                after
constexpr DangerLabel kDangerLabels[] = {
    /* 1 */ {29, "Peaceful Region", 34},
    /* 2 */ {29, "Low-Risk Region", 34},
    /* 3 */ {29, "Moderate Region", 34},
    /* 4 */ {29, "Dangerous Region", 33},
    /* 5 */ {30, "Severe Region", 35},
    /* 6 */ {30, "Extreme Region", 34},
    /* 7 */ {30, "Insane Region", 35},
    /* 8 */ {30, "Deadly Region", 35},
    /* 9 */ {31, "Death Region", 35},
};
constexpr int kDangerLevels = static_cast<int>(sizeof(kDangerLabels) / sizeof(kDangerLabels[0]));

void CountDownHigh() {
  if (Drugged != 1) return;
  if (DruggedCount != 0) {
    --DruggedCount;
  } else {
    Drugged = 0;
  }
}

// Each level gained runs the skill and perk screens; the test is made again
// after them, so Here and Now and Quick Learner take effect in this loop.
// Returns whether a level was gained.
bool LevelUps() {
  if (xp < reqxp) return false;
  while (xp >= reqxp) {
    platform::PlaySound("Music\\Sounds\\levelup.wav", platform::PlayMode::kOneShot);
    xp = platform::SaturatingAdd(xp, -static_cast<long long>(reqxp));
    player_Level = platform::SaturatingAdd(player_Level, 1);
    reqxp = platform::SaturatingMul(100LL * player_Level, player_Level);
    PerkMenu();
  }
  return true;
}

}  // namespace

void SetDangerLabel() {
  if (RegionLevel < 1 || RegionLevel > kDangerLevels) return;
  const DangerLabel& label = kDangerLabels[RegionLevel - 1];
  rlType = Dashes(label.dashes_before) + label.words + Dashes(label.dashes_after);
}

void DrawHeader(HeaderForm form) {
  Separator();
  Con() << "Name               : " << PlayerName << " (LV " << player_Level << " " << LevelRank << ")\n";
  Con() << "Money              : " << (form == HeaderForm::kStatus ? "$" : "") << player_Money << "\n";
  SetColour(kRoleHealth);
  Con() << "Health             : " << player_Hp << "/" << player_Hp_Max;
  SetColour(kRoleNormal);
  SetColour(kRoleRadiation);
  Con() << " (" << Rads << " Rads)";
  SetColour(kRoleNormal);
  if (Drugged == 1) Con() << " (High for " << DruggedCount << " turns)";
  Con() << "\n";
  Con() << "XP                 : " << xp << "/" << reqxp << "\n";
  const std::string territory = RegionSubtype.empty() ? RegionType : RegionSubtype + "-" + RegionType;
  Con() << "Current Territory  : " << RegionName << " (Level " << RegionLevel << " " << territory << " Region) ("
        << RegionExplored << "/" << RegionSize << " Explored)\n";
  SetColour(kRoleDanger);
  Con() << rlType << "\n";
  SetColour(kRoleNormal);
  if (form == HeaderForm::kStatus && !pWeaponName.empty()) {
    SetColour(kRoleWeapon);
    Con() << "Equipped : " << pWeaponName << " | " << pWeaponDamage << " DMG | " << pWeaponDuraLive << "/"
          << pWeaponDura << " DURA\n";
    SetColour(kRoleDanger);
    Separator();
    SetColour(kRoleNormal);
  }
}

// After a level-up the whole header is drawn again, clock tick included, so
// the new level shows at the top of a fresh screen. A loop, not a recursion:
// a long run of level-ups must not deepen the stack.
void Menu() {
  for (;;) {
    CountDownHigh();
    if (player_Hp < 1) GameOver();
    SetDangerLabel();
    if (Region == 1) {
      DrawHeader();
    } else if (Region == 0) {
      hook::RegionChoice();
    }
    ApplyHeaderLastingEffects();
    if (!LevelUps()) return;
    SetSoundtrack();
    Cls();
  }
}

}  // namespace vh

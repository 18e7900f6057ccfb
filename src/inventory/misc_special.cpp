// The misc uses that do more than change a number: the bong, the container
// with its own loot pile, the fortune ball, the whistle, the weight and its
// lifting set, the music box and the guitar.
#include <algorithm>
#include <cstdint>
#include <string>

#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "inventory/inventory.h"
#include "inventory/misc_uses.h"
#include "inventory/state.h"
#include "items/item_files.h"
#include "items/loot.h"
#include "items/state.h"
#include "platform/numbers.h"
#include "player/game_over.h"
#include "player/sound_control.h"

namespace vh {

namespace {

const char* const kWeightLiftingBanner[7] = {
    "   #   # ##### #####  #### #   # #####    #     ##### ##### ##### ##### #   #  ####",
    "   #   # #       #   #     #   #   #      #       #   #       #     #   ##  # #    ",
    "   #   # #       #   #     #   #   #      #       #   #       #     #   ##  # #    ",
    "   # # # ####    #   #  ## #####   #      #       #   ####    #     #   # # # #  ##",
    "   # # # #       #   #   # #   #   #      #       #   #       #     #   #  ## #   #",
    "   ## ## #       #   #   # #   #   #      #       #   #       #     #   #  ## #   #",
    "   #   # ##### #####  #### #   #   #      ##### ##### #       #   ##### #   #  ####",
};

// The fortune ball's answers; a reading of 2, 3 or 4 draws only from its own
// kind.
const char* const kEveryAnswer[] = {
    " It is certain'",         " It is decidedly so'",        " Without a doubt'",    " No,'",
    " definitely'",            " You may rely on it'",        " As I see it, yes'",   " Most likely'",
    " Outlook good'",          " Yes'",                       " Signs point to yes'", " Reply hazy try again'",
    " Ask again later'",       " Better not tell you now'",   " Cannot predict now'", " Concentrate and ask again'",
    " Don't count on it'",     " My reply is no'",            " My sources say no'",  " Outlook not so good'",
    " Very doubtful'",
};
const char* const kYesAnswers[] = {
    " It is certain'", " Without a doubt'", " definitely'",  " You may rely on it'", " As I see it, yes'",
    " Most likely'",   " Outlook good'",    " Yes'",         " Signs point to yes'",
};
const char* const kNoAnswers[] = {
    " No,'", " Don't count on it'", " My reply is no'", " My sources say no'", " Outlook not so good'", " Very doubtful'",
};
const char* const kUnsureAnswers[] = {
    " Reply hazy try again'", " Ask again later'", " Better not tell you now'", " Cannot predict now'",
    " Concentrate and ask again'",
};

template <size_t N>
const char* DrawAnswer(const char* const (&answers)[N]) {
  const int Randomiser8ball = RollR(static_cast<int>(N));
  return answers[Randomiser8ball];
}

// A sound item whose magnitude is 0 is broken.
bool SoundItemWorks() {
  if (MiscMag != 0) return true;
  Con() << "The " << WeaponName << " doesn't work\n";
  KeyWait();
  return false;
}

// The pile and purse that wait while a container's own pile is shown, put
// back however the container's loot screen is left (a life ending inside it
// included).
class PendingPileGuard {
 public:
  explicit PendingPileGuard(LootParking parking)
      : parking_(parking), money_(MerchantMoney), shop_closed_(ShopClosed) {}
  PendingPileGuard(const PendingPileGuard&) = delete;
  PendingPileGuard& operator=(const PendingPileGuard&) = delete;
  ~PendingPileGuard() {
    MerchantMoney = money_;
    ShopClosed = shop_closed_;
    try {
      RestoreParkedLoot(parking_);
    } catch (...) {
      // The only thing that can throw here is the end of input during the
      // error message's key wait; the pile is back either way.
    }
  }

 private:
  LootParking parking_;
  float money_;
  int shop_closed_;
};

void LiftingBanner() {
  if (AsciiGone != 1) Separator();
  PrintBlockBanner(kWeightLiftingBanner);
}

void LiftOnce() {
  Cls();
  LiftingBanner();
  // The heavier the weight against the lifter's strength, the likelier a
  // slip: one roll in b fails.
  const int64_t bound = MiscMag < player_Str ? static_cast<int64_t>(player_Str) - MiscMag + 2 : 2;
  if (Roll(platform::ClampToInt(bound)) != 0) {
    Con() << "you lift the " << WeaponName << "\n";
    // A weight of no mass adds nothing, and never takes off what was lifted.
    P_Rep = std::min(platform::SaturatingAdd(P_Rep, std::max(MiscMag, 0)), P_Rep_Max);
  } else {
    Con() << "you had trouble trying to lift the " << WeaponName << " and have injured yourself\n";
    Note("-5 HP");
    player_Hp = platform::SaturatingAdd(player_Hp, -5);
    if (player_Hp < 1) {
      Op_Name = "A failed weight lift";
      GameOver();
    }
  }
}

}  // namespace

void UseBong() {
  if (MiscMag <= 0) {
    Con() << "the " << WeaponName << " is broken and cannot be used\n";
    KeyWait();
    return;
  }
  SmokeMenu();
}

void OpenContainer() {
  if (MiscMag <= 0) {
    // Nothing to roll: the container is empty.
    if (!ClearInvItem()) return;
    Con() << "you open the " << WeaponName << " but find nothing inside\n";
    KeyWait();
    return;
  }
  const LootParking parking = ParkLoot();
  if (parking == LootParking::kFailed) return;
  PendingPileGuard guard(parking);
  if (!ClearInvItem()) return;
  LootType = 0;
  LootQuant = MiscMag;
  MerchantMoney = 0.0f;
  // A used-up merchant's 1 would hide the container's pile; 2 survives the
  // loot roll and still lists it.
  if (ShopClosed == 1) ShopClosed = 2;
  GenerateLoot();
  LootInventory();
}

void RubFortuneBall() {
  Con() << "you rub the " << WeaponName << " and soon it responds '";
  switch (MiscMag) {
    case 1: Con() << DrawAnswer(kEveryAnswer); break;
    case 2: Con() << DrawAnswer(kYesAnswers); break;
    case 3: Con() << DrawAnswer(kNoAnswers); break;
    case 4: Con() << DrawAnswer(kUnsureAnswers); break;
    default: break;
  }
  Con() << "\n";
  KeyWait();
}

void BlowWhistle() {
  if (!SoundItemWorks()) return;
  PlaySync("Music\\Sounds\\whistle.wav");
  SetSoundtrack();
  if (WhistleCount < 999) {
    ++WhistleCount;
  } else {
    player_Hp_Max = platform::SaturatingAdd(player_Hp_Max, 1);
  }
}

void LiftWeight() {
  if (P_Rep >= P_Rep_Max) {
    Con() << "you have already trained enough this level\n";
    KeyWait();
    return;
  }
  int weightLoop = 1;
  while (weightLoop == 1) {
    Cls();
    LiftingBanner();
    Con() << "1) Lift the " << WeaponName << " (" << P_Rep << "/" << P_Rep_Max << "kg Remaining)\n";
    Con() << "2) Stop lifting\n";
    const int choice_made = NumberPrompt(0, 2);
    if (choice_made == 2) {
      weightLoop = 0;
    } else if (choice_made == 1) {
      LiftOnce();
      if (P_Rep >= P_Rep_Max) {
        KeyWait();
        Cls();
        LiftingBanner();
        const int gain = platform::SaturatingAdd(HeavyLift, 3);
        Con() << "you have completed a set, you can do another one next time you level up\n";
        Con() << "[+" << gain << " Str]\n";
        player_Str = platform::SaturatingAdd(player_Str, gain);
        weightLoop = 0;
      }
      KeyWait();
    }
  }
}

void PlayMusicBox() {
  if (!SoundItemWorks()) return;
  PlaySync("Music\\Sounds\\musicbox.wav");
  SetSoundtrack();
}

void PlayGuitarItem() {
  if (!SoundItemWorks()) return;
  Loop1 = 1;
  while (Loop1 == 1) {
    Cls();
    Con() << "you are currently playing guitar, enter 1-29 to play a riff or press 0 to stop playing\n";
    Con() << "1-29) Play a sound\n";
    Con() << "0) Exit\n";
    const int riff = NumberPrompt(0, 29);
    if (riff == 0) {
      Loop1 = 0;
    } else {
      // Keys 1 to 28 play the notes 2 to 29; key 29 wraps round to the first.
      const int note = riff == 29 ? 1 : riff + 1;
      PlaySync("Music\\Guitar\\G" + std::to_string(note) + ".wav");
    }
  }
  SetSoundtrack();
}

}  // namespace vh

// The options menu of the title: three generator previews, the volume, the
// ASCII and sound switches, a random guitar song, full screen and the guitar
// sound board. One choice is carried out, then the title is drawn again.
#include "shell/options.h"

#include <cstdint>
#include <string>

#include "combat/creatures.h"
#include "combat/state.h"
#include "core/screens.h"
#include "core/state.h"
#include "items/generators.h"
#include "items/state.h"
#include "platform/console.h"
#include "platform/sound.h"
#include "player/sound_control.h"

namespace vh {

namespace {

constexpr int kMenuWidth = 66;
constexpr const char* kLockpick = "Music\\Sounds\\lockpick.wav";

// The captions in both forms; 6 reads by SoundGone.
struct Caption {
  const char* spaced;
  const char* plain;
};
constexpr Caption kCaptions[] = {
    {"1]                     M O N S T E R     G E N E R A T O R", "1]                     MONSTER GENERATOR"},
    {"2]                     W E A P O N     G E N E R A T O R", "2]                     WEAPON GENERATOR"},
    {"3]                     F O O D     G E N E R A T O R", "3]                     FOOD GENERATOR"},
    {"4]                     V O L U M E     S E T T I N G S", "4]                     VOLUME SETTINGS"},
    {"5]                     D I S A B L E     A S C I I", "5]                     ENABLE ASCII"},
    {"6]                     D I S A B L E     S O U N D S", "6]                     DISABLE SOUNDS"},
    {"7]                     M U S I C     G E N E R A T O R", "7]                     MUSIC GENERATOR"},
    {"8]                     F U L L     S C R E E N", "8]                     FULL SCREEN"},
    {"9]                     P L A Y     G U I T A R", "9]                     PLAY GUITAR"},
};
constexpr Caption kSoundsOff = {"6]                     E N A B L E     S O U N D S", "6]                     ENABLE SOUNDS"};

// Volume answers 1 to 6: both channels alike, from full scale to silent.
struct VolumeStep {
  const char* caption;
  std::uint32_t value;
};
constexpr VolumeStep kVolumeSteps[] = {
    {"1) Max", 0xFFFFFFFFu},  {"2) Higher", 0xCCCCCCCCu}, {"3) High", 0x99999999u},
    {"4) Normal", 0x66666666u}, {"5) Low", 0x33333333u},  {"6) Off", 0x00000000u},
};

void LockpickThenMenuMusic() {
  PlaySync(kLockpick);
  PlayMenuMusic();
}

void PrintMenu() {
  const bool spaced = AsciiGone == 0;
  if (spaced) Con() << Dashes(kMenuWidth) << "\n\n";
  for (int n = 0; n < 9; ++n) {
    const Caption& caption = (n == 5 && SoundGone != 0) ? kSoundsOff : kCaptions[n];
    Con() << (spaced ? caption.spaced : caption.plain) << "\n\n";
  }
  Con() << "\n";
  Con() << (spaced ? "0]                     E X I T" : "0]                     EXIT") << "\n";
  if (spaced) Con() << "\n" << Dashes(kMenuWidth) << "\n";
}

// The previews: generate, show, and again while the answer is 1.
template <typename Generate, typename Show>
void Preview(Generate generate, Show show) {
  LockpickThenMenuMusic();
  Loop1 = 1;
  while (Loop1 == 1) {
    Cls();
    Title();
    generate();
    // The generators loop on Loop1 themselves and leave it 0.
    Loop1 = 1;
    Con() << Dashes(kMenuWidth) << "\n";
    show();
    Con() << "\n" << Dashes(kMenuWidth) << "\n";
    Con() << "1) Generate Another\n";
    Con() << "0) Exit\n";
    choice = NumberPrompt(0, 1);
    if (choice == 0) Loop1 = 0;
  }
}

void CreaturePreview() {
  Preview(MonsterGenerator, [] {
    Con() << "Name       - " << Op_Name << "\n";
    Con() << "Strength   - " << Op_Str << "\n";
    Con() << "Agility    - " << Op_Agi << "\n";
    Con() << "HP         - " << Op_Hp << "\n";
    Con() << "XP         - " << Op_xp << "\n";
    Con() << "Level      - " << Op_Lv << "\n";
  });
}

void WeaponPreview() {
  Preview(WeaponGenerator, [] {
    Con() << "Name       - " << WeaponName << "\n";
    Con() << "Damage     - " << WeaponDamage << "\n";
    Con() << "Durability - " << WeaponDura << "\n";
    Con() << "Value      - " << WeaponValue << "\n";
  });
}

void FoodPreview() {
  Preview(FoodGenerator, [] {
    Con() << "Name       - " << FoodName << "\n";
    Con() << "HP         - " << FoodHp << "\n";
    Con() << "Rads       - " << FoodRad << "\n";
    Con() << "Value      - " << FoodVal << "\n";
  });
}

void VolumeSettings() {
  LockpickThenMenuMusic();
  Cls();
  Title();
  for (const VolumeStep& step : kVolumeSteps) Con() << step.caption << "\n";
  Con() << "\n0) Exit\n";
  Randomiser = NumberPrompt(0, 6);
  if (Randomiser >= 1 && Randomiser <= 6) platform::SetVolume(kVolumeSteps[Randomiser - 1].value);
}

void MusicGenerator() {
  // The menu music stays stopped until the song is over.
  PlaySync(kLockpick);
  Cls();
  Title();
  Con() << "Currently Playing - Randomly generated guitar song\n";
  PlayGuitar();
  PlayMenuMusic();
}

void FullScreenRequest() {
  LockpickThenMenuMusic();
  platform::FullScreen();
  Cls();
  Title();
  Con() << "Screen set to full size\n";
  KeyWait();
}

void GuitarSoundBoard() {
  PlaySync(kLockpick);
  Loop1 = 1;
  while (Loop1 == 1) {
    Cls();
    Title();
    Con() << "1-29) Play a sound\n";
    Con() << "0) Exit\n";
    Randomiser = NumberPrompt(0, 29);
    if (Randomiser == 0) {
      Loop1 = 0;
    } else {
      // Answers are one note up; the last answer wraps round to the first.
      const int note = Randomiser == 29 ? 1 : Randomiser + 1;
      PlaySync("Music\\Guitar\\G" + std::to_string(note) + ".wav");
    }
  }
  PlayMenuMusic();
}

}  // namespace

void OptionsMenu() {
  // A line without a number draws the menu again, lockpick sound and all.
  do {
    LockpickThenMenuMusic();
    Cls();
    Title();
    Con() << "\n\n";
    PrintMenu();
  } while (!LineChoice());

  switch (Randomiser) {
    case 1: CreaturePreview(); break;
    case 2: WeaponPreview(); break;
    case 3: FoodPreview(); break;
    case 4: VolumeSettings(); break;
    case 5: AsciiGone = AsciiGone == 0 ? 1 : 0; break;
    case 6: SoundGone = SoundGone == 0 ? 1 : 0; break;
    case 7: MusicGenerator(); break;
    case 8: FullScreenRequest(); break;
    case 9: GuitarSoundBoard(); break;
    default: break;
  }
  Loop1 = 1;
}

}  // namespace vh

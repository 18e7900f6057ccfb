/*
 * Chooses sound files by the game's state and hands them to the platform, looping for background
 * music and synchronous for single effects. SetSoundtrack picks the track from the shared
 * Soundtrack and region values. PlayGuitar plays a tune of random notes one after another and may
 * redraw the screen between them.
 */
#include "player/sound_control.h"

#include <string>

#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "names/names.h"
#include "names/state.h"
#include "platform/sound.h"
#include "player/header.h"

namespace vh {

using platform::PlayMode;

void PlayMenuMusic() { platform::PlaySound("Music\\menu.wav", PlayMode::kLooping); }

void PlaySync(const char* path) { platform::PlaySound(path, PlayMode::kSynchronous); }
void PlaySync(const std::string& path) { platform::PlaySound(path, PlayMode::kSynchronous); }

void SetSoundtrack() {
  if (SoundGone != 0) return;
  const char* track = nullptr;
  if (Soundtrack == 1) {
    track = "Music\\town.wav";
  } else if (Soundtrack == 2) {
    track = "Music\\dungeon.wav";
  } else if (Soundtrack == 3) {
    // The subtype is tested before the type, so a Hellzone in a desert gets its own track. Without
    // a match nothing new is started.
    if (RegionSubtype == "Hellzone") {
      track = "Music\\hellzone.wav";
    } else if (RegionType == "Desert") {
      track = "Music\\desert.wav";
    } else if (RegionType == "Mountains") {
      track = "Music\\mountain.wav";
    } else if (RegionType == "City-Ruins") {
      track = "Music\\city.wav";
    } else if (RegionType == "Craters") {
      track = "Music\\crater.wav";
    }
  }
  if (track != nullptr) platform::PlaySound(track, PlayMode::kLooping);
}

void PlayGuitar() {
  // Whatever happens inside (a death in the header), the dance ends here.
  struct DanceEnds {
    ~DanceEnds() { AlienDance = 0; }
  } dance_ends;
  int notes_left = Roll(21) + 10;
  Names portrait;
  while (notes_left > 0) {
    RollR(29);
    PlaySync("Music\\Guitar\\G" + std::to_string(Randomiser + 1) + ".wav");
    --notes_left;
    if (AsciiGone == 0 && AlienDance != 0) {
      Cls();
      // Menu also ticks the game's clock, so with the portrait shown each note brings another
      // round of lasting effects.
      Menu();
      Con() << "\n";
      portrait.Aliens();
      Con() << "\n";
      Con() << "you sit and listen and the wasteland bard plays his music\n";
    }
  }
}

}  // namespace vh

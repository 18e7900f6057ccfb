// The ending, met at most once in a run of the program, and the region exits,
// which end a region as fled.
#include <string>

#include "core/banner.h"
#include "core/screens.h"
#include "core/state.h"
#include "platform/files.h"
#include "player/game_over.h"
#include "steps/encounter_steps.h"
#include "world/encounters.h"
#include "world/state.h"

namespace vh {

namespace {

const char* const kWorldEndFile = "Settings/The Vharne.txt";

// One screen of the storm: the frame, the text, the key wait.
void StormScreen(const std::string& text) {
  Frame();
  Con() << text << "\n";
  KeyWait();
}

// Writes the marker whole or not at all: a temporary file renamed over the
// old one, so the world never half ends.
bool WriteWorldEnd() { return platform::ReplaceFile(kWorldEndFile, std::string(kWorldEndMarker) + "\n"); }

[[noreturn]] void EndTheWorld() {
  StormScreen(
      "You sense the seriousness of your choice and the effect it will have as the storm cloud dissipates and in a "
      "brief moment and a long infinity the world begins to implode upon itself and the vharne are gone once and for "
      "all");
  if (!WriteWorldEnd()) {
    Con() << "[ERROR: THE VHARNE FILE COULD NOT BE WRITTEN, THE WORLD GOES ON]\n";
    KeyWait();
  }
  DieOf("The Complete destruction of the vharne at the hands of the Wasteland Guardian");
}

void TheOffers() {
  Frame();
  const int choice = ChoicePrompt({"Consider my offers as reward or as punishment"},
                                  {{"1) Set back to level 1 with all skills low"},
                                   {"2) Die and finally lay to rest"},
                                   {"3) Destroy the world and end the vharne"},
                                   {"4) Continue on in the vharne"},
                                   {"5) Ask the answer to life"}});
  switch (choice) {
    case 1:
      player_Agi = 1;
      player_Level = 1;
      player_Int = 1;
      player_Str = 1;
      player_Lock = 1;
      player_Hp = 50;
      player_Hp_Max = 50;
      reqxp = 100;
      xp = 0;
      StormScreen("Wise is the man who seeks weakness to hone strength");
      break;
    case 2:
      StormScreen("Rest is due and the vharne too can rest");
      DieOf("The Wasteland Guardian and seeker of the end");
    case 3:
      EndTheWorld();
    case 4:
      StormScreen("Onward into the vharne you go as the dark cloud dissipates");
      break;
    default:
      StormScreen(
          "The old face smiles for the first time. 'Life asks nothing of you but that you live it. Every soul that "
          "crawls these wastes is a mote of the same old starlight, turning in a dance far older than the bombs, "
          "older than the dust. Your kind forgot the steps and called it ruin; the stars never stopped dancing. Live "
          "your purpose, wanderer, and you are already part of it.'");
      break;
  }
}

// One region exit: the test of its row, a roll of 3 that must come up 0,
// then the offer.
void RegionExit(const char* region_type, const char* text) {
  if (region_type != nullptr && !IsType(region_type)) return;
  if (!ChanceRoll(3)) return;
  Frame();
  if (ChoicePrompt({text + RegionName}, {{"1) Stay in the Region"}, {"2) Leave the region"}}) == 2) {
    RegionFlee = 1;
    RegionExplored = RegionSize;
  }
  EndArea();
}

}  // namespace

void TheEnding() {
  if (MeetGod == 1) return;
  // Used up by the first draw, whatever the level and whatever the choice, so
  // that a run of the program meets it once at most.
  MeetGod = 1;
  if (player_Level <= 128) return;
  StormScreen(
      "You wander along the harsh wastelands as a storm bellows in the distance, you have seen many a storm in your "
      "time but this is no usual storm, it twists and contorts in a way you never thought possible and you stand in "
      "awe of it");
  StormScreen(
      "The storm draws nearer and folds in upon itself, its clouds knotting and pulling until they take the shape of "
      "a face, the face of an old man, vast and grey and lined like the cracked earth, you stare at him and he stares "
      "back at you, and for a long while neither of you looks away as the lands around you wither and decay");
  StormScreen("He speaks... ");
  StormScreen("You " + PlayerName +
              " have become The Vharne Incarnate, your soul embodies the vharne, you have proven to be the true "
              "driving force in a land of chaos, death and destruction, I hold tremendous power that you could "
              "scarcely comprehend and I extend it to you if for a moment");
  TheOffers();
}

//  exit             region test     text before the region's name
void CityRuinsExit() { RegionExit("City-Ruins", "You notice a little alley-way route that leads out of "); }
void AnyRegionExit() { RegionExit(nullptr, "You see a quick route out of "); }
void MountainsExit() { RegionExit("Mountains", "You spot a short cut off "); }
void CratersExit() { RegionExit("Craters", "You spot a short cut out of "); }

}  // namespace vh

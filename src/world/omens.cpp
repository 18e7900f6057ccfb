// Omens and no man's land: short scenes that speak of the region's subtype
// rather than its ground; in no man's land two of them raise the danger.
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "steps/encounter_steps.h"
#include "world/encounters.h"

namespace vh {

// The subtype is tested before any roll, so only no man's land draws a number here, and only that
// branch can change RegionLevel.
void Buzzards() {
  Frame();
  if (IsSubtype("Titan")) {
    Con() << "You notice a few buzzards fleeing from the direction of a far distant titan\n";
  } else if (IsSubtype("Nomans")) {
    // RollR(9) gives 0 to 8 and only 0 brings the horde; on the other eight values no line is
    // printed, yet EndArea still runs.
    if (RollR(9) == 0) {
      Con() << "You notice a few buzzards circling above you, then come more and more until soon a whole horde of "
               "buzzards stalk you\n";
      // Keeps the level within 9: 8 becomes 9, while at 9 the horde appears without a note or a
      // rise.
      if (RegionLevel <= 8) {
        Note("+1 Region Level");
        ++RegionLevel;
      }
    }
  } else if (IsSubtype("Dead")) {
    Con() << "You think there are birds circling above you but when you look up you see nothing\n";
  } else {
    Con() << "You notice a few buzzards circling above you\n";
  }
  EndArea();
}

void WarningSign() {
  // Rolled before Frame, so a failed roll returns with no screen begun and no EndArea.
  if (!ChanceRoll(4)) return;
  Frame();
  if (IsSubtype("Nomans")) {
    Con() << "You notice a sign that reads 'Warning... Noman's Land lies ahead'\n";
  } else if (IsSubtype("Titan")) {
    Con() << "You notice a sign that reads 'Warning... Titans'\n";
  } else if (IsSubtype("Dead")) {
    Con() << "You notice a sign that reads 'Warning... Dead Region'\n";
  } else {
    Con() << "You notice a red warning sign, you are unsure of what it is warning against\n";
  }
  EndArea();
}

void NoMansVoices() {
  if (!IsSubtype("Nomans")) return;
  Frame();
  Con() << "You hear what you think are voices, but this is no man's land... there is no one here but you\n";
  EndArea();
}

// The rise stops at level 9.
void NoMansPresence() {
  // The subtype test short-circuits, so outside no man's land no roll is used up.
  if (!IsSubtype("Nomans") || !ChanceRoll(4)) return;
  Frame();
  Con() << "The monsters and mutants of no man's land sense your presence\n";
  // The full step of 2 fits up to 7, which becomes 9; from 8 it would give 10, hence the single
  // step below.
  if (RegionLevel <= 7) {
    Note("+2 Region Level");
    RegionLevel += 2;
    KeyWait();
  } else if (RegionLevel == 8) {
    Note("+1 Region Level");
    ++RegionLevel;
    KeyWait();
  }
  EndArea();
}

}  // namespace vh

// People's names from the lists of "Settings/Names/", and the letter codes.
//
// A list holds one name a line, the whole line, blanks included; no line
// break after the last name:
//   Maren
//   Old Tessaly
// A list that cannot be opened has shown its message and leaves the name empty.
#include <string>

#include "core/content_files.h"
#include "core/roll.h"
#include "core/state.h"
#include "names/names.h"
#include "names/state.h"

namespace vh {

void Names::Npc_Name() {
  if (MORRIK == 1) {
    NpcName = "Morrik";
  } else {
    // Drawn once in a run and never put back, so everyone met in one run
    // takes a first name from the same list.
    if (NpcGender == 0) {
      NpcGender = 2;
      NpcGender = Roll(NpcGender) + 1;
    }
    if (NpcGender == 1) {
      RandomLineFromFile("Settings/Names/Female Names.txt", "ERROR LOADING FEMALE NAMES", NpcName);
    } else if (NpcGender == 2) {
      RandomLineFromFile("Settings/Names/Male Names.txt", "ERROR LOADING MALE NAMES", NpcName);
    }
  }
  // The letter first, so every surname list is equally likely whatever its length.
  RollR(26);
  const std::string letter(1, static_cast<char>('A' + Randomiser));
  RandomLineFromFile("Settings/Names/Lastnames" + letter + ".txt", "ERROR LOADING LAST NAMES", NpcName2);
}

void Names::Random_Char() {
  RandChar = "";
  RollR(2);
  x = Randomiser + 2;
  while (x != 0) {
    RollR(26);
    RandChar += static_cast<char>('A' + Randomiser);
    --x;
  }
}

void Names::Mutant_Name() {
  RandomLineFromFile("Settings/Names/Mutant Names.txt", "ERROR LOADING MUTANT NAMES", NpcName3);
}

void Names::Prefix_Name() {
  RandomLineFromFile("Settings/Names/Name Prefix.txt", "ERROR LOADING NAME PREFIXES", NpcName4);
}

}  // namespace vh

#pragma once
#include <string>

namespace vh {

// A value object made on the stack by whoever needs a name; each generator
// leaves its results in the fields, in globals, or both.
class Names {
 public:
  std::string name_string1;
  std::string name_string2;
  std::string NpcName;
  std::string NpcNamePre;
  std::string NpcName2;
  std::string NpcName3;
  std::string NpcName4;
  std::string NpcNick;
  std::string RandChar;
  std::string RaidName;
  std::string MercName;

  void Npc_Name();
  void Random_Char();
  void Raider_Name();
  void Merc_Group_Name();
  void FactionNameGenerator();
  void Town_Name();
  void Region_Name();
  void Mutant_Name();
  void Prefix_Name();
  // The stranger's portrait (prints).
  void Aliens();
};

// A portrait as every caller draws it: an empty line, the face and an empty
// line; nothing at all (and no face rolled) while ASCII art is off.
void ShowPortrait();

}  // namespace vh

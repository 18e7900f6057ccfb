// The region intro: the region's picture, its name, a sentence on its size
// and one on its subtype, and the offer to save before entering it; and the
// numbered save record that offer writes.
#include <filesystem>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "combat/state.h"
#include "core/screens.h"
#include "core/state.h"
#include "inventory/state.h"
#include "items/item_line.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "shell/region_choice.h"
#include "shell/region_pictures.h"
#include "world/state.h"

namespace vh {

namespace {

// Size sentences by size class (rows, 1 first) and type.
struct SizeSentences {
  const char* desert;
  const char* mountains;
  const char* city_ruins;
  const char* craters;
};
constexpr SizeSentences kSizeSentences[5] = {
    {"  The desert expands farther than you can see ",
     "  It towers over the clouds casting a shadow that spans beyond sight",
     "  The city ruins are vast and spread far across", "  The crater is colossal"},
    {"  The desert is fairly expansive and the heat is searing", "  It reaches the clouds and looks like quite a climb",
     "  The city ruins are spread far across", "  The crater is huge"},
    {"  The desert is sizeable and hot", "  It's quite a sight, but looks reasonably climbable",
     "  The city ruins are large", "  The crater is big"},
    {"  It's a fairly small patch of wasteland ", "  It's a fairly small mountain", "  The city ruins are fairly small",
     "  The crater is fairly small"},
    {"  It's a small patch of wasteland", "  It's underwhelming and small",
     "  The city ruins are tiny and easily crossable", "  The crater is tiny"},
};

// "Hellzone" and no subtype have no sentence.
struct SubtypeSentence {
  const char* subtype;
  const char* sentence;
};
constexpr SubtypeSentence kSubtypeSentences[] = {
    {"Nomans", "  The region is completely devoid of human life "},
    {"Titan", "  The region is known to be infested with titans "},
    {"Stormy", "  The region is experiencing harsh and violent storms "},
    {"Dead", "  The region is dead, there are no living souls here "},
    {"Warzone", "  The region is a warzone in an unending battle for the land "},
    {"Trap", "  The region is littered with deadly traps laid by unknown persons"},
};

// The save numbers tried before giving up; far beyond any player's saves.
constexpr int kMaxSaveNumber = 1000000;

const char* SizeSentence(const std::string& type, int size_class) {
  if (size_class < 1 || size_class > 5) return nullptr;
  const SizeSentences& row = kSizeSentences[size_class - 1];
  if (type == "Desert") return row.desert;
  if (type == "Mountains") return row.mountains;
  if (type == "City-Ruins") return row.city_ruins;
  if (type == "Craters") return row.craters;
  return nullptr;
}

// One text field of the record: no field separator, no line breaks.
std::string Text(const std::string& text) { return CleanField(text); }

// The boss kills keep their one line each; only each line is cleaned.
std::string KillLines(const std::string& kills) {
  std::string out;
  std::istringstream lines(kills);
  std::string one;
  bool first = true;
  while (std::getline(lines, one)) {
    if (!first) out += "\n";
    out += CleanField(one);
    first = false;
  }
  return out;
}

// Anything standing at the path takes its number: a record, but also a
// folder or a broken link, which a placing that never replaces cannot get
// past either.
bool NumberTaken(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(platform::NativePath(path), ec));
}

}  // namespace

std::string SaveRecordText() {
  const std::vector<std::string> fields = {
      Text(PlayerName),
      std::to_string(player_Level),
      std::to_string(player_Hp),
      std::to_string(player_Hp_Max),
      std::to_string(player_Str),
      std::to_string(player_Agi),
      std::to_string(player_Int),
      std::to_string(player_Lock),
      std::to_string(Rads),
      std::to_string(xp),
      std::to_string(reqxp),
      Text(LevelRank),
      std::to_string(pWeaponDamage),
      std::to_string(pWeaponDura),
      Text(pWeaponName),
      std::to_string(pWeaponValue),
      platform::FormatGeneral(player_Money),
      std::to_string(AmmoMagnet),
      std::to_string(QuickLearner),
      std::to_string(Regrowth),
      std::to_string(HereNow),
      std::to_string(MadSkills),
      std::to_string(MysteryMan),
      std::to_string(RaiderBlood),
      std::to_string(StudSkin),
      std::to_string(Escapist),
      std::to_string(DummyMining),
      std::to_string(CritTime),
      std::to_string(BloodBoil),
      std::to_string(Prosperity),
      std::to_string(Appraisal),
      std::to_string(RepairMan),
      std::to_string(Joyous),
      std::to_string(Fearsome),
      std::to_string(Thread),
      std::to_string(MiningPoints),
      std::to_string(NomadFriend),
      std::to_string(Tracker),
      std::to_string(Looter),
      std::to_string(Durable),
      std::to_string(Crafty),
      std::to_string(Mountaineer),
      std::to_string(CoinGambler),
      std::to_string(Scrappy),
      std::to_string(Bard),
      std::to_string(Atom),
      std::to_string(MORRIK),
      std::to_string(MutantTail),
      std::to_string(Mutations),
      std::to_string(BrainGrowth),
      std::to_string(BloodParal),
      std::to_string(BloatBrain),
      std::to_string(ExtraLeg),
      std::to_string(RegBlood),
      std::to_string(Claws),
      std::to_string(Fangs),
      std::to_string(Toughening),
      std::to_string(Skilled),
      std::to_string(Skullrot),
      std::to_string(Brainrot),
      std::to_string(Skinrot),
      std::to_string(SearSkinrot),
      std::to_string(RadAbsorp),
      std::to_string(HeavyLift),
      std::to_string(RadExpul),
      std::to_string(SuperMute),
      std::to_string(RadPower),
      std::to_string(LifeGiver),
      std::to_string(Explorer),
      std::to_string(Herbalist),
      std::to_string(Durabong),
      std::to_string(RadTank),
      std::to_string(RadEffect),
      std::to_string(Drugged),
      std::to_string(MiningSkill),
      std::to_string(ForceEncounter),
      std::to_string(BlackBloodAttack),
      std::to_string(CritChance),
      std::to_string(WhistleCount),
      std::to_string(AreaCount),
      std::to_string(MuteCount),
      std::to_string(KillCount),
      std::to_string(RegionCount),
      std::to_string(DungeonCount),
      std::to_string(DruggedCount),
      std::to_string(PuffCount),
      std::to_string(P_Rep),
      std::to_string(P_Rep_Max),
      std::to_string(Region),
      std::to_string(RegionExplored),
      Text(RegionVisit),
      std::to_string(SpecialAttack),
      std::to_string(pMoveDam),
      std::to_string(pMove1),
      std::to_string(pMove2),
      std::to_string(pMove3),
      Text(pMoveName),
      std::to_string(PlayerClose),
      // The coal count stands twice in the record.
      std::to_string(CoalQuant),
      std::to_string(CoalQuant),
      std::to_string(IronQuant),
      std::to_string(SilverQuant),
      std::to_string(GoldQuant),
      std::to_string(DiamondQuant),
      std::to_string(Lockpicks),
      std::to_string(Pickaxe),
      std::to_string(Ammo),
      std::to_string(Scrap),
      KillLines(SpecialKills),
  };
  std::string record;
  for (size_t n = 0; n < fields.size(); ++n) {
    if (n > 0) record += ".";
    record += fields[n];
  }
  return record;
}

std::string WriteNumberedSave() {
  // The folder may not be there yet (only a settlement's hotel made it once),
  // and a save asked for must not be lost for want of it.
  platform::MakeFolder("Gamesaves");
  const std::string record = SaveRecordText();
  // One listing of the folder passes over the numbers taken long ago without
  // a look at each; the first number not listed is looked at as before.
  std::unordered_set<std::string> listed;
  platform::FolderNames("Gamesaves", listed);
  for (int n = 1; n <= kMaxSaveNumber; ++n) {
    const std::string name = "Save" + std::to_string(n) + ".txt";
    if (listed.count(name) != 0) continue;
    const std::string path = "Gamesaves/" + name;
    if (NumberTaken(path)) continue;
    // Placed without replacing: a save that appeared since the look is never
    // overwritten; the next number is tried instead.
    if (platform::CreateNewFile(path, record)) return path;
    if (!NumberTaken(path)) return "";
  }
  return "";
}

void RegionArt() {
  const int size_class = RegionSizeClass(RegionSize);
  const char* size_sentence = SizeSentence(RegionType, size_class);
  if (size_sentence != nullptr) {
    Cls();
    if (AsciiGone != 1) {
      for (const char* row : RegionPicture(RegionType, size_class)) Con() << row << "\n";
    }
    Con() << "  You walk towards " << RegionName << "\n";
    Con() << size_sentence << "\n";
  }
  for (const SubtypeSentence& one : kSubtypeSentences) {
    if (RegionSubtype == one.subtype) Con() << one.sentence << "\n";
  }
  Con() << "\n";
  Con() << "Would you like to Save before entering the region?\n";
  Con() << "1) Save Game\n";
  Con() << "2) Continue\n";
  Randomiser = NumberPrompt(1, 2);
  // Nothing is said either way, as before a save that could not be written.
  if (Randomiser == 1) WriteNumberedSave();
}

}  // namespace vh

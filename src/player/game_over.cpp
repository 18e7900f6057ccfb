/*
 * Closes a life in a fixed order: final screen, grave record, key wait, reset, then a LifeOver
 * exception. The record's name and text are both built from shared game state, so they must be
 * finished before ResetGame puts those values back.
 */
#include "player/game_over.h"

#include <sstream>

#include "combat/state.h"
#include "core/banner.h"
#include "core/control.h"
#include "core/screens.h"
#include "core/state.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "player/game_reset.h"

namespace vh {

namespace {
// Labels of the record's blocks are padded to 21 characters before " - ".
std::string Row(const std::string& label, const std::string& value) {
  std::string padded = label;
  // Pads "Health" with 15 spaces; a label longer than 21 characters would be cut to fit.
  padded.resize(21, ' ');
  return padded + "- " + value + "\n";
}
std::string Row(const std::string& label, int value) { return Row(label, std::to_string(value)); }
}  // namespace

std::string GraveRecordPath() {
  // Name and level alone make the file name, so lives that end with the same two share one file.
  return "Graveyard/" + platform::SafeFileName(PlayerName) + " [Level " + std::to_string(player_Level) + "].txt";
}

std::string GraveRecordText() {
  std::ostringstream r;
  r << PlayerName << " the " << LevelRank << " travelled through " << AreaCount
    << " places in the wasteland, he died at level " << player_Level << " and the last thing he saw was a "
    << Op_Name << " in the region known as " << RegionName << "\n";
  r << "\n";
  if (!RegionVisit.empty()) {
    // This extends the shared RegionVisit itself, not a copy, so the text is meant to be built
    // once per life; a second call would add the sentence again.
    RegionVisit += " Where his journey ended.";
    r << RegionVisit << "\n\n";
  }
  r << "-------------------------------SKILLS----------------------------------------\n";
  r << Row("Health", player_Hp_Max) << Row("Strength", player_Str) << Row("Agility", player_Agi)
    << Row("Intelligence", player_Int) << Row("Lockpick", player_Lock);
  r << "-----------------------------OTHER STATS-------------------------------------\n";
  // Money goes in as text made by FormatGeneral, so it keeps the general format even after the
  // console has switched to two decimals.
  r << Row("Times Mutated", MuteCount) << Row("Mutation Level", Mutations)
    << Row("Money", platform::FormatGeneral(player_Money)) << Row("Kills", KillCount)
    << Row("Regions Cleared", RegionCount) << Row("Dungeons Cleared", DungeonCount)
    << Row("Settlements Visited", TownCount);
  r << "----------------------------CURRENT WEAPON-----------------------------------\n";
  r << Row("Weapon Name", pWeaponName) << Row("Weapon Damage", pWeaponDamage)
    << Row("Weapon Durability", pWeaponDuraLive) << Row("Weapon Value", pWeaponValue);
  // Without notable kills the closing rule follows the weapon block directly, with no empty
  // heading.
  if (SpecialKills.empty()) {
    r << Dashes(78) << "\n";
  } else {
    r << "----------------------------NOTABLE KILLS------------------------------------\n";
    r << SpecialKills << "\n";
    r << Dashes(78) << "\n";
  }
  r << "                       Rest In Peace " << PlayerName << "\n";
  r << "(built in version 0.8.6.6)\n";
  return r.str();
}

void ResetGame() {
  ResetDeathValues();
  Cls();
}

void GameOver() {
  Cls();
  if (AsciiGone != 1) {
    for (const std::string& row : GameOverBanner()) Con() << row << "\n";
    Con() << Dashes(78) << "\n\n";
  }
  Con() << "           Thank you for playing!\n";
  platform::MakeFolder("Graveyard");
  // The record goes in whole or not at all, after the grave's earlier ones;
  // one that cannot be written is skipped without a word.
  const std::string path = GraveRecordPath();
  platform::AppendText(path, GraveRecordText());
  // ResetGame clears the console, so the wait comes first to leave the final screen readable.
  KeyWait();
  ResetGame();
  // Unwinds every caller up to the handler, so code after a GameOver call does not run on the
  // reset values.
  throw LifeOver{};
}

}  // namespace vh

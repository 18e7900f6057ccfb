/*
 * Runs the game as a series of lives. RunLives installs the hooks and clears leftovers once, then
 * calls StartUp again and again; that rolls the vial ratings, writes the hint book and the
 * inventory file, and stays in the title loop. From there PlayLoop alternates the menu and
 * exploring until the hit points are gone. Exceptions carry control back out: LifeOver starts the
 * next life, while ProcessExit and InputEnded end the run with an exit code. Much passes through
 * shared globals, above all Randomiser, which holds the last roll or the number typed at a prompt.
 */
#include "shell/startup.h"

#include <string>
#include <vector>

#include "combat/creatures.h"
#include "core/banner.h"
#include "core/control.h"
#include "core/hooks.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "inventory/inventory.h"
#include "inventory/state.h"
#include "items/item_files.h"
#include "names/names.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/random.h"
#include "player/game_over.h"
#include "player/header.h"
#include "player/sound_control.h"
#include "shell/options.h"
#include "shell/region_choice.h"
#include "world/explore.h"

namespace vh {

namespace {

// Hints of the vial hint book by rating (rows) and roll (columns); a hint of
// several lines has them joined by line breaks.
const char* const kVialHints[5][5] = {
    {"are always bad, avoid them at all costs", "will do nothing but harm you, avoid them",
     "are terrible, they only lead to bad Mutations", "can lead to a quick and painful death avoid",
     "Are highly harmful"},
    {"can be risky, I wouldn't touch them unless you're feeling\nParticularly lucky.",
     "are a fifty fifty situation, you're just as likely to get\nskullrot as you are to grow a tail... drink at "
     "your own risk.",
     "are risky, I personally avoid them.", "are a coinflip... how lucky do you feel",
     "Aren't the worst, but I still avoid them"},
    {"while there is still some risk of negative mutations, are\npretty safe... well as safe as drinking "
     "radioactive material\ncan be...",
     "are one of the better types of vials... however there's little\nrisk here.",
     "are usually safe but not 100%.", "are usually worth it,  but not completely safe.",
     "are usually ok to drink, but not completely safe."},
    {"are devoid of any downsides, I would recommend them.", "are safe to drink",
     "are an easy and risk free way to mutated.", "never lead to negative mutations.",
     "are completely safe to drink."},
    {"are always worth taking, not only does it never lead to negatives\nbut the mutations it gives are far "
     "beyond the regular mutations",
     "are the quickest and safest way to turn into a powerful mutant",
     "are completely safe and highly powerful.", "are the strongest and highly powerful.",
     "are 100% worth drinking."},
};

// Lies in Items/Books, which WriteVialHintBook creates before it writes.
const char* const kHintBookPath = "Items/Books/On Agent-X.txt";

// The folders the game writes its files in, where a game cut short may have
// left a temporary file.
const char* const kWrittenFolders[] = {".", "Items", "Items/Books", "Gamesaves", "Graveyard", "Settlements",
                                       "Settings"};

// A file of the new life written anew; when it cannot be, the error line and
// the key wait, with the last life's file removed so that it never stands in
// for the new one (removing a file needs no room on the disk).
bool WriteForTheNewLife(const char* path, const std::string& text, void (*say_failed)()) {
  // On success the new text has taken the old file's place and there is nothing to clean up.
  if (platform::WriteAnew(path, text)) return true;
  // Removed before the message, because the message waits for a key: if the run ends during that
  // wait, the old file is already gone.
  platform::RemoveFile(path);
  say_failed();
  return false;
}

// Handed to WriteForTheNewLife as its say_failed. The inventory file uses SaveFailed in the same
// place.
void BookWriteFailed() {
  Con() << "ERROR WRITING BOOK\n";
  KeyWait();
}

// What a run cut short may have left behind: the scratch files and the
// temporary files of games that are gone. Only before this process has
// written anything.
void SweepLeftovers() {
  // RunLives calls this once, ahead of its loop, so a second life in the same process does not
  // sweep again.
  platform::RemoveFile(kScratchFile);
  platform::RemoveFile(kParkedLootFile);
  platform::RemoveLeftoverTemporaries(std::vector<std::string>(std::begin(kWrittenFolders), std::end(kWrittenFolders)));
}

void PrintNoteAndWait(const char* note) {
  Con() << note << "\n";
  KeyWait();
}

// Sets the maximum and the current hit points together, so the character starts at full health,
// and gives all three attributes the same value. Code 7171, for example, gives 2500 of 2500 hit
// points and 100 in each attribute.
void SetStats(int hp, int stat) {
  player_Hp_Max = hp;
  player_Hp = hp;
  player_Str = stat;
  player_Agi = stat;
  player_Int = stat;
}

// The hidden title codes; false when the number is none of them.
bool HiddenCode(int code) {
  // A code only changes shared state; the title then comes up again and New Game plays with what
  // was set. Codes can be combined, but a later SetStats replaces an earlier one. Numbers 1 to 4
  // cannot serve as codes, since TitleLoop takes them first.
  switch (code) {
    case 47:
      SetStats(50, 1);
      PrintNoteAndWait("[Welp Edition Loaded]");
      return true;
    case 58:
      // The edition comes whole with its items or not at all: items that
      // cannot be written leave this life's inventory and the character as
      // they were.
      if (!platform::WriteAnew(kInventoryFile,
                               "Quillibar's Trusty Pole.2.1000.1000.250.\n"
                               "Quillibar's Magic Mutant Jerky.1.100.1000.1.\n"
                               "Special Edition copy of 'Quillibar'.5.500.Quillibar.7.\n")) {
        // Still returns true: the code was recognised, though nothing of it was applied.
        SaveFailed();
        return true;
      }
      // Comes after the write, so the stats change only once the items are on the disk.
      SetStats(1000, 100);
      reqxp = 10000;
      player_Level = 30;
      PrintNoteAndWait("[Quillibar Edition Loaded]");
      return true;
    case 64:
      SetStats(300, 10);
      PrintNoteAndWait("[Coward Edition Loaded]");
      return true;
    case 72:
      Skilled = 9;
      PrintNoteAndWait("[Perky Edition Loaded]");
      return true;
    case 89:
      Skilled = 99;
      PrintNoteAndWait("[Super Perky Edition Loaded]");
      return true;
    case 91:
      SetStats(10, 1);
      PrintNoteAndWait("[Deadman Edition Loaded]");
      return true;
    case 83:
      Con() << "[All Colour Activated, Please choose a colour to set the game (1-15)]\n";
      AllColor = NumberPrompt(1, 15);
      return true;
    case 262:
      reqxp = 999999999;
      Level1forever = 1;
      PrintNoteAndWait("[Level 1 forever Edition Loaded]");
      return true;
    case 274:
      MORRIK = 1;
      PrintNoteAndWait("[Morrik Edition Loaded]");
      return true;
    case 616:
      ForceEncounter = 1;
      PrintNoteAndWait("[Forced Encounter DevMode Loaded]");
      return true;
    case 737:
      player_Money = 1000000.0f;
      PrintNoteAndWait("[$$$ Edition Loaded]");
      return true;
    case 848:
      Drugged = 1;
      DruggedCount = 100000000;
      return true;
    case 4826:
      Looter = 100;
      PrintNoteAndWait("[Looter Edition Loaded]");
      return true;
    case 7171:
      SetStats(2500, 100);
      PrintNoteAndWait("[Titan Edition Loaded]");
      return true;
    case 7319:
      player_Money = 100000000.0f;
      PrintNoteAndWait("[$$$$ Edition Loaded]");
      return true;
    default:
      return false;
  }
}

// The numbers printed, n + 1, are the case labels of the switch in TitleLoop, so a change of order
// here needs the same change there. With AsciiGone set, the plain words replace the spaced
// letters. A blank line follows each option but the last.
void PrintTitleOptions() {
  static const char* const kSpaced[4] = {"N E W     G A M E", "L O A D     G A M E (not implemented)",
                                         "O P T I O N S", "E X I T"};
  static const char* const kPlain[4] = {"NEW GAME", "LOAD GAME (not implemented)", "OPTIONS", "EXIT"};
  for (int n = 0; n < 4; ++n) {
    Con() << n + 1 << "]                     " << (AsciiGone == 0 ? kSpaced[n] : kPlain[n]) << "\n";
    if (n < 3) Con() << "\n";
  }
}

}  // namespace

// Only the first line of the file counts. A file that cannot be read gives an error and a key
// wait, and the start goes on; the marker ends the process with code 1 through RunLives.
void CheckWorldEnd() {
  std::vector<std::string> lines;
  if (!platform::ReadAllLines("Settings/The Vharne.txt", lines)) {
    Con() << "ERROR THE VHARNE FILE\n";
    KeyWait();
    return;
  }
  // An empty file has no first line to take, so it is read as an empty string.
  line = lines.empty() ? "" : lines.front();
  if (line == kWorldEndMarker) {
    Con() << "The Vharne is no more... no soul lives to roam them.\n";
    KeyWait();
    throw ProcessExit{1};
  }
}

void RollVialRatings() {
  // Goes through the five globals by address. The rating is one more than the roll, which gives
  // the scale from 1, worst, to 5, best, that the hint table uses.
  for (int* vial : {&Vial1, &Vial2, &Vial3, &Vial4, &Vial5}) {
    *vial = 5;
    *vial = Roll(*vial) + 1;
  }
}

// Must run after RollVialRatings, because the hints describe the ratings of this life.
void WriteVialHintBook() {
  Names author;
  author.Npc_Name();
  std::string book;
  book += "\n";
  book += "On Agent-X - by Dr." + author.NpcName + "\n";
  book += "\n";
  book += "Agent-X is a funny thing, it's been known to have created some\n";
  book += "Powerful wastelanders, but it's also been known to have killed\n";
  book += "The foolish and unprepared by the score.\n";
  book += "\n";
  book += "I've studied Agent-x for a while and think I know what does what.\n";
  book += "\n";
  static const char* const kLabels[5] = {"Green Vials ", "Yellow Vials ", "Red Vials ", "Purple Vials ",
                                         "Black Vials "};
  const int ratings[5] = {Vial1, Vial2, Vial3, Vial4, Vial5};
  for (int colour = 0; colour < 5; ++colour) {
    // Leaves the column of the hint in Randomiser; the rating gives the row. With rating 3 and a
    // roll of 1 the hint is kVialHints[2][1], "are one of the better types of vials...".
    RollR(5);
    int rating = ratings[colour];
    // A rating outside 1 to 5 would read past the table, so it leaves the label without a hint.
    std::string hint = (rating >= 1 && rating <= 5) ? kVialHints[rating - 1][Randomiser] : "";
    book += std::string(kLabels[colour]) + hint + "\n";
    book += "\n";
  }
  book += "And that's all you need to know about vials, stay safe\n";
  book += "and don't die!\n";
  platform::MakeFolder("Items/Books");
  WriteForTheNewLife(kHintBookPath, book, &BookWriteFailed);
}

void CopyStarterInventory() {
  std::vector<std::string> lines;
  bool opened = platform::ReadAllLines("Settings/Starter Inventory.txt", lines);
  if (!opened) {
    Con() << "ERROR LOADING STARTER INVENTORY\n";
    KeyWait();
  }
  std::string fresh;
  for (const std::string& one : lines) fresh += one + "\n";
  // Written even when the starter list could not be read, so the last life's belongings do not
  // carry over.
  WriteForTheNewLife(kInventoryFile, fresh, &SaveFailed);
  y = static_cast<int>(lines.size());
}

void Greetings() {
  // Read once and kept: a new life greets again from the same list.
  const std::vector<std::string>* kept = platform::ContentLines("Settings/Greetings.txt");
  if (kept == nullptr) {
    Con() << "ERROR LOADING GREETINGS\n";
    KeyWait();
    return;
  }
  // Picks the index of one greeting and leaves it in Randomiser, where the loop below looks for
  // it.
  RollR(static_cast<int>(kept->size()));
  const std::vector<std::string>& again = *kept;
  for (int n = 0; n < static_cast<int>(again.size()); ++n) {
    if (n == Randomiser) {
      SetColour(kRoleRandom);
      Con() << again[static_cast<size_t>(n)] << "\n";
      SetColour(kRoleNormal);
      // The random colour overwrote Randomiser; no later line may match.
      Randomiser = n;
    }
  }
}

void PlayLoop() {
  // Hit points are tested only between rounds, so a round that brings them to zero or below still
  // finishes unless a death inside it unwinds first.
  while (player_Hp > 0) {
    Cls();
    Menu();
    Explore();
    // Ends the current region, so the next round does not begin in it.
    Region = 0;
  }
  GameOver();
}

void TitleLoop() {
  Loop1 = 1;
  while (Loop1 == 1) {
    Cls();
    Title();
    Greetings();
    Con() << "\n" << "             (Build 0.8.6.6)" << "\n";
    Con() << Dashes(66) << "\n\n";
    PrintTitleOptions();
    Con() << "\n" << Dashes(66) << "\n";
    // Without a usable choice the whole title is drawn again, with a new greeting.
    if (!LineChoice()) continue;
    switch (Randomiser) {
      case 1:
        PlaySync("Music\\Sounds\\lockpick.wav");
        PlayMenuMusic();
        Cls();
        Title();
        Con() << "- Enter your name Wastelander\n";
        PlayerName = ReadWholeLine();
        // Inside the switch, continue still belongs to the while loop: an empty name goes back to
        // the title and no game starts.
        if (PlayerName.empty()) continue;
        PlayLoop();
        break;
      case 2:
        PlaySync("Music\\Sounds\\lockpick.wav");
        PlayMenuMusic();
        break;
      case 3:
        OptionsMenu();
        // Loop1 is shared, so it is set again here to keep the title loop going whatever the
        // options menu left in it.
        Loop1 = 1;
        break;
      case 4:
        throw ProcessExit{0};
      default:
        // The result is not needed: a number that is no code just brings the title back.
        HiddenCode(Randomiser);
        break;
    }
  }
}

void InstallHooks() {
  hook::Install({
      .open_inventory = &Inventory,
      .region_choice = &RegionChoice,
      .creature_name_only = &CreatureNameOnly,
  });
}

// The hooks come first, as the code below calls through them. The sweep stands outside the loop
// because it must precede the first write of this process.
int RunLives() {
  InstallHooks();
  SweepLeftovers();
  for (;;) {
    try {
      StartUp();
    } catch (const LifeOver&) {
      // The next pass runs the whole StartUp again, with new ratings, a new book and a new
      // inventory file.
      continue;
    } catch (const ProcessExit& end) {
      return end.code;
    } catch (const platform::InputEnded&) {
      return 2;
    }
  }
}

void StartUp() {
  CheckWorldEnd();
  PlayMenuMusic();
  // The seed has to come before the first roll, which is the vial ratings; the book's author and
  // hints draw on it too.
  platform::Srand(platform::StartupSeed());
  RollVialRatings();
  WriteVialHintBook();
  CopyStarterInventory();
  TitleLoop();
}

}  // namespace vh

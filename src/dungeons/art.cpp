// The dungeon pictures: the entry pictures by family and the open double
// door of a locked room. Our own drawings, kept as data.
#include <string>
#include <vector>

#include "combat/state.h"
#include "core/screens.h"
#include "core/state.h"
#include "dungeons/dungeons.h"
#include "dungeons/steps.h"

namespace vh {
namespace dungeon {
namespace {

// family 1
const std::vector<std::string> kSewer{
    " ____________________________________________",
    "|___|___|___|___|___|___|___|___|___|___|___|",
    "|_|___|___|___|___|___|___|___|___|___|___|__|",
    "|___|___|___|___| [SEWERS] |___|___|___|___|_|",
    "|_|___|___|___|__|_________|___|___|___|___|_|",
    "|___|___|___|__/             \\__|___|___|___|",
    "|_|___|___|__/                 \\|___|___|___|",
    "==============================================",
    " ~~~~ ~~~~~~~ ~~~~~   ~~~~~~~ ~~~~~~  ~~~~~~",
    "~~~  ~~~~~ ~~~~~~~~ ~~~~~  ~~~~~~~ ~~~~~ ~~~~~",
};

// family 3
const std::vector<std::string> kCave{
    "                    /\\",
    "               /\\  /  \\      /\\",
    "              /  \\/    \\    /  \\__",
    "         /\\  /    \\  ^  \\__/      \\",
    "        /  \\/  ^   \\/ \\            \\    /\\",
    "       /    \\     _______    ^      \\  /  \\",
    "   /\\ /  ^   \\   /       \\      ^    \\/    \\",
    "  /  \\        \\ /  . . .  \\              ^  \\",
    " /    \\    ^   /           \\   ^               \\",
    "/______\\______/_____________\\_______________ ___\\",
};

// family 4
const std::vector<std::string> kMine{
    "                    /\\",
    "               /\\  /  \\      /\\",
    "              /  \\/    \\    /  \\__",
    "         /\\  /    \\  ^  \\__/      \\",
    "        /  \\/  ^  _______          \\    /\\",
    "       /    \\    |=======|   ^      \\  /  \\",
    "   /\\ /  ^   \\   ||     ||      ^    \\/    \\",
    "  /  \\        \\  ||     ||               ^  \\",
    " /    \\    ^   \\_||_____||_O____O__ ^          \\",
    "/______\\_________________________________________\\",
};

// family 6
const std::vector<std::string> kBunker{
    "                 ___",
    "              __|___|_________",
    "          ___/  ____________  \\___",
    "       __/     |   [====]   |     \\__",
    "     _/   .    |____________|   .    \\_",
    "   _/  .:.   .   .:.   ..:.    .:.  .  \\_",
    "  /  .:::.  ..:::.. .::::.  .:::::. .:.  \\",
    " / .::::::..:::::::.:::::::.::::::::.:::. \\",
    "/.:::::::::::::::::::::::::::::::::::::::::\\",
};

// family 8
const std::vector<std::string> kShack{
    "       __________",
    "      /_/_/_/_/_/\\",
    "     /_/_/_/_/_/_/\\",
    "    /_/_/_/_/_/_/_/\\",
    "   /_/_/_/_/_/_/_/_/_/\\_",
    "   |  _      ___  |",
    "   | |_|    |   | |",
    "   |        |   | |",
    "  _|________|__o|_|__",
    "  ||               ||",
};

// family 9
const std::vector<std::string> kLab{
    "     _    ________    _",
    " ___|_|__|  LAB   |__|_|___",
    "|  ====  |________|  ====  |",
    "|  ====  |  ====  |  ====  |",
    "|  ====  |  ====  |  ====  |",
    "|  ====  |  ____  |  ====  |",
    "|  ====  | |    | |  ====  |",
    "|  ====  | |   o| |  ====  |",
    "|________|_|____|_|________|",
};

// family 13
const std::vector<std::string> kOutpost{
    "             _!_",
    "            /   \\",
    "            |___|        ____________",
    "    MMMMMMMMM| |MMMMMMMMM|          |MMM",
    "    X  !  X  | |  X  !  X|  ______  |  X",
    "    X  !  X  | |  X  !  X| |      | |  X",
    "    X  !  X  | |  X  !  X| |      | |  X",
    "    XMMMMMMMMMMMMMMMMMMMM| |      | |MMX",
    "____X____________________|_|______|_|__X__",
};

// family 14
const std::vector<std::string> kFactory{
    "       (  )  ( )",
    "     (   )  (   )",
    "      ( ) (  )",
    "        |~~|",
    "        |  |",
    "        |  |",
    "        |  |________________________________",
    "        |  |  __    __    __    __    __    |",
    "        |  | |__|  |__|  |__|  |__|  |__|   |",
    "        |  |                  _______       |",
    "        |  |                 |   |   |      |",
    "________|__|_________________|___|___|______|__",
};

// The stone arch of the lock screen's door with both leaves swung back to
// the walls, the way through left open.
const std::vector<std::string> kOpenDoor{
    "          .-'                '-.",
    "        .'  []              []  '.",
    "       /  .--------------------.  \\",
    "      |  /|\\                  /|\\  |",
    "      | | ||=\\     ::::     /=|| | |",
    "      | | ||  |    ::::    |  || | |",
    "      | | || o|    ::::    |o || | |",
    "      | | ||=:|    ::::    |:=|| | |",
    "      | | ||  |    ::::    |  || | |",
    "      | | ||  |    ::::    |  || | |",
    "     _| |/|__|_____::::____|__|\\| |_",
    "    / |_|__________::::________|_| \\",
    "___/________________________________\\_________",
};

// Stands for a type that has no drawing. EntryPicture returns a reference and so needs a real
// object to refer to, and DungeonArt takes the empty list as its sign to do nothing.
const std::vector<std::string> kNoPicture;

}  // namespace

// Picks a drawing by the family number noted above each one. The result refers to data that lives
// as long as the program, so a caller can hold it without copying, but it should not be asked for
// while other files' globals are still being set up, since these vectors may not be built yet.
const std::vector<std::string>& EntryPicture(int dungeon_type) {
  switch (dungeon_type) {
    case 1: return kSewer;
    case 3: return kCave;
    case 4: return kMine;
    case 6: return kBunker;
    case 8: return kShack;
    case 9: return kLab;
    case 13: return kOutpost;
    case 14: return kFactory;
    // Numbers without a drawing, such as 2, 5 or 7, and any value outside the known range end
    // here, so the type needs no check beforehand. A new picture needs its own case above, or it
    // is never shown.
    default: return kNoPicture;
  }
}

// Returns a new list with the caption as its first row and the 13 rows of the door below it, 14 in
// all. The door is copied, so the shared drawing stays as it is and the caller may change the
// result freely. An empty caption still takes up a row.
std::vector<std::string> OpenDoorRows(const std::string& caption) {
  std::vector<std::string> rows{caption};
  rows.insert(rows.end(), kOpenDoor.begin(), kOpenDoor.end());
  return rows;
}

// Prints the rows where the cursor stands, in the current colour. It does not clear the screen,
// wait for a key or look at AsciiGone, so those choices belong to the caller.
void OpenDoorPicture(const std::string& caption) {
  for (const std::string& row : OpenDoorRows(caption)) Con() << row << "\n";
}

}  // namespace dungeon

// Shows the entry screen of the current dungeon. DungeonType and DungeonName are both read here
// and must be set before the call. With type 3 the screen is cleared, the ten rows of the cave are
// printed, then the line with the name, and the game waits for a key; with type 5 nothing happens
// at all.
void DungeonArt() {
  const std::vector<std::string>& picture = dungeon::EntryPicture(DungeonType);
  // Tested before the clear, so a dungeon without a picture leaves the present screen standing and
  // brings neither the entry line nor a key wait.
  if (picture.empty()) return;
  Cls();
  // The setting hides only the drawing. The clear, the entry line and the wait still take place,
  // so the player is told of the dungeon either way.
  if (AsciiGone != 1) {
    for (const std::string& row : picture) Con() << row << "\n";
  }
  Con() << "  [NOW ENTERING " << DungeonName << "]\n";
  // Holds the screen until a key is pressed, so the picture is not replaced at once by whatever
  // the caller prints next.
  KeyWait();
}

}  // namespace vh

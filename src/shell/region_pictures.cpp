// The region intro's pictures: pyramids and cacti for the deserts, a snowy
// peak for the mountains (a starry sky over low hills for the smallest), a
// ruined skyline for the city ruins, and a crater bowl in cross-section.
// Each shrinks with the region's size class.
#include "shell/region_pictures.h"

namespace vh {

namespace {

// Desert, size class 1.
const char* const kDesert1[] = {
    "                 /\\",
    "                /__\\                       _",
    "               /    \\                   _ | |",
    "              /______\\        /\\       | || |  _",
    "             /        \\      /__\\      | || | | |",
    "    /\\      /__________\\    /    \\      \\_  |_| |",
    "   /  \\    /            \\  /______\\       |  ___/",
    "  /    \\  /______________\\/        \\      | |",
    " /      \\/                \\         \\     | |",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
};

// Desert, size class 2.
const char* const kDesert2[] = {
    "",
    "",
    "              /\\",
    "             /__\\                     _",
    "            /    \\                  _| | _",
    "           /______\\        /\\      | | || |",
    "   _      /        \\      /__\\      \\_   _/",
    "  | |_   /__________\\    /    \\       | |",
    "  | |   /            \\         \\      | |",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
};

// Desert, size class 3.
const char* const kDesert3[] = {
    "",
    "",
    "",
    "               /\\              _",
    "              /__\\           _| | _",
    "             /    \\         | | || |",
    "            /______\\         \\_   _/  _",
    "           /        \\          | |   | |_",
    "          /          \\         | |   | |",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
};

// Desert, size class 4.
const char* const kDesert4[] = {
    "",
    "",
    "",
    "",
    "                           _",
    "              /\\          | | _",
    "             /__\\         | || |",
    "            /    \\        |  _/",
    "           /      \\       | |",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
};

// Desert, size class 5.
const char* const kDesert5[] = {
    "",
    "",
    "",
    "         _",
    "       _| | _       _",
    "      | | || |     | | _",
    "       \\_   _/     | || |   _",
    "         | |       |  _/   | |_",
    "         | |       | |     | |",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
};

// Mountains, size class 1.
const char* const kMountains1[] = {
    "                               /\\",
    "                              /**\\",
    "                             /****\\",
    "                            /******\\",
    "                           /\\/\\/\\/\\/\\         /\\",
    "                /\\        /          \\       /**\\",
    "               /  \\      /            \\     /\\/\\/\\",
    "              /    \\    /              \\   /      \\",
    "             /      \\  /                \\ /        \\",
    "            /        \\/                  \\          \\",
    "___________/         /                    \\          \\   _________",
};

// Mountains, size class 2.
const char* const kMountains2[] = {
    "                            /\\",
    "                           /**\\",
    "                          /****\\",
    "                         /******\\",
    "                        /\\/\\/\\/\\/\\        /\\",
    "                       /          \\      /**\\",
    "                      /            \\    /\\/\\/\\",
    "                     /              \\  /      \\",
    "                    /                \\/        \\",
    "___________________/                  \\         \\    _______",
};

// Mountains, size class 3.
const char* const kMountains3[] = {
    "",
    "",
    "                        /\\",
    "                       /**\\",
    "                      /****\\",
    "                     /\\/\\/\\/\\",
    "                    /        \\      /\\",
    "                   /          \\    /  \\",
    "                  /            \\  /    \\",
    "                 /              \\/      \\",
    "________________/                \\       \\     _______",
};

// Mountains, size class 4.
const char* const kMountains4[] = {
    "",
    "",
    "",
    "",
    "                      /\\",
    "                     /**\\",
    "                    /\\/\\/\\",
    "                   /      \\    /\\",
    "                  /        \\  /  \\",
    "_________________/          \\/    ____________",
};

// Mountains, size class 5.
const char* const kMountains5[] = {
    "     *            .          *              .       *",
    "            .           *          .    *",
    "   .    *                   .                  .",
    "                 .     *            *       .",
    "           ____                         ___",
    "      ___-'    '-.___       ___.---'''''   '--.__",
    "  __-'               '-----'                     '-__",
    "_-'                                                  '-_",
};

// City-Ruins, size class 1.
const char* const kCityRuins1[] = {
    "                 __/\\/__",
    "      _/\\___    |       |                _/\\____",
    "     |      |   | [] [] |     ___/\\_    |       |",
    "     | [] []|   |       |/\\__|      |   | [] [] |",
    " __/ |      |   | [] [] |    | [] []|   |       |",
    "|    | [] []|_\\_|       | [] |      |   | [] [] |",
    "| [] |      |   | [] [] |    | [] []|/\\_|       |",
    "|    | [] []| []|       | [] |      |   | [] [] |",
    "| [] |      |   | [] [] |    | [] []| []|       |",
    "|____|______|___|_______|____|______|___|_______|",
};

// City-Ruins, size class 2.
const char* const kCityRuins2[] = {
    "",
    "             __/\\/__",
    "      _/\\___|       |                _/\\___",
    "     |      | [] [] |     ___/\\_    |      |",
    "     | [] []|       |/\\__|      |   | [] []|",
    " __/ |      | [] [] |    | [] []|   |      |",
    "|    | [] []|       | [] |      |/\\_| [] []|",
    "| [] |      | [] [] |    | [] []|   |      |",
    "|    | [] []|       | [] |      | []| [] []|",
    "|____|______|_______|____|______|___|______|",
};

// City-Ruins, size class 3.
const char* const kCityRuins3[] = {
    "",
    "",
    "        __/\\/__",
    " _/\\___|       |",
    "|      | [] [] |     ___/\\_",
    "| [] []|       |/\\__|      |",
    "|      | [] [] |    | [] []|   _/\\_",
    "| [] []|       | [] |      |  |    |",
    "|      | [] [] |    | [] []|  | [] |",
    "|______|_______|____|______|__|____|__",
};

// City-Ruins, size class 4.
const char* const kCityRuins4[] = {
    "",
    "",
    "",
    "",
    "    _/\\___",
    "   |      |/\\__",
    "   | [] []|    |    __/\\_",
    "   |      | [] |   |     |",
    "   | [] []|    |   | []  |",
    "___|______|____|___|_____|____",
};

// City-Ruins, size class 5.
const char* const kCityRuins5[] = {
    "",
    "",
    "",
    "",
    "",
    "",
    "      _/\\__",
    "     |     |/\\_",
    "     | []  |   |",
    "_____|_____|___|______",
};

// Craters, every size class.
const char* const kCraters[] = {
    "     *          .        *           .     *",
    "_________                           _________",
    "  :  .  :'--._                 _.--'  :  .  :",
    ":  .  :  .  : '-._         _.-'  .  :  .  :",
    " .  :  .  :  .  : '-.   .-' :  .  :  .  :  .",
    "  :  .  :  .  :  .'-.___.-'  .  :  .  :  .  :",
    ":  .  :  .  :  .  :  .  :  .  :  .  :  .  :",
    " .  :  .  :  .  :  .  :  .  :  .  :  .  :  .",
    "  :  .  :  .  :  .  :  .  :  .  :  .  :  .  :",
    ":  .  :  .  :  .  :  .  :  .  :  .  :  .  :",
};

// By size class, 1 first.
const std::span<const char* const> kDesert[5] = {kDesert1, kDesert2, kDesert3, kDesert4, kDesert5};
// The five pictures differ in height: 11, 10, 11, 10 and 8 rows. Each span takes its length from
// its array, so a caller has to go by size() and not count on a fixed number of rows. The entries
// must stay in class order, because RegionPicture finds them by position alone.
const std::span<const char* const> kMountains[5] = {kMountains1, kMountains2, kMountains3, kMountains4,
                                                    kMountains5};
// All five skylines have ten rows. The smaller ones begin with empty rows, six of them for class
// 5, so the street stays on the tenth row while the buildings shrink. Dropping those empty rows
// would move the picture up.
const std::span<const char* const> kCityRuins[5] = {kCityRuins1, kCityRuins2, kCityRuins3, kCityRuins4,
                                                    kCityRuins5};

}  // namespace

// Tests the bounds from the largest down, so each line needs only its lower limit: whatever
// reaches it has already failed the ones above. The order of the lines therefore matters. The
// result is a number from 1 to 5 for every int, which is the range RegionPicture accepts.
int RegionSizeClass(int region_size) {
  // This bound is strict while the others include their number: 75 areas give class 1, but 74 fall
  // through to the next line and give class 2.
  if (region_size > 74) return 1;
  if (region_size >= 50) return 2;
  // Reached only with 49 or fewer, so this covers 25 to 49. A region of 49 areas is class 3 and
  // one of 50 is class 2.
  if (region_size >= 25) return 3;
  // Covers 10 to 24, so 24 areas still draw the class 4 picture.
  if (region_size >= 10) return 4;
  // Takes everything left over, which besides 1 to 9 includes zero and negative sizes. There is no
  // error value, so a region whose size was not set looks like the smallest one.
  return 5;
}

// Checks the class first and then compares the type letter for letter, so "desert" or "City Ruins"
// finds no picture. The returned span only points into the constant tables above: nothing is
// copied, the caller frees nothing, and the rows stay valid as long as the program runs.
std::span<const char* const> RegionPicture(const std::string& region_type, int size_class) {
  // Keeps the index size_class - 1 within 0 to 4 for the tables below. It stands before the type
  // tests, so a class of 0 or 6 gives no rows even for Craters, which would not need the index.
  if (size_class < 1 || size_class > 5) return {};
  // Classes count from 1 and the table from 0: class 3 reads kDesert[2], which is kDesert3. All
  // five desert pictures have ten rows, with the ground on the last.
  if (region_type == "Desert") return kDesert[size_class - 1];
  // Class 5 here is the starry sky over low hills, with only eight rows, so text printed below it
  // starts higher than below the other classes.
  if (region_type == "Mountains") return kMountains[size_class - 1];
  // The name has a hyphen and two capitals, and must match the region type exactly as it is
  // spelled elsewhere in the game.
  if (region_type == "City-Ruins") return kCityRuins[size_class - 1];
  // The whole array turns into a span of its ten rows. The class was checked above but does not
  // choose anything here.
  if (region_type == "Craters") return kCraters;
  // An unknown type is not an error. The empty span has size 0, so a loop over its rows simply
  // prints nothing.
  return {};
}

}  // namespace vh

// The tile phrases of a dungeon area: one row a phrase, in the order of the
// roll of 78. Family 0 fits every dungeon; any other family only its own.
#include <array>

#include "dungeons/steps.h"

namespace vh::dungeon {
namespace {

// A row's place in the table is its roll, so inserting, removing or moving a row changes which
// roll gives which phrase. The families sit together: 0 on rolls 0 to 47, 1 on 48 to 53, 4 on 54
// to 58, 6 on 59 to 65, 11 on 66 to 68 and 14 on 69 to 77. The lookup does not need that grouping,
// since it tests the family of the rolled row alone.
struct TilePhrase {
  // Compared directly with the caller's dungeon type, so both must use the same numbering.
  int family;
  // Points at a string literal. If the table had fewer than 78 rows, the rest would be
  // zero-filled, with family 0 and a null text, so those rolls would give no phrase; more than 78
  // would not compile.
  const char* text;
};

//  family  phrase (each with its leading blank)
constexpr std::array<TilePhrase, 78> kTilePhrases{{
    {0, " there is a terrible smell in the air"},
    {0, " there is a rotten smell in the air"},
    {0, " there are a few empty bullet shells on the floor"},
    {0, " there is an old rusty fork on the floor"},
    {0, " there are dried blood stains on the floor"},
    {0, " there are dried blood stains on the walls"},
    {0, " there is a skull stuck in the ceiling"},
    {0, " there is a bullet shell on the ground"},
    {0, " there is a snapped plank of wood on the ground"},
    {0, " there is a puddle of piss on the ground"},
    {0, " there is an alarming large pile of dung on the ground"},
    {0, " there are numerous little droppings on the ground"},
    {0, " there is a severed hand on the ground"},
    {0, " there is a severed finger"},
    {0, " there is a severed foot"},
    {0, " there is a severed head"},
    {0, " there is a rusty old spoon on the ground"},
    {0, " there is an empty vial on the ground"},
    {0, " there are a few shards of glass on the ground"},
    {0, " there is a cold chill in the air"},
    {0, " there is a warm breeze in the air"},
    {0, " you can hear strange dripping sounds"},
    {0, " you can hear strange banging sounds"},
    {0, " you can hear strange clicking sounds"},
    {0, " you can hear screams"},
    {0, " you can hear laughter"},
    {0, " there is a defunct rusty bear trap on the ground"},
    {0, " there is a charred book on the ground"},
    {0, " there is a bottle cap on the ground"},
    {0, " there is a strange big bone on the ground"},
    {0, " there is a strange little bone on the ground"},
    {0, " there is an unusually large cobweb on the wall"},
    {0, " there is a smiley face carved into the wall"},
    {0, " there is a smiley face painted on the wall"},
    {0, " there is a strange dripping liquid coming from the ceiling"},
    {0, " there are strange looking burn marks on the ground"},
    {0, " there is a used match on the ground"},
    {0, " there is an empty ration pack on the ground"},
    {0, " there is a strange dent in the ground"},
    {0, " there is a strange dent in the wall"},
    {0, " there are several strange dents in the ground"},
    {0, " there are several strange dents in the walls"},
    {0, " there is an eyeball on the ground"},
    {0, " there is a small painting made out of blood on the wall, it's a smiley face"},
    {0, " there is charred corpse on the ground"},
    {0, " there is a sign that says 'peace not war' on the ground"},
    {0, " there is a human shadow scorched into the ground"},
    {0, " there is a large amount of dust in the air"},
    {1, " the sewage smells fowl"},
    {1, " a stream of green liquid flows across the ground"},
    {1, " dirty water streams through it leaving a stomach churning smell"},
    {1, " dirty water runs through it and you can barely take a step without feeling the need to be sick"},
    {1, " all the sewage here has dried up, it smells awful"},
    {1, " there are a few strange green bubbles on the ceiling"},
    {4, " there are a few rusted pickaxes laying around"},
    {4, " there are a few broken old tools laying around"},
    {4, " there is an abandoned minecart on it's side"},
    {4, " there's a few old holes in the walls where ore used to be"},
    {4, " there is a pickaxe handle embedded in the wall"},
    {6, " there is a strange control panel on the wall"},
    {6, " there is some kind of strange siren light on the ceiling"},
    {6, " there is a desk to the side, with piles of old illegible paperwork on it"},
    {6, " there is a nuclear warning sign on the wall"},
    {6, " there is some kind of bunker evacuation poster on the floor"},
    {6, " there is a sign on the wall that says 'No running in the hallways'"},
    {6, " there is a loose panel board near the wall"},
    {11, " there are a pile of empty gas cannisters on the floor"},
    {11, " there are several completely cleared shelves"},
    {11, " there is a smashed and rusty vending machine in the corner"},
    {14, " there is a factory safety sign on the wall"},
    {14, " there are a few empty crates in the corner"},
    {14, " there are several ruined rolls of blueprint paper on the floor"},
    {14, " there is a completely broken conveyor belt in the corner"},
    {14, " there is a crushed hard hat on the floor"},
    {14, " there is a conveyor belt that appears to have been scrapped for all valuable parts, leaving it almost "
         "completely broken"},
    {14, " there is a completely broken conveyor belt in the corner covered in blood"},
    {14, " there is a broken conveyor belt with its parts all ripped up in the corner"},
    {14, " there is are a few broken manufacturing machines in the corner"},
}};

}  // namespace

// Null means that this roll gives no phrase here, so a caller has to test the result before
// printing it. A mismatch is not rolled again, which makes phrases rarer where a dungeon has few
// rows of its own: type 4 can use 48 + 5 = 53 of the 78 rolls, a type without rows only 48.
const char* TilePhraseAt(int roll, int dungeon_type) {
  // Has to come before the indexing, because operator[] of std::array does not check its bounds.
  // Rolls 0 to 77 pass; -1 and 78 both give null. The cast keeps the comparison between signed
  // ints.
  if (roll < 0 || roll >= static_cast<int>(kTilePhrases.size())) return nullptr;
  const TilePhrase& phrase = kTilePhrases[roll];
  // Roll 50 lands on a family 1 row: dungeon_type 1 gets its text, dungeon_type 4 gets null. A
  // dungeon_type of 0 matches the family 0 rows only.
  if (phrase.family != 0 && phrase.family != dungeon_type) return nullptr;
  // The text has static lifetime, so the caller keeps it freely and never frees it.
  return phrase.text;
}

}  // namespace vh::dungeon

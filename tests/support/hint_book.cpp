/*
 * Rebuilds the text of the vial hint book apart from the game, for comparison with the book the
 * game writes. ReplayHintBookRolls draws the author and the five hint rolls from the generator,
 * and ExpectedHintBook turns them, together with the ratings of the vials, into the full text.
 */
#include "support/hint_book.h"

#include "names/names.h"
#include "platform/random.h"

namespace vh::test {
namespace {

// [rating - 1][roll]; "/" in the book's table is a line break here.
const char* const kHints[5][5] = {
    {"are always bad, avoid them at all costs",
     "will do nothing but harm you, avoid them",
     "are terrible, they only lead to bad Mutations",
     "can lead to a quick and painful death avoid",
     "Are highly harmful"},
    {"can be risky, I wouldn't touch them unless you're feeling\n"
     "Particularly lucky.",
     "are a fifty fifty situation, you're just as likely to get\n"
     "skullrot as you are to grow a tail... drink at your own risk.",
     "are risky, I personally avoid them.",
     "are a coinflip... how lucky do you feel",
     "Aren't the worst, but I still avoid them"},
    {"while there is still some risk of negative mutations, are\n"
     "pretty safe... well as safe as drinking radioactive material\n"
     "can be...",
     "are one of the better types of vials... however there's little\n"
     "risk here.",
     "are usually safe but not 100%.",
     "are usually worth it,  but not completely safe.",
     "are usually ok to drink, but not completely safe."},
    {"are devoid of any downsides, I would recommend them.",
     "are safe to drink",
     "are an easy and risk free way to mutated.",
     "never lead to negative mutations.",
     "are completely safe to drink."},
    {"are always worth taking, not only does it never lead to negatives\n"
     "but the mutations it gives are far beyond the regular mutations",
     "are the quickest and safest way to turn into a powerful mutant",
     "are completely safe and highly powerful.",
     "are the strongest and highly powerful.",
     "are 100% worth drinking."},
};

}  // namespace

// Order matters: the name is drawn first and the hints after it, green to black, or the rolls land
// on the wrong colours. The replay uses up numbers of the shared generator, so the generator has
// to be set back before the game's own writer runs if both are to see the same rolls.
HintBookRolls ReplayHintBookRolls() {
  HintBookRolls replay;
  Names author;
  author.Npc_Name();
  replay.author = author.NpcName;
  for (int& roll : replay.rolls) roll = platform::Rand() % 5;
  return replay;
}

std::string ExpectedHintBook(const HintBookRolls& rolls, const std::array<int, 5>& ratings) {
  static const char* const kLabels[5] = {"Green Vials ", "Yellow Vials ", "Red Vials ", "Purple Vials ",
                                         "Black Vials "};
  std::string book =
      "\n"
      "On Agent-X - by Dr." + rolls.author + "\n"
      "\n"
      "Agent-X is a funny thing, it's been known to have created some\n"
      "Powerful wastelanders, but it's also been known to have killed\n"
      "The foolish and unprepared by the score.\n"
      "\n"
      "I've studied Agent-x for a while and think I know what does what.\n"
      "\n";
  for (int colour = 0; colour < 5; ++colour) {
    book += kLabels[colour];
    // Ratings must lie in 1 to 5 and rolls in 0 to 4, as both index the table directly. Rating 3
    // with roll 1 picks kHints[2][1], "are one of the better types of vials".
    book += kHints[ratings[colour] - 1][rolls.rolls[colour]];
    book += "\n\n";
  }
  book +=
      "And that's all you need to know about vials, stay safe\n"
      "and don't die!\n";
  return book;
}

}  // namespace vh::test

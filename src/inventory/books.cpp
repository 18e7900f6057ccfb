// The book screen and the reader: a book's text file shown a screen at a
// time, its condition deciding the colour, the ruined lines, a note of its
// owner or signature, and whether it falls apart once read.
#include <string>
#include <vector>

#include "core/screens.h"
#include "core/state.h"
#include "inventory/item_screens.h"
#include "inventory/misc_uses.h"
#include "items/item_files.h"
#include "items/item_line.h"
#include "items/state.h"
#include "platform/files.h"

namespace vh {

namespace {

constexpr int kPlainPager = -1;

// Shows the lines a screen at a time: the first screen holds 16 lines, the
// later ones 15. With `ruined` k from 0 on, the counter restarts at -1, so
// every screen holds 16 lines whose first k + 1 are ruined.
void Page(const std::vector<std::string>& text, int ruined) {
  // A counter of its own: y still names the book's line for a removal.
  int counter = 0;
  for (const std::string& one : text) {
    Con() << (ruined >= 0 && counter <= ruined ? std::string("-Ruined Line-") : one) << "\n";
    if (counter == 15) {
      counter = ruined >= 0 ? -1 : 0;
      KeyWait();
      Cls();
      Con() << "\n";
    }
    ++counter;
  }
}

void Read() {
  if (BookEffect == 14) {
    Cls();
    Con() << "\n";
    Con() << "You can't read the book because it is completely destroyed and unreadable\n";
    KeyWait();
    return;
  }
  // Read as the game counts lines: a final line break shows one more, empty,
  // line. A title that is no safe file name names no file.
  const std::string path = BookTextPath(RawBookName);
  const std::vector<std::string>* kept = path.empty() ? nullptr : platform::ContentLines(path);
  if (kept == nullptr) {
    // Nothing was read, so a breaking book stays whole.
    Con() << "ERROR LOADING INVENTORY\n";
    KeyWait();
    return;
  }
  const std::vector<std::string> text = *kept;
  Cls();
  Con() << "\n";
  bool breaks = false;
  switch (BookEffect) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8:
      Page(text, BookEffect);
      Con() << "\n [You notice some of the book is missing or damaged]\n\n";
      break;
    case 9:
    case 10:
      SetColour(BookEffect == 9 ? kRoleBright : kRoleYellow);
      Page(text, kPlainPager);
      SetColour(kRoleNormal);
      break;
    case 11:
      Con() << "   this book is property of " << BookOwner << "\n";
      Page(text, kPlainPager);
      break;
    case 12:
      Con() << "   this book appears to be signed by the author \n";
      Page(text, kPlainPager);
      break;
    case 13:
      Page(text, kPlainPager);
      Con() << "[The book breaks once you've finished reading it]\n";
      breaks = true;
      break;
    case 15:
      BookEffect = 5;
      Page(text, BookEffect);
      Con() << "\n [You notice some of the book is missing or damaged, and it breaks once you've finished readin it]\n\n";
      breaks = true;
      break;
    default:
      Page(text, kPlainPager);
      break;
  }
  KeyWait();
  if (breaks) ClearInvItem();
}

}  // namespace

// Book line: name.5.value.raw book name.effect. (+ owner. for effect 11)
void BookItemScreen() {
  FillItemRecord(ReadItemLine(line));
  Con() << "   - Value " << "($" << ShownValue(BookVal) << ")\n\n";
  Separator();
  Con() << "1) Read it\n2) Drop it\n\n0) Back\n";
  Randomiser = NumberPrompt(0, 2);
  if (Randomiser == 1) {
    Read();
  } else if (Randomiser == 2) {
    ClearInvItem();
  }
}

}  // namespace vh

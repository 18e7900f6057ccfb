/*
 * Builds the two banners by spelling their words in block letters, and keeps each finished banner
 * for the rest of the run. Spell joins glyph rows from the Font table side by side, so one string
 * in its result is one screen line across the whole text. TitleBanner and GameOverBanner each run
 * it once, on their first call, and after that return a reference to the same rows.
 */
#include "core/banner.h"

#include <map>

namespace vh {
namespace {

// Block letters, 6 columns by 7 rows.
const std::map<char, std::vector<std::string>>& Font() {
  // Holds only the letters the two banners use. A new banner text needs each of its letters added
  // here first, with seven strings of six characters, or the columns no longer line up.
  static const std::map<char, std::vector<std::string>> kFont = {
      {'A', {" #### ", "##  ##", "##  ##", "######", "##  ##", "##  ##", "##  ##"}},
      {'E', {"######", "##    ", "##    ", "##### ", "##    ", "##    ", "######"}},
      {'G', {" #####", "##    ", "##    ", "## ###", "##  ##", "##  ##", " #####"}},
      {'H', {"##  ##", "##  ##", "##  ##", "######", "##  ##", "##  ##", "##  ##"}},
      {'M', {"#    #", "##  ##", "######", "# ## #", "#    #", "#    #", "#    #"}},
      {'N', {"##  ##", "### ##", "######", "## ###", "##  ##", "##  ##", "##  ##"}},
      {'O', {" #### ", "##  ##", "##  ##", "##  ##", "##  ##", "##  ##", " #### "}},
      {'R', {"##### ", "##  ##", "##  ##", "##### ", "## ## ", "##  ##", "##  ##"}},
      {'T', {"######", "  ##  ", "  ##  ", "  ##  ", "  ##  ", "  ##  ", "  ##  "}},
      {'V', {"##  ##", "##  ##", "##  ##", "##  ##", "##  ##", " #### ", "  ##  "}},
  };
  return kFont;
}

// Letters one blank apart, words `word_gap` blanks apart.
std::vector<std::string> Spell(const std::string& text, int word_gap) {
  // Seven rows to match the glyph height; the index r below picks the same row out of each glyph.
  std::vector<std::string> rows(7);
  for (int r = 0; r < 7; ++r) {
    bool first_in_word = true;
    for (char c : text) {
      if (c == ' ') {
        // The gap stands alone: clearing first_in_word keeps the letter blank from being added to
        // it. "THE VHARNE" with a gap of 5 comes to 20 + 5 + 41 = 66 columns.
        rows[r] += std::string(word_gap, ' ');
        first_in_word = true;
        continue;
      }
      if (!first_in_word) rows[r] += ' ';
      // at() throws std::out_of_range for a character with no glyph, lower case included, so text
      // must be made of spaces and the letters in the table.
      rows[r] += Font().at(c)[r];
      first_in_word = false;
    }
  }
  return rows;
}

}  // namespace

const std::vector<std::string>& TitleBanner() {
  static const std::vector<std::string> kRows = Spell("THE VHARNE", 5);
  return kRows;
}

const std::vector<std::string>& GameOverBanner() {
  static const std::vector<std::string> kRows = Spell("GAME OVER", 7);
  return kRows;
}

}  // namespace vh

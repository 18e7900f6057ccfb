/*
 * Checks the seven-line face that Names::Aliens prints and the globals that steer it. The slots
 * alienLayer1 to alienLayer7 pick one drawing from each row table and keep the face between calls.
 * GenerateAlien asks for new slots, AlienHurt changes one drawing, AlienDance alternates the
 * indent, and AlienMutant takes the mark of the eye row. The tests set these globals, capture the
 * printed text and compare it row by row.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/state.h"
#include "names/names.h"
#include "names/portrait_rows.h"
#include "names/state.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

// A final line break adds no empty entry here, so seven printed rows give exactly seven lines,
// while a line that holds only its break is kept as "".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string one; std::getline(in, one);) lines.push_back(one);
  return lines;
}

// Text that is empty or all blanks gives npos, which then fails the upper bound in CheckRow.
size_t LeadingBlanks(std::string_view text) { return text.find_first_not_of(' '); }

// The first slot of the eye row whose drawing carries `mark`.
int EyeSlotWithMark(int mark) {
  // Each drawing covers as many consecutive slots as its count, which is its weight in the roll.
  // With counts 3 and 2, the first covers slots 0 to 2 and the second starts at 3.
  int slot = 0;
  for (const auto& drawing : kEyeRow) {
    if (drawing.mark == mark) return slot;
    slot += drawing.slots;
  }
  return -1;
}

class PortraitTest : public test::GameTest {
 protected:
  // Each call uses a new Names object, so a face that repeats must be held outside the object.
  std::vector<std::string> Draw() {
    Names names;
    names.Aliens();
    return Lines(TakeOutput());
  }
};

// Bounds are inclusive, and the lengths count the leading blanks too.
struct RowRule { const char* row; size_t min_length, max_length, min_blanks, max_blanks; };

template <std::size_t N>
void CheckRow(const std::array<PortraitDrawing, N>& row, RowRule rule, bool hurt_form) {
  for (const auto& drawing : row) {
    const std::string_view text = drawing.plain;
    EXPECT_GE(drawing.slots, 1) << rule.row << ": " << text;
    EXPECT_GE(text.size(), rule.min_length) << rule.row << ": \"" << text << "\"";
    EXPECT_LE(text.size(), rule.max_length) << rule.row << ": \"" << text << "\"";
    EXPECT_GE(LeadingBlanks(text), rule.min_blanks) << rule.row << ": \"" << text << "\"";
    EXPECT_LE(LeadingBlanks(text), rule.max_blanks) << rule.row << ": \"" << text << "\"";
    EXPECT_NE(text.back(), ' ') << rule.row << ": \"" << text << "\"";
    if (hurt_form) {
      // Equal length keeps the face from shifting when hurt, and lets the eye check further down
      // index both forms with one counter.
      EXPECT_EQ(drawing.hurt.size(), text.size()) << rule.row << ": \"" << text << "\"";
      EXPECT_NE(drawing.hurt, text) << rule.row << ": the hurt form shows the hit";
    } else {
      EXPECT_TRUE(drawing.hurt.empty());
    }
  }
}

TEST_F(PortraitTest, RowTablesKeepTheFaceInItsColumn) {
  CheckRow(kCrownRow, {"crown", 11, 14, 2, 6}, false);
  CheckRow(kBrowRow, {"brow", 12, 14, 3, 3}, false);
  CheckRow(kEyeRow, {"eyes", 14, 14, 3, 3}, true);
  CheckRow(kNoseRow, {"nose", 14, 16, 2, 2}, false);
  CheckRow(kCheekRow, {"cheeks", 13, 15, 3, 3}, false);
  CheckRow(kMouthRow, {"mouth", 12, 14, 4, 4}, true);
  CheckRow(kChinRow, {"chin", 11, 13, 4, 7}, false);

  // A hurt eye row is the same frame with the eyes crossed out.
  for (const auto& drawing : kEyeRow) {
    for (size_t i = 0; i < drawing.plain.size(); ++i) {
      if (drawing.plain[i] != drawing.hurt[i]) {
        EXPECT_TRUE(drawing.hurt[i] == 'X' || drawing.hurt[i] == 'x') << drawing.plain << " / " << drawing.hurt;
      }
    }
  }
  // Ears at both ends: at signs, or brackets.
  for (const auto& drawing : kNoseRow) {
    // Drops the two leading blanks that the nose rule above fixes at exactly two, leaving the ears
    // as first and last character.
    const std::string_view text = drawing.plain.substr(2);
    const bool at_signs = text.front() == '@' && text.back() == '@';
    const bool brackets = text.front() == '[' && text.back() == ']';
    EXPECT_TRUE(at_signs || brackets) << drawing.plain;
  }
}

// Before any face is rolled, slot 0 of every row; the same face again until
// a new one is asked for.
TEST_F(PortraitTest, FaceStaysUntilANewOneIsAskedFor) {
  const std::vector<std::string> start = {std::string(kCrownRow[0].plain), std::string(kBrowRow[0].plain),
                                          std::string(kEyeRow[0].plain),   std::string(kNoseRow[0].plain),
                                          std::string(kCheekRow[0].plain), std::string(kMouthRow[0].plain),
                                          std::string(kChinRow[0].plain)};
  EXPECT_EQ(Draw(), start);

  // An arbitrary marker: if the portrait rolled through Randomiser, this value would be lost.
  Randomiser = 1234;
  GenerateAlien = 1;
  const auto face = Draw();
  EXPECT_EQ(GenerateAlien, 0);
  EXPECT_EQ(Randomiser, 1234) << "the portrait leaves Randomiser alone";
  ASSERT_EQ(face.size(), 7u);
  EXPECT_EQ(Draw(), face);

  struct Range { int layer, slots; };
  for (int n = 0; n < 200; ++n) {
    GenerateAlien = 1;
    Draw();
    // Each pair holds a slot just rolled and the number of slots in its row, so the valid range
    // for 81 slots is 0 to 80. The list is built anew on each pass and so sees the current face.
    for (auto [layer, slots] : {Range{alienLayer1, 171}, Range{alienLayer2, 117}, Range{alienLayer3, 288},
                                Range{alienLayer4, 194}, Range{alienLayer5, 81}, Range{alienLayer6, 64},
                                Range{alienLayer7, 68}}) {
      EXPECT_GE(layer, 0);
      EXPECT_LT(layer, slots);
    }
  }
}

TEST_F(PortraitTest, DancingFaceShiftsEveryOtherDrawing) {
  GenerateAlien = 1;
  const auto still = Draw();
  // From 1, a drawing is indented by one blank and leaves 2; from 2 it is drawn in place and
  // leaves 1. At 0 the dance is off and the value stays put.
  AlienDance = 1;
  const auto shifted = Draw();
  ASSERT_EQ(shifted.size(), 7u);
  for (size_t row = 0; row < 7; ++row) EXPECT_EQ(shifted[row], " " + still[row]) << "row " << row;
  EXPECT_EQ(AlienDance, 2);
  EXPECT_EQ(Draw(), still);
  EXPECT_EQ(AlienDance, 1);
  AlienDance = 0;
  EXPECT_EQ(Draw(), still);
  EXPECT_EQ(AlienDance, 0);
}

// Hurt for one drawing: crossed eyes and a strained mouth, the rest the same.
TEST_F(PortraitTest, HurtFaceChangesOnlyEyesAndMouthForOneDrawing) {
  for (unsigned seed : {2u, 5u, 17u}) {
    Seed(seed);
    GenerateAlien = 1;
    const auto plain = Draw();
    AlienHurt = 1;
    const auto hurt = Draw();
    EXPECT_EQ(AlienHurt, 0);
    ASSERT_EQ(hurt.size(), 7u);
    // Rows count from 0, so the two left out are the eyes (2) and the mouth (5).
    for (size_t row : {0u, 1u, 3u, 4u, 6u}) EXPECT_EQ(hurt[row], plain[row]) << "row " << row;
    EXPECT_NE(hurt[2], plain[2]);
    EXPECT_NE(hurt[5], plain[5]);
    // The flag cleared itself, so the same face returns without a new roll.
    EXPECT_EQ(Draw(), plain);
  }
}

// The eye mark comes with the first plain drawing of a face, and a face
// without one keeps the mark it found.
TEST_F(PortraitTest, EyeMarkFollowsThePlainEyeRow) {
  struct Case { int mark; };
  for (auto [mark] : {Case{3}, Case{1}}) {
    // Sets the slot by hand rather than waiting for a roll to land on a marked drawing.
    alienLayer3 = EyeSlotWithMark(mark);
    ASSERT_GE(alienLayer3, 0);
    AlienMutant = 0;
    AlienHurt = 1;
    Draw();
    EXPECT_EQ(AlienMutant, 0) << "a hurt drawing reads no mark";
    Draw();
    EXPECT_EQ(AlienMutant, mark);
  }
  // The loop ended with mark 1. Eyes without a mark write nothing, so that 1 must still be there;
  // the order of the cases above matters for this.
  alienLayer3 = EyeSlotWithMark(0);
  Draw();
  EXPECT_EQ(AlienMutant, 1);

  // A new face starts unmarked; drawn first in its hurt form it stays so.
  GenerateAlien = 1;
  AlienHurt = 1;
  Draw();
  // The 1 left from before is gone, so asking for a new face clears the old mark even when the
  // hurt form reads none.
  EXPECT_EQ(AlienMutant, 0);
}

TEST_F(PortraitTest, ShownPortraitIsFramedByEmptyLinesAndLeftOutWithoutArt) {
  GenerateAlien = 1;
  ShowPortrait();
  const auto shown = Lines(TakeOutput());
  // Seven rows of face plus one empty line above and one below.
  ASSERT_EQ(shown.size(), 9u);
  EXPECT_EQ(shown.front(), "");
  EXPECT_EQ(shown.back(), "");

  AsciiGone = 1;
  GenerateAlien = 1;
  AlienDance = 1;
  ShowPortrait();
  EXPECT_EQ(TakeOutput(), "");
  // With the art off, the requests are not used up: both flags keep their values.
  EXPECT_EQ(GenerateAlien, 1);
  EXPECT_EQ(AlienDance, 1);
}

}  // namespace
}  // namespace vh

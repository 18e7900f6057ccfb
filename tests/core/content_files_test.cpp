#include "core/state.h"
#include "core/content_files.h"
#include "platform/files.h"
#include "support/game_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>


namespace vh {
namespace {

class ContentFilesTest : public test::GameTest {
 protected:
  // How often each line comes up in `draws` draws from the file.
  std::map<std::string, int> Tally(const std::string& path, int draws) {
    std::map<std::string, int> seen;
    for (int n = 0; n < draws; ++n) {
      std::string drawn = "stale";
      EXPECT_TRUE(RandomLineFromFile(path, "ERROR LOADING TEST", drawn));
      ++seen[drawn];
    }
    return seen;
  }
};

// Three lines without a final line break count 3; with one, a fourth, empty
// line counts too and is drawn as often as the others.
TEST_F(ContentFilesTest, EveryLineIsEquallyLikelyAndAFinalBreakAddsAnEmptyOne) {
  struct Case { std::string content; std::vector<std::string> lines; };
  for (const auto& [content, lines] : {Case{"Ash\nBone\nCinder", {"Ash", "Bone", "Cinder"}},
                                       Case{"Ash\nBone\nCinder\n", {"Ash", "Bone", "Cinder", ""}}}) {
    WriteFile("Items/Test.txt", content);
    const int draws = 4000;
    auto seen = Tally("Items/Test.txt", draws);
    ASSERT_EQ(seen.size(), lines.size()) << content;
    const int expected = draws / static_cast<int>(lines.size());
    for (const auto& one : lines) {
      EXPECT_NEAR(seen[one], expected, expected / 5) << "line \"" << one << "\" of " << lines.size();
    }
  }
}

// The index of the drawn line stays in Randomiser; the line buffer holds the
// last line the walk read, the file's last.
TEST_F(ContentFilesTest, DrawLeavesTheIndexInRandomiserAndTheLastLineInTheBuffer) {
  const std::vector<std::string> lines = {"Ash", "Bone", "Cinder", "Dust"};
  WriteFile("Items/Test.txt", "Ash\r\nBone\r\nCinder\r\nDust");
  for (int n = 0; n < 50; ++n) {
    std::string drawn;
    ASSERT_TRUE(RandomLineFromFile("Items/Test.txt", "ERROR LOADING TEST", drawn));
    ASSERT_GE(Randomiser, 0);
    ASSERT_LT(Randomiser, 4);
    EXPECT_EQ(drawn, lines[static_cast<size_t>(Randomiser)]) << "carriage returns are stripped";
    EXPECT_EQ(line, "Dust");
  }
  EXPECT_EQ(TakeOutput(), "");
}

TEST_F(ContentFilesTest, AnEmptyFileCountsOneEmptyLine) {
  WriteFile("Items/Test.txt", "");
  std::string drawn = "stale";
  EXPECT_TRUE(RandomLineFromFile("Items/Test.txt", "ERROR LOADING TEST", drawn));
  EXPECT_EQ(drawn, "");
  EXPECT_EQ(Randomiser, 0);
}

// A missing file: the message and the key wait the first time only, no roll,
// no line, and the game goes on; another missing file has its own message.
TEST_F(ContentFilesTest, MissingFileShowsItsMessageOnceAndDrawsNothing) {
  Randomiser = 77;
  const std::string once = "ERROR LOADING FOOD\nPress any key to continue . . . \n";
  for (int draw = 0; draw < 3; ++draw) {
    std::string drawn = "stale";
    EXPECT_FALSE(RandomLineFromFile("Items/Nowhere.txt", "ERROR LOADING FOOD", drawn));
    EXPECT_EQ(drawn, "");
    EXPECT_EQ(Randomiser, 77);
    EXPECT_EQ(TakeOutput(), draw == 0 ? once : "") << "draw " << draw;
  }
  std::vector<std::string> fields = {"stale"};
  EXPECT_FALSE(RandomRecordFromFile("Items/Elsewhere.txt", "ERROR LOADING MISC ITEMS", 3, fields));
  EXPECT_EQ(fields, (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(TakeOutput(), "ERROR LOADING MISC ITEMS\nPress any key to continue . . . \n");
}

// A record short of fields gets empty ones and never reaches into the next
// line; the last field runs to the end of the line, "." included.
TEST_F(ContentFilesTest, RecordsSplitOnTheirOwnLineOnly) {
  struct Case { std::string record; std::vector<std::string> fields; };
  for (const auto& [record, fields] : {
           Case{"Pipe Wrench.12.3.0.0.1.Heavy. Rusted. Old", {"Pipe Wrench", "12", "3", "0", "0", "1",
                                                            "Heavy. Rusted. Old"}},
           Case{"Lonely", {"Lonely", "", "", "", "", "", ""}},
           Case{"Short.5", {"Short", "5", "", "", "", "", ""}},
           Case{"", {"", "", "", "", "", "", ""}},
       }) {
    EXPECT_EQ(SplitRecord(record, 7), fields) << record;
  }

  WriteFile("Items/Test.txt", "Lonely\nNext.9.9.9.9.9.Trailing text");
  for (int n = 0; n < 40; ++n) {
    std::vector<std::string> got;
    ASSERT_TRUE(RandomRecordFromFile("Items/Test.txt", "ERROR LOADING TEST", 7, got));
    if (Randomiser == 0) {
      EXPECT_EQ(got, (std::vector<std::string>{"Lonely", "", "", "", "", "", ""}));
    } else {
      EXPECT_EQ(got, (std::vector<std::string>{"Next", "9", "9", "9", "9", "9", "Trailing text"}));
    }
  }
}

// A file is kept while it is unchanged; the game's own rewrite (the region
// plants file at a region choice) or removal is seen by the very next draw.
TEST_F(ContentFilesTest, RewrittenFileIsReadInItsNewState) {
  WriteFile("Items/Test.txt", "Old Plant.6.5");
  std::string drawn;
  ASSERT_TRUE(RandomLineFromFile("Items/Test.txt", "ERROR LOADING TEST", drawn));
  EXPECT_EQ(drawn, "Old Plant.6.5");
  WriteFile("Items/Test.txt", "New Plant.6.9");
  ASSERT_TRUE(RandomLineFromFile("Items/Test.txt", "ERROR LOADING TEST", drawn));
  EXPECT_EQ(drawn, "New Plant.6.9");
  ASSERT_TRUE(platform::ReplaceFile("Items/Test.txt", "Third Plant.6.1"));
  ASSERT_TRUE(RandomLineFromFile("Items/Test.txt", "ERROR LOADING TEST", drawn));
  EXPECT_EQ(drawn, "Third Plant.6.1");
  ASSERT_TRUE(platform::AppendText("Items/Test.txt", "\n"));
  EXPECT_EQ(Tally("Items/Test.txt", 200).size(), 2u);
  ASSERT_TRUE(platform::RemoveFile("Items/Test.txt"));
  EXPECT_FALSE(RandomLineFromFile("Items/Test.txt", "ERROR LOADING TEST", drawn));
  EXPECT_NE(TakeOutput().find("ERROR LOADING TEST\n"), std::string::npos);
}

}  // namespace
}  // namespace vh

// A new life, a save, a trade and two deaths, with the disk looked at before
// every system call through which the file layer changes a file: what it
// holds at that moment is what a process ended there would leave. Each file
// the game writes must then be whole: as it was at the answer before, or as it
// is at the answer after, never missing, empty or half written. And a game
// started on what such an ended process left sweeps away every temporary file
// and scratch file, and leaves every file it does not write itself as it found
// it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/content_files.h"
#include "core/state.h"
#include "platform/files.h"
#include "platform/input.h"
#include "player/game_reset.h"
#include "shell/startup.h"
#include "support/game_fixture.h"
#include "support/marked_input.h"

namespace vh {
namespace {

namespace fs = std::filesystem;

using Contents = std::optional<std::string>;  // nullopt: no file
using Snapshot = std::map<std::string, Contents>;

const char* const kOldGrave = "Graveyard/Tess [Level 30].txt";
const char* const kNewGrave = "Graveyard/Tess [Level 0].txt";

// The files a life has left behind, there before this one starts.
const std::pair<const char*, const char*> kLeftBehind[] = {
    {"Inventory.txt", "Rusted Shiv.2.6.4.30.\nTin of Grey Beans.1.4.12.1.\n"},
    {"Loot.txt", "Green Vial.7.100.1.\n"},
    {"Items/RegionPlants.txt", "Ash Thistle.6.9.14.2.\nMoss Root.6.3.1.5."},
    {"Items/Books/On Agent-X.txt", "\nOn Agent-X - by Dr. Someone Else\n"},
    {"Gamesaves/Save1.txt", "Ann.1.100.100.5.3.5.5.0.0.100.Wastelander."},
    {kOldGrave, "An earlier Tess died here.\n                       Rest In Peace Tess\n"},
};
const char* const kWritten[] = {"Inventory.txt", "Loot.txt",  "Items/RegionPlants.txt", "Items/Books/On Agent-X.txt",
                                "Gamesaves/Save2.txt", kOldGrave, kNewGrave};
// The files a start-up writes itself.
const char* const kStartUpWrites[] = {"Inventory.txt", "Items/Books/On Agent-X.txt"};

// Every temporary or scratch file standing anywhere in a game folder.
std::vector<std::string> LeftoversIn(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".writing") || name == "temp.txt" || name == "temp1.txt") {
      found.push_back(fs::relative(entry.path(), folder).string());
    }
  }
  return found;
}

class InterruptedWritesTest : public test::GameTest {
 protected:
  void SetUp() override {
    test::GameTest::SetUp();
    std::string pattern = (fs::temp_directory_path() / "vharne-ended-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    ended_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(ended_, ec);
    test::GameTest::TearDown();
  }

  Snapshot Files() const { return FilesIn(dir_); }

  static Snapshot FilesIn(const fs::path& folder) {
    Snapshot files;
    for (const char* path : kWritten) files[path] = Read(folder / path);
    return files;
  }

  static Contents Read(const fs::path& path) {
    if (!fs::is_regular_file(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  // The game folder as a process ended now would leave it, kept as the n-th.
  void KeepAsEnded(size_t n) const { fs::copy(dir_, ended_ / std::to_string(n), fs::copy_options::recursive); }

  fs::path ended_;  // the game folders of the processes ended at each step
};

std::string Shown(const Contents& contents) {
  if (!contents) return "(missing)";
  if (contents->empty()) return "(empty)";
  return "\"" + *contents + "\"";
}

TEST_F(InterruptedWritesTest, EveryFileIsWholeAtEveryStepOfALifeASaveATradeAndADeath) {
  for (const auto& [path, text] : kLeftBehind) WriteFile(path, text);
  // Code 58's items over the starter ones, developer mode, a new character,
  // the fourth region offered and a save on the way in, the roving trader:
  // the first of its goods bought, the player's jerky sold; the trader
  // ignored as the character's health is gone (a "!"), so the life ends with
  // a record added to the grave of an earlier Tess of level 30. Then a new
  // character, whose health is gone as the name is typed: a new grave.
  const char* const kAnswers[] = {"58", "616", "1", "Tess", "4", "1", "4", "1", "1", "1",
                                  "0",  "1",   "2", "2",    "0", "!4", "1", "!Tess"};
  const size_t kAfterTheTrade = 15;
  std::string typed;
  for (const char* answer : kAnswers) typed += std::string("~") + (answer[0] == '!' ? answer + 1 : answer) + "\n";

  // Alternately what the disk holds between answers and at each step between.
  struct Moment {
    bool step;
    Snapshot files;
  };
  std::vector<Moment> looks{{false, Files()}};
  std::vector<size_t> answer_looks;
  test::MarkedInput script(typed, [&] {
    answer_looks.push_back(looks.size());
    looks.push_back({false, Files()});
    if (kAnswers[answer_looks.size() - 1][0] == '!') player_Hp = 0;
  });
  std::istream in(&script);
  platform::SetInputForTests(&in);
  std::vector<size_t> step_looks;
  platform::SetFileChangeHookForTests([&](const std::string&) {
    KeepAsEnded(step_looks.size());
    step_looks.push_back(looks.size());
    looks.push_back({true, Files()});
  });
  setenv("VHARNE_SEED", "3", 1);
  const int code = RunLives();
  unsetenv("VHARNE_SEED");
  platform::SetFileChangeHookForTests(nullptr);
  looks.push_back({false, Files()});
  ASSERT_EQ(code, 2);
  const std::string out = TakeOutput();
  ASSERT_TRUE(test::Shows(out, "[Quillibar Edition Loaded]"));
  ASSERT_TRUE(test::Shows(out, " - you are trading with ")) << out;
  ASSERT_EQ(answer_looks.size(), std::size(kAnswers));

  const Snapshot& first = looks.front().files;
  const Snapshot& last = looks.back().files;
  for (const char* path : kWritten) EXPECT_NE(last.at(path), first.at(path)) << path << " was never written";
  // Both trades went through: the vial bought, the jerky sold.
  const Snapshot& traded = looks[answer_looks[kAfterTheTrade]].files;
  EXPECT_NE(traded.at("Inventory.txt")->find("Vial.7."), std::string::npos);
  EXPECT_EQ(traded.at("Inventory.txt")->find("Jerky"), std::string::npos);
  EXPECT_NE(last.at("Loot.txt")->find("Jerky"), std::string::npos);
  // Each death left one whole record.
  const std::string old_grave = kLeftBehind[5].second;
  ASSERT_TRUE(last.at(kOldGrave) && last.at(kNewGrave));
  EXPECT_EQ(last.at(kOldGrave)->find(old_grave), 0u);
  EXPECT_TRUE(last.at(kOldGrave)->ends_with("Rest In Peace Tess\n(built in version 0.8.6.6)\n"));
  EXPECT_TRUE(last.at(kNewGrave)->ends_with("Rest In Peace Tess\n(built in version 0.8.6.6)\n"));
  EXPECT_EQ(last.at("Gamesaves/Save2.txt").has_value(), true);
  int steps = 0;
  size_t before = 0;
  for (size_t n = 0; n < looks.size(); ++n) {
    if (!looks[n].step) {
      before = n;
      continue;
    }
    ++steps;
    size_t after = n;
    while (looks[after].step) ++after;
    for (const auto& [path, contents] : looks[n].files) {
      EXPECT_TRUE(contents == looks[before].files.at(path) || contents == looks[after].files.at(path))
          << path << " at step " << steps << " is " << Shown(contents) << ", between "
          << Shown(looks[before].files.at(path)) << " and " << Shown(looks[after].files.at(path));
    }
  }
  EXPECT_GT(steps, 40);

  // The next start after a process ended at each step: no temporary or
  // scratch file is left, and what the start-up does not write stands as the
  // ended process left it.
  size_t temporaries_seen = 0;
  for (size_t n = 0; n < step_looks.size(); ++n) {
    const fs::path folder = ended_ / std::to_string(n);
    for (const std::string& left : LeftoversIn(folder)) temporaries_seen += left.ends_with(".writing");
    fs::current_path(folder);
    ResetToStart();
    ForgetContentFiles();
    SetInput("");
    EXPECT_EQ(RunLives(), 2);
    TakeOutput();
    fs::current_path(dir_);
    EXPECT_EQ(LeftoversIn(folder), std::vector<std::string>{}) << "after the start at step " << n + 1;
    const Snapshot at_the_end = looks[step_looks[n]].files;
    const Snapshot started = FilesIn(folder);
    for (const char* path : kWritten) {
      if (std::find(std::begin(kStartUpWrites), std::end(kStartUpWrites), std::string(path)) !=
          std::end(kStartUpWrites)) {
        EXPECT_TRUE(started.at(path) && !started.at(path)->empty()) << path << " after the start at step " << n + 1;
      } else {
        EXPECT_EQ(started.at(path), at_the_end.at(path)) << path << " after the start at step " << n + 1;
      }
    }
    fs::remove_all(folder);
  }
  // The ended processes did leave temporary files for the start to sweep.
  EXPECT_GT(temporaries_seen, 5u);
}

}  // namespace
}  // namespace vh

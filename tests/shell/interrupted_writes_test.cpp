// A new life, a save and a trade, with the disk looked at before every system
// call through which the file layer changes a file: what it holds at that
// moment is what a process ended there would leave. Each file the game writes
// must then be whole: as it was at the answer before, or as it is at the
// answer after, never missing, empty or half written. (The emptying of the
// scratch file "temp.txt" goes past the layer; no item file depends on that
// file until it is renamed into place.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/input.h"
#include "shell/startup.h"
#include "support/game_fixture.h"
#include "support/marked_input.h"

namespace vh {
namespace {

using Contents = std::optional<std::string>;  // nullopt: no file
using Snapshot = std::map<std::string, Contents>;

// The files a life has left behind, there before this one starts.
const std::pair<const char*, const char*> kLeftBehind[] = {
    {"Inventory.txt", "Rusted Shiv.2.6.4.30.\nTin of Grey Beans.1.4.12.1.\n"},
    {"Loot.txt", "Green Vial.7.100.1.\n"},
    {"Items/RegionPlants.txt", "Ash Thistle.6.9.14.2.\nMoss Root.6.3.1.5."},
    {"Items/Books/On Agent-X.txt", "\nOn Agent-X - by Dr. Someone Else\n"},
    {"Gamesaves/Save1.txt", "Ann.1.100.100.5.3.5.5.0.0.100.Wastelander."},
};
const char* const kWritten[] = {"Inventory.txt", "Loot.txt", "Items/RegionPlants.txt", "Items/Books/On Agent-X.txt",
                                "Gamesaves/Save2.txt"};

class InterruptedWritesTest : public test::GameTest {
 protected:
  Snapshot Files() const {
    Snapshot files;
    for (const auto& [path, text] : kLeftBehind) files[path] = Read(path);
    for (const char* path : kWritten) files[path] = Read(path);
    return files;
  }

  Contents Read(const std::string& path) const {
    if (!std::filesystem::is_regular_file(dir_ / path)) return std::nullopt;
    return ReadFile(path);
  }
};

std::string Shown(const Contents& contents) {
  if (!contents) return "(missing)";
  if (contents->empty()) return "(empty)";
  return "\"" + *contents + "\"";
}

TEST_F(InterruptedWritesTest, EveryFileIsWholeAtEveryStepOfALifeASaveAndATrade) {
  for (const auto& [path, text] : kLeftBehind) WriteFile(path, text);
  // Code 58's items over the starter ones, developer mode, a new character,
  // the fourth region offered and a save on the way in, the roving trader:
  // the first of its goods bought, the player's jerky sold.
  const char* const kAnswers[] = {"58", "616", "1", "Tess", "4", "1", "4", "1", "1", "1", "0", "1", "2", "2", "0"};
  std::string typed;
  for (const char* answer : kAnswers) typed += std::string("~") + answer + "\n";

  // Alternately what the disk holds between answers and at each step between.
  struct Moment {
    bool step;
    Snapshot files;
  };
  std::vector<Moment> looks{{false, Files()}};
  test::MarkedInput script(typed, [&] { looks.push_back({false, Files()}); });
  std::istream in(&script);
  platform::SetInputForTests(&in);
  platform::SetFileChangeHookForTests([&](const std::string&) { looks.push_back({true, Files()}); });
  setenv("VHARNE_SEED", "3", 1);
  const int code = RunLives();
  unsetenv("VHARNE_SEED");
  platform::SetFileChangeHookForTests(nullptr);
  looks.push_back({false, Files()});
  ASSERT_EQ(code, 2);
  const std::string out = TakeOutput();
  ASSERT_TRUE(test::Shows(out, "[Quillibar Edition Loaded]"));
  ASSERT_TRUE(test::Shows(out, " - you are trading with ")) << out;

  const Snapshot& first = looks.front().files;
  const Snapshot& last = looks.back().files;
  for (const char* path : kWritten) EXPECT_NE(last.at(path), first.at(path)) << path << " was never written";
  // Both trades went through: the vial bought, the jerky sold.
  EXPECT_NE(last.at("Inventory.txt")->find("Vial.7."), std::string::npos);
  EXPECT_EQ(last.at("Inventory.txt")->find("Jerky"), std::string::npos);
  EXPECT_NE(last.at("Loot.txt")->find("Jerky"), std::string::npos);
  EXPECT_EQ(last.at("Gamesaves/Save1.txt"), first.at("Gamesaves/Save1.txt"));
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
  EXPECT_GT(steps, 20);
}

}  // namespace
}  // namespace vh

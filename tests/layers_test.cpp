// The folders of src/ stand in one order, from the ground up: a folder
// includes only itself and the folders below it. The state tables (a
// folder's state.h, data that includes only core/state_table.h) may be
// included from anywhere.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>


namespace vh {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kOrder = {"platform", "core",  "names",    "player",      "combat", "items",
                                         "inventory", "steps", "dungeons", "settlements", "world",  "shell"};

int RankOf(const std::string& folder) {
  const auto found = std::find(kOrder.begin(), kOrder.end(), folder);
  return found == kOrder.end() ? -1 : static_cast<int>(found - kOrder.begin());
}

bool IsStateTable(const std::string& target) {
  return target.size() > 8 && target.compare(target.size() - 8, 8, "/state.h") == 0;
}

// One line per include that breaks the order ("core/roll.cpp includes
// world/explore.h"), and per folder or file that stands outside it.
std::vector<std::string> LayerBreaks(const fs::path& src) {
  std::vector<std::string> breaks;
  for (const auto& folder : fs::directory_iterator(src)) {
    if (!folder.is_directory()) {
      breaks.push_back(folder.path().filename().string() + " stands outside every folder");
      continue;
    }
    const std::string name = folder.path().filename().string();
    const int rank = RankOf(name);
    if (rank < 0) {
      breaks.push_back(name + "/ has no place in the order");
      continue;
    }
    for (const auto& file : fs::directory_iterator(folder.path())) {
      const std::string where = name + "/" + file.path().filename().string();
      const bool state_table = file.path().filename() == "state.h";
      std::ifstream in(file.path());
      std::string line;
      while (std::getline(in, line)) {
        if (line.rfind("#include \"", 0) != 0) continue;
        const std::string target = line.substr(10, line.find('"', 10) - 10);
        const std::string target_folder = target.substr(0, target.find('/'));
        bool fits = target.find('/') != std::string::npos && RankOf(target_folder) >= 0 &&
                    RankOf(target_folder) <= rank;
        if (IsStateTable(target) && !state_table) fits = true;
        if (state_table) fits = target == "core/state_table.h";
        if (!fits) breaks.push_back(where + " includes " + target);
      }
    }
  }
  std::sort(breaks.begin(), breaks.end());
  return breaks;
}

TEST(LayersTest, EveryFolderIncludesOnlyItselfAndTheFoldersBelow) {
  ASSERT_TRUE(fs::is_directory(VHARNE_SOURCE_DIR));
  EXPECT_EQ(LayerBreaks(VHARNE_SOURCE_DIR), std::vector<std::string>{});
}

// A small tree with one file in every folder, each including the folder
// right below its own and a state table of the top folder.
class PlantedTree : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vharne-layers-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    for (std::size_t n = 0; n < kOrder.size(); ++n) {
      std::string text = "#include \"" + kOrder[n] + "/own.h\"\n#include \"shell/state.h\"\n";
      if (n > 0) text += "#include \"" + kOrder[n - 1] + "/below.h\"\n";
      Write(kOrder[n] + "/own.cpp", text);
    }
    Write("shell/state.h", "#include \"core/state_table.h\"\n");
  }
  void TearDown() override { fs::remove_all(root_); }
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path, std::ios::app) << text;
  }
  fs::path root_;
};

TEST_F(PlantedTree, FollowsTheOrder) { EXPECT_EQ(LayerBreaks(root_), std::vector<std::string>{}); }

TEST_F(PlantedTree, NamesAnUpwardIncludeInAnyFolder) {
  for (std::size_t n = 0; n + 1 < kOrder.size(); ++n) {
    SCOPED_TRACE(kOrder[n]);
    const std::string planted = kOrder[n] + "/planted.cpp";
    const std::string target = kOrder[n + 1] + "/above.h";
    Write(planted, "#include \"" + target + "\"\n");
    EXPECT_EQ(LayerBreaks(root_), std::vector<std::string>{planted + " includes " + target});
    fs::remove(root_ / planted);
  }
}

TEST_F(PlantedTree, NamesWhatStandsOutsideTheOrder) {
  Write("extras/stray.cpp", "");
  Write("loose.cpp", "");
  Write("core/flat.cpp", "#include \"flat.h\"\n");
  Write("names/state.h", "#include \"core/screens.h\"\n");
  EXPECT_EQ(LayerBreaks(root_), (std::vector<std::string>{"core/flat.cpp includes flat.h", "extras/ has no place in the order",
                                                          "loose.cpp stands outside every folder",
                                                          "names/state.h includes core/screens.h"}));
}

}  // namespace
}  // namespace vh

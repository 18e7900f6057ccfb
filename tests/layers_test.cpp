// The folders of src/ stand in one order, from the ground up: a folder
// includes only itself and the folders below it. The state tables (a
// folder's state.h, data that includes only core/state_table.h) may be
// included from anywhere. Every file below a folder counts, at any depth, as
// the build compiles the whole tree; an include in angle brackets that names
// a folder of the order counts as a quoted one. No files include each other
// in a loop, and only platform/ includes the system headers it stands in for.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>


namespace vh {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kOrder = {"platform", "core",  "names",    "player",      "combat", "items",
                                         "inventory", "steps", "dungeons", "settlements", "world",  "shell"};

// The system's terminal, signal, process, dynamic-loading and sound headers:
// platform/platform.h promises that no other folder includes them.
const std::set<std::string> kPlatformHeaders = {
    "termios.h", "sys/ioctl.h", "poll.h",    "sys/select.h", "curses.h", "ncurses.h", "term.h",
    "signal.h",  "csignal",     "unistd.h",  "sys/wait.h",   "spawn.h",  "dlfcn.h"};
const std::vector<std::string> kPlatformHeaderFolders = {"SDL", "alsa/", "pulse/"};  // by their start

int RankOf(const std::string& folder) {
  const auto found = std::find(kOrder.begin(), kOrder.end(), folder);
  return found == kOrder.end() ? -1 : static_cast<int>(found - kOrder.begin());
}

bool IsStateTable(const std::string& target) {
  return target.size() > 8 && target.compare(target.size() - 8, 8, "/state.h") == 0;
}

bool IsPlatformHeader(const std::string& target) {
  if (kPlatformHeaders.count(target) > 0) return true;
  return std::any_of(kPlatformHeaderFolders.begin(), kPlatformHeaderFolders.end(),
                     [&](const std::string& start) { return target.rfind(start, 0) == 0; });
}

struct Include {
  std::string target;
  bool quoted;
};

// The includes of a file: "#include", blanks allowed around the "#", then a
// name in quotes or angle brackets.
std::vector<Include> IncludesOf(const fs::path& file) {
  std::vector<Include> includes;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') continue;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) continue;
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (line[at] != '"' && line[at] != '<')) continue;
    const std::size_t end = line.find(line[at] == '"' ? '"' : '>', at + 1);
    if (end == std::string::npos) continue;
    includes.push_back({line.substr(at + 1, end - at - 1), line[at] == '"'});
  }
  return includes;
}

// The file of the tree an include names, as the compiler finds it (a quoted
// one beside the including file first); empty when it is no file of the tree.
std::string Resolve(const fs::path& src, const std::string& from, const Include& include) {
  if (include.quoted) {
    const fs::path beside = (fs::path(from).parent_path() / include.target).lexically_normal();
    if (fs::is_regular_file(src / beside)) return beside.generic_string();
  }
  const fs::path below_src = fs::path(include.target).lexically_normal();
  return fs::is_regular_file(src / below_src) ? below_src.generic_string() : "";
}

// One line for each loop of includes ("a loop of includes: core/a.h > core/b.h
// > core/a.h"), named from its first file in sorted order.
std::vector<std::string> LoopsOf(const std::map<std::string, std::set<std::string>>& includes) {
  std::set<std::string> loops;
  std::map<std::string, int> state;  // 1 on the path being walked, 2 done
  std::vector<std::string> path;
  const auto walk = [&](const auto& self, const std::string& file) -> void {
    state[file] = 1;
    path.push_back(file);
    const auto found = includes.find(file);
    if (found != includes.end()) {
      for (const std::string& next : found->second) {
        if (state[next] == 0) self(self, next);
        if (state[next] != 1) continue;
        std::vector<std::string> loop(std::find(path.begin(), path.end(), next), path.end());
        std::rotate(loop.begin(), std::min_element(loop.begin(), loop.end()), loop.end());
        std::string text = "a loop of includes: ";
        for (const std::string& member : loop) text += member + " > ";
        loops.insert(text + loop.front());
      }
    }
    path.pop_back();
    state[file] = 2;
  };
  for (const auto& [file, targets] : includes) {
    if (state[file] == 0) walk(walk, file);
  }
  return {loops.begin(), loops.end()};
}

// One line per include that breaks the order ("core/roll.cpp includes
// world/explore.h") or reaches a header platform/ keeps to itself, per loop
// of includes, and per folder or file that stands outside the order.
std::vector<std::string> LayerBreaks(const fs::path& src) {
  std::vector<std::string> breaks;
  std::map<std::string, std::set<std::string>> includes;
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
    for (const auto& file : fs::recursive_directory_iterator(folder.path())) {
      if (!file.is_regular_file()) continue;
      const std::string where = fs::relative(file.path(), src).generic_string();
      const bool state_table = file.path().filename() == "state.h";
      for (const Include& include : IncludesOf(file.path())) {
        const std::string& target = include.target;
        if (name != "platform" && IsPlatformHeader(target)) {
          breaks.push_back(where + " includes " + target + ", which only platform/ includes");
        }
        const std::string target_folder = target.substr(0, target.find('/'));
        const bool names_a_folder = target.find('/') != std::string::npos && RankOf(target_folder) >= 0;
        if (!include.quoted && !names_a_folder) continue;  // a system header
        bool fits = names_a_folder && RankOf(target_folder) <= rank;
        if (IsStateTable(target) && !state_table) fits = true;
        if (state_table) fits = target == "core/state_table.h";
        if (!fits) breaks.push_back(where + " includes " + target);
        const std::string resolved = Resolve(src, where, include);
        if (!resolved.empty()) includes[where].insert(resolved);
      }
    }
  }
  for (std::string& loop : LoopsOf(includes)) breaks.push_back(std::move(loop));
  std::sort(breaks.begin(), breaks.end());
  return breaks;
}

TEST(LayersTest, EveryFolderIncludesOnlyItselfAndTheFoldersBelow) {
  ASSERT_TRUE(fs::is_directory(VHARNE_SOURCE_DIR));
  EXPECT_EQ(LayerBreaks(VHARNE_SOURCE_DIR), std::vector<std::string>{});
}

// A small tree with one file in every folder, each including the folder
// right below its own, a state table of the top folder and a standard
// header; a sub-folder, a chain of headers in one folder, and the platform
// headers in platform/.
class PlantedTree : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vharne-layers-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    for (std::size_t n = 0; n < kOrder.size(); ++n) {
      std::string text = "#include \"" + kOrder[n] + "/own.h\"\n#include \"shell/state.h\"\n#include <string>\n";
      if (n > 0) text += "#include <" + kOrder[n - 1] + "/below.h>\n";
      Write(kOrder[n] + "/own.cpp", text);
    }
    Write("shell/state.h", "#include \"core/state_table.h\"\n");
    Write("core/state_table.h", "#include <cstdint>\n");
    Write("combat/deep/er/low.cpp", "#include \"combat/moves.h\"\n#include \"core/roll.h\"\n");
    Write("combat/moves.h", "#include \"combat/roll.h\"\n");
    Write("combat/roll.h", "#include \"core/roll.h\"\n");
    Write("core/roll.h", "#include <cstdint>\n");
    for (const std::string& header : kPlatformHeaders) Write("platform/all.cpp", "#include <" + header + ">\n");
    Write("platform/all.cpp", "#include <SDL.h>\n#include <SDL2/SDL_mixer.h>\n#include <alsa/asoundlib.h>\n");
  }
  void TearDown() override { fs::remove_all(root_); }
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path, std::ios::app) << text;
  }
  fs::path root_;
};

TEST_F(PlantedTree, FollowsTheOrder) { EXPECT_EQ(LayerBreaks(root_), std::vector<std::string>{}); }

// In a quoted or an angle-bracket include, from a file at any depth.
TEST_F(PlantedTree, NamesAnUpwardIncludeInAnyFolder) {
  for (std::size_t n = 0; n + 1 < kOrder.size(); ++n) {
    for (const std::string place : {"/planted.cpp", "/deep/planted.cpp", "/deep/er/planted.h"}) {
      for (const bool quoted : {true, false}) {
        const std::string planted = kOrder[n] + place;
        const std::string target = kOrder[n + 1] + "/above.h";
        SCOPED_TRACE(planted + (quoted ? " quoted" : " in angle brackets"));
        Write(planted, quoted ? "#include \"" + target + "\"\n" : "# include <" + target + ">\n");
        EXPECT_EQ(LayerBreaks(root_), std::vector<std::string>{planted + " includes " + target});
        fs::remove(root_ / planted);
      }
    }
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

// Also through a quoted include found beside its file, and into an angle-bracket one.
TEST_F(PlantedTree, NamesALoopOfIncludes) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> files;  // planted file, its text
    std::vector<std::string> breaks;
  };
  for (const Case& c : {
           Case{{{"combat/a.h", "#include \"combat/b.h\"\n"}, {"combat/b.h", "#include \"combat/a.h\"\n"}},
                {"a loop of includes: combat/a.h > combat/b.h > combat/a.h"}},
           Case{{{"items/a.h", "#include \"items/deep/b.h\"\n"},
                 {"items/deep/b.h", "#include \"c.h\"\n"},
                 {"items/deep/c.h", "#include <items/a.h>\n"}},
                {"a loop of includes: items/a.h > items/deep/b.h > items/deep/c.h > items/a.h",
                 "items/deep/b.h includes c.h"}},
           Case{{{"names/self.h", "#include \"names/self.h\"\n"}}, {"a loop of includes: names/self.h > names/self.h"}},
       }) {
    SCOPED_TRACE(c.breaks.front());
    for (const auto& [file, text] : c.files) Write(file, text);
    EXPECT_EQ(LayerBreaks(root_), c.breaks);
    for (const auto& [file, text] : c.files) fs::remove(root_ / file);
  }
}

TEST_F(PlantedTree, NamesAPlatformHeaderOutsidePlatform) {
  std::vector<std::string> headers(kPlatformHeaders.begin(), kPlatformHeaders.end());
  headers.insert(headers.end(), {"SDL.h", "SDL2/SDL_mixer.h", "SDL_mixer.h", "alsa/asoundlib.h", "pulse/simple.h"});
  for (std::size_t n = 0; n < headers.size(); ++n) {
    const std::string planted = kOrder[1 + n % (kOrder.size() - 1)] + "/deep/planted.cpp";
    SCOPED_TRACE(planted + " " + headers[n]);
    Write(planted, "#include <" + headers[n] + ">\n");
    EXPECT_EQ(LayerBreaks(root_),
              std::vector<std::string>{planted + " includes " + headers[n] + ", which only platform/ includes"});
    fs::remove(root_ / planted);
  }
}

}  // namespace
}  // namespace vh

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <ctime>
#include <map>
#include <optional>
#include <sstream>

#include "core/roll.h"
#include "core/state.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

TEST(Random, FollowsTheClassicGenerator) {
  platform::Srand(1);
  // The first values of the C library generator seeded with 1.
  EXPECT_EQ(platform::Rand(), 41);
  EXPECT_EQ(platform::Rand(), 18467);
  EXPECT_EQ(platform::Rand(), 6334);
}

TEST(Random, StartUpSeedFromTheEnvironment) {
  setenv("VHARNE_SEED", "123", 1);
  EXPECT_EQ(platform::StartupSeed(), 123u);
  for (const char* not_a_number : {"abc", "", "-5"}) {
    setenv("VHARNE_SEED", not_a_number, 1);
    // The clock, and nothing else: an unsigned parse of "-5" is far above it.
    const unsigned before = static_cast<unsigned>(std::time(nullptr));
    const unsigned seed = platform::StartupSeed();
    const unsigned after = static_cast<unsigned>(std::time(nullptr));
    EXPECT_GE(seed, before) << not_a_number;
    EXPECT_LE(seed, after) << not_a_number;
  }
  unsetenv("VHARNE_SEED");
}

TEST(Rolls, BoundsBelowOneRollZero) {
  platform::Srand(3);
  for (int bound : {0, -1, -2147483647 - 1, 1}) EXPECT_EQ(Roll(bound), 0) << bound;
  for (int n = 0; n < 1000; ++n) {
    const int roll = Roll(7);
    EXPECT_TRUE(roll >= 0 && roll < 7);
  }
  Randomiser = 99;
  EXPECT_EQ(RollR(0), 0);
  EXPECT_EQ(Randomiser, 0);
  EXPECT_EQ(MoneyRoll(5.0f, 5.0f), 5.0f);
  EXPECT_EQ(MoneyRoll(5.0f, 1.0f), 5.0f);
}

TEST(Numbers, DecimalFactorsTruncateInExtendedPrecision) {
  struct Case { long long whole; double factor; bool divide; int expected; };
  for (auto [whole, factor, divide, expected] :
       {Case{10, 0.7, false, 6}, Case{10, 0.6, false, 5}, Case{10, 0.3, false, 2}, Case{8, 0.1, true, 79},
        Case{-10, 0.7, false, -6}, Case{1LL << 40, 1000.0, false, 2147483647},
        Case{-(1LL << 40), 1000.0, false, -2147483647 - 1}, Case{2147483647, 0.9999999999, false, 2147483646},
        Case{-2147483647, 0.9999999999, false, -2147483646}, Case{-7, 2.0, true, -3}}) {
    EXPECT_EQ(divide ? platform::DivideByFactor(whole, factor) : platform::ScaleByFactor(whole, factor), expected)
        << whole << (divide ? " / " : " x ") << factor;
  }
}

TEST(Numbers, LeadingIntegerOfAField) {
  struct Case { const char* text; int expected; };
  for (auto [text, expected] : {Case{"25.", 25}, Case{"  -3x", -3}, Case{"+7", 7}, Case{"abc", -1}, Case{"", -1},
                                Case{"99999999999", 2147483647}}) {
    EXPECT_EQ(platform::LeadingInt(text, -1), expected) << '"' << text << '"';
  }
}

TEST(Numbers, SaturatingArithmetic) {
  EXPECT_EQ(platform::SaturatingMul(999999999, 10), 2147483647);
  EXPECT_EQ(platform::SaturatingAdd(2147483647, 1), 2147483647);
  EXPECT_EQ(platform::SaturatingMul(-5, 1000000000), -2147483648LL);
  EXPECT_EQ(platform::ClampToInt(1e30L), 2147483647);
}

TEST(Files, SafeFileNames) {
  struct Case { std::string name; std::string safe; };
  for (const auto& [name, safe] : {Case{"Ash/Bone\\Dust", "AshBoneDust"}, Case{"a:*?\"<>|b", "ab"},
                                   Case{"tab\there", "tabhere"}, Case{"..", "_"}, Case{"", "_"}, Case{"/", "_"}}) {
    EXPECT_EQ(platform::SafeFileName(name), safe);
  }
  // Long names are capped on a UTF-8 boundary.
  std::string long_name;
  for (int n = 0; n < 150; ++n) long_name += "\xc3\xa9";  // two bytes each
  std::string capped = platform::SafeFileName(long_name);
  EXPECT_LE(capped.size(), 200u);
  EXPECT_EQ(capped.size() % 2, 0u);
}

class FilesTest : public test::GameTest {};

TEST_F(FilesTest, LineReadsFollowTheFinalLineBreakRule) {
  struct Case { std::string content; size_t all; size_t records; };
  for (const auto& [content, all, records] : {Case{"a\nb\nc", 3, 3}, Case{"a\nb\nc\n", 4, 3}, Case{"", 1, 0},
                                              Case{"a\r\nb\r\n", 3, 2}}) {
    WriteFile("f.txt", content);
    std::vector<std::string> lines;
    ASSERT_TRUE(platform::ReadAllLines("f.txt", lines));
    EXPECT_EQ(lines.size(), all);
    ASSERT_TRUE(platform::ReadRecordLines("f.txt", lines));
    EXPECT_EQ(lines.size(), records);
    for (const auto& one : lines) EXPECT_EQ(one.find('\r'), std::string::npos);
  }
  std::vector<std::string> lines;
  EXPECT_FALSE(platform::ReadAllLines("missing.txt", lines));
  // A folder where a file should be is read as a file that cannot be opened.
  std::filesystem::create_directory(dir_ / "folder.txt");
  EXPECT_FALSE(platform::ReadAllLines("folder.txt", lines));
  EXPECT_FALSE(platform::ReadRecordLines("folder.txt", lines));
  EXPECT_EQ(platform::ContentLines("folder.txt"), nullptr);
}

TEST_F(FilesTest, ReplaceAndExclusiveCreate) {
  ASSERT_TRUE(platform::ReplaceFile("Settings\\x.txt", "one\n"));
  EXPECT_EQ(ReadFile("Settings/x.txt"), "one\n");
  ASSERT_TRUE(platform::ReplaceFile("Settings/x.txt", "two\n"));
  EXPECT_EQ(ReadFile("Settings/x.txt"), "two\n");
  EXPECT_FALSE(platform::CreateNewFile("Settings/x.txt", "three\n"));
  EXPECT_EQ(ReadFile("Settings/x.txt"), "two\n");
  EXPECT_TRUE(platform::CreateNewFile("Settings/y.txt", "new\n"));
}

TEST_F(FilesTest, WriteAnewLeavesOnlyAnExactFileStanding) {
  auto inode = [](const char* path) {
    struct stat info;
    return stat(path, &info) == 0 ? info.st_ino : 0;
  };
  ASSERT_TRUE(platform::WriteAnew("Settings\\book.txt", "one\n"));
  EXPECT_EQ(ReadFile("Settings/book.txt"), "one\n");
  const ino_t first = inode("Settings/book.txt");
  ASSERT_TRUE(platform::WriteAnew("Settings/book.txt", "one\n"));
  EXPECT_EQ(inode("Settings/book.txt"), first);
  // Other bytes, other permissions, or a link in its place: written anew.
  ASSERT_TRUE(platform::WriteAnew("Settings/book.txt", "two\n"));
  EXPECT_EQ(ReadFile("Settings/book.txt"), "two\n");
  ASSERT_EQ(chmod("Settings/book.txt", 0400), 0);
  ASSERT_TRUE(platform::WriteAnew("Settings/book.txt", "two\n"));
  struct stat info;
  ASSERT_EQ(stat("Settings/book.txt", &info), 0);
  EXPECT_NE(info.st_mode & 0200, 0u);
  WriteFile("Settings/target.txt", "two\n");
  ASSERT_TRUE(platform::RemoveFile("Settings/book.txt"));
  ASSERT_EQ(symlink("target.txt", "Settings/book.txt"), 0);
  ASSERT_TRUE(platform::WriteAnew("Settings/book.txt", "two\n"));
  ASSERT_EQ(lstat("Settings/book.txt", &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
}

// A whole-file write as a process ended at any of its steps would leave it:
// the file as it was or as it is meant to be, never missing, empty or half
// written, and nothing left beside it once the write is done.
TEST_F(FilesTest, WholeFileWritesAreBeforeOrAfterAtEveryStep) {
  using Contents = std::optional<std::string>;
  const std::string old_text = "Rusted Shiv.2.6.4.30.\n";
  const std::string new_text = "Tin of Grey Beans.1.4.12.1.\nRusted Shiv.2.6.4.30.\n";
  struct Case {
    const char* what;
    Contents before;
    std::function<bool()> write;
    bool written;
  };
  const Case cases[] = {
      {"WriteAnew over a file", old_text, [&] { return platform::WriteAnew("Box\\f.txt", new_text); }, true},
      {"WriteAnew of a new file", std::nullopt, [&] { return platform::WriteAnew("Box/f.txt", new_text); }, true},
      {"ReplaceFile over a file", old_text, [&] { return platform::ReplaceFile("Box/f.txt", new_text); }, true},
      {"CreateNewFile of a new file", std::nullopt, [&] { return platform::CreateNewFile("Box/f.txt", new_text); },
       true},
      {"CreateNewFile where one stands", old_text,
       [&] { return platform::CreateNewFile("Box/f.txt", new_text); }, false},
  };
  // An append (a grave record) is whole or absent: the file as it was, or
  // with the whole text at its end, and a new file never empty.
  const std::string record = "Rest In Peace Ash\n";
  const Case appends[] = {
      {"AppendText to a file", old_text, [&] { return platform::AppendText("Box/f.txt", record); }, true},
      {"AppendText making the file", std::nullopt, [&] { return platform::AppendText("Box/f.txt", record); }, true},
  };
  auto contents = [this]() -> Contents {
    if (!std::filesystem::exists(dir_ / "Box/f.txt")) return std::nullopt;
    return ReadFile("Box/f.txt");
  };
  auto check = [&](const Case& c, const Contents& after) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir_ / "Box");
    std::filesystem::create_directory(dir_ / "Box");
    if (c.before) WriteFile("Box/f.txt", *c.before);
    std::vector<Contents> seen;
    platform::SetFileChangeHookForTests([&](const std::string&) { seen.push_back(contents()); });
    EXPECT_EQ(c.write(), c.written);
    platform::SetFileChangeHookForTests(nullptr);
    EXPECT_FALSE(seen.empty());
    for (size_t step = 0; step < seen.size(); ++step) {
      EXPECT_TRUE(seen[step] == c.before || seen[step] == after) << "step " << step << ": "
                                                                 << seen[step].value_or("(missing)");
    }
    EXPECT_EQ(contents(), after);
    std::unordered_set<std::string> names;
    platform::FolderNames("Box", names);
    EXPECT_EQ(names, after ? std::unordered_set<std::string>{"f.txt"} : std::unordered_set<std::string>{});
  };
  for (const Case& c : cases) check(c, c.written ? Contents(new_text) : c.before);
  for (const Case& c : appends) check(c, c.before.value_or("") + record);
}

// An append the disk has no room for, or room for a part of only, adds
// nothing: a file that stood is cut back to what it was, and none is made.
TEST_F(FilesTest, AnAppendWithoutRoomAddsNothing) {
  for (long long room : {0LL, 5LL}) {
    for (bool stood : {true, false}) {
      SCOPED_TRACE(std::to_string(room) + " bytes of room" + (stood ? ", a file" : ", no file"));
      std::filesystem::remove_all(dir_ / "Box");
      std::filesystem::create_directory(dir_ / "Box");
      if (stood) WriteFile("Box/f.txt", "An earlier record\n");
      platform::SetDiskRoomForTests(room);
      EXPECT_FALSE(platform::AppendText("Box/f.txt", "Rest In Peace Ash\n"));
      platform::SetDiskRoomForTests(-1);
      std::unordered_set<std::string> names;
      ASSERT_TRUE(platform::FolderNames("Box", names));
      EXPECT_EQ(names, stood ? std::unordered_set<std::string>{"f.txt"} : std::unordered_set<std::string>{});
      if (stood) {
        EXPECT_EQ(ReadFile("Box/f.txt"), "An earlier record\n");
      }
    }
  }
}

// A file standing at the name a replacement picks for its temporary file (a
// leftover of a game gone that had this process's id, here a second link to
// another file) is passed by, never written into.
TEST_F(FilesTest, AReplacementNeverWritesIntoAFileAtItsTemporaryName) {
  WriteFile("Box/f.txt", "old\n");
  WriteFile("Box/keep.txt", "kept\n");
  bool planted = false;
  platform::SetFileChangeHookForTests([&](const std::string& native) {
    if (planted || !native.ends_with(".writing")) return;
    planted = true;
    ASSERT_EQ(link("Box/keep.txt", native.c_str()), 0) << native;
  });
  EXPECT_TRUE(platform::ReplaceFile("Box/f.txt", "new\n"));
  platform::SetFileChangeHookForTests(nullptr);
  ASSERT_TRUE(planted);
  EXPECT_EQ(ReadFile("Box/f.txt"), "new\n");
  EXPECT_EQ(ReadFile("Box/keep.txt"), "kept\n");
}

TEST_F(FilesTest, RemovingTakesFilesAndLinksButNeverAFolder) {
  WriteFile("Box/f.txt", "x");
  ASSERT_TRUE(std::filesystem::create_directory(dir_ / "Box/folder.txt"));
  std::filesystem::create_directory_symlink("folder.txt", dir_ / "Box/link.txt");
  EXPECT_TRUE(platform::RemoveFile("Box/f.txt"));
  EXPECT_TRUE(platform::RemoveFile("Box/link.txt"));
  EXPECT_FALSE(platform::RemoveFile("Box/folder.txt"));
  std::unordered_set<std::string> names;
  ASSERT_TRUE(platform::FolderNames("Box", names));
  EXPECT_EQ(names, std::unordered_set<std::string>{"folder.txt"});
}

// Two games replacing one file at once, many times over, while a third
// process reads it: every read finds the one file or the other whole, and
// every replacement goes through.
TEST_F(FilesTest, TwoGamesReplacingOneFileNeverTearIt) {
  // Of different sizes, so that a read of the one cut short by the other
  // shows.
  const std::string texts[2] = {std::string(3000, 'a') + "\n", std::string(7000, 'b') + "\n"};
  WriteFile("Settlements/Ash.txt", texts[0]);
  constexpr int kReplacements = 1000;
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  pid_t games[2];
  for (int g = 0; g < 2; ++g) {
    games[g] = fork();
    ASSERT_GE(games[g], 0);
    if (games[g] == 0) {
      close(start[1]);
      char go;
      if (read(start[0], &go, 1) != 1) _exit(3);
      int failed = 0;
      for (int n = 0; n < kReplacements; ++n) {
        if (!platform::ReplaceFile("Settlements/Ash.txt", texts[g])) ++failed;
      }
      _exit(std::min(failed, 250));
    }
  }
  close(start[0]);
  ASSERT_EQ(write(start[1], "go", 2), 2);  // both start at once
  close(start[1]);
  int reads = 0, torn = 0;
  std::string seen_torn;
  int running = 2;
  int statuses[2] = {-1, -1};
  while (running > 0) {
    const std::string text = ReadFile("Settlements/Ash.txt");
    ++reads;
    if (text != texts[0] && text != texts[1]) {
      if (torn++ == 0) seen_torn = std::to_string(text.size()) + " bytes";
    }
    for (int g = 0; g < 2; ++g) {
      if (statuses[g] >= 0) continue;
      int status = 0;
      if (waitpid(games[g], &status, WNOHANG) == games[g]) {
        statuses[g] = WIFEXITED(status) ? WEXITSTATUS(status) : 255;
        --running;
      }
    }
  }
  EXPECT_EQ(torn, 0) << "reads of " << reads << " found a torn or empty file, the first " << seen_torn;
  for (int g = 0; g < 2; ++g) {
    EXPECT_EQ(statuses[g], 0) << "replacements of game " << g << " failed (255: it did not end by itself)";
  }
  std::unordered_set<std::string> names;
  ASSERT_TRUE(platform::FolderNames("Settlements", names));
  for (const std::string& name : names) EXPECT_EQ(name.find(".writing"), std::string::npos) << name;
}

// The temporary files of games that are gone are removed; those of a running
// game, and every other file, stay: among them a name that only looks like a
// temporary, whose file is none the game writes (every one ends in ".txt").
TEST_F(FilesTest, LeftoverTemporariesOfGamesGoneAreSwept) {
  const pid_t gone = fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) _exit(0);
  int status = 0;
  ASSERT_EQ(waitpid(gone, &status, 0), gone);
  const std::string self = std::to_string(getpid());
  const std::string dead = std::to_string(gone);
  const std::string living = "1";  // the init process outlives every game
  const std::vector<std::string> swept = {
      "Gamesaves/Save2.txt." + dead + ".writing",  // a numbered save's, as they were named
      "Gamesaves/Save3.txt." + dead + ".0.writing",
      "Inventory.txt." + dead + ".17.writing",
      "Items/Books/On Agent-X.txt." + self + ".2.writing",  // this process has written nothing yet
  };
  const std::vector<std::string> kept = {
      "Gamesaves/Save4.txt." + living + ".writing",
      "Inventory.txt." + living + ".3.writing",
      "Gamesaves/Save1.txt",
      "Inventory.txt.writing",
      "Inventory.txt.x" + dead + ".writing",
      "Loot.txt." + dead + ".0.txt",
      "Items/Books/Notes on " + dead + ".writing",
      "Gamesaves/x." + dead + ".writing",
      "Items/Books/Notes." + dead + ".4.writing",
      "Inventory." + dead + ".0.writing",
  };
  for (const std::string& path : swept) WriteFile(path, "half");
  for (const std::string& path : kept) WriteFile(path, "whole");
  std::filesystem::create_directory(dir_ / ("Loot.txt." + dead + ".1.writing"));
  platform::RemoveLeftoverTemporaries({".", "Gamesaves", "Items/Books"});
  for (const std::string& path : swept) EXPECT_FALSE(std::filesystem::exists(dir_ / path)) << path;
  for (const std::string& path : kept) EXPECT_EQ(ReadFile(path), "whole") << path;
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / ("Loot.txt." + dead + ".1.writing")));
}

TEST_F(FilesTest, FolderNamesListsEveryEntry) {
  WriteFile("Gamesaves/Save1.txt", "x");
  WriteFile("Gamesaves/Save3.txt", "x");
  ASSERT_TRUE(platform::MakeFolder("Gamesaves/Save2.txt"));
  std::unordered_set<std::string> names;
  ASSERT_TRUE(platform::FolderNames("Gamesaves", names));
  EXPECT_EQ(names, (std::unordered_set<std::string>{"Save1.txt", "Save2.txt", "Save3.txt"}));
  EXPECT_FALSE(platform::FolderNames("NoSuchFolder", names));
  EXPECT_TRUE(names.empty());
}

class InputTest : public test::GameTest {};

TEST_F(InputTest, IntegerReadsBehaveLikeStreamInput) {
  SetInput("  \n 12 rest\n2x\n99999999999\n-4\n");
  int v = 0;
  ASSERT_TRUE(platform::ReadInt(v));
  EXPECT_EQ(v, 12);
  EXPECT_EQ(platform::ReadLine(), " rest");
  ASSERT_TRUE(platform::ReadInt(v));
  EXPECT_EQ(v, 2);
  EXPECT_FALSE(platform::ReadInt(v));  // the x
  EXPECT_FALSE(platform::ReadInt(v));  // the fail state holds until cleared
  platform::ClearInputError();
  platform::DiscardLine();
  EXPECT_FALSE(platform::ReadInt(v));  // too large for an int
  platform::ClearInputError();
  platform::DiscardLine();
  ASSERT_TRUE(platform::ReadInt(v));
  EXPECT_EQ(v, -4);
  EXPECT_EQ(platform::ReadChar(), '\n');
  EXPECT_THROW(platform::ReadInt(v), platform::InputEnded);
  EXPECT_THROW(platform::ReadLine(), platform::InputEnded);
  EXPECT_THROW(platform::ReadChar(), platform::InputEnded);
}

TEST_F(InputTest, PollingWithScriptedInputReadsTheNextCharacters) {
  SetInput(" q");
  EXPECT_EQ(platform::PollKey(), ' ');
  EXPECT_EQ(platform::PollKey(), 'q');
  EXPECT_EQ(platform::PollKey(), 27);  // ended input reads as Escape
}

// What a terminal receives: normal text in the terminal's own foreground,
// bright white as the bold of that foreground (taken off by the next colour,
// so it reads on light and dark panes alike), other colours as ANSI colours,
// and a clear that keeps the scrollback. On a pipe, or with NO_COLOR, no
// escapes. Both kinds of output are set through the seams, whatever the
// test's own standard output is.
TEST(Console, TerminalEscapes) {
  const char* no_color = std::getenv("NO_COLOR");
  const std::string saved = no_color ? no_color : "";
  unsetenv("NO_COLOR");
  auto captured = [](auto&& draw) {
    std::ostringstream out;
    std::streambuf* old = std::cout.rdbuf(out.rdbuf());
    draw();
    std::cout.rdbuf(old);
    return out.str();
  };
  platform::SetPlainConsoleForTests(false);
  platform::SetTerminalOutputForTests(true);
  captured([] { platform::RestoreTerminal(); });
  // One after the other: each row's escape depends on the colour before it.
  struct Case {
    int attribute;
    std::string escape;
  };
  for (const Case& c : {Case{7, "\x1b[39m"}, Case{15, "\x1b[1m\x1b[39m"}, Case{12, "\x1b[22m\x1b[91m"},
                        Case{4, "\x1b[31m"}, Case{15, "\x1b[1m\x1b[39m"}, Case{15, "\x1b[1m\x1b[39m"},
                        Case{7, "\x1b[22m\x1b[39m"}, Case{8, "\x1b[90m"}, Case{3, "\x1b[36m"},
                        Case{15, "\x1b[1m\x1b[39m"}, Case{9, "\x1b[22m\x1b[94m"}}) {
    EXPECT_EQ(captured([&] { platform::SetTextAttribute(c.attribute); }), c.escape) << c.attribute;
  }
  EXPECT_EQ(captured([] { platform::ClearScreen(); }), "\x1b[H\x1b[2J");
  // The reset at the end takes the bold off too: the next colour has none to take off.
  EXPECT_EQ(captured([] {
              platform::SetTextAttribute(15);
              platform::RestoreTerminal();
              platform::SetTextAttribute(7);
            }),
            "\x1b[1m\x1b[39m\x1b[0m\x1b[39m");
  setenv("NO_COLOR", "1", 1);
  for (int attribute : {7, 15, 12}) EXPECT_EQ(captured([&] { platform::SetTextAttribute(attribute); }), "") << attribute;
  unsetenv("NO_COLOR");
  platform::SetTerminalOutputForTests(false);
  platform::SetPlainConsoleForTests(true);
  for (int attribute : {7, 15, 12}) EXPECT_EQ(captured([&] { platform::SetTextAttribute(attribute); }), "") << attribute;
  EXPECT_EQ(captured([] { platform::ClearScreen(); }), "\f\n");
  EXPECT_EQ(captured([] { platform::RestoreTerminal(); }), "\x1b[0m");
  platform::SetPlainConsoleForTests(false);
  if (no_color) setenv("NO_COLOR", saved.c_str(), 1); else unsetenv("NO_COLOR");
}

// The sound library's calls as the SDL back end takes them, with stand-ins
// that record each call by name; the call named in `g_failing` fails.
std::vector<std::string> g_library_calls;
std::string g_failing;

int Called(const char* name) {
  g_library_calls.push_back(name);
  return g_failing == name ? -1 : 0;
}

template <typename F>
void* Address(F* function) {
  return reinterpret_cast<void*>(function);
}

// Among them the calls that close the device or quit the subsystem: they
// join the sound system's threads and wait for them.
const std::map<std::string, void*>& LibraryStandIns() {
  static const std::map<std::string, void*> stand_ins = {
      {"SDL_SetHint", Address(+[](const char*, const char*) { return Called("SDL_SetHint") == 0 ? 1 : 0; })},
      {"SDL_InitSubSystem", Address(+[](std::uint32_t) { return Called("SDL_InitSubSystem"); })},
      {"SDL_QuitSubSystem", Address(+[](std::uint32_t) { Called("SDL_QuitSubSystem"); })},
      {"SDL_Quit", Address(+[] { Called("SDL_Quit"); })},
      {"SDL_AudioQuit", Address(+[] { Called("SDL_AudioQuit"); })},
      {"SDL_CloseAudio", Address(+[] { Called("SDL_CloseAudio"); })},
      {"SDL_CloseAudioDevice", Address(+[](std::uint32_t) { Called("SDL_CloseAudioDevice"); })},
      {"SDL_Delay", Address(+[](std::uint32_t) { Called("SDL_Delay"); })},
      {"SDL_RWFromFile", Address(+[](const char*, const char*) -> void* { Called("SDL_RWFromFile"); return nullptr; })},
      {"SDL_LogSetOutputFunction", Address(+[](void*, void*) { Called("SDL_LogSetOutputFunction"); })},
      {"Mix_OpenAudio", Address(+[](int, std::uint16_t, int, int) { return Called("Mix_OpenAudio"); })},
      {"Mix_CloseAudio", Address(+[] { Called("Mix_CloseAudio"); })},
      {"Mix_Quit", Address(+[] { Called("Mix_Quit"); })},
      {"Mix_AllocateChannels", Address(+[](int) { return Called("Mix_AllocateChannels"); })},
      {"Mix_LoadWAV_RW", Address(+[](void*, int) -> void* { Called("Mix_LoadWAV_RW"); return nullptr; })},
      {"Mix_VolumeChunk", Address(+[](void*, int) { return Called("Mix_VolumeChunk"); })},
      {"Mix_PlayChannelTimed", Address(+[](int, void*, int, int) { return Called("Mix_PlayChannelTimed"); })},
      {"Mix_HaltChannel", Address(+[](int) { return Called("Mix_HaltChannel"); })},
      {"Mix_FreeChunk", Address(+[](void*) { Called("Mix_FreeChunk"); })},
      {"Mix_Playing", Address(+[](int) { return Called("Mix_Playing"); })},
  };
  return stand_ins;
}

// Without a sound device, or without a sound system, the game is silent at
// once: nothing is called after the failed call, so nothing closes or quits
// and the start never waits for the sound system's threads to wind down.
TEST(Sound, NoDeviceMeansSilenceWithoutAWait) {
  std::vector<std::string> unknown;
  platform::SetSoundLibraryForTests([&unknown](const char* name) -> void* {
    const auto found = LibraryStandIns().find(name);
    if (found != LibraryStandIns().end()) return found->second;
    unknown.push_back(name);
    return nullptr;
  });
  const std::shared_ptr<void> library_back(nullptr, [](void*) { platform::SetSoundLibraryForTests(nullptr); });
  for (const char* failing : {"SDL_InitSubSystem", "Mix_OpenAudio"}) {
    SCOPED_TRACE(failing);
    g_library_calls.clear();
    g_failing = failing;
    EXPECT_EQ(platform::MakeSdlSound(), nullptr);
    ASSERT_EQ(unknown, std::vector<std::string>{}) << "taken from the library, with no stand-in here";
    if (g_library_calls.empty()) GTEST_SKIP() << "built without SDL2_mixer";
    const auto failed = std::find(g_library_calls.begin(), g_library_calls.end(), failing);
    ASSERT_NE(failed, g_library_calls.end()) << "never called";
    EXPECT_EQ(std::vector<std::string>(failed + 1, g_library_calls.end()), std::vector<std::string>{})
        << "called after the failed " << failing;
  }
}

}  // namespace
}  // namespace vh

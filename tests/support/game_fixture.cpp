/*
 * Sets up and takes down the throw-away world of one test. SetUp copies the game folder, moves
 * into the copy, resets the game's state and redirects sound, input and std::cout; TearDown undoes
 * the redirections before it deletes the copy. In between, a test feeds answers through SetInput,
 * runs game code and collects the text with TakeOutput.
 */
#include "support/game_fixture.h"

#include <unistd.h>

#include <fstream>
#include <iostream>

#include "core/content_files.h"
#include "core/state.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "player/game_reset.h"

namespace vh::test {
namespace fs = std::filesystem;

fs::path MakeGameFolder() {
  std::string pattern = (fs::temp_directory_path() / "vharne-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the six X's, so it needs a writable buffer with its own
  // terminating zero.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  fs::path dir = mkdtemp(buffer.data());
  fs::copy(VHARNE_DATA_DIR, dir, fs::copy_options::recursive);
  return dir;
}

void GameTest::SetUp() {
  dir_ = MakeGameFolder();
  old_cwd_ = fs::current_path();
  fs::current_path(dir_);
  ForgetContentFiles();
  ResetToStart();
  platform::ResetConsoleFormat();
  platform::Srand(1);
  sound_ = std::make_shared<platform::RecordingSound>();
  platform::SetSoundBackend(sound_);
  // Whatever terminal the tests are started from, the console is a pipe here.
  platform::SetPlainConsoleForTests(true);
  platform::SetTextAttribute(7);
  old_cout_ = std::cout.rdbuf(output_.rdbuf());
  SetInput("");
}

void GameTest::TearDown() {
  // Must happen before output_ dies with the fixture, or std::cout would keep pointing at a
  // destroyed buffer.
  std::cout.rdbuf(old_cout_);
  platform::SetPlainConsoleForTests(false);
  platform::SetUnreadableFileForTests("");
  platform::SetDiskRoomForTests(-1);
  platform::ResetConsoleFormat();
  platform::SetInputForTests(nullptr);
  platform::SetSoundBackend(nullptr);
  // The process leaves the folder before deleting it, and the error_code form below keeps a failed
  // deletion from throwing.
  fs::current_path(old_cwd_);
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

void GameTest::SetInput(const std::string& text) {
  // A script read to its end leaves the end-of-file flag set, which str() does not reset; without
  // clear() the new text could not be read.
  input_.clear();
  input_.str(text);
  platform::SetInputForTests(&input_);
}

std::string GameTest::TakeOutput() {
  std::string text = output_.str();
  output_.str("");
  return text;
}

std::string GameTest::ReadFile(const std::string& path) const {
  std::ifstream in(dir_ / path, std::ios::binary);
  if (!in) return "";
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void GameTest::WriteFile(const std::string& path, const std::string& content) const {
  ForgetContentFiles();
  fs::create_directories((dir_ / path).parent_path());
  std::ofstream out(dir_ / path, std::ios::binary | std::ios::trunc);
  out << content;
}

void GameTest::Seed(unsigned int seed) { platform::Srand(seed); }

void MakeChampion() {
  player_Hp = player_Hp_Max = 1000000;
  player_Agi = 1000000;
  reqxp = 2000000000;
  pWeaponName = "Test Blade";
  pWeaponDamage = 100000000;
  pWeaponDura = pWeaponDuraLive = 1000000;
}

}  // namespace vh::test

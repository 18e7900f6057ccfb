/*
 * Plays the real game binary once in a child process and hands back what it printed and left on
 * disk. Run prepares a fresh game folder, applies the scenario's file changes and forks; the child
 * redirects the standard streams, fixes the environment and replaces itself with the game. The
 * parent waits, turns the way the child ended into exit_code and cuts the transcript into screens.
 * The folder lasts as long as a copy of the result does.
 */
#include "support/scenario.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "support/game_fixture.h"

namespace vh::test {
namespace fs = std::filesystem;

std::string ScenarioResult::File(const std::string& path) const {
  std::ifstream in(dir / path, std::ios::binary);
  if (!in) return "";
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool ScenarioResult::HasFile(const std::string& path) const { return fs::exists(dir / path); }

std::vector<std::string> ScenarioResult::FilesIn(const std::string& folder) const {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir / folder, ec)) names.push_back(entry.path().filename().string());
  return names;
}

ScenarioResult Scenario::Run() const {
  ScenarioResult result;
  result.dir = MakeGameFolder();
  // The pointer is null, yet a shared_ptr built with a deleter still calls it when the last copy
  // goes, and that removes the folder. Setting VHARNE_KEEP_SCENARIOS keeps it for a look
  // afterwards.
  result.cleanup = std::shared_ptr<void>(nullptr, [dir = result.dir](void*) {
    if (std::getenv("VHARNE_KEEP_SCENARIOS") == nullptr) {
      std::error_code ec;
      fs::remove_all(dir, ec);
    }
  });
  for (const auto& [path, content] : files) {
    fs::create_directories((result.dir / path).parent_path());
    std::ofstream out(result.dir / path, std::ios::binary | std::ios::trunc);
    out << content;
  }
  for (const auto& path : removed_files) fs::remove(result.dir / path);
  const fs::path in_path = result.dir / ".scenario-input";
  const fs::path out_path = result.dir / ".scenario-output";
  {
    // The inner block closes the stream, so the input is on disk before the child opens it.
    std::ofstream in(in_path, std::ios::binary);
    in << input;
  }
  pid_t child = fork();
  if (child == 0) {
    int in_fd = open(in_path.c_str(), O_RDONLY);
    int out_fd = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in_fd, 0);
    dup2(out_fd, 1);
    dup2(out_fd, 2);
    if (chdir(result.dir.c_str()) != 0) _exit(127);
    setenv("VHARNE_SEED", std::to_string(seed).c_str(), 1);
    setenv("VHARNE_AUDIO", "off", 1);
    setenv("NO_COLOR", "1", 1);
    // A hang guard only, generous enough that a busy machine never meets it:
    // a timer of the game's own, kept across exec, ends a run that hangs.
    signal(SIGALRM, SIG_DFL);
    sigset_t alarm_only;
    sigemptyset(&alarm_only);
    sigaddset(&alarm_only, SIGALRM);
    // A blocked signal stays blocked across exec, so an inherited mask could keep the guard from
    // firing.
    sigprocmask(SIG_UNBLOCK, &alarm_only, nullptr);
    itimerval guard{};
    guard.it_value.tv_sec = static_cast<time_t>(timeout_seconds);
    // The fraction goes in as microseconds: 2.5 seconds become 2 and 500000.
    guard.it_value.tv_usec = static_cast<suseconds_t>((timeout_seconds - static_cast<double>(guard.it_value.tv_sec)) * 1e6);
    setitimer(ITIMER_REAL, &guard, nullptr);
    execl(VHARNE_BINARY, VHARNE_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
    result.exit_code = -2;  // hung
  } else {
    // A run ended by another signal gives 128 plus its number, as shells report it: an abort,
    // signal 6, gives 134.
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  {
    std::ifstream out(out_path, std::ios::binary);
    result.transcript.assign((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
  }
  fs::remove(in_path);
  fs::remove(out_path);
  size_t start = 0;
  // Two clears give three screens; the text after the last clear is a screen too, even when empty.
  for (;;) {
    size_t ff = result.transcript.find("\f\n", start);
    result.screens.push_back(result.transcript.substr(start, ff == std::string::npos ? std::string::npos : ff - start));
    if (ff == std::string::npos) break;
    start = ff + 2;
  }
  return result;
}

}  // namespace vh::test

#pragma once
// End-to-end scenarios: the real binary in a fresh temporary copy of data/,
// with VHARNE_SEED fixed, scripted standard input and the transcript captured.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vh::test {

struct ScenarioResult {
  int exit_code = -1;
  std::string transcript;               // all standard output
  std::vector<std::string> screens;     // the transcript split at each clear
  std::filesystem::path dir;            // the game folder the run left behind
  std::shared_ptr<void> cleanup;        // removes `dir` with the last copy

  bool Shows(const std::string& text) const { return transcript.find(text) != std::string::npos; }
  std::string File(const std::string& path) const;
  bool HasFile(const std::string& path) const;
  // Files below a folder of the game folder, by name.
  std::vector<std::string> FilesIn(const std::string& folder) const;
};

struct Scenario {
  std::string input;          // what the player types
  unsigned int seed = 1;
  double timeout_seconds = 20;
  // Lines written into files of the game folder before the run.
  std::vector<std::pair<std::string, std::string>> files{};
  // Shipped files taken away before the run.
  std::vector<std::string> removed_files{};

  ScenarioResult Run() const;
};

}  // namespace vh::test

#pragma once
// Unit-test support: every test runs in a fresh temporary copy of the shipped
// game folder, with the whole state back at its start values, the generator
// seeded, a recording sound back end, scripted standard input and the console
// output captured.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound.h"

namespace vh::test {

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Scripted standard input for the code under test.
  void SetInput(const std::string& text);
  // Everything the console printed so far (and clears it).
  std::string TakeOutput();
  // What the game has printed since the last TakeOutput, without taking it.
  std::string_view OutputSoFar() const { return output_.view(); }
  // Reads a file of the game folder whole ("" when missing).
  std::string ReadFile(const std::string& path) const;
  void WriteFile(const std::string& path, const std::string& content) const;
  // Seeds the generator.
  void Seed(unsigned int seed);

  std::filesystem::path dir_;
  std::shared_ptr<platform::RecordingSound> sound_;

 private:
  std::filesystem::path old_cwd_;
  std::istringstream input_;
  std::ostringstream output_;
  std::streambuf* old_cout_ = nullptr;
};

// True when the console text holds `text`.
inline bool Shows(const std::string& out, const std::string& text) { return out.find(text) != std::string::npos; }

// A player who wins every fight with one blow of the weapon attack and never
// levels up on the way.
void MakeChampion();

// A fresh copy of data/ in a new temporary folder.
std::filesystem::path MakeGameFolder();

}  // namespace vh::test

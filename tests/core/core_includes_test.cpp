// The core is the ground floor: it may include itself and the platform layer,
// nothing above them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace vh {
namespace {

TEST(CoreIncludesTest, OnlyCoreAndPlatform) {
  const std::filesystem::path core = std::filesystem::path(VHARNE_SOURCE_DIR) / "core";
  ASSERT_TRUE(std::filesystem::is_directory(core));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(core)) {
    ++files;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("#include \"", 0) != 0) continue;
      const std::string target = line.substr(10);
      EXPECT_TRUE(target.rfind("core/", 0) == 0 || target.rfind("platform/", 0) == 0)
          << entry.path().filename().string() << ": " << line;
    }
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace vh

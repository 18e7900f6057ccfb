#include "platform/random.h"

#include <cstdlib>
#include <ctime>
#include <string>

namespace vh::platform {
namespace {
unsigned int g_state = 1;
}

void Srand(unsigned int seed) { g_state = seed; }

int Rand() {
  g_state = g_state * 214013u + 2531011u;
  return static_cast<int>((g_state >> 16) & 0x7FFF);
}

unsigned int StartupSeed() {
  if (const char* fixed = std::getenv("VHARNE_SEED")) {
    try {
      size_t used = 0;
      unsigned long value = std::stoul(fixed, &used);
      if (used > 0) return static_cast<unsigned int>(value);
    } catch (...) {
    }
  }
  return static_cast<unsigned int>(std::time(nullptr));
}

}  // namespace vh::platform

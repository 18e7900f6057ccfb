/*
 * Keeps one process-wide generator state, so the same seed and order of calls repeat the same
 * values.
 */
#include "platform/random.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace vh::platform {
namespace {
unsigned int g_state = 1;
}

void Srand(unsigned int seed) { g_state = seed; }

int Rand() {
  // Unsigned arithmetic wraps at 32 bits by definition. From state 1 the next is 2745024, which
  // returns 41.
  g_state = g_state * 214013u + 2531011u;
  return static_cast<int>((g_state >> 16) & 0x7FFF);
}

unsigned int StartupSeed() {
  if (const char* fixed = std::getenv("VHARNE_SEED")) {
    unsigned long long value = 0;
    const char* end = fixed + std::strlen(fixed);
    auto [rest, error] = std::from_chars(fixed, end, value);
    // Text after the digits is ignored; a number too large for value falls through to the time.
    if (error == std::errc() && rest != fixed) return static_cast<unsigned int>(value);
  }
  return static_cast<unsigned int>(std::time(nullptr));
}

}  // namespace vh::platform

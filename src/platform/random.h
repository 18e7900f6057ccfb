#pragma once

namespace vh::platform {

// The classic C library generator: state = state * 214013 + 2531011,
// value = (state >> 16) & 0x7FFF, so values run 0 to 32767.
constexpr int kRandMax = 32767;
void Srand(unsigned int seed);
int Rand();
// The start-up seed: VHARNE_SEED when it holds a number, else the time in
// seconds.
unsigned int StartupSeed();

}  // namespace vh::platform

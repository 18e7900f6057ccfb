#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace vh::platform {

static_assert(std::numeric_limits<long double>::digits == 64,
              "decimal factors need the 80-bit long double of x86-64");

// int range saturation for arithmetic that can grow without limit.
int Saturate(long long value);
int SaturatingAdd(long long a, long long b);
int SaturatingMul(long long a, long long b);
// A float or double turned into an int: clamped first, then truncated.
int ClampToInt(long double value);

// A whole number scaled by a decimal factor: the product (or quotient) is
// formed in long double with the factor taken as a double, then truncated
// toward zero and saturated. 10 x 0.7 gives 6, 8 / 0.1 gives 79.
int ScaleByFactor(long long whole, double factor);
int DivideByFactor(long long whole, double factor);

// A number field or typed number: leading blanks skipped, optional sign, the
// digits; the first other character ends it. No digits gives `fallback`.
// Values beyond the int range saturate.
int LeadingInt(std::string_view text, int fallback = 0);
// True when the text starts (after blanks) with an integer.
bool HasLeadingInt(std::string_view text);

// General format with 6 significant digits, as files always write floats.
std::string FormatGeneral(double value);

// The console's number format: general until the first switch, then fixed
// with two decimals for the rest of the run.
void SwitchConsoleToFixed();
bool ConsoleIsFixed();
// For tests: back to the general format.
void ResetConsoleFormat();

}  // namespace vh::platform

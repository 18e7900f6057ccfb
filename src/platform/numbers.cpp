/*
 * Brings wide or fractional results into the int range by saturating instead of wrapping, and also
 * parses and formats numbers. Integer arithmetic and LeadingInt finish in Saturate, the two factor
 * functions in ClampToInt. The console format lives in both g_fixed and std::cout's flags, so the
 * switch and the reset change the two together.
 */
#include "platform/numbers.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace vh::platform {

int Saturate(long long value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

int SaturatingAdd(long long a, long long b) {
  long long sum;
  // A sum can only overflow when both operands have the same sign, so the sign of a alone tells
  // which end was passed.
  if (__builtin_add_overflow(a, b, &sum)) return a > 0 ? INT_MAX : INT_MIN;
  return Saturate(sum);
}

int SaturatingMul(long long a, long long b) {
  long long product;
  // An overflowing product has no zero operand, so differing signs mean it was negative.
  if (__builtin_mul_overflow(a, b, &product)) return ((a < 0) != (b < 0)) ? INT_MIN : INT_MAX;
  return Saturate(product);
}

int ClampToInt(long double value) {
  // NaN would pass both range checks below as false and reach llrintl, which has no valid result
  // for it.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<long double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<long double>(INT_MIN)) return INT_MIN;
  // Toward zero from the nearest whole number: a plain conversion would
  // switch the x87 rounding mode twice per call, which the weapon rolls pay
  // for thousands of times a shop.
  long long nearest = std::llrintl(value);
  if (value >= 0) {
    // Rounding may have gone past the value: 6.7 becomes 7 and steps back to 6, and below zero
    // -6.7 becomes -7 and then -6.
    if (static_cast<long double>(nearest) > value) --nearest;
  } else if (static_cast<long double>(nearest) < value) {
    ++nearest;
  }
  return static_cast<int>(nearest);
}

int ScaleByFactor(long long whole, double factor) {
  // The double nearest 0.7 lies slightly below it. The wider product with 10 keeps that difference
  // and truncates to 6, where a double product would round to 7.
  long double product = static_cast<long double>(whole) * static_cast<long double>(factor);
  // The conversion to int truncates toward zero itself (and the clamp's
  // bounds are whole numbers), so no separate rounding step is needed.
  return ClampToInt(product);
}

int DivideByFactor(long long whole, double factor) {
  // Handled before dividing, as 0 / 0 would be NaN and come out as 0; here a zero whole gives
  // INT_MAX.
  if (factor == 0.0) return whole >= 0 ? INT_MAX : INT_MIN;
  long double quotient = static_cast<long double>(whole) / static_cast<long double>(factor);
  return ClampToInt(quotient);
}

int LeadingInt(std::string_view text, int fallback) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return fallback;
  long long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    // The result saturates from here on whatever digits follow, and stopping keeps value from
    // overflowing.
    if (value > static_cast<long long>(INT_MAX) + 1) break;
  }
  return Saturate(negative ? -value : value);
}

bool HasLeadingInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

std::string FormatGeneral(double value) {
  std::ostringstream out;
  // A fresh stream has the default format, so the console's switch to fixed does not reach this
  // text.
  out << value;
  return out.str();
}

namespace {
bool g_fixed = false;
}

void SwitchConsoleToFixed() {
  if (g_fixed) return;
  g_fixed = true;
  std::cout << std::fixed << std::setprecision(2);
}

bool ConsoleIsFixed() { return g_fixed; }

void ResetConsoleFormat() {
  g_fixed = false;
  std::cout.unsetf(std::ios::floatfield);
  std::cout << std::setprecision(6);
}

}  // namespace vh::platform

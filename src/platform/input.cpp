/*
 * Parses numbers, lines and single characters out of one stream, std::cin or a test's own, a
 * character at a time through Peek and Get. A number that cannot be read sets g_fail, which blocks
 * ReadInt alone and stays set until ClearInputError or SetInputForTests. PollKey differs: on a
 * terminal it reads the descriptor directly, past the stream's buffer, and raw mode then stays on
 * until EndPolling.
 */
#include "platform/input.h"

#include <poll.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <iostream>
#include <thread>

#include "platform/console.h"

namespace vh::platform {

void EnterRawForPolling(int fd);
void LeaveRawForPolling();

namespace {

std::istream* g_in = nullptr;
bool g_fail = false;
bool g_polling = false;

std::istream& In() { return g_in ? *g_in : std::cin; }

// Every read shows what was written so far before it waits.
int Peek() {
  std::cout.flush();
  return In().peek();
}

int Get() {
  std::cout.flush();
  return In().get();
}

[[noreturn]] void Ended() { throw InputEnded{}; }

}  // namespace

void SetInputForTests(std::istream* in) {
  g_in = in;
  g_fail = false;
}

bool ReadInt(int& value) {
  if (g_fail) return false;
  int c = Peek();
  while (c != EOF && std::isspace(c)) {
    Get();
    c = Peek();
  }
  if (c == EOF) Ended();
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    Get();
    c = Peek();
    if (c == EOF) Ended();
  }
  // The offending character stays pending, but a sign before it is already consumed: "-x" leaves
  // "x".
  if (!std::isdigit(c)) {
    g_fail = true;
    value = 0;
    return false;
  }
  long long magnitude = 0;
  bool overflow = false;
  while (c != EOF && std::isdigit(c)) {
    // After an overflow the remaining digits are still consumed but no longer added, so magnitude
    // itself cannot overflow.
    if (!overflow) {
      magnitude = magnitude * 10 + (c - '0');
      // The limit is one above INT_MAX because 2147483648 is valid after a minus sign; the check
      // below the loop settles the positive case.
      if (magnitude > static_cast<long long>(INT_MAX) + 1) overflow = true;
    }
    Get();
    c = Peek();
  }
  long long signed_value = negative ? -magnitude : magnitude;
  if (overflow || signed_value > INT_MAX || signed_value < INT_MIN) {
    g_fail = true;
    value = signed_value > 0 ? INT_MAX : INT_MIN;
    return false;
  }
  value = static_cast<int>(signed_value);
  return true;
}

void ClearInputError() { g_fail = false; }

void DiscardLine() {
  for (;;) {
    int c = Get();
    if (c == EOF) Ended();
    if (c == '\n') return;
  }
}

std::string ReadLine() {
  std::string text;
  int c = Get();
  if (c == EOF) Ended();
  while (c != EOF && c != '\n') {
    text.push_back(static_cast<char>(c));
    c = Get();
  }
  // Lines ending in CR LF lose the CR too.
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

int ReadChar() {
  int c = Get();
  if (c == EOF) Ended();
  return c;
}

int PollKey() {
  std::cout.flush();
  if (g_in == nullptr && StdinIsTerminal()) {
    if (!g_polling) {
      EnterRawForPolling(STDIN_FILENO);
      g_polling = true;
    }
    struct pollfd p {STDIN_FILENO, POLLIN, 0};
    int ready = poll(&p, 1, 40);
    if (ready > 0) {
      char c;
      if (read(STDIN_FILENO, &c, 1) == 1) return static_cast<unsigned char>(c);
      return 27;
    }
    return -1;
  }
  int c = In().get();
  // End of input counts as Escape here instead of throwing InputEnded.
  if (c == EOF) return 27;
  return c;
}

void EndPolling() {
  if (g_polling) {
    LeaveRawForPolling();
    g_polling = false;
  }
}

}  // namespace vh::platform

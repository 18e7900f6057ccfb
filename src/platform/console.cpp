#include "platform/console.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace vh::platform {
namespace {

int g_attribute = 7;
bool g_coloured = false;      // an escape has been written since the last reset
bool g_raw_saved = false;     // the terminal is in raw mode, g_saved holds the old mode
struct termios g_saved {};
int g_raw_fd = -1;

bool UseColour() {
  static const bool use = StdoutIsTerminal() && std::getenv("NO_COLOR") == nullptr;
  return use;
}

// ANSI colour for a console attribute: bit 1 blue, 2 green, 4 red, 8 bright.
void WriteAttribute(int attribute) {
  static const int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // bgr -> ANSI colour index
  const int base = kAnsi[attribute & 7];
  const bool bright = (attribute & 8) != 0;
  std::cout << "\x1b[" << (bright ? 90 + base : 30 + base) << "m";
  g_coloured = true;
}

void EnterRaw(int fd) {
  if (g_raw_saved) return;
  struct termios mode;
  if (tcgetattr(fd, &mode) != 0) return;
  g_saved = mode;
  g_raw_fd = fd;
  g_raw_saved = true;
  mode.c_lflag &= ~(ICANON | ECHO);
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  tcsetattr(fd, TCSANOW, &mode);
}

void LeaveRaw() {
  if (!g_raw_saved) return;
  tcsetattr(g_raw_fd, TCSANOW, &g_saved);
  g_raw_saved = false;
}

void OnSignal(int sig) {
  RestoreTerminal();
  signal(sig, SIG_DFL);
  raise(sig);
}

}  // namespace

std::ostream& Out() { return std::cout; }

void Write(std::string_view text) { std::cout << text; }

bool StdoutIsTerminal() { return isatty(STDOUT_FILENO) == 1; }
bool StdinIsTerminal() { return isatty(STDIN_FILENO) == 1; }

void SetTextAttribute(int attribute) {
  if (attribute < 1 || attribute > 15) return;
  g_attribute = attribute;
  if (UseColour()) WriteAttribute(attribute);
}

int TextAttribute() { return g_attribute; }

void ClearScreen() {
  if (StdoutIsTerminal()) {
    std::cout << "\x1b[H\x1b[2J\x1b[3J";
  } else {
    std::cout << "\f\n";
  }
  std::cout.flush();
}

void KeyWait() {
  std::cout << "Press any key to continue . . . " << std::flush;
  if (StdinIsTerminal()) {
    // The key is read straight from the terminal, not through the buffered
    // standard input, so typed-ahead answers stay where they are.
    int fd = open("/dev/tty", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      EnterRaw(fd);
      char c;
      ssize_t got = read(fd, &c, 1);
      (void)got;
      LeaveRaw();
      close(fd);
    }
  }
  std::cout << "\n" << std::flush;
}

void FullScreen() {
  if (StdoutIsTerminal()) std::cout << "\x1b[8;60;160t" << std::flush;
}

void RestoreTerminal() {
  LeaveRaw();
  if (g_coloured) {
    std::cout << "\x1b[0m";
    g_coloured = false;
  }
  std::cout.flush();
}

void InstallTerminalGuards() {
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) signal(sig, OnSignal);
}

// Shared with input.cpp for the polling screen.
void EnterRawForPolling(int fd) { EnterRaw(fd); }
void LeaveRawForPolling() { LeaveRaw(); }

}  // namespace vh::platform

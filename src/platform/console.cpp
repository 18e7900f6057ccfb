#include "platform/console.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace vh::platform {
namespace {

int g_attribute = 7;
bool g_terminal_for_tests = false;
bool g_plain = false;
// Read by the signal handler too, hence the atomic-friendly types.
volatile sig_atomic_t g_coloured = 0;   // a colour escape has been written since the last reset
volatile sig_atomic_t g_raw_saved = 0;  // the terminal is in raw mode, g_saved holds the old mode
struct termios g_saved {};
int g_raw_fd = -1;
bool g_bold = false;  // the bold of bright white is on

bool UseColour() { return StdoutIsTerminal() && std::getenv("NO_COLOR") == nullptr; }

// The console's normal colour: on a terminal, its own default foreground, so
// normal text reads on light and dark backgrounds alike.
constexpr int kNormalAttribute = 7;

// Bright white: bold in the default foreground, as a bright white
// foreground would vanish on a light background.
constexpr int kBrightWhiteAttribute = 15;

// ANSI colour for a console attribute: bit 1 blue, 2 green, 4 red, 8 bright.
void WriteAttribute(int attribute) {
  const bool bold = attribute == kBrightWhiteAttribute;
  // A terminal keeps the bold through a change of colour: leaving bright
  // white takes it off.
  if (g_bold && !bold) std::cout << "\x1b[22m";
  g_bold = bold;
  if (bold) {
    std::cout << "\x1b[1m\x1b[39m";
  } else {
    static const int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // bgr -> ANSI colour index
    const int base = kAnsi[attribute & 7];
    const bool bright = (attribute & 8) != 0;
    const int code = attribute == kNormalAttribute ? 39 : bright ? 90 + base : 30 + base;
    std::cout << "\x1b[" << code << "m";
  }
  g_coloured = 1;
}

// False when the terminal was raw already (the polling screen) or cannot be.
bool EnterRaw(int fd) {
  if (g_raw_saved) return false;
  struct termios mode;
  if (tcgetattr(fd, &mode) != 0) return false;
  g_saved = mode;
  g_raw_fd = fd;
  g_raw_saved = 1;
  mode.c_lflag &= ~(ICANON | ECHO);
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  tcsetattr(fd, TCSANOW, &mode);
  return true;
}

void LeaveRaw() {
  if (!g_raw_saved) return;
  tcsetattr(g_raw_fd, TCSANOW, &g_saved);
  g_raw_saved = 0;
}

// Only async-signal-safe calls here: the stream may be in the middle of a
// write when the signal comes.
void OnSignal(int sig) {
  if (g_raw_saved) tcsetattr(g_raw_fd, TCSANOW, &g_saved);
  if (g_coloured) {
    ssize_t done = write(STDOUT_FILENO, "\x1b[0m", 4);
    (void)done;
  }
  if (isatty(STDOUT_FILENO)) {
    ssize_t done = write(STDOUT_FILENO, "\n", 1);
    (void)done;
  }
  signal(sig, SIG_DFL);
  raise(sig);
}

// A key that sends several bytes (an arrow, a letter outside ASCII) is still
// one key press: the rest of its bytes, which arrive together, are read too so
// that they do not turn up as typed input afterwards.
void DrainRestOfKey(int fd, unsigned char first) {
  if (first != 27 && first < 0xC0) return;
  for (int n = 0; n < 16; ++n) {
    struct pollfd p {fd, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) return;
    char c;
    if (read(fd, &c, 1) != 1) return;
  }
}

}  // namespace

std::ostream& Out() { return std::cout; }

void Write(std::string_view text) { std::cout << text; }

// Asked once: what standard output and input are does not change while the
// game runs, and every colour, clear and key wait wants to know.
bool StdoutIsTerminal() {
  static const bool terminal = isatty(STDOUT_FILENO) == 1;
  return g_terminal_for_tests || (!g_plain && terminal);
}
bool StdinIsTerminal() {
  static const bool terminal = isatty(STDIN_FILENO) == 1;
  return !g_plain && terminal;
}

void SetPlainConsoleForTests(bool plain) { g_plain = plain; }
void SetTerminalOutputForTests(bool terminal) { g_terminal_for_tests = terminal; }

void SetTextAttribute(int attribute) {
  if (attribute < 1 || attribute > 15) return;
  g_attribute = attribute;
  if (UseColour()) WriteAttribute(attribute);
}

int TextAttribute() { return g_attribute; }

void ClearScreen() {
  if (StdoutIsTerminal()) {
    // Clear and home; the scrollback keeps the screens before.
    std::cout << "\x1b[H\x1b[2J" << std::flush;
  } else {
    // A pipe is flushed when the game next reads or waits, not per screen.
    std::cout << "\f\n";
  }
}

void KeyWait() {
  std::cout << "Press any key to continue . . . " << std::flush;
  if (StdinIsTerminal()) {
    // The key is read straight from the terminal, not through the buffered
    // standard input, so typed-ahead answers stay where they are.
    int fd = open("/dev/tty", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      const bool entered = EnterRaw(fd);
      unsigned char c = 0;
      if (read(fd, &c, 1) == 1) DrainRestOfKey(fd, c);
      if (entered) LeaveRaw();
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
    g_coloured = 0;
    g_bold = false;
  }
  std::cout.flush();
}

void InstallTerminalGuards() {
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) signal(sig, OnSignal);
}

// Shared with input.cpp for the polling screen.
void EnterRawForPolling(int fd) { (void)EnterRaw(fd); }
void LeaveRawForPolling() { LeaveRaw(); }

}  // namespace vh::platform

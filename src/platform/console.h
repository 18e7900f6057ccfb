#pragma once
#include <ostream>
#include <string_view>

namespace vh::platform {

// The console stream. Everything the game shows goes through it; its number
// format (general, or fixed with two decimals once switched) is the console's
// one format state for the whole run.
std::ostream& Out();

void Write(std::string_view text);
// 1..15, foreground only (bit 1 blue, 2 green, 4 red, 8 bright). Written as an
// ANSI colour only when standard output is a terminal and NO_COLOR is unset;
// 7 is the terminal's default foreground and 15 its bold form.
void SetTextAttribute(int attribute);
// The last attribute set (7 before any), for tests.
int TextAttribute();
// "cls": clear and home on a terminal, a form feed on its own line otherwise.
void ClearScreen();
// "pause": prints the request line, waits for one key read straight from the
// terminal; buffered standard input is left alone. Without a terminal on
// standard input it prints the request and returns at once.
void KeyWait();
// "mode 650": ask the terminal for a large window. Terminals that cannot be
// resized ignore it.
void FullScreen();

bool StdoutIsTerminal();
bool StdinIsTerminal();
// Tests: the console behaves as on a pipe whatever the real descriptors are
// (no colour escapes, the form-feed clear, no keyboard for the key wait).
void SetPlainConsoleForTests(bool plain);
// Tests: standard output behaves as a terminal (colour escapes, the ANSI
// clear), so the escapes themselves can be checked.
void SetTerminalOutputForTests(bool terminal);

// Puts the terminal back as it was (colours, raw mode). Safe to call often.
void RestoreTerminal();
// Installs the handlers that restore the terminal on Ctrl-C and other signals.
void InstallTerminalGuards();

}  // namespace vh::platform

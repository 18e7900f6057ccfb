#pragma once
// The console machinery every screen shares: colours and their roles, the
// title banner, number prompts, the line choice, whole-line reads, the Enter
// wait, the key wait, the clear and the separator lines. The choice prompt
// with its inventory shortcut is inventory/choice_input.h.
#include <ostream>
#include <string>

namespace vh {

// The console stream (its number format is the console's).
std::ostream& Con();

// Colour roles (ColourReason values).
enum ColourRole {
  kRoleWeapon = 1,
  kRoleHighlight = 2,
  kRoleHealth = 3,
  kRoleBanner = 4,
  kRoleNormal = 5,
  kRoleDanger = 6,
  kRoleBright = 7,
  kRoleLightRed = 8,
  kRoleYellow = 9,
  kRoleRandom = 10,
  kRoleRarity = 11,
  kRoleRadiation = 12,
};

// Sets the console colour for the role in ColourReason.
void Colours();
// ColourReason = role, then Colours().
void SetColour(int role);

// The title banner in its colours (nothing while AsciiGone is 1).
void Title();

// A number prompt: reads an integer from low to high, printing error_line
// after every rejected entry; returns the number (the caller stores it).
int NumberPrompt(int low, int high, const std::string& error_line);
// The standard "[ERROR: PLEASE ENTER BETWEEN low AND high]" form.
int NumberPrompt(int low, int high);
std::string BetweenError(int low, int high);

// The line choice of the title and options menus: one whole line; its
// leading integer goes into Randomiser. False when the line has none.
bool LineChoice();

// A whole line (a name), the line break consumed.
std::string ReadWholeLine();

// The Enter wait: one character, pending input not discarded first.
void EnterWait();
// The key wait ("pause").
void KeyWait();
// The clear ("cls").
void Cls();

// A line of n "-" characters (no line break).
std::string Dashes(int n);
// The 78-character separator line, with its line break.
void Separator();

// An effect note on its own line: "[" + text + "]".
void Note(const std::string& text);

}  // namespace vh

#pragma once
#include <string>

namespace vh::platform {

// Thrown by the first read that finds standard input ended; caught only in
// main, which restores the terminal and ends the process with exit code 2.
struct InputEnded {};

// The four reads the game makes of standard input, with the semantics of C++
// formatted stream input:
// ReadInt: skips blanks and line breaks, takes an optional sign and digits and
// leaves the rest of the line pending. Returns false (and sets the fail state)
// when no digit comes first or the number does not fit an int; while the fail
// state is set every ReadInt fails until ClearInputError.
bool ReadInt(int& value);
void ClearInputError();
// Discards input up to and including the next line break.
void DiscardLine();
// All characters up to the line break (dropped); blanks kept.
std::string ReadLine();
// One character (the Enter wait); pending input is not discarded first.
int ReadChar();

// Keyboard polling for the one polling screen: the next pending key or -1.
// On a terminal the keys are read raw and each call sleeps a few tens of
// milliseconds; with scripted input it reads the next character of standard
// input (end of input gives 27, Escape).
int PollKey();
// Ends the raw mode PollKey may have left on.
void EndPolling();

// Tests feed scripted input through this (nullptr: back to standard input).
void SetInputForTests(std::istream* in);

}  // namespace vh::platform

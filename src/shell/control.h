#pragma once
// How a life and the process are left. GameOver unwinds to the life loop in
// main by throwing LifeOver; the end of standard input unwinds to main with
// platform::InputEnded. These are the game's only two exceptions, and only
// main catches them. EXIT and the ended world end the process through
// EndProcess; no file is open at either point.
namespace vh {

struct LifeOver {};

// Puts the terminal back, stops the sound and ends the process with `code`
// (0 EXIT, 1 the ended world, 2 end of input). Nothing is saved.
[[noreturn]] void EndProcess(int code);

}  // namespace vh

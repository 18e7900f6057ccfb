#pragma once
// How a life and the process are left. GameOver unwinds to the life loop in
// main by throwing LifeOver; EXIT and the ended world unwind with ProcessExit;
// the end of standard input unwinds with platform::InputEnded. Nothing else
// throws these, and only main catches them.
namespace vh {

struct LifeOver {};

struct ProcessExit {
  int code;
};

}  // namespace vh

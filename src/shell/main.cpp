// The entry point. The life loop runs each new life's start-up; GameOver
// comes back to it by unwinding, so no life runs inside the one before.
#include <iostream>

#include "platform/console.h"
#include "platform/sound.h"
#include "shell/startup.h"

int main() {
  vh::platform::InstallTerminalGuards();
  vh::platform::InitSound();
  const int code = vh::RunLives();
  vh::platform::RestoreTerminal();
  std::cout.flush();
  vh::platform::SetSoundBackend(nullptr);
  return code;
}

// The entry point: the life loop. Each pass runs the start-up of a new life;
// GameOver comes back here, and so do the process ends.
#include <cstdio>
#include <iostream>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "shell/control.h"
#include "shell/startup.h"

int main() {
  vh::platform::InstallTerminalGuards();
  vh::platform::InitSound();
  // Scratch files a run cut short may have left behind.
  vh::platform::RemoveFile("temp.txt");
  vh::platform::RemoveFile("temp1.txt");
  int code = 0;
  for (;;) {
    try {
      vh::StartUp();
    } catch (const vh::LifeOver&) {
      continue;
    } catch (const vh::ProcessExit& end) {
      code = end.code;
      break;
    } catch (const vh::platform::InputEnded&) {
      code = 2;
      break;
    }
  }
  vh::platform::RestoreTerminal();
  std::cout.flush();
  vh::platform::SetSoundBackend(nullptr);
  return code;
}

// The entry point: the life loop. Each pass runs the start-up of a new life;
// GameOver comes back here by unwinding, so no life runs inside the one before.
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
  for (;;) {
    try {
      vh::StartUp();
    } catch (const vh::LifeOver&) {
      continue;
    } catch (const vh::platform::InputEnded&) {
      vh::EndProcess(2);
    }
  }
}

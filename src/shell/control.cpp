/*
 * Restores the terminal, flushes output and detaches sound before std::exit, which destroys no
 * local objects.
 */
#include "shell/control.h"

#include <cstdlib>
#include <iostream>

#include "platform/console.h"
#include "platform/sound.h"

namespace vh {

void EndProcess(int code) {
  platform::RestoreTerminal();
  std::cout.flush();
  platform::SetSoundBackend(nullptr);
  std::exit(code);
}

}  // namespace vh

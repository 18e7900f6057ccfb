// Every test binary runs with the core's hooks in place, as the game does
// from its start-up on.
#include "shell/startup.h"

namespace {
const bool kHooksInstalled = [] {
  vh::InstallCoreHooks();
  return true;
}();
}  // namespace

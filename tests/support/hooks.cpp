// Every test binary runs with the start-up's hooks (core/hooks.h) in place,
// as the game does from its start-up on.
#include "shell/startup.h"

namespace {
const bool kHooksInstalled = [] {
  vh::InstallHooks();
  return true;
}();
}  // namespace

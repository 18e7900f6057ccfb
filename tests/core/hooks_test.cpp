#include "core/hooks.h"

#include <gtest/gtest.h>

#include "shell/startup.h"

namespace vh {
namespace {

int g_runs = 0;
void CountRun() { ++g_runs; }

struct HookCase {
  const char* name;
  void (*call)();
  void (*hook::Table::*slot)();
};
const HookCase kHooks[] = {
    {"OpenInventory", &hook::OpenInventory, &hook::Table::open_inventory},
    {"RegionChoice", &hook::RegionChoice, &hook::Table::region_choice},
    {"CreatureNameOnly", &hook::CreatureNameOnly, &hook::Table::creature_name_only},
};

// Every hook but one installed: the one left out stops the game with its own
// name, and the others still run what they were given.
TEST(HooksDeathTest, AHookCalledBeforeItIsInstalledStopsTheGameNamingIt) {
  for (const HookCase& missing : kHooks) {
    hook::Table table{&CountRun, &CountRun, &CountRun};
    table.*missing.slot = nullptr;
    hook::Install(table);
    g_runs = 0;
    for (const HookCase& other : kHooks) {
      if (other.call != missing.call) other.call();
    }
    EXPECT_EQ(g_runs, 2) << "without " << missing.name;
    EXPECT_DEATH(missing.call(), std::string("hook ") + missing.name + " was called before it was installed")
        << missing.name;
  }
  InstallHooks();  // the other tests run with the start-up's hooks
}

}  // namespace
}  // namespace vh

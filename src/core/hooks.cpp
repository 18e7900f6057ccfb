#include "core/hooks.h"

#include <cstdio>
#include <cstdlib>

#include "platform/console.h"

namespace vh::hook {
namespace {

Table g_table;

void Call(void (*procedure)(), const char* name) {
  if (procedure != nullptr) {
    procedure();
    return;
  }
  // The terminal is put back (and the screen so far written out) before the
  // message, so the message is the last thing a player sees.
  platform::RestoreTerminal();
  std::fprintf(stderr, "hook %s was called before it was installed\n", name);
  std::abort();
}

}  // namespace

void Install(const Table& table) { g_table = table; }

void OpenInventory() { Call(g_table.open_inventory, "OpenInventory"); }
void RegionChoice() { Call(g_table.region_choice, "RegionChoice"); }
void CreatureNameOnly() { Call(g_table.creature_name_only, "CreatureNameOnly"); }

}  // namespace vh::hook

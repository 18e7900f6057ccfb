// Stand-ins: minimal versions of procedures whose real screens and
// generators are not built yet, with the same names and interfaces, so that
// the game runs end to end meanwhile. Each is removed from this file when the
// real one lands; nothing here is finished work.
#include "combat/battle.h"
#include "combat/creatures.h"
#include "combat/dungeons.h"
#include "combat/locks.h"
#include "combat/moves.h"
#include "combat/state.h"
#include "inventory/inventory.h"
#include "inventory/item_files.h"
#include "inventory/item_screens.h"
#include "inventory/state.h"
#include "inventory/trade.h"
#include "items/generators.h"
#include "items/item_line.h"
#include "items/loot.h"
#include "items/state.h"
#include "names/names.h"
#include "names/state.h"
#include "settlements/factions.h"
#include "settlements/town.h"
#include "shell/game_over.h"
#include "shell/header.h"
#include "shell/levelling.h"
#include "shell/mutation.h"
#include "shell/options.h"
#include "shell/region_choice.h"
#include "shell/screens.h"
#include "shell/state.h"
#include "world/explore.h"
#include "platform/files.h"

namespace vh {

// --- creatures, combat, dungeons, locks ---


}  // namespace vh

#pragma once
// State of the inventory, looting and trade: the merchant set-up and record
// and the inventory's own counters.
#include <string>

#include "core/state_table.h"

namespace vh {

using std::string;

//  type    name              start   at death
#define VH_MERCHANT_STATE(X)                           \
  X(int,    LootQuantMin,     0,      Keep)            \
  X(float,  MerchantMoney,    0.0f,   Keep)            \
  X(float,  MerchantMoneyMin, 0.0f,   Keep)            \
  X(string, MerchantSuffix,   "",     Keep)            \
  X(string, MerchantMessage,  "",     Keep)            \
  X(float,  MerchantMulti,    0.0f,   Keep)            \
  X(string, MerchantName,     "",     Keep)            \
  X(int,    ShopClosed,       0,      Keep)            \
  X(int,    PlayerClose,      0,      Reset)           \
  X(int,    TraderDead,       0,      Keep)

#define VH_INVENTORY_COUNTERS(X)                       \
  X(int,    InventoryQuit,    0,      Reset)           \
  X(int,    WhistleCount,     0,      Reset)           \
  X(int,    PuffCount,        0,      Reset)           \
  X(int,    Durabong,         0,      Reset)

// What the inventory list worked out for the line it printed last.
#define VH_INVENTORY_LIST(X)                           \
  X(string, NameLine,         "",     Keep)            \
  X(string, ItemCategory,     "",     Keep)            \
  X(int,    ColorCheck,       0,      Keep)            \
  X(int,    ColorCheck2,      0,      Keep)

// Added for the merchant encounter: the rest of the merchant record.
#define VH_MERCHANT_ENCOUNTER(X)                       \
  X(string, HeShe,            "",     Keep)            \
  X(int,    MerchantPersonality, 0,   Keep)            \
  X(int,    MerchantEncounterPop, 0,  Keep)            \
  X(string, ReactionMessage,  "",     Keep)

#define VH_INVENTORY_STATE(X) \
  VH_MERCHANT_STATE(X)        \
  VH_INVENTORY_COUNTERS(X)    \
  VH_INVENTORY_LIST(X)        \
  VH_MERCHANT_ENCOUNTER(X)

VH_INVENTORY_STATE(VH_STATE_DECLARE)

void ResetInventoryStart();
void ResetInventoryDeath();

}  // namespace vh

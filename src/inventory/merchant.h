#pragma once
// The merchant encounter's own steps (TraderMenu itself is in trade.h).
namespace vh {

// What the merchant makes of the player's mutations.
enum MerchantReaction { kTrades = 0, kRefuses = 1, kAttacks = 2 };

// Sets ReactionMessage (it continues MerchantMessage on the same line) from
// AlienMutant, Mutations, MerchantPersonality and HeShe, and returns the
// merchant's reaction.
int MerchantReacts();

}  // namespace vh

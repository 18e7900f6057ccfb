// How a merchant greets the player: by the merchant's own eyes, the player's
// mutation level and the merchant's personality.
#include <array>

#include "core/state.h"
#include "inventory/merchant.h"
#include "inventory/state.h"
#include "names/state.h"

namespace vh {

namespace {

// Mutation bands, most mutated first: 100+, 50-99, 25-49, 10-24, below 10.
int MutationBand() {
  // The thresholds are tested from the highest down, so the first match decides: 60 mutations fail
  // the test for 100, pass the one for 50 and give 1. Reordering the tests would let a lower
  // threshold catch higher counts. The result is a row index into both text tables, so a new band
  // needs a row at the same place in each.
  if (Mutations >= 100) return 0;
  if (Mutations >= 50) return 1;
  if (Mutations >= 25) return 2;
  if (Mutations >= 10) return 3;
  // Every count under 10 ends here, zero and negative ones included, so the result stays within 0
  // to 4 and the callers can index with it unchecked.
  return 4;
}

// A one- or three-eyed merchant is a mutant too and always trades.
constexpr std::array<const char*, 5> kMutantMerchantTails = {
    " admires your level of mutation offers a large discount to a fellow mutant, ",
    " recognises you as mutant kin and offers you a small discount between the hated, ",
    " recognises you as a mutant and greets you well, ",
    " recognises you as a low end mutant and greets you well, ",
    " seems a little bit surprised that you are willing to trade with him given his mutant appearance, ",
};

// One cell of kReactions. Text and outcome sit side by side so that a changed line is edited
// together with what the merchant then does.
struct Reaction {
  // Appended straight after the opening that MerchantReacts builds, so it has to begin with its
  // own space.
  const char* tail;
  // A MerchantReaction value kept as a plain int, the type MerchantReacts returns.
  int outcome;
};

// Shared by personalities 5 and 6 in the two most mutated bands, so an edit here changes four
// cells of the table.
constexpr const char* kRunsOff =
    " notices you are very mutated and begins to run off exclaiming he does not do business with mutants";

// A two-eyed merchant: one row a mutation band, one column a personality 1-6.
constexpr std::array<std::array<Reaction, 6>, 5> kReactions = {{
    {{
        {" says 'you look purty diffrend... are you an alien? I's always wanted to be a friend with aliens', ",
         kTrades},
        {" notices you are very mutated and goes in to attack you, shouting that abominations must die", kAttacks},
        {" notices you are very mutated and says he will trade with you but that he hopes you will remain civil as he "
         "is no enemy of mutants, ",
         kTrades},
        {" notices you are very mutated and goes in to attack you, shouting that mutant's are nothing but the result "
         "of inbreeding and nuclear radiation",
         kAttacks},
        {kRunsOff, kRefuses},
        {kRunsOff, kRefuses},
    }},
    {{
        {" says 'you're goofy looking hy-uk hy-uk hy-uk', ", kTrades},
        {" notices you are quite mutated and goes in to attack you, shouting that you're a savage", kAttacks},
        {" notices you are quite mutated but still greets you, hoping the issue of mutations won't come up ", kTrades},
        {" notices you are quite mutated and shuns you, claiming you mutant's are all savages and that he won't trade "
         "with you",
         kRefuses},
        {kRunsOff, kRefuses},
        {kRunsOff, kRefuses},
    }},
    {{
        {" says 'you look differend that me, almost like a alien!', ", kTrades},
        {" notices you are mutated and refusing to trade with you stating that inbred mutants are the scum of the "
         "vharne",
         kRefuses},
        {" notices you are mutated but still greets you, hoping the issue of mutations won't come up ", kTrades},
        {" notices you are mutated and shuns you, claiming mutants are destined to die out", kTrades},
        {" notices you are mutated but still agrees to trade with you, 'A sale is a sale' he says, ", kTrades},
        {" notices you are mutated but still agrees to trade with you, ", kTrades},
    }},
    {{
        {" says 'I can see youse a little bit changed but I don care bout it', ", kTrades},
        {" notices you are slightly mutated and begins to walk off exclaiming he does not do business with mutants, ",
         kRefuses},
        {" notices you are slightly mutated and says 'I don't care about mutations, everyone in the vharne is mutated "
         "one way or another, I'm happy to trade', ",
         kTrades},
        {" notices you are slightly mutated and scoffs at you, claiming you've withered away your humanity, ", kTrades},
        {" notices you are slightly mutated and grins, 'A fan of Agent-x? you'll love my stuff' he says, ", kTrades},
        {" notices you are slightly mutated but seems to ignore it, ", kTrades},
    }},
    {{
        {" says 'I's like tu trade if yous do' ", kTrades},
        {" informs you he had no time for timewasters and that you should buy what you need and move along, ", kTrades},
        {" smiles at you and says 'I hope the vharne is treating you well friend', ", kTrades},
        {" speaks 'I have little time to hang around, I need to get out of this savage place and back into a civil "
         "town, buy what you will and hurry up about it', ",
         kTrades},
        {" smiles at you, 'So what can I do you for? best wares in the vharne', ", kTrades},
        {" shrugs the dust off a heavy pack and sets it down between you without a word, ", kTrades},
    }},
}};

}  // namespace

// Picks a text by mutation band, and for a two-eyed merchant by personality too, then stores it
// behind a common opening and returns the matching outcome.
int MerchantReacts() {
  const std::string opening = ". As " + HeShe + " approaches " + HeShe;
  const int band = MutationBand();
  // Tested before the personality is read, so on this path the personality has no influence and
  // the band changes only the wording, not the outcome.
  if (AlienMutant != 0) {
    ReactionMessage = opening + kMutantMerchantTails[static_cast<size_t>(band)];
    return kTrades;
  }
  int personality = MerchantPersonality;
  // A personality outside 1 to 6 is treated as 6, which keeps the column index below inside its
  // row: 0 and 9 both use the last column.
  if (personality < 1 || personality > 6) personality = 6;
  // Personalities count from 1 and columns from 0, hence the subtraction. With 30 mutations and
  // personality 2 this is row 2, column 1, where the merchant refuses to trade.
  const Reaction& reaction = kReactions[static_cast<size_t>(band)][static_cast<size_t>(personality - 1)];
  ReactionMessage = opening + reaction.tail;
  return reaction.outcome;
}

}  // namespace vh

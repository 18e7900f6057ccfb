/*
 * Sets the globals MerchantReacts() reads, then checks the outcome it returns and the sentence it
 * leaves in ReactionMessage. Mutations selects a band and MerchantPersonality the reaction within
 * it, while a nonzero AlienMutant leads to other replies: personality 2 attacks at 100 mutations
 * with 0 eyes but trades at 200 with 3.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "inventory/merchant.h"
#include "inventory/state.h"
#include "names/state.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

using MerchantReactionsTest = test::GameTest;

TEST_F(MerchantReactionsTest, GreetingByMutationBandPersonalityAndEyes) {
  struct Case {
    int mutations;
    int personality;
    int eyes;
    const char* he_she;
    const char* tail_start;
    int outcome;
  };
  // Rows such as 50 and 49, or 10 and 9, lie on either side of a band edge. A tail of a single
  // blank checks just the opening and the outcome.
  const Case cases[] = {
      {100, 2, 0, "he", " notices you are very mutated and goes in to attack you, shouting that abominations",
       kAttacks},
      {100, 1, 0, "he", " says 'you look purty diffrend", kTrades},
      {100, 5, 0, "he", " notices you are very mutated and begins to run off", kRefuses},
      {99, 6, 0, "he", " notices you are very mutated and begins to run off", kRefuses},
      {50, 4, 0, "he", " notices you are quite mutated and shuns you", kRefuses},
      {49, 2, 0, "he", " notices you are mutated and refusing to trade", kRefuses},
      {30, 4, 0, "he", " notices you are mutated and shuns you, claiming mutants are destined to die out", kTrades},
      {10, 2, 0, "he", " notices you are slightly mutated and begins to walk off", kRefuses},
      {9, 2, 0, "he", " informs you he had no time for timewasters", kTrades},
      {0, 6, 0, "she", " ", kTrades},
      {200, 2, 3, "he", " admires your level of mutation offers a large discount to a fellow mutant, ", kTrades},
      {0, 4, 1, "she", " seems a little bit surprised that you are willing to trade with him", kTrades},
  };
  for (const Case& c : cases) {
    Mutations = c.mutations;
    MerchantPersonality = c.personality;
    AlienMutant = c.eyes;
    HeShe = c.he_she;
    MerchantMulti = 1.25f;
    const int outcome = MerchantReacts();
    const std::string opening = std::string(". As ") + c.he_she + " approaches " + c.he_she + c.tail_start;
    // Searching backwards from position 0 can match only there, so this tests how the message
    // starts.
    EXPECT_EQ(ReactionMessage.rfind(opening, 0), 0u) << c.mutations << "/" << c.personality << ": " << ReactionMessage;
    EXPECT_EQ(outcome, c.outcome) << c.mutations << "/" << c.personality;
    // Discount words are only words.
    EXPECT_FLOAT_EQ(MerchantMulti, 1.25f);
  }
}

TEST_F(MerchantReactionsTest, EveryTwoEyedTailFollowsTheOpeningAfterABlank) {
  AlienMutant = 0;
  HeShe = "he";
  for (int mutations : {0, 10, 25, 50, 100}) {
    for (int personality = 1; personality <= 6; ++personality) {
      Mutations = mutations;
      MerchantPersonality = personality;
      MerchantReacts();
      // Cuts the opening off by length, so HeShe must be the "he" spelled out here; substr throws
      // if the message is shorter.
      const std::string tail = ReactionMessage.substr(std::string(". As he approaches he").size());
      EXPECT_EQ(tail.front(), ' ') << mutations << "/" << personality;
    }
  }
}

}  // namespace
}  // namespace vh

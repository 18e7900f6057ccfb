#pragma once
// The lasting effects of mutations, of the Regrowth perk, of blood boil and
// of radiation. They tick once at every drawing of a header, so how often
// they bite depends on how many screens the player passes through.
namespace vh {

// Toughening, Regrowth, blood boil, Skullrot, Brainrot, Skinrot and Searing
// Skinrot, in that order: what the battle header applies at each drawing.
void ApplyBattleLastingEffects();

// All eleven, in the status header's order: Toughening, Regrowth, Brain
// Growth, Bloat Brain, blood boil, Skullrot, Brainrot, Skinrot, Searing
// Skinrot, radiation absorption and expulsion, and the radiation-stage drain.
void ApplyHeaderLastingEffects();

}  // namespace vh

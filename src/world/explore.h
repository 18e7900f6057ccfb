#pragma once
namespace vh {
// Plays the chosen region pass after pass while Region is 1.
void Explore();
}  // namespace vh

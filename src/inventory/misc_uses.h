#pragma once
// The uses of misc items behind the misc item screen. Each works on the item
// the screen has just read: its fields in the item record (MiscVal, MiscType,
// MiscMag, MiscExt), its name in WeaponName and its 0-based line index in y.
#include <string>

namespace vh {

// Shared actions of every misc item.
void ScrapMiscItem();     // Scrap + MiscVal / 2, the item removed
void DropMiscItem();      // removed, unless its name says "Undroppable"
void ConvertToWeapon();   // the item becomes the equipped weapon

// The special uses.
void UseBong();
void OpenContainer();
void RubFortuneBall();
void BlowWhistle();
void LiftWeight();
void PlayMusicBox();
void PlayGuitarItem();

// The smoke menu of a bong (its durability 1 or more).
void SmokeMenu();

// The value of an item as the screens show it: a negative one is $0.
int ShownValue(int value);

// A block-letter banner of seven rows and the separator under it (nothing
// while AsciiGone is 1).
void PrintBlockBanner(const char* const (&rows)[7]);

}  // namespace vh

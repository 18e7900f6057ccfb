/*
 * Checks the conversion between an item's one line of dot-separated text and the fields of an
 * Item, in both directions. ReadItemLine takes the kind from the second field, and the kind
 * decides what the fields after it mean; BuildItemLine writes them back in the same order. Most
 * tests therefore read a line, look at its fields and compare the rebuilt text exactly. They work
 * on strings in memory and share no state.
 */
#include "items/item_line.h"

#include <gtest/gtest.h>

#include <string>

namespace vh {
namespace {

// Every kind's canonical line reads back into its fields and rebuilds to the
// same text.
TEST(ItemLine, EveryKindRoundTrips) {
  struct Case {
    const char* line;
    int type;
  };
  // Books appear twice because their length varies: with effect 0 the line ends after the code,
  // with effect 11 an owner follows.
  for (auto [text, type] : {
           Case{"Strange Meat.1.12.30.0.", kFoodItem},
           Case{"Pipe.2.40.12.25.", kWeaponItem},
           Case{"Cloth.3.5.0.10.6.Boiled clean. Binds wounds.", kMiscItem},
           Case{"Patched Leather Vest.4.15.40.2.0.", kArmorItem},
           Case{"'War'.5.15.War.0.", kBookItem},
           Case{"'War'.5.12.War.11.Orlan.", kBookItem},
           Case{"Blood-Moss Weed.6.12.4.3.", kPlantItem},
           Case{"Green Vial.7.100.1.", kVialItem},
       }) {
    Item item = ReadItemLine(text);
    EXPECT_EQ(item.type, type) << text;
    EXPECT_EQ(BuildItemLine(item), text);
  }
}

TEST(ItemLine, FieldsLandWhereTheKindSays) {
  Item food = ReadItemLine("Strange Meat.1.12.30.0.");
  EXPECT_EQ(food.name, "Strange Meat");
  EXPECT_EQ(food.value, 12);
  EXPECT_EQ(food.hp, 30);
  EXPECT_EQ(food.rad, 0);

  // Value comes before damage.
  Item weapon = ReadItemLine("Pipe.2.40.12.25.");
  EXPECT_EQ(weapon.value, 40);
  EXPECT_EQ(weapon.damage, 12);
  EXPECT_EQ(weapon.durability, 25);

  // The description is the last field and takes the rest of the line, so its inner dots don't
  // split it.
  Item misc = ReadItemLine("Cloth.3.5.1.10.6.Boiled clean. Binds wounds.");
  EXPECT_EQ(misc.misc_type, 1);
  EXPECT_EQ(misc.magnitude, 10);
  EXPECT_EQ(misc.use, 6);
  EXPECT_EQ(misc.description, "Boiled clean. Binds wounds.");

  Item armor = ReadItemLine("Vest.4.15.40.2.7.");
  EXPECT_EQ(armor.durability, 40);
  EXPECT_EQ(armor.magnitude, 2);
  EXPECT_EQ(armor.effect, 7);

  // Plants put effect before magnitude, the reverse of armor: "4.3." is effect 4, magnitude 3,
  // while the vest's "2.7." is magnitude 2, effect 7.
  Item plant = ReadItemLine("Ashroot.6.12.4.3.");
  EXPECT_EQ(plant.value, 12);
  EXPECT_EQ(plant.effect, 4);
  EXPECT_EQ(plant.magnitude, 3);

  EXPECT_EQ(ReadItemLine("Black Vial.7.100.5.").colour, 5);
}

TEST(ItemLine, LastNumberReadsTheSameWithoutItsFinalDot) {
  // The "\r" case is what remains of a Windows line end once the text is split at "\n".
  for (const char* text : {"Strange Meat.1.12.30.0.", "Strange Meat.1.12.30.0", "Strange Meat.1.12.30.0\r"}) {
    Item item = ReadItemLine(text);
    EXPECT_EQ(item.value, 12) << text;
    EXPECT_EQ(item.hp, 30) << text;
    EXPECT_EQ(item.rad, 0) << text;
    EXPECT_EQ(BuildItemLine(item), "Strange Meat.1.12.30.0.");
  }
}

// An owned book is written with its owner and one ".", and moving it from
// file to file never adds another.
TEST(ItemLine, OwnedBookKeepsExactlyOneDotAfterItsOwner) {
  Item book;
  book.name = "'War'";
  book.type = kBookItem;
  book.value = 12;
  book.raw_name = "War";
  book.effect = 11;
  book.owner = "Orlan";
  std::string line = BuildItemLine(book);
  EXPECT_EQ(line, "'War'.5.12.War.11.Orlan.");
  // Repeated trips matter, since a dot gained on each would pile up after the owner.
  for (int move = 0; move < 5; ++move) line = BuildItemLine(ReadItemLine(line));
  EXPECT_EQ(line, "'War'.5.12.War.11.Orlan.");
  EXPECT_EQ(ReadItemLine(line).owner, "Orlan");

  // An owner typed with dots of its own loses them.
  book.owner = "Dr. Vask.";
  EXPECT_EQ(BuildItemLine(book), "'War'.5.12.War.11.Dr Vask.");
  // Other books carry exactly two fields after the value, and no owner.
  book.effect = 3;
  // The owner is still set here, so it is the effect code that keeps it out of the line.
  EXPECT_EQ(BuildItemLine(book), "'War'.5.12.War.3.");
}

TEST(ItemLine, TextFieldsLoseSeparatorsLineBreaksAndControlCharacters) {
  Item weapon;
  // A dot left in the name would shift every later field by one, and a line break would cut the
  // item in two.
  weapon.name = "Old.Pipe\nof\tDoom\x7f\r";
  weapon.type = kWeaponItem;
  weapon.value = -3;
  weapon.damage = 4;
  weapon.durability = 5;
  EXPECT_EQ(BuildItemLine(weapon), "OldPipeofDoom.2.-3.4.5.");

  Item misc;
  misc.name = "Tape";
  misc.type = kMiscItem;
  misc.description = "Grey. Sticky.\nStill sticky.\r";
  EXPECT_EQ(BuildItemLine(misc), "Tape.3.0.0.0.0.Grey. Sticky.Still sticky.");

  // The literal is split because "\x01d" would be read as one longer hex escape.
  EXPECT_EQ(CleanField("a.b\nc\x01" "d"), "abcd");
}

// One line is one item: a short line reads with empty fields and never takes
// what follows a line break.
TEST(ItemLine, ShortLinesStayShort) {
  Item item = ReadItemLine("Apple.1\nPipe.2.40.12.25.");
  EXPECT_EQ(item.name, "Apple");
  EXPECT_EQ(item.type, kFoodItem);
  EXPECT_EQ(item.value, 0);
  EXPECT_EQ(item.hp, 0);

  Item book = ReadItemLine("'War'.5.12.War.11.");
  EXPECT_EQ(book.owner, "");
  EXPECT_EQ(BuildItemLine(book), "'War'.5.12.War.11.");

  EXPECT_EQ(ReadItemLine("").type, 0);
}

TEST(ItemLine, UnknownKindsTravelUnchanged) {
  // Type 0 marks an unknown kind, whose text is kept as it came; "01" does not count as kind 1.
  for (const char* text : {"Odd Thing.9.3.a.b", "Odd Thing.01.3.4.", "Nameless"}) {
    Item item = ReadItemLine(text);
    EXPECT_EQ(item.type, 0) << text;
    EXPECT_EQ(BuildItemLine(item), text);
  }
  EXPECT_EQ(ReadItemLine("Odd Thing.9.3.a.b").value, 3);
}

TEST(ItemLine, BookFilesComeOnlyFromSafeTitles) {
  EXPECT_EQ(BookTextPath("The Salt Road Ledger"), "Items/Books/The Salt Road Ledger.txt");
  // A refused title gives an empty path.
  for (const char* unsafe : {"", "..", "../../Settings/The Vharne", "a/b", "a\\b", "C:x", "what?"}) {
    EXPECT_EQ(BookTextPath(unsafe), "") << unsafe;
  }
}

}  // namespace
}  // namespace vh

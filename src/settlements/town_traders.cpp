// The settlement's traders: the general store, the weapon workshop with its
// workbench, the mining shop and the elite weapon shop. They keep no stock
// file; the weapon shops hold their offer in the five shop slots.
#include <algorithm>
#include <climits>
#include <string>

#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "items/generators.h"
#include "items/state.h"
#include "platform/numbers.h"
#include "player/header.h"
#include "player/sound_control.h"
#include "settlements/state.h"
#include "settlements/town_screens.h"

namespace vh {

// Runs the settlement's trading screens. Each screen redraws in a loop until 0 is chosen, and
// reads and changes the player's money, goods and equipped weapon directly in the shared state.
// Purchases go through one pair of functions, with CanAfford asked first and Pay called only after
// it agrees. The store and the workbench reach the ores through one table of pointers, and both
// weapon shops reach their offer through a second table over the five shared slots. Workshop and
// elite shop are one loop with a flag, and the workbench improves the equipped weapon by spending
// scrap or ore.
bool CanAfford(double price) { return static_cast<double>(player_Money) >= price; }

// Makes no check of its own, so a caller must have had a yes from CanAfford for the same price.
// The subtraction is done in double and rounded to float once, when it is stored.
void Pay(double price) { player_Money = static_cast<float>(static_cast<double>(player_Money) - price); }

namespace {

const char* const kAmountError = "[ERROR: PLEASE ENTER A NUMBER HIGHER THAN 0]";

// Asks for a quantity of at least 1, so a buy or sell question has no zero answer to back out
// with. The upper limit is the whole int range, which is why callers work out costs in a wider
// type.
int Amount() {
  Randomiser = NumberPrompt(1, INT_MAX, kAmountError);
  return Randomiser;
}

// The pointers lead to the shared counters themselves, so a change through carried is a change to
// the player's stock, and price is read as it stands at that moment.
struct OreRow {
  const char* word;
  int* carried;
  int* price;
  const char* buy_question;
  const char* sell_question;
};

// Index k must be 0 to 4 and is not checked. The row order is part of the menus: the store's lists
// count on from coal at 0, and the workbench uses 1 to 4, iron to diamond, as its ore numbers.
OreRow Ores(int k) {
  //       word       carried        price          buying                                   selling
  const OreRow rows[] = {
      {"Coal", &CoalQuant, &CoalValue, "how much Coal would you like to buy?", "how much Coal would you like to sell?"},
      {"Iron", &IronQuant, &IronValue, "how much Iron would you like to buy?", "how much Iron would you like to sell?"},
      {"Silver", &SilverQuant, &SilverValue, "how much Silver would you like to buy?",
       "how much Silver would you like to sell?"},
      {"Gold", &GoldQuant, &GoldValue, "how much Gold would you like to buy?", "how much Gold would you like to sell?"},
      {"Diamond", &DiamondQuant, &DiamondValue, "how many diamonds would you like to buy?",
       "how many Diamonds would you like to sell?"},
  };
  return rows[k];
}

// Lockpicks or scrap at $2 a piece.
void BuyPieces(const char* question, const char* word, int& count) {
  Con() << question << "\n";
  const int n = Amount();
  // Widened before multiplying, because the amount may be as large as an int holds: 1500000000
  // pieces cost 3000000000, which an int could not hold.
  const long long cost = 2LL * n;
  if (!CanAfford(static_cast<double>(cost))) return;
  count = platform::SaturatingAdd(count, n);
  Pay(static_cast<double>(cost));
  Con() << "you bought " << n << " " << word << " for $" << cost << "\n";
  // The next pass of the menu loop clears the screen, so without this wait the message would be
  // gone before it could be read.
  KeyWait();
}

void StoreBuying() {
  for (bool open = true; open;) {
    Screen();
    Con() << "1) Buy Pickaxe ($150)\n2) Buy Lockpicks ($2 per piece)\n3) Buy Scrap ($2 per piece)\n";
    for (int k = 0; k < 5; ++k) {
      // Buying costs one and a half times the price paid for selling, so an ore that sells for 20
      // is offered at 30. The same factor is applied again when the purchase is made, and the two
      // must stay equal.
      Con() << k + 4 << ") Buy " << Ores(k).word << " ($" << 1.5 * *Ores(k).price << ")\n";
    }
    Con() << "\n0) Exit\n";
    const int chosen = MenuChoice(8);
    if (chosen == 0) {
      open = false;
    } else if (chosen == 1) {
      // Sold only to a player with no pickaxe, since the purchase sets the grade to 1 and would
      // otherwise lower a better one.
      if (Pickaxe == 0 && CanAfford(150)) {
        Pay(150);
        Pickaxe = 1;
        Con() << "you bought a pickaxe\n";
        KeyWait();
      }
    } else if (chosen == 2) {
      BuyPieces("how many lockpicks would you like to buy?", "lockpicks", Lockpicks);
    } else if (chosen == 3) {
      BuyPieces("how much scrap would you like to buy?", "scrap", Scrap);
    } else {
      // Menu numbers 4 to 8 map to ore rows 0 to 4, so choice 6 is row 2, silver.
      const OreRow ore = Ores(chosen - 4);
      Con() << ore.buy_question << "\n";
      const int n = Amount();
      // Starting with 1.5 makes the whole product a double, which keeps half coins and avoids int
      // overflow: 3 units at a price of 25 cost 112.5.
      const double cost = 1.5 * *ore.price * n;
      if (CanAfford(cost)) {
        *ore.carried = platform::SaturatingAdd(*ore.carried, n);
        Pay(cost);
        Con() << "you bought " << n << " " << ore.word << " for $" << cost << "\n";
        KeyWait();
      }
    }
  }
}

void StoreSelling() {
  for (bool open = true; open;) {
    Screen();
    Con() << "1) Sell Scrap ($1 per piece) (you have " << Scrap << ")\n";
    for (int k = 0; k < 5; ++k) {
      Con() << k + 2 << ") Sell " << Ores(k).word << " ($" << *Ores(k).price << ") (you have " << *Ores(k).carried
            << ")\n";
    }
    Con() << "\n0) Exit\n";
    const int chosen = MenuChoice(6);
    if (chosen == 0) {
      open = false;
      continue;
    }
    // A reference to the shared counter, so the subtraction below takes the goods from the player
    // directly. Choice 1 is scrap, and 2 to 6 are ore rows 0 to 4.
    int& carried = chosen == 1 ? Scrap : *Ores(chosen - 2).carried;
    if (carried < 1) continue;
    Con() << (chosen == 1 ? "how much scrap would you like to sell?" : Ores(chosen - 2).sell_question) << "\n";
    const int n = Amount();
    // Asking to sell more than is carried cancels the sale and shows the menu again; the amount is
    // not cut down to what is there.
    if (n > carried) continue;
    carried -= n;
    if (chosen == 1) {
      player_Money += static_cast<float>(n);
      Con() << "you sold " << n << " scrap for $" << n << "\n";
    } else {
      const long long takings = static_cast<long long>(n) * *Ores(chosen - 2).price;
      player_Money += static_cast<float>(takings);
      Con() << "you sold " << n << " " << Ores(chosen - 2).word << " for $" << takings << "\n";
    }
    KeyWait();
  }
}

// Points at the four shared variables of one slot, so writing through it changes the offer itself.
struct ShopSlot {
  std::string* name;
  int* damage;
  int* value;
  int* dura;
};

// Slots are numbered from 1 to 5 as on the menu, and k is not checked.
ShopSlot Slot(int k) {
  const ShopSlot slots[] = {
      {&sWeaponName1, &sWeaponDamage1, &sWeaponValue1, &sWeaponDura1},
      {&sWeaponName2, &sWeaponDamage2, &sWeaponValue2, &sWeaponDura2},
      {&sWeaponName3, &sWeaponDamage3, &sWeaponValue3, &sWeaponDura3},
      {&sWeaponName4, &sWeaponDamage4, &sWeaponValue4, &sWeaponDura4},
      {&sWeaponName5, &sWeaponDamage5, &sWeaponValue5, &sWeaponDura5},
  };
  return slots[k - 1];
}

// Far above the draws an elite weapon ordinarily takes; a generator that
// never reaches the damage still ends, with its last weapon raised to it.
constexpr int kEliteDrawBound = 100000;

void FillSlot(int k, bool elite) {
  WeaponGenerator();
  // The count starts at 1 because one weapon has already been drawn above. An ordinary shop skips
  // the loop and keeps that first draw.
  for (int draws = 1; elite && WeaponDamage <= 999 && draws < kEliteDrawBound; ++draws) WeaponGenerator();
  // Must come before the copy into the slot. Only the damage is raised; name, value and durability
  // stay as last drawn.
  if (elite && WeaponDamage <= 999) WeaponDamage = 1000;
  const ShopSlot slot = Slot(k);
  *slot.name = WeaponName;
  *slot.damage = WeaponDamage;
  *slot.value = WeaponValue;
  *slot.dura = WeaponDura;
}

}  // namespace

void FillShopWeapons(bool elite) {
  // Both kinds of shop use the same five slots, so filling them for one overwrites whatever the
  // other had on offer.
  for (int k = 1; k <= 5; ++k) FillSlot(k, elite);
}

void ShopSlotLines(bool with_durability) {
  for (int k = 1; k <= 5; ++k) {
    const ShopSlot slot = Slot(k);
    Con() << k << ") (" << *slot.damage << " DMG) ";
    if (with_durability) Con() << "(" << *slot.dura << " DURA) ";
    Con() << "($" << *slot.value << ") - " << *slot.name << "\n";
  }
}

// The weapon taken off is gone for good: shop weapons replace it.
void BuyShopWeapon(int k, bool elite) {
  const ShopSlot slot = Slot(k);
  // Too little money leaves the slot and the equipped weapon untouched.
  if (!CanAfford(*slot.value)) return;
  Pay(*slot.value);
  pWeaponName = *slot.name;
  pWeaponDamage = *slot.damage;
  pWeaponValue = *slot.value;
  pWeaponDura = *slot.dura;
  pWeaponDuraLive = *slot.dura;
  // Has to be last: slot points at the shared variables, and the refill overwrites them with a new
  // weapon.
  FillSlot(k, elite);
}

namespace {

void HitSound() {
  PlaySync("Music\\Sounds\\hit.wav");
  SetSoundtrack();
}

void Repair() {
  if (Scrap < 1) {
    Con() << "you don't have any scrap\n";
    KeyWait();
    return;
  }
  if (pWeaponDuraLive >= pWeaponDura) {
    Con() << "your weapon does not need repair\n";
    KeyWait();
    return;
  }
  Con() << "How much Scrap would you like to use?\n";
  // Scrap is the upper limit, so the loop below cannot spend more than is carried.
  const int units = NumberPrompt(0, Scrap);
  Randomiser = units;
  HitSound();
  for (int unit = 0; unit < units; ++unit) {
    --Scrap;
    // One scrap restores 1 plus RepairMan points. With RepairMan at 2, a weapon at 90 of 100 goes
    // 93, 96, 99, then 102, which is cut to 100. That takes 4 scrap, and if 10 were offered the
    // other 6 are kept.
    pWeaponDuraLive = platform::SaturatingAdd(pWeaponDuraLive, 1LL + RepairMan);
    if (pWeaponDuraLive >= pWeaponDura) {
      pWeaponDuraLive = pWeaponDura;
      Con() << "your weapon is now fully repaired!\n";
      KeyWait();
      return;
    }
  }
}

// Durability is added to both the maximum and the current value, so an upgrade leaves the wear
// between them as it was, unless a sum hits the int limit.
void GrowWeapon(int value, int damage, int dura) {
  pWeaponValue = platform::SaturatingAdd(pWeaponValue, value);
  pWeaponDamage = platform::SaturatingAdd(pWeaponDamage, damage);
  pWeaponDura = platform::SaturatingAdd(pWeaponDura, dura);
  pWeaponDuraLive = platform::SaturatingAdd(pWeaponDuraLive, dura);
}

// One upgrade attempt with ore k (1 iron .. 4 diamond); the note and the
// experience of a success are printed and booked here.
void UpgradeAttempt(int ore) {
  // Success is a roll of 0, so the chance is 1 in 10 with Crafty at 0 and 1 in 6 at 4. From 9 on
  // the bound is held at 1 and every attempt succeeds.
  if (RollR(std::max(1, 10 - Crafty)) != 0) {
    Con() << "[Upgrade Failed: No change]\n";
    return;
  }
  // A second, separate roll, made only once an upgrade has succeeded and never for iron. With
  // Crafty at 0 it hits 1 time in 15, and from 14 on it always does.
  const auto bonus = [] { return RollR(std::max(1, 15 - Crafty)) == 0; };
  const char* note = "";
  int factor = 0;
  switch (ore) {
    case 1:
      GrowWeapon(5, 0, 1);
      note = "[Upgrade Success: +1 DURA]";
      factor = 1;
      break;
    case 2:
      GrowWeapon(10, 0, 2);
      if (bonus()) {
        GrowWeapon(0, 1, 0);
        note = "[Upgrade Success: +2 DURA +1 DMG]";
        factor = 3;
      } else {
        note = "[Upgrade Success: +2 DURA]";
        factor = 2;
      }
      break;
    case 3:
      GrowWeapon(25, 0, 0);
      if (bonus()) {
        GrowWeapon(0, 0, 1);
        note = "[Upgrade Success:  +$25 VALUE +1 DURA]";
        factor = 5;
      } else {
        note = "[Upgrade Success: +$25 VALUE]";
        factor = 3;
      }
      break;
    default:
      GrowWeapon(0, 1, 1);
      // The bonus replaces the larger value gain instead of adding to it: with it the weapon gains
      // 25 value, 2 damage and 2 durability in all, without it 50 value, 1 damage and 1
      // durability.
      if (bonus()) {
        GrowWeapon(25, 1, 1);
        note = "[Upgrade Success: +$25 VALUE +2 DMG +2 DURA]";
        factor = 10;
      } else {
        GrowWeapon(50, 0, 0);
        note = "[Upgrade Success: +$50 VALUE +1 DMG +1 DURA]";
        factor = 5;
      }
      break;
  }
  // The experience grows with player_Int: a factor of 10 at 7 gives 70. It is multiplied in 64
  // bits, and the addition to xp stops at the int limit.
  const long long gained = static_cast<long long>(factor) * player_Int;
  Con() << note << "\n[+" << gained << " xp]\n";
  xp = platform::SaturatingAdd(xp, gained);
}

void Upgrade(int ore) {
  int& carried = *Ores(ore).carried;
  if (carried < 1) return;
  Con() << "How much " << Ores(ore).word << " ore would you like to use?\n";
  const int units = NumberPrompt(0, carried);
  Randomiser = units;
  HitSound();
  for (int unit = 0; unit < units; ++unit) {
    // The ore is spent before the roll, so a failed attempt costs a unit too.
    --carried;
    UpgradeAttempt(ore);
  }
  KeyWait();
}

void WeaponShop(bool elite) {
  // The offer is drawn on each entry, so leaving and coming back gives new weapons. A visit to the
  // workbench returns into the loop below and finds the same offer.
  FillShopWeapons(elite);
  for (bool open = true; open;) {
    Screen();
    Con() << "You enter the " << BuildingName;
    if (elite) {
      Con() << " the shop is clean and full of some of the best weapons you have ever seen, the few weapons that "
               "are out catch your eye.\n\n";
      ShopSlotLines(true);
      Con() << "\n6) Fresh Set of Weapons\n0) Exit\n";
    } else {
      Con() << " and see various parts strewn around, there are a few weapons placed on the desks and tables, some "
               "of which are for sale.\n\n";
      ShopSlotLines(true);
      Con() << "6) Fresh Set of Weapons\n7) Use Workbench\n0) Exit\n";
    }
    // The limit of 6 keeps the elite shop away from the last branch, since only the workshop has a
    // workbench.
    const int chosen = MenuChoice(elite ? 6 : 7);
    if (chosen == 0) open = false;
    else if (chosen <= 5) BuyShopWeapon(chosen, elite);
    else if (chosen == 6) FillShopWeapons(elite);
    else Workbench();
  }
}

}  // namespace

void GeneralStore() {
  for (bool open = true; open;) {
    Screen();
    Con() << "You enter the " << BuildingName << " which is packed with all kinds of things\n"
          << "are you buying or selling?\n1) Buying\n2) Selling\n\n0) Exit\n";
    const int chosen = MenuChoice(2);
    if (chosen == 1) StoreBuying();
    else if (chosen == 2) StoreSelling();
    else open = false;
  }
}

void WeaponWorkshop() { WeaponShop(false); }

void EliteWeaponShop() { WeaponShop(true); }

void Workbench() {
  for (bool open = true; open;) {
    Screen();
    Con() << "You enter the workshop, it's a bit dusty and there are a few broken parts dotted around\n\n"
          << "1) Repair weapon with Scrap (Current Scrap " << Scrap << ")\n";
    for (int ore = 1; ore <= 4; ++ore) {
      // Coal, row 0, is left out. Iron is ore 1 but menu number 2, so the choice is lowered by one
      // again before Upgrade gets it.
      Con() << ore + 1 << ") Upgrade Weapon with " << Ores(ore).word << " (Current " << Ores(ore).word << " "
            << *Ores(ore).carried << ")\n";
    }
    Con() << "\n0) Leave\n";
    const int chosen = MenuChoice(5);
    if (chosen == 0) open = false;
    else if (chosen == 1) Repair();
    else Upgrade(chosen - 1);
  }
}

void MiningShop() {
  MiningLessons("You enter the " + BuildingName + ", the walls are strewn with pickaxes and tools\n"
                "the tables are dotted with more rocks than you knew existed and the shelves\n"
                "are full of books on everything mining related.\n\n");
}

void MiningLessons(const std::string& intro) {
  struct Grade {
    int price;
    const char* offer;
    const char* done;
    const char* note;
  };
  //  price  offer                                            done                                                             note
  static const Grade kGrades[] = {
      {100, "3) Buy a pickaxe (100 coins)", "You buy a brittle stone Pickaxe", "[-100 coins]"},
      {250, "3) Upgrade to Solid Rock Pickaxe (250 coins)", "You upgrade your brittle Stone Pickaxe to a Solid Rock Pickaxe",
       "[-250 coins]"},
      {500, "3) Upgrade to Steel Pickaxe (500 coins)", "You upgrade your Solid Rock Pickaxe to a Steel Pickaxe",
       "[-500 coins]"},
      {1000, "3) Upgrade to Silver Pickaxe (1000 coins)", "You upgrade your Steel Pickaxe to a Silver Pickaxe",
       "[-1000 coins]"},
      {2500, "3) Upgrade to Gold Pickaxe (2500 coins)", "You upgrade your Silver Pickaxe to a Gold Pickaxe",
       "[-2500 coins]"},
  };
  const auto no_money = [] {
    Con() << "You don't have the money\n";
    KeyWait();
  };
  for (bool open = true; open;) {
    Screen();
    Con() << intro;
    if (DummyMining == 1) Con() << "x) you already have mining for dummies\n";
    else Con() << "1) Buy 'Mining for dummies' (1000 coins)(Double xp from mining)\n";
    Con() << "2) Improve your mining skill (100 coins) (Currently " << MiningSkill << ")\n";
    // Guards the table lookups here and in the purchase, as the current grade is the index of the
    // next offer: grade 2 shows row 2, the 500 coin upgrade to grade 3. At grade 5 choice 3 does
    // nothing.
    const bool upgradable = Pickaxe >= 0 && Pickaxe <= 4;
    Con() << (upgradable ? kGrades[Pickaxe].offer : "x) You have already bought the best pickaxe") << "\n";
    Con() << "0) Exit\n";
    const int chosen = MenuChoice(3);
    if (chosen == 0) {
      open = false;
    } else if (chosen == 1) {
      if (DummyMining == 1) continue;
      if (!CanAfford(1000)) {
        no_money();
        continue;
      }
      Pay(1000);
      DummyMining = 1;
      Con() << "You buy the dummy mining books and whiz through it learning all you can\n[-1000 Coins]\n";
      KeyWait();
    } else if (chosen == 2) {
      if (!CanAfford(100)) {
        no_money();
        continue;
      }
      Pay(100);
      MiningSkill = platform::SaturatingAdd(MiningSkill, 1);
      Con() << "You watch and learn and soon you feel as though you are more prepared to mine\n[-100 Coins]\n";
      KeyWait();
    } else if (upgradable) {
      // The row is taken before the grade goes up, so the price, text and note all belong to the
      // same offer.
      const Grade& grade = kGrades[Pickaxe];
      if (!CanAfford(grade.price)) {
        no_money();
        continue;
      }
      Con() << grade.done << "\n" << grade.note << "\n";
      Pay(grade.price);
      ++Pickaxe;
      KeyWait();
    }
  }
}

}  // namespace vh

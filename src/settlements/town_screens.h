#pragma once
// The screens of a settlement's locations and the rules they share, used by
// the visit. Each screen takes the chosen location's fields from the shared
// state (BuildingName and the fields of its type) and returns to the list.
#include <string>

namespace vh {

// Fills BuildingName, Num and the fields of its type from record k (from 1)
// of the town file, with the trader kind as written; false when the file
// holds no record k.
bool ChooseLocation(const std::string& town_file, int k, std::string& trader_kind);
// The screen of the chosen location (none for an unknown type or kind).
void RunLocation(const std::string& trader_kind);

// Traders, by kind.
void GeneralStore();
void WeaponWorkshop();
void Workbench();
void MiningShop();
void EliteWeaponShop();
// The mining book, lessons and pickaxe grades after the screen's own intro
// lines (the mining shop's, the older mining trainer's).
void MiningLessons(const std::string& intro);
// The five shop weapon slots: filled afresh (elite: damage above 999),
// listed ("k) (D DMG) [(U DURA) ]($V) - name"), and bought into the
// equipped weapon when the money covers the slot's price.
void FillShopWeapons(bool elite);
void ShopSlotLines(bool with_durability);
void BuyShopWeapon(int k, bool elite);

// The mine, its mining screen and its foreman.
void MineLocation();
void MiningScreen();

// The other locations.
void CultHall();
void Healer();
void FightPit();
void MercenaryHall();
void Hotel();
void Shack();

// The settlement event of one roll of 120 (most rolls hold none).
void TownEvent(int roll);

// Rules the screens share, written once.

// A location's screen opens with the clear and the status header.
void Screen();
// A number prompt from 0 to high, the answer kept in Randomiser.
int MenuChoice(int high);

// The swing's roll bound for a mining skill (10 at 1 or less, 2 at 50 on).
int SwingOdds(int mining_skill);
// Ore units a swing yields for its roll and the pickaxe grade.
int SwingYield(int roll, int pickaxe);
// Settles the pit bet on the fight just run (both fighters' health as the
// fight left them); only ever called after a fight that ran.
void SettlePitBet();
// The cost of buying the mine (ore left times the price, halved).
long long MinePrice();
// The mercenary hall's shown cost: the base cost times the tier's factor.
int MercenaryCost(int tier, int base_cost);
// The hotel's save record: one line of 57 fields.
std::string HotelSaveText();
std::string HotelSavePath();
// Writes it into "Gamesaves" (made when missing); false when it failed.
bool WriteHotelSave();

// True when the money covers a price (compared without rounding).
bool CanAfford(double price);
// Takes a price from the money.
void Pay(double price);

}  // namespace vh

/*
 * Formats an item's stats for a listing and rebuilds its line for a move between piles.
 */
#include "inventory/item_listing.h"

namespace vh {

std::string AppraisalStats(const Item& item) {
  std::string stats = " [$" + std::to_string(item.value) + " Value]";
  switch (item.type) {
    case kFoodItem:
      stats += " [" + std::to_string(item.hp) + " Hp] [" + std::to_string(item.rad) + " Rads]";
      break;
    case kWeaponItem:
      stats += " [" + std::to_string(item.damage) + " Dmg] [" + std::to_string(item.durability) + " Dura]";
      break;
    case kArmorItem:
      stats += " [" + std::to_string(item.durability) + " Dura] [" + std::to_string(item.magnitude) + " Mag] [" +
               std::to_string(item.effect) + " effect]";
      break;
    default:
      break;
  }
  return stats;
}

std::string MovedLine(const std::string& text, const Item& item) {
  // Relies on kFoodItem and kVialItem being the lowest and highest kinds; a kind numbered outside
  // them would be moved without being rebuilt.
  if (item.type < kFoodItem || item.type > kVialItem) return text;
  return BuildItemLine(item);
}

}  // namespace vh

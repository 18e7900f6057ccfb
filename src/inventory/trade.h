#pragma once
namespace vh {
// The buy and sell screens of a merchant.
void TradeInventory();
void SellInventory();
// The merchant encounter, after the merchant set-up.
void TraderMenu();
}  // namespace vh

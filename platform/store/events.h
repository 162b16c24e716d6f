#pragma once

// The store's events. They go through the engine's event dispatcher, on the main thread.

/// The values that an event carries. Every item is a `const store::VirtualItem*`.
namespace store::key {

constexpr const char* kCurrency = "VirtualCurrency";
constexpr const char* kGood = "VirtualGood";
constexpr const char* kEquippable = "EquippableVG";
constexpr const char* kUpgrade = "UpgradeVG";
constexpr const char* kPurchasable = "PurchasableVirtualItem";
constexpr const char* kBalance = "balance";            ///< int
constexpr const char* kAmountAdded = "amountAdded";    ///< int
constexpr const char* kPayload = "DeveloperPayload";   ///< std::string
constexpr const char* kErrorMessage = "errorMessage";  ///< std::string
constexpr const char* kMarketItems = "marketItems";    ///< std::vector<store::MarketItem>
constexpr const char* kSuccess = "success";            ///< bool

}  // namespace store::key

namespace store::event {

constexpr const char* kBillingNotSupported = "store.BillingNotSupported";
constexpr const char* kBillingSupported = "store.BillingSupported";
/// Raised exactly once for each completed pack purchase, with the pack under `key::kPurchasable`.
/// For a change that completes no purchase that item is null.
constexpr const char* kCurrencyBalanceChanged = "store.CurrencyBalanceChanged";
constexpr const char* kGoodBalanceChanged = "store.GoodBalanceChanged";
constexpr const char* kGoodEquipped = "store.GoodEquipped";
constexpr const char* kGoodUnEquipped = "store.GoodUnEquipped";
constexpr const char* kGoodUpgrade = "store.GoodUpgrade";
constexpr const char* kItemPurchaseStarted = "store.ItemPurchaseStarted";
constexpr const char* kItemPurchased = "store.ItemPurchased";
constexpr const char* kMarketItemsRefreshFailed = "store.MarketItemsRefreshFailed";
constexpr const char* kMarketItemsRefreshStarted = "store.MarketItemsRefreshStarted";
constexpr const char* kMarketItemsRefreshed = "store.MarketItemsRefreshed";
constexpr const char* kMarketPurchase = "store.MarketPurchase";
constexpr const char* kMarketPurchaseCancelled = "store.MarketPurchaseCancelled";
constexpr const char* kMarketPurchaseStarted = "store.MarketPurchaseStarted";
constexpr const char* kMarketPurchaseVerification = "store.MarketPurchaseVerification";
constexpr const char* kRestoreTransactionsFinished = "store.RestoreTransactionsFinished";
constexpr const char* kRestoreTransactionsStarted = "store.RestoreTransactionsStarted";
constexpr const char* kStoreInitialized = "store.StoreInitialized";
constexpr const char* kUnexpectedErrorInStore = "store.UnexpectedErrorInStore";
constexpr const char* kIabServiceStarted = "store.IabServiceStarted";
constexpr const char* kIabServiceStopped = "store.IabServiceStopped";
constexpr const char* kMarketRefund = "store.MarketRefund";

}  // namespace store::event

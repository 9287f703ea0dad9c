#include "services/InAppManager.h"

#include "data/User.h"
#include "engine/Engine.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

void InAppManager::OnBegin() {
    store->OnInitialized.AddListener(this, [this] {
        initialized_ = true;
        Log::Info("OnInitialized: PASS");
    });
    store->OnInitializeFailed.AddListener(
        this, [](std::string_view reason) { Log::Info("OnInitializeFailed InitializationFailureReason:{}", reason); });
    store->OnPurchased.AddListener(
        this, [this](const Store::Product& product) { StartRoutine(IEWaitGameFocus(product.id, true)); });
    store->OnPurchaseFailed.AddListener(this, &InAppManager::OnPurchaseFailed);

    std::vector<std::string> productIDs;
    for (const IAPPack& pack : packs) {
        Log::Info("init sku {}", pack.skuID);
        productIDs.emplace_back(EnumUtil::Name(pack.skuID));
    }
    store->Initialize(std::move(productIDs));
}

void InAppManager::PurchaseProduct(ItemID skuID, Completion OnComplete) {
    if (pending_) {
        Log::Info("BuyProductID FAIL. The purchase of {} is still pending.", pending_->curSkuID);
        if (OnComplete) OnComplete(false);
        return;
    }
    if (!IsInitialized()) return Log::Info("BuyProductID FAIL. Not initialized.");
    const Store::Product* product = store->FindProduct(EnumUtil::Name(skuID));
    if (!product || !product->availableToPurchase) {
        return Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    }
    Log::Info("Purchasing product asychronously: '{0}'", product->id);
    pending_ = {skuID, std::move(OnComplete)};
    store->Purchase(*product);
}

void InAppManager::OnPurchaseFailed(const Store::Product& product, std::string_view reason) {
    Log::Info("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", product.storeSpecificID, reason);
    StartRoutine(IEWaitGameFocus(product.id, false));
}

Routine InAppManager::IEWaitGameFocus(std::string productID, bool success) {
    while (!Engine::Get().hasFocus()) co_yield NextFrame;
    const std::optional<ItemID> pack = EnumUtil::Parse<ItemID>(productID);
    if (!pack) co_return Log::Error("The store has answered for the unknown product {}", productID);

    // A result that was not asked for comes from a restore.
    const bool requested = pending_ && pending_->curSkuID == pack;
    const Completion completion = requested ? std::exchange(pending_, std::nullopt)->OnComplete : onRestored_;
    if (success) Grant(*pack);
    if (completion) completion(success);
}

void InAppManager::Grant(ItemID pack) {
    Log::Info("Purchase Success {}", pack);
    User::Instance().Add(pack, 1);
    User::Instance().Add(ItemID::IAP_Count, 1);
    AdsManager::Instance()->HideBanner();
    AnalyticsManager::Instance()->iapPurchased(pack);
}

void InAppManager::RestorePurchases(Completion OnComplete) {
    onRestored_ = std::move(OnComplete);
    if (!IsInitialized()) return Log::Info("RestorePurchases FAIL. Not initialized.");
    if (!store->CanRestore()) {
        return Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = {}", store->platformName());
    }
    Log::Info("RestorePurchases started ...");
    store->RestoreTransactions([](bool result) {
        Log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                  result);
    });
}

std::string InAppManager::GetPrice(ItemID skuID) const {
    const Store::Product* product = IsInitialized() ? store->FindProduct(EnumUtil::Name(skuID)) : nullptr;
    if (product) return product->localizedPrice;
    const auto pack = std::ranges::find(packs, skuID, &IAPPack::skuID);
    return pack == packs.end() ? "" : fmt::format("{}$", pack->defaul_USD);
}

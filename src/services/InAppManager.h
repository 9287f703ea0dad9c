#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "services/ServiceSettings.h"
#include "services/providers/Store.h"

/// Sells the store packs. Screens buy through `BuyManager`, and come here only for prices and for restoring.
class InAppManager : public Singleton<InAppManager> {
public:
    /// May be empty. It can outlive whoever passed it, so it holds `Ref`s, never `this`.
    using Completion = std::function<void(bool success)>;

    bool IsInitialized() const { return initialized_; }

    /// `OnComplete` runs once the game has the focus back, after the grant; or at once, with false, while another
    /// purchase is pending. It never runs when the store cannot start the purchase.
    void PurchaseProduct(ItemID skuID, Completion OnComplete);
    /// `OnComplete` runs for each restored pack, so never on a platform that cannot restore.
    void RestorePurchases(Completion OnComplete);
    /// The store's label, else one such as "1.99$"; empty for a pack that is not in `packs`.
    std::string GetPrice(ItemID skuID) const;

    Ref<Store> store;
    std::vector<IAPPack> packs;

protected:
    void OnBegin() override;

private:
    struct Request {
        ItemID curSkuID;
        Completion OnComplete;
    };

    void OnPurchaseFailed(const Store::Product& product, std::string_view reason);
    Routine IEWaitGameFocus(std::string productID, bool success);
    static void Grant(ItemID pack);

    bool initialized_ = false;
    std::optional<Request> pending_;
    Completion onRestored_;
};

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "services/ServiceSettings.h"
#include "services/providers/Store.h"

/// One thing that a store pack brings: so much of a counter, or so many copies of a fighter.
struct PackItem {
    ItemID item = ItemID::None;
    int amount = 0;
    int place = 0;               ///< For a fighter, how the scene chooses its cell: a `BattleScene::Place`.
    bool unlocksWaiting = true;  ///< Whether a fighter that finds no cell, and waits, is unlocked all the same.

    bool operator==(const PackItem&) const = default;
};
using PackContents = std::vector<PackItem>;

/// Sells the store packs. Screens buy through `BuyManager`, and come here only for prices and for restoring.
///
/// What a pack brings is fixed when it is bought, and kept in the preferences with the pack. A purchase is granted in
/// one change of the saves (the pack's counter, `IAP_Count`, what it brings, and the mark that it has been granted),
/// and only then finished with the store; one that the store delivers again after that is only finished.
class InAppManager : public Singleton<InAppManager> {
public:
    /// May be empty. It can outlive whoever passed it, so it holds `Ref`s, never `this`.
    using Completion = std::function<void(bool success)>;

    bool IsInitialized() const { return initialized_; }

    /// `OnComplete` runs once the game has the focus back, after the grant; or at once, with false, while another
    /// purchase is pending. It never runs when the store cannot start the purchase. The pack brings `contents`.
    void PurchaseProduct(ItemID skuID, Completion OnComplete, PackContents contents = {});
    /// `OnComplete` runs for each restored pack, so never on a platform that cannot restore. A restored pack brings
    /// what it brought when it was last bought, else `defaultContents`.
    void RestorePurchases(Completion OnComplete);
    /// The store's label, else one such as "1.99$"; empty for a pack that is not in `packs`.
    std::string GetPrice(ItemID skuID) const;

    /// What a pack of which nothing has been kept brings. May be empty.
    static inline std::function<PackContents(ItemID pack)> defaultContents;
    /// Hands over what a pack brings, in whichever scene is current. May be empty: then counters alone are granted.
    static inline std::function<void(ItemID pack, const PackContents&)> grantContents;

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
    Routine IEWaitGameFocus(std::string productID, std::string transaction, bool success);
    /// Answers false when the transaction had been granted before.
    bool Grant(ItemID pack, const std::string& transaction);

    bool initialized_ = false;
    std::optional<Request> pending_;
    Completion onRestored_;
};

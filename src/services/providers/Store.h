#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

/// The service that sells products for money. Its dialog may take the focus from the game.
///
/// A purchase that has been charged stays pending with the store until the game finishes it, and each pending one is
/// delivered again through `OnPurchased` after every `OnInitialized`: a game that stops before it has granted what was
/// paid for gets it at its next start.
class Store : public Component {
public:
    struct Product {
        std::string id;
        std::string storeSpecificID;
        std::string localizedPrice;
        bool availableToPurchase = false;
    };

    /// All products are consumable.
    virtual void Initialize(std::vector<std::string> productIDs) = 0;
    /// Null for one that the store does not know.
    virtual const Product* FindProduct(std::string_view id) const = 0;
    /// Always ends in `OnPurchased` or `OnPurchaseFailed`.
    virtual void Purchase(const Product& product) = 0;
    /// The game has granted the purchase: the store forgets it, and never delivers it again.
    virtual void FinishTransaction(std::string_view transaction) = 0;

    virtual std::string_view platformName() const = 0;
    virtual bool CanRestore() const = 0;
    /// Each restored product arrives through `OnPurchased`, pending like a purchase.
    virtual void RestoreTransactions(std::function<void(bool succeeded)> done) = 0;

    Event<> OnInitialized;
    Event<std::string_view> OnInitializeFailed;  ///< The reason.
    /// With the transaction, which names this one purchase for ever.
    Event<const Product&, std::string_view> OnPurchased;
    Event<const Product&, std::string_view> OnPurchaseFailed;  ///< With the reason.
};

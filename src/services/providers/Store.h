#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

/// The service that sells products for money. Its dialog may take the focus from the game.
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

    virtual std::string_view platformName() const = 0;
    virtual bool CanRestore() const = 0;
    /// Each restored product arrives through `OnPurchased`.
    virtual void RestoreTransactions(std::function<void(bool succeeded)> done) = 0;

    Event<> OnInitialized;
    Event<std::string_view> OnInitializeFailed;  ///< The reason.
    Event<const Product&> OnPurchased;
    Event<const Product&, std::string_view> OnPurchaseFailed;  ///< With the reason.
};

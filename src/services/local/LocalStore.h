#pragma once

#include <vector>

#include "services/ServiceSettings.h"
#include "services/providers/Store.h"

/// Gives the packs away for a tap on its dialog. No money is taken. Each purchase that the game has not finished is a
/// file of its own in `Folder` of the data folder, named by its transaction, which holds the product's identifier.
class LocalStore : public Store {
public:
    static constexpr std::string_view Folder = "store-pending";

    explicit LocalStore(std::vector<IAPPack> catalogue) : catalogue_(std::move(catalogue)) {}

    void Initialize(std::vector<std::string> productIDs) override;
    const Product* FindProduct(std::string_view id) const override;
    void Purchase(const Product& product) override { StartRoutine(Sell(product)); }
    void FinishTransaction(std::string_view transaction) override;

    std::string_view platformName() const override { return "Desktop"; }
    bool CanRestore() const override;
    void RestoreTransactions(std::function<void(bool)> done) override;

private:
    const IAPPack* FindPack(std::string_view id) const;
    Routine Sell(Product product);
    /// Keeps it until it is finished, and delivers it.
    void Charge(const Product& product);
    /// Those kept from earlier runs, in the order in which they were made.
    void DeliverPending();

    std::vector<IAPPack> catalogue_;
    std::vector<Product> products_;  ///< Those of the catalogue that the game has asked for.
};

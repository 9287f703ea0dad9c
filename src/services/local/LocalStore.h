#pragma once

#include <vector>

#include "services/ServiceSettings.h"
#include "services/providers/Store.h"

/// Gives the packs away for a tap on its dialog. No money is taken.
class LocalStore : public Store {
public:
    explicit LocalStore(std::vector<IAPPack> catalogue) : catalogue_(std::move(catalogue)) {}

    void Initialize(std::vector<std::string> productIDs) override;
    const Product* FindProduct(std::string_view id) const override;
    void Purchase(const Product& product) override { StartRoutine(Sell(product)); }

    std::string_view platformName() const override { return "Desktop"; }
    bool CanRestore() const override;
    void RestoreTransactions(std::function<void(bool)> done) override;

private:
    const IAPPack* FindPack(std::string_view id) const;
    Routine Sell(Product product);

    std::vector<IAPPack> catalogue_;
    std::vector<Product> products_;  ///< Those of the catalogue that the game has asked for.
};

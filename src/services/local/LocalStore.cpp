#include "services/local/LocalStore.h"

#include "services/local/StandIn.h"
#include "services/local/StoreDialog.h"

using StandIn::AnswerLater, StandIn::answers;

void LocalStore::Initialize(std::vector<std::string> productIDs) {
    for (const std::string& id : productIDs) {
        const IAPPack* pack = FindPack(id);
        if (pack) products_.push_back({id, id, fmt::format("${:.2f}", pack->defaul_USD), true});
    }
    AnswerLater(*this, [this] { OnInitialized.Invoke(); });
}

const IAPPack* LocalStore::FindPack(std::string_view id) const {
    const auto found = std::ranges::find(catalogue_, EnumUtil::Parse<ItemID>(id), &IAPPack::skuID);
    return found == catalogue_.end() ? nullptr : &*found;
}

const Store::Product* LocalStore::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find(products_, id, &Product::id);
    return found == products_.end() ? nullptr : &*found;
}

Routine LocalStore::Sell(Product product) {
    const IAPPack pack = *FindPack(product.id);
    const Ref<StoreDialog> dialog = StandIn::Present("StoreDialog", *this).Get<StoreDialog>();
    dialog->SetData(pack.skuID, pack.title, product.localizedPrice);
    while (!dialog->confirmed().has_value() && !answers().automatic) co_yield NextFrame;
    const bool confirmed = dialog->confirmed().value_or(answers().purchase == StandIn::Answers::Purchase::Confirm);
    co_yield StandIn::Moment;

    // As with a real store, the result comes before the focus does.
    if (confirmed && answers().online) {
        OnPurchased.Invoke(product);
    } else {
        OnPurchaseFailed.Invoke(product, confirmed ? StandIn::OfflineError : "UserCancelled");
    }
    engine::Destroy(dialog);
}

bool LocalStore::CanRestore() const {
    return answers().restorable.has_value();
}

void LocalStore::RestoreTransactions(std::function<void(bool)> done) {
    AnswerLater(*this, [this, done = std::move(done)] {
        if (!CanRestore() || !answers().online) return done(false);
        for (const std::string& id : *answers().restorable) {
            if (const Product* product = FindProduct(id)) OnPurchased.Invoke(*product);
        }
        done(true);
    });
}

/*
 * Takes a purchase from the tap to the grant. `PurchaseProduct` keeps what the pack brings in the
 * preferences, notes the request in `pending_` and asks the store. Whatever the store answers,
 * asked for or not, goes through `IEWaitGameFocus`, which waits for the focus, lets `Grant` hand
 * the pack over, finishes the transaction and then runs the completion. The preferences link one
 * run to the next: they hold the contents of each pack by its name and the list of transactions
 * already granted.
 */
#include "services/InAppManager.h"

#include <sstream>

#include "data/DataPersistent.h"
#include "data/User.h"
#include "engine/Engine.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

namespace {

/// The transactions granted last, in the preferences, oldest first.
constexpr std::string_view GrantedKey = "StoreGranted";
// After a grant that makes 33, the oldest is dropped. Only a transaction still in the list is
// recognised as a repeat.
constexpr std::size_t GrantedKept = 32;

// The enumerator's name is part of the key, so contents kept under a name are no longer found once
// that enumerator is renamed.
std::string ContentsKey(ItemID pack) {
    return fmt::format("StoreContents.{}", EnumUtil::Name(pack));
}

// Splits at any run of white space and gives no empty words, so an empty text gives an empty list.
std::vector<std::string> Words(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

/// As "Gold 30000 0 1 Danh_Gan_3 3 1 1": the item, the amount, the place and whether it unlocks waiting, of each.
std::string Write(const PackContents& contents) {
    std::string text;
    for (const PackItem& item : contents) {
        // `Read` counts words, four to an item, so a name with a space in it would shift all that
        // follows.
        text += fmt::format("{}{} {} {} {}", text.empty() ? "" : " ", EnumUtil::Name(item.item), item.amount,
                            item.place, item.unlocksWaiting ? 1 : 0);
    }
    return text;
}

// Takes a word only if the number reaches its end: "12" passes, "12x" and "-1" do not. The upper
// bound keeps the cast within `int`, and also turns away a number too long for `strtol`, which
// answers such a one with the largest `long`.
std::optional<int> Number(const std::string& word) {
    char* end = nullptr;
    const long number = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0' || number < 0 || number > 1'000'000'000) return std::nullopt;
    return static_cast<int>(number);
}

// All or nothing: one bad word refuses the whole text, so a pack is never granted in part. "Gold
// 30000 0 1" gives one item with amount 30000, place 0 and unlocking on; seven words leave a
// remainder of 3 and give nothing.
std::optional<PackContents> Read(std::string_view text) {
    constexpr std::size_t Fields = 4;
    const std::vector<std::string> words = Words(text);
    if (words.empty() || words.size() % Fields != 0) return std::nullopt;
    PackContents contents;
    for (std::size_t i = 0; i < words.size(); i += Fields) {
        const std::optional<ItemID> item = EnumUtil::Parse<ItemID>(words[i]);
        const std::optional<int> amount = Number(words[i + 1]);
        const std::optional<int> place = Number(words[i + 2]);
        const std::optional<int> unlocks = Number(words[i + 3]);
        if (!item || !amount || !place || !unlocks) return std::nullopt;
        contents.push_back({*item, *amount, *place, *unlocks != 0});
    }
    return contents;
}

/// What the pack brought when it was last bought, else what it brings by default.
PackContents ContentsOf(ItemID pack) {
    const std::string kept = Engine::Get().preferences().GetString(ContentsKey(pack));
    if (const std::optional<PackContents> contents = Read(kept)) return *contents;
    // An empty text counts as nothing kept and goes on to the default without an error. Only a
    // text that is there but unreadable is logged.
    if (!kept.empty()) Log::Error("The contents kept for {} cannot be read: {}", pack, kept);
    return InAppManager::defaultContents ? InAppManager::defaultContents(pack) : PackContents{};
}

}  // namespace

void InAppManager::OnBegin() {
    store->OnInitialized.AddListener(this, [this] {
        initialized_ = true;
        Log::Info("OnInitialized: PASS");
    });
    store->OnInitializeFailed.AddListener(
        this, [](std::string_view reason) { Log::Info("OnInitializeFailed InitializationFailureReason:{}", reason); });
    store->OnPurchased.AddListener(this, [this](const Store::Product& product, std::string_view transaction) {
        // The product and the transaction are only lent to this listener, while the routine may
        // wait for many frames, so it is given strings of its own.
        StartRoutine(IEWaitGameFocus(product.id, std::string(transaction), true));
    });
    store->OnPurchaseFailed.AddListener(this, &InAppManager::OnPurchaseFailed);

    std::vector<std::string> productIDs;
    for (const IAPPack& pack : packs) {
        Log::Info("init sku {}", pack.skuID);
        productIDs.emplace_back(EnumUtil::Name(pack.skuID));
    }
    // Comes last, so that the listeners are in place however soon the store answers.
    store->Initialize(std::move(productIDs));
}

void InAppManager::PurchaseProduct(ItemID skuID, Completion OnComplete, PackContents contents) {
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
    // Empty contents overwrite nothing: the pack then brings what was kept at an earlier purchase,
    // else the default.
    if (!contents.empty()) {
        // Before the store can charge, so that whenever the purchase arrives it brings what was on offer.
        engine::Preferences& preferences = Engine::Get().preferences();
        preferences.SetString(ContentsKey(skuID), Write(contents));
        preferences.Save();
    }
    // Noted before the store is asked, so that an answer given within the call already finds its
    // request.
    pending_ = {skuID, std::move(OnComplete)};
    store->Purchase(*product);
}

void InAppManager::OnPurchaseFailed(const Store::Product& product, std::string_view reason) {
    Log::Info("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", product.storeSpecificID, reason);
    // A failure takes the same way as a success, so its completion waits for the focus too. The
    // transaction stays empty, as it is read only after a success.
    StartRoutine(IEWaitGameFocus(product.id, {}, false));
}

// The strings are taken by value because a coroutine keeps its parameters across the waits, and a
// reference could outlive its text.
Routine InAppManager::IEWaitGameFocus(std::string productID, std::string transaction, bool success) {
    while (!Engine::Get().hasFocus()) co_yield NextFrame;
    const std::optional<ItemID> pack = EnumUtil::Parse<ItemID>(productID);
    if (!pack) co_return Log::Error("The store has answered for the unknown product {}", productID);

    // A result that was not asked for comes from a restore, or was kept by the store from an earlier run.
    const bool requested = pending_ && pending_->curSkuID == pack;
    // The request is cleared before its completion runs, so the completion can start the next
    // purchase. While pack A is pending, an answer for pack B goes to `onRestored_` and leaves the
    // request for A in place.
    const Completion completion = requested ? std::exchange(pending_, std::nullopt)->OnComplete : onRestored_;
    if (success) {
        // The grant is saved before the store is told to finish. If the run ends between the two
        // and the store delivers again, `Grant` finds the mark and answers false, and the
        // transaction is merely finished.
        const bool granted = Grant(*pack, transaction);
        store->FinishTransaction(transaction);
        if (!granted) co_return Log::Info("The purchase {} of {} had been granted before", transaction, *pack);
    }
    if (completion) completion(success);
}

bool InAppManager::Grant(ItemID pack, const std::string& transaction) {
    engine::Preferences& preferences = Engine::Get().preferences();
    std::vector<std::string> granted = Words(preferences.GetString(GrantedKey));
    if (std::ranges::count(granted, transaction) > 0) return false;

    Log::Info("Purchase Success {}", pack);
    {
        // The guard needs its name: an unnamed one would end with this statement, before the
        // changes that it is to hold together.
        const auto together = DataPersistent::SaveTogether();
        User& user = User::Instance();
        user.Add(pack, 1);
        user.Add(ItemID::IAP_Count, 1);
        // Read at the grant and not at the request, so a purchase that arrives in a later run
        // finds its contents in the same way.
        const PackContents contents = ContentsOf(pack);
        if (grantContents) {
            grantContents(pack, contents);
        } else {
            for (const PackItem& item : contents) user.Add(item.item, item.amount);
        }
        granted.push_back(transaction);
        if (granted.size() > GrantedKept) granted.erase(granted.begin());
        // Joined by single spaces, the form that `Words` takes apart at the next grant.
        std::string text;
        for (const std::string& word : granted) text += (text.empty() ? "" : " ") + word;
        preferences.SetString(GrantedKey, text);
        preferences.Save();
    }
    // Outside the block, so the guard has ended before the banner and the analytics are told.
    AdsManager::Instance()->HideBanner();
    AnalyticsManager::Instance()->iapPurchased(pack);
    return true;
}

void InAppManager::RestorePurchases(Completion OnComplete) {
    // Kept after the call, as it serves each pack that arrives without a request. A later call
    // replaces it.
    onRestored_ = std::move(OnComplete);
    if (!IsInitialized()) return Log::Info("RestorePurchases FAIL. Not initialized.");
    if (!store->CanRestore()) {
        return Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = {}", store->platformName());
    }
    Log::Info("RestorePurchases started ...");
    // This result is only logged. Restored packs come through `OnPurchased` like any other
    // purchase, and are granted there.
    store->RestoreTransactions([](bool result) {
        Log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                  result);
    });
}

std::string InAppManager::GetPrice(ItemID skuID) const {
    const Store::Product* product = IsInitialized() ? store->FindProduct(EnumUtil::Name(skuID)) : nullptr;
    if (product) return product->localizedPrice;
    // Reached while the store is not ready, and for a pack that it does not know.
    const auto pack = std::ranges::find(packs, skuID, &IAPPack::skuID);
    return pack == packs.end() ? "" : fmt::format("{}$", pack->defaul_USD);
}

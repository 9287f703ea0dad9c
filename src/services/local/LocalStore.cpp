/*
 * Sells packs through a dialog and keeps each purchase on disk until the game finishes it. Sales
 * and restores both go through Charge, which writes a file named by a new transaction number and
 * then raises OnPurchased. FinishTransaction removes the file. What is left is delivered again
 * after the next Initialize, so the game may see one transaction more than once.
 */
#include "services/local/LocalStore.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/storage/File.h"
#include "services/local/StandIn.h"
#include "services/local/StoreDialog.h"

using engine::File;
using StandIn::AnswerLater, StandIn::answers;
namespace fs = std::filesystem;

namespace {

fs::path PendingFolder() {
    return Engine::Get().dataFolder() / LocalStore::Folder;
}

/// Transactions are numbered from 1, and the last number given is kept, so that none is ever given twice.
std::string NextTransaction() {
    const fs::path last = PendingFolder() / "last";
    const File::Contents kept = File::Read(last);
    long number = 0;
    if (kept.status == File::Status::Ok) number = std::strtol(kept.bytes.c_str(), nullptr, 10);
    // Leading zeros make names sort by number: after 00000041 comes 00000042. With no number kept,
    // the first is 00000001.
    const std::string next = fmt::format("{:08}", std::max(number, 0L) + 1);
    if (const File::Error error = File::WriteAtomically(last, next)) Log::Error("{}", *error);
    return next;
}

// Only names made of digits count, which leaves out the file `last` in the same folder.
bool IsTransaction(const fs::path& file) {
    const std::string name = file.filename().string();
    return !name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void LocalStore::Initialize(std::vector<std::string> productIDs) {
    for (const std::string& id : productIDs) {
        const IAPPack* pack = FindPack(id);
        // An identifier without a pack is dropped, so FindProduct gives null for it later.
        if (pack) products_.push_back({id, id, fmt::format("${:.2f}", pack->defaul_USD), true});
    }
    AnswerLater(*this, [this] {
        OnInitialized.Invoke();
        // Comes after OnInitialized, so the game hears that the store is ready before old
        // purchases arrive.
        DeliverPending();
    });
}

void LocalStore::Charge(const Product& product) {
    const std::string transaction = NextTransaction();
    // Written before the event, because a listener may finish the transaction at once and the file
    // must be there to remove.
    if (const File::Error error = File::WriteAtomically(PendingFolder() / transaction, product.id)) {
        Log::Error("{}", *error);
    }
    OnPurchased.Invoke(product, transaction);
}

void LocalStore::DeliverPending() {
    std::error_code code;
    std::vector<fs::path> pending;
    // With the error code, a folder that does not exist yet gives no entries instead of an
    // exception. Paths are collected first, as listeners may remove files during delivery.
    for (const fs::directory_entry& entry : fs::directory_iterator(PendingFolder(), code)) {
        if (IsTransaction(entry.path())) pending.push_back(entry.path());
    }
    std::ranges::sort(pending);
    for (const fs::path& file : pending) {
        const File::Contents contents = File::Read(file);
        const Product* product = contents.status == File::Status::Ok ? FindProduct(contents.bytes) : nullptr;
        if (!product) {
            Log::Error("{}: no product of the store", file.string());
            // The file stays, so the next Initialize tries it again.
            continue;
        }
        Log::Info("Delivering the pending purchase {} of {}", file.filename().string(), product->id);
        OnPurchased.Invoke(*product, file.filename().string());
    }
}

void LocalStore::FinishTransaction(std::string_view transaction) {
    const fs::path file = PendingFolder() / std::string(transaction);
    // Keeps an empty name, or `last` with its numbering, from being removed.
    if (!IsTransaction(file)) return;
    if (const File::Error error = File::Remove(file)) Log::Error("{}", *error);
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
    // The product must be one that Initialize listed, since those are sure to have a pack.
    const IAPPack pack = *FindPack(product.id);
    const Ref<StoreDialog> dialog = StandIn::Present("StoreDialog", *this).Get<StoreDialog>();
    dialog->SetData(pack.skuID, pack.title, product.localizedPrice);
    while (!dialog->confirmed().has_value() && !answers().automatic) co_yield NextFrame;
    // A button already pressed wins over the automatic answer.
    const bool confirmed = dialog->confirmed().value_or(answers().purchase == StandIn::Answers::Purchase::Confirm);
    co_yield StandIn::Moment;

    // As with a real store, the result comes before the focus does.
    if (confirmed && answers().online) {
        Charge(product);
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
            // Each restored product gets a new transaction, pending like a sale. Unknown
            // identifiers are skipped, and `done` still gets true.
            if (const Product* product = FindProduct(id)) Charge(*product);
        }
        done(true);
    });
}

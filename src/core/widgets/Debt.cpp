/*
 * Puts a reward into the profile while keeping at most one outstanding hold per object.
 */
#include "core/widgets/Debt.h"

#include "core/widgets/HeldBack.h"
#include "data/User.h"

void Debt::Credit(ItemValue reward) {
    Release();
    User::Instance().Add(reward.item, reward.value);
    HeldBack::Hold(reward.item, reward.value);
    owed_ = reward;
}

void Debt::Release() {
    // `HandOver` empties the debt as it returns it, so a second release does nothing.
    if (const auto owed = HandOver()) HeldBack::Release(owed->item, owed->value);
}

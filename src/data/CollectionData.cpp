/*
 * Keeps one claim entry for each table row, and asks the player's heroes about ownership instead
 * of storing it.
 */
#include "data/CollectionData.h"

#include "data/Records.h"
#include "data/User.h"

bool UserCollection::Unlocked() const {
    const UserHero* hero = User::Instance().GetHero(id);
    return hero && hero->Unlocked();
}

void CollectionData::Init() {
    // With nothing left to match, Repair makes all entries afresh.
    userCollections.clear();
    Repair();
}

void CollectionData::Repair() {
    Records::MatchToTable(userCollections, &UserCollection::id, listWordsCollections, &CollectionRow::id);
}

UserCollection* CollectionData::GetCollection(ItemID id) {
    return Records::Find(userCollections, &UserCollection::id, id);
}

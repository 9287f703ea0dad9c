/*
 * Keeps the spin record in an optional, which `Init` fills from storage or with defaults, and
 * saves each change. Before `Init` the setters throw, as `value()` finds nothing.
 */
#include "data/SpinTalentManager.h"

#include "data/DataPersistent.h"

void SpinTalentManager::Init() {
    userSpinTalent = DataPersistent::ReadDataExist<UserSpinTalent>(Path);
    if (userSpinTalent) return;
    userSpinTalent = UserSpinTalent{};
    Save();
}

void SpinTalentManager::SetSpinCount(int count) {
    userSpinTalent.value().spinCount = count;
    Save();
}

void SpinTalentManager::SetSpinFree(bool value) {
    userSpinTalent.value().spinFree = value;
    Save();
}

void SpinTalentManager::Save() const {
    DataPersistent::SaveData(Path, *userSpinTalent);
}

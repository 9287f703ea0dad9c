/*
 * Holds the player's profile and carries out changes to it: counters, line-up, dead heroes,
 * tutorials, heroes and skills. Counters go through `Set`, which limits the value, stores it,
 * reports it, saves and then notifies; `Add` and the switches for music, sound and vibration build
 * on it. `Init` must run before changes can last, because `Save` writes nothing until then.
 */
#include "data/User.h"

#include "content/AudioAssistant.h"
#include "core/GameEvent.h"
#include "data/DataPersistent.h"
#include "data/DesignerAsset.h"
#include "data/Records.h"

namespace {

/// Whether someone stood there.
bool EraseCell(DoiHinh& doiHinh, int2 pos) {
    // The two lists run in parallel, so an occupant and its cell share an index and must be erased
    // together. The identifier goes first, because erasing from `cells` makes `found` invalid.
    auto& [ids, cells] = doiHinh;
    const auto found = std::ranges::find(cells, pos);
    if (found == cells.end()) return false;
    ids.erase(ids.begin() + (found - cells.begin()));
    cells.erase(found);
    return true;
}

ItemValue ReadItemValue(const Json& entry) {
    entry.AllowOnly({"item", "value"});
    return {EnumUtil::Read<ItemID>(entry["item"]), entry["value"].As<int>()};
}

// The two progress counters report their new value from anywhere, gold reports only the difference
// and only with a location, and other items report nothing.
std::optional<CounterReport> ReportOf(ItemID id, std::optional<int> before, int after, AdLocation location) {
    using enum CounterReport::GoldFlow;
    if (id == ItemID::days_playing) return CounterReport{None, "days_playing", after, location};
    if (id == ItemID::PlayingLevel) return CounterReport{None, "level_reach", after, location};
    if (id != ItemID::Gold || location == AdLocation::None) return std::nullopt;
    // In 64 bits, as the difference between two ints may not fit into one.
    const std::int64_t gain = std::int64_t{after} - before.value_or(0);
    // Gold going from 500 to 800 reports 300 earned, and from 800 to 650 reports 150 spent. The
    // first amount a profile gets counts as earned.
    if (gain > 0 || !before) return CounterReport{Earned, "total_earn", NumberUtils::Saturate(gain), location};
    return CounterReport{Spent, "total_spent", NumberUtils::Saturate(-gain), location};
}

// Removes a single match, so further equal entries stay. Without a match nothing happens.
template <class T>
void EraseFirst(std::vector<T>& list, const T& value) {
    const auto found = std::ranges::find(list, value);
    if (found != list.end()) list.erase(found);
}

}  // namespace

User& User::Instance() {
    return DesignerAsset<User>("profile");
}

User::User(const Json& file) : defaultItems(Records::ReadList(file, "defaultItems", ReadItemValue)) {
    file.AllowOnly({"defaultItems"});
}

void User::Init() {
    std::optional<UserData> saved = DataPersistent::ReadDataExist<UserData>(UserDataPath);
    // Set before `Add` below, whose save would otherwise be skipped.
    loaded_ = true;
    if (saved) {
        userData = std::move(*saved);
        userData.Repair();
    } else {
        userData.Init();
        Add(ItemID::Gold, StartGold);
    }
    // Values already in the profile win; a default only fills a gap. This raises no events and
    // reaches the file with the next save.
    for (const auto& [item, value] : defaultItems) userData.items.try_emplace(item, value);
}

void User::Save() const {
    if (loaded_) DataPersistent::SaveData(UserDataPath, userData);
}

int User::operator[](ItemID id) const {
    const auto found = userData.items.find(id);
    return found == userData.items.end() ? 0 : found->second;
}

void User::Set(ItemID id, std::int64_t value, AdLocation location) {
    const int after = NumberUtils::Saturate(value);
    // Read before the write below, and kept optional because a missing counter is reported
    // differently from one that holds 0.
    const std::optional<int> before = userData.items.contains(id) ? std::optional((*this)[id]) : std::nullopt;
    userData.items[id] = after;
    if (const auto report = ReportOf(id, before, after, location)) OnCounterReport.Invoke(*report);
    Save();
    // Raised whenever a positive value is set, even if it was positive before, so listeners must
    // bear repeats. The value is already stored and saved by then.
    if (id == ItemID::RemoveAds && after > 0) OnAdsRemoved.Invoke();
    GameEvent::OnItemChanged.Invoke(id, after);
}

void User::Add(ItemID id, std::int64_t delta, AdLocation location) {
    constexpr std::int64_t Span = std::int64_t{1} << 32;  // From one end of a counter to the other.
    // The limit keeps the sum from overflowing 64 bits and does not alter the result: even from
    // the lowest int, adding 2^32 passes the highest one, where `Set` stops it.
    Set(id, (*this)[id] + std::clamp(delta, -Span, Span), location);
}

void User::SetEnableMusic(bool on) {
    Set(ItemID::Music, on);
    // The setting is kept even when there is no audio object to apply it to.
    if (AudioAssistant* audio = AudioAssistant::main()) audio->SetMusicVolume(on ? 1.f : 0.f);
}

void User::SetEnableSound(bool on) {
    Set(ItemID::Sound, on);
    if (AudioAssistant* audio = AudioAssistant::main()) audio->SetSoundVolume(on ? 1.f : 0.f);
}

void User::SetEnableVibrate(bool on) {
    Set(ItemID::Vibrate, on);
    OnVibrateChanged.Invoke();
}

void User::AddContentDoiHinh(ItemID content, int2 pos) {
    userData.doiHinh.Add(content, pos);
    Save();
    GameEvent::OnDoiHinhChanged.Invoke();
}

// The cell alone decides who leaves. Unlike adding or `MoveToDead`, this raises no event, and an
// empty cell causes no save.
void User::RemoveContentDoiHinh(ItemID /*id*/, int2 pos) {
    if (EraseCell(userData.doiHinh, pos)) Save();
}

void User::AddThuaIDStarterPack(ItemID id) {
    userData.listSlotBuyStarterPack.push_back(id);
    Save();
}

void User::RemoveThuaIDStarterPack(ItemID id) {
    EraseFirst(userData.listSlotBuyStarterPack, id);
    Save();
}

void User::AddHeroDead(ItemID id, int2 pos) {
    userData.deadHeroID.emplace_back(id, pos);
    Save();
}

// Both lists change before the one save, so no file written here shows the hero in both places or
// in neither. The hero joins the dead even if the cell was empty.
void User::MoveToDead(ItemID id, int2 pos) {
    EraseCell(userData.doiHinh, pos);
    userData.deadHeroID.emplace_back(id, pos);
    Save();
    GameEvent::OnDoiHinhChanged.Invoke();
}

void User::RemoveHeroDead(ItemID id, int2 pos) {
    // Identifier and cell must both match, so a hero of the same kind who died elsewhere stays
    // listed.
    EraseFirst(userData.deadHeroID, {id, pos});
    Save();
}

bool User::IsCompletedTutID(TutID step) const {
    return std::ranges::count(userData.completedTutID, static_cast<int>(step)) > 0;
}

void User::SetCompletedTutID(TutID step) {
    Log::Info("+++++++++++ Complete Tut {}", step);
    // A step completed twice is listed twice, which `IsCompletedTutID` allows for by asking for at
    // least one entry.
    userData.completedTutID.push_back(static_cast<int>(step));
    Save();
}

void User::SetUsingHero(ItemID id) {
    // The new hero is already stored when listeners run, and the save follows them. Choosing the
    // same hero again does neither.
    if (std::exchange(userData.usingHero, id) == id) return;
    GameEvent::OnChangeUsingHero.Invoke(id);
    Save();
}

void User::UnlockHero(ItemID id) {
    UserHero* hero = GetHero(id);
    if (!hero) return;
    hero->SetUnlocked(true);
    GameEvent::OnCollectionNotice.Invoke();
}

// True only when this call did the unlocking; an unknown or already unlocked hero gives false and
// no notice.
bool User::UnlockNewHero(ItemID id) {
    const UserHero* hero = GetHero(id);
    if (!hero || hero->unlocked) return false;
    UnlockHero(id);
    return true;
}

void User::UpLevelHero(ItemID id) {
    if (UserHero* hero = GetHero(id)) hero->SetLevel(hero->level + 1);
}

void User::UpStarHero(ItemID id) {
    UserHero* hero = GetHero(id);
    if (!hero) return;
    ++hero->upStarCount;  // Saved with the new limit, so that no file holds half an evolution.
    // The limit rises by one stage and stops at `AllMaxLevel`, while the star count has no such
    // bound here.
    hero->SetCurMaxLevel(std::min(hero->curMaxLevel + UserHero::MaxLevelUpgrade, UserHero::AllMaxLevel));
    GameEvent::OnUpStarHero.Invoke(id);
}

void User::SetUsingSkill(ItemID id) {
    if (std::exchange(userData._usingSkill, id) == id) return;
    GameEvent::OnchangeUsingSkill.Invoke(id);
    Save();
}

void User::UnlockSkill(ItemID id) {
    if (UserSkill* skill = GetSkill(id)) skill->SetUnlocked(true);
}

void User::UpgradeSkill(ItemID id) {
    if (UserSkill* skill = GetSkill(id)) skill->SetCurrentLevel(skill->currentLevel + 1);
}

void User::SetNextSkill(int value) {
    // Zero and negative values leave the old one in place. A new value is not saved here, but goes
    // out with the next save of the profile.
    if (value > 0) userData.nextSkill = value;
}

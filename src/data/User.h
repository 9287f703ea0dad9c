#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/util/NumberUtils.h"
#include "data/AdLocation.h"
#include "data/TutID.h"
#include "data/UserData.h"

/// A counter write that analytics should hear of: a gold event if there is a flow, then the user property.
struct CounterReport {
    enum class GoldFlow { None, Earned, Spent };

    GoldFlow flow = GoldFlow::None;
    std::string_view property;  ///< "total_earn", "total_spent", "days_playing" or "level_reach".
    int value = 0;              ///< The gold that changed hands, or the counter's new value.
    AdLocation location = AdLocation::None;
};

/// The player's profile. Every change is saved at once, unless its comment says otherwise. Hero and skill records stay
/// where they are from `Init` on.
class User {
public:
    static constexpr std::string_view UserDataPath = "UserDataPath";
    static constexpr int StartGold = 512;

    // For the services. These are not on the bus, so their listeners outlast scene changes.
    static inline Event<const CounterReport&> OnCounterReport;
    static inline Event<> OnVibrateChanged;
    /// Each write that leaves `RemoveAds` above 0.
    static inline Event<> OnAdsRemoved;

    static User& Instance();
    /// From `data/profile.json`.
    explicit User(const Json& file);

    /// Reads the profile, or starts a new one. Nothing is written before this has run.
    void Init();
    void Save() const;
    /// Sets a field of the profile, or of a record in it, and saves.
    template <class T>
    void Store(T& field, T value) {
        field = std::move(value);
        Save();
    }

    // Counters. One that was never written is 0, and none wraps round.
    int operator[](ItemID id) const;
    void Set(ItemID id, std::int64_t value, AdLocation location = AdLocation::None);
    void Add(ItemID id, std::int64_t delta, AdLocation location = AdLocation::None);

    // Settings
    bool EnableMusic() const { return (*this)[ItemID::Music] == 1; }
    void SetEnableMusic(bool on);
    bool EnableSound() const { return (*this)[ItemID::Sound] == 1; }
    void SetEnableSound(bool on);
    bool EnableVibrate() const { return (*this)[ItemID::Vibrate] == 1; }
    void SetEnableVibrate(bool on);

    // Plain values
    const std::string& CountryCode() const { return userData.countryCode; }
    void SetCountryCode(std::string code) { Store(userData.countryCode, std::move(code)); }
    const std::string& PlayerName() const { return userData.userName; }
    void SetPlayerName(std::string name) { Store(userData.userName, std::move(name)); }
    int SessionCount() const { return userData.sessionCount; }
    /// Whether the profile is new in this launch: the start-up counts launches from 0, and a profile that no start-up
    /// has counted yet holds -1.
    bool IsFirstLaunch() const { return userData.sessionCount <= 0; }
    void SetSessionCount(int count) { Store(userData.sessionCount, count); }
    int SpriteBossIndex() const { return userData._spriteBossIndex; }
    void SetSpriteBossIndex(int index) { Store(userData._spriteBossIndex, index); }
    bool IsBuyStarterPack() const { return userData.isBuyStarterPack; }
    void SetIsBuyStarterPack(bool value) { Store(userData.isBuyStarterPack, value); }
    bool IsPlayChallengeMode() const { return userData.isWinChallengeMode; }
    void SetIsPlayChallengeMode(bool value) { Store(userData.isWinChallengeMode, value); }
    bool IsInTutMap() const { return userData.isInTutMap; }
    void SetIsInTutMap(bool value) { Store(userData.isInTutMap, value); }
    bool IsOpenPvP() const { return userData.isOpenPvP; }
    void SetIsOpenPvP(bool value) { Store(userData.isOpenPvP, value); }
    bool IsOpenPopupCard() const { return userData.isOpenPopupCard; }
    void SetIsOpenPopupCard(bool value) { Store(userData.isOpenPopupCard, value); }

    // The prices of the next fighters. They saturate, so add to them in 64 bits.
    int GoldBuyMeele() const { return userData._goldBuyMeele; }
    void SetGoldBuyMeele(std::int64_t price) { Store(userData._goldBuyMeele, NumberUtils::Saturate(price)); }
    int GoldBuyRange() const { return userData._goldBuyRange; }
    void SetGoldBuyRange(std::int64_t price) { Store(userData._goldBuyRange, NumberUtils::Saturate(price)); }

    // The formation, the waiting list and the defend mode's dead. Whoever changes a list directly calls `Save`.
    DoiHinh& doiHinh() { return userData.doiHinh; }
    const DoiHinh& doiHinh() const { return userData.doiHinh; }
    void AddContentDoiHinh(ItemID content, int2 pos);
    /// Removes whoever stands at `pos`, without an event.
    void RemoveContentDoiHinh(ItemID id, int2 pos);
    std::vector<ItemID>& GetListSlotBuyStarterPack() { return userData.listSlotBuyStarterPack; }
    void AddThuaIDStarterPack(ItemID id);
    void RemoveThuaIDStarterPack(ItemID id);
    std::vector<DeadHero>& GetListDeadHeroID() { return userData.deadHeroID; }
    void AddHeroDead(ItemID id, int2 pos);
    /// A fighter of the formation has died: it leaves the formation for the dead list, in one save, and the change
    /// is announced as any other of the formation, so that whatever shows by the free cells follows it.
    void MoveToDead(ItemID id, int2 pos);
    void RemoveHeroDead(ItemID id, int2 pos);

    bool IsCompletedTutID(TutID step) const;
    void SetCompletedTutID(TutID step);

    // Heroes and skills. For an identifier without a record the getters give null and the changes do nothing.
    ItemID UsingHero() const { return userData.usingHero; }
    void SetUsingHero(ItemID id);
    UserHero* GetHero(ItemID id) { return userData.GetHero(id); }
    void UnlockHero(ItemID id);
    /// Unlocks a hero that is locked, and tells whether it was.
    bool UnlockNewHero(ItemID id);
    void UpLevelHero(ItemID id);
    void UpStarHero(ItemID id);
    ItemID UsingSkill() const { return userData._usingSkill; }
    void SetUsingSkill(ItemID id);
    UserSkill* GetSkill(ItemID id) { return userData.GetSkill(id); }
    void UnlockSkill(ItemID id);
    void UpgradeSkill(ItemID id);
    int NextSkill() const { return userData.nextSkill; }
    /// Ignores values below 1, and does not save.
    void SetNextSkill(int value);

    std::vector<ItemValue> defaultItems;  ///< The counters that every profile starts with.
    UserData userData;

private:
    bool loaded_ = false;
};

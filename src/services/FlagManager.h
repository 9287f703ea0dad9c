#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "data/PlayerInfo.h"
#include "engine/base/Random.h"

/// A country of the country table and its flag.
struct DataFlag {
    DataFlag(std::string countryCode, std::string countryName)
        : countryCode(std::move(countryCode)), countryName(std::move(countryName)) {}

    std::string countryCode;
    std::string countryName;

    /// The sprite "flags/" + `countryCode`, looked up on first use and kept; null, logged the first time, when the
    /// assets have none.
    const Sprite* flag() const;

private:
    mutable std::optional<const Sprite*> flag_;
};

/// The countries and their flags, the pool of players that the leaderboard draws its rivals from, and the player's
/// own country, which is asked once of a geolocation service.
///
/// `FLeaderBoardManager::InitialFLBManager` loads the tables at start-up. A missing or malformed country table is
/// logged and leaves every player without a flag; the pool is designer data, and a malformed one throws `AssetError`.
class FlagManager : public Singleton<FlagManager> {
public:
    /// Seconds before a geolocation request counts as failed.
    static constexpr float Timeout = 10;

    /// Adds the countries of `data/dataFlag.json` in order; a code seen before keeps its first record.
    void LoadFlagData();
    /// Replaces the pool with the players of `data/newFakeUser.json`, in order, codes lowercased.
    void LoadFakeUser();
    /// Both loads.
    void Init();

    /// `count` distinct players of the pool, chosen at random, in pool order; all of them when there are no more.
    std::vector<PlayerInfo> GetFakeUser(int count) const;
    /// The same, among the pool players who are not on `board`. A player is on the board when an entry has the same
    /// name and code.
    std::vector<PlayerInfo> GetNewFakeUser(const std::vector<PlayerInfo>& board, int count) const;

    /// The flag of a code of the country table, which is lowercase: "fr", not "FR". Null for any other code, and
    /// when the flag has no picture.
    const Sprite* GetCountryFlag(std::string_view countryCode) const;

    /// Finds the player's country, unless the profile knows it already, and then hands `onComplete` its flag, which
    /// may be null. It answers in a later frame, never within this call, and not at all when the country stays
    /// unknown (no answer, or no network for a web address); asking again tries again. A code found is stored
    /// lowercased in `User::CountryCode`, so a profile is looked up only once.
    ///
    /// The routine belongs to this manager and outlives scenes, so `onComplete` may run after the screen that asked
    /// has gone: it should hold `Ref`s, never `this`.
    void GetMyCountryFlag(std::function<void(const Sprite*)> onComplete);

    /// Some network is up, as far as the device knows. Nothing is sent to find out.
    static bool IsNetworkAvailable();
    /// What the leaderboard's choices and scores are drawn from. They are only seen, so they take the cosmetic source
    /// and never change a seeded battle.
    static Random& Rolls() { return Random::Cosmetic(); }

    /// Where the country is asked: an http or https address gets one GET, whose JSON reply has the two-letter code
    /// in "country". Anything else, such as "local", takes the country of the device's locale, or "us" when it has
    /// none, and sends nothing anywhere. `app/Services.cpp` sets it from the settings.
    std::string geolocationURL = "local";
    /// By country code.
    std::map<std::string, DataFlag, std::less<>> cachedFlags;
    /// The pool, in the order of its file.
    std::vector<PlayerInfo> cachedFakeUsers;

private:
    Routine IE_GetMyCountryFlag(std::function<void(const Sprite*)> onComplete);

    bool asking_ = false;  ///< A lookup is under way; a second one waits for it.
};

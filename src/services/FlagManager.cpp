/*
 * Loads the country table and the player pool, hands out random players and flags, and finds the
 * player's own country. Both tables are read from data files into memory, and flag pictures are
 * looked up only when first wanted. The country lookup is a routine that asks a web address or the
 * device's locale, stores the code in the profile and answers from there. Lookups share one flag,
 * so that two web requests do not run side by side.
 */
#include "services/FlagManager.h"

#include <algorithm>
#include <cctype>

#include "core/util/CollectionUtil.h"
#include "data/User.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/platform/WebRequest.h"

namespace {

/// A lowercase copy of a code of two ASCII letters; empty for anything else.
std::string CountryCode(std::string_view code) {
    // The cast matters: isalpha is undefined for negative values, which bytes outside ASCII can be
    // where char is signed.
    const auto isLetter = [](char letter) { return std::isalpha(static_cast<unsigned char>(letter)) != 0; };
    if (code.size() != 2 || !std::ranges::all_of(code, isLetter)) return {};
    std::string lower(code);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

/// The code of a geolocation reply, lowercased; empty when the reply has none that is two letters.
std::string ReadReply(const std::string& body, const std::string& address) {
    // A reply that is not valid JSON must not throw into the waiting routine, so it ends as an
    // empty code, just as a country of "FRA" does.
    try {
        const Json reply = Json::Parse(body, address);
        CountryInfo info;
        if (const std::optional<Json> country = reply.Find("country"); country && country->IsString()) {
            info.country = country->As<std::string>();
        }
        std::string code = CountryCode(info.country);
        if (code.empty()) Log::Info("{}: the reply names no country of two letters", address);
        return code;
    } catch (const engine::AssetError& error) {
        Log::Info("{}", error.what());
        return {};
    }
}

bool IsWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

/// Clears a flag when it goes, however the routine that holds it ends.
struct Raised {
    // Destroying a suspended routine destroys its locals too, so the flag drops even then; left
    // up, it would keep later lookups waiting for good.
    explicit Raised(bool& flag) : flag(flag) { flag = true; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;
    ~Raised() { flag = false; }
    bool& flag;
};

}  // namespace

const Sprite* DataFlag::flag() const {
    // An empty optional means not looked up yet, while a null inside it means looked up and
    // missing. That is why a missing picture is searched for and logged just once.
    if (!flag_) {
        flag_ = Resources::FindSprite("flags/" + countryCode);
        if (!*flag_) Log::Error("There is no flag for the country {}", countryCode);
    }
    return *flag_;
}

void FlagManager::LoadFlagData() {
    // Gathered here first, so that a bad entry late in the file leaves cachedFlags as it was, not
    // half filled.
    std::vector<CodeInfo> countries;
    try {
        for (const Json& entry : Resources::LoadData("dataFlag").Elements()) {
            entry.AllowOnly({"name", "code"});
            countries.push_back({entry["name"].As<std::string>(), entry["code"].As<std::string>()});
        }
    } catch (const engine::AssetError& error) {
        Log::Error("No flags: {}", error.what());
        return;
    }
    for (const CodeInfo& country : countries) cachedFlags.try_emplace(country.code, country.code, country.name);
}

void FlagManager::LoadFakeUser() {
    // Without this a second load would hold each player twice, and a draw could return the same
    // one two times.
    cachedFakeUsers.clear();
    for (const Json& entry : Resources::LoadData("newFakeUser").Elements()) {
        entry.AllowOnly({"name", "code"});
        cachedFakeUsers.emplace_back(PlayerData{entry["name"].As<std::string>(), entry["code"].As<std::string>()});
    }
}

void FlagManager::Init() {
    LoadFlagData();
    LoadFakeUser();
}

std::vector<PlayerInfo> FlagManager::GetFakeUser(int count) const {
    return CollectionUtil::GetRandom(cachedFakeUsers, count, Rolls());
}

std::vector<PlayerInfo> FlagManager::GetNewFakeUser(const std::vector<PlayerInfo>& board, int count) const {
    // Name and code must both match: the same name from another country is another player. The
    // player's own entry is compared as well, so a namesake from the same country is not drawn.
    const auto onBoard = [&board](const PlayerInfo& pooled) {
        return std::ranges::any_of(board, [&pooled](const PlayerInfo& entry) {
            return entry.name == pooled.name && entry.code == pooled.code;
        });
    };
    std::vector<PlayerInfo> newcomers;
    std::ranges::remove_copy_if(cachedFakeUsers, std::back_inserter(newcomers), onBoard);
    return CollectionUtil::GetRandom(newcomers, count, Rolls());
}

const Sprite* FlagManager::GetCountryFlag(std::string_view countryCode) const {
    // The map's std::less<> lets it search by string_view without building a string.
    const auto found = cachedFlags.find(countryCode);
    return found == cachedFlags.end() ? nullptr : found->second.flag();
}

void FlagManager::GetMyCountryFlag(std::function<void(const Sprite*)> onComplete) {
    StartRoutine(IE_GetMyCountryFlag(std::move(onComplete)));
}

bool FlagManager::IsNetworkAvailable() {
    return Engine::Get().platform().NetworkReachable();
}

Routine FlagManager::IE_GetMyCountryFlag(std::function<void(const Sprite*)> onComplete) {
    // Waits even when the country is known, so that the answer never comes within the call.
    // Whoever then waits for a running lookup finds the code it stored and sends nothing.
    co_yield NextFrame;
    while (asking_) co_yield NextFrame;

    // A copy, since the public field could change while the routine is suspended.
    const std::string address = geolocationURL;
    // Only a web address needs the network; the locale can be read offline.
    if (User::Instance().CountryCode().empty() && (!IsWebAddress(address) || IsNetworkAvailable())) {
        Log::Info("GetCountryCode START");
        std::string country;
        if (IsWebAddress(address)) {
            const Raised asking(asking_);
            engine::WebRequest request(address, Timeout);
            while (!request.Poll()) co_yield NextFrame;
            if (request.error().empty()) {
                country = ReadReply(request.text(), address);
            } else {
                Log::Info("The country cannot be asked: {}", request.error());
            }
        } else {
            country = CountryCode(Engine::Get().platform().LocaleCountry());
            // A locale country such as "419" is not two letters, so it becomes "us" as well.
            if (country.empty()) country = "us";
        }
        if (!country.empty()) User::Instance().SetCountryCode(country);
        Log::Info("GetCountryCode DONE: {}", User::Instance().CountryCode());
    }

    // Read from the profile, as the block above is skipped when the code was known beforehand.
    const std::string& code = User::Instance().CountryCode();
    if (!code.empty()) onComplete(GetCountryFlag(code));
}

#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A record of `data/newFakeUser.json`: one player of the pool that the leaderboard draws its rivals from.
struct PlayerData {
    std::string name;
    std::string code;  ///< A country code, in whatever case the file has it.
};

/// A record of `data/dataFlag.json`: one country that has a flag.
struct CodeInfo {
    std::string name;
    std::string code;  ///< Lowercase, such as "fr"; also the flag's sprite name after "flags/".
};

/// What the geolocation service answers.
struct CountryInfo {
    std::string country;  ///< Two letters, in any case; anything else counts as no answer.
};

/// One entry of the local leaderboard.
struct PlayerInfo {
    PlayerInfo() = default;
    /// A pool player with no cups yet; the code is lowercased.
    explicit PlayerInfo(const PlayerData& pooled);
    PlayerInfo(std::string name, std::string code, int score)
        : name(std::move(name)), code(std::move(code)), score(score) {}
    /// Without a country, so without a flag.
    PlayerInfo(std::string name, int score) : name(std::move(name)), score(score) {}

    bool operator==(const PlayerInfo&) const = default;

    std::string name;       ///< Any text, UTF-8; shown as it is and never interpreted.
    std::string code;       ///< A lowercase country code, or empty.
    int score = 0;          ///< Cups.
    bool isPlayer = false;  ///< The player's own entry, which mirrors the profile's name, country and cups.
};

/// The leaderboard as it is stored.
struct FLBTable {
    /// Highest score first. Equal scores keep the order they had.
    void Sort();

    /// `{"playerInfos":[{"name":…,"code":…,"score":…,"isPlayer":…},…]}`, on one line, with the fields in that order and
    /// the names as UTF-8 (bytes that are not UTF-8 become U+FFFD).
    std::string ToJson() const;
    /// The reverse of `ToJson`. Throws `engine::AssetError`, naming `source` and the field, when the text is not such a
    /// table.
    static FLBTable FromJson(std::string_view text, std::string source);

    bool operator==(const FLBTable&) const = default;

    std::vector<PlayerInfo> playerInfos;
};

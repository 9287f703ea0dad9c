/*
 * Builds, sorts and stores the entries of the local leaderboard. `ToJson` and `FromJson` must
 * agree on the field names, since reading refuses unknown ones. Neither sorts: the entries keep
 * the order of the list or the text.
 */
#include "data/PlayerInfo.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"

namespace {

std::string Lowercase(std::string text) {
    // The cast to unsigned char matters: `std::tolower` is undefined for negative values, which
    // bytes above 127 can be where char is signed.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

PlayerInfo ReadEntry(const engine::Json& entry) {
    entry.AllowOnly({"name", "code", "score", "isPlayer"});
    // The code is taken as stored; only the constructor from `PlayerData` lowercases it.
    PlayerInfo info(entry["name"].As<std::string>(), entry["code"].As<std::string>(), entry["score"].As<int>());
    info.isPlayer = entry["isPlayer"].As<bool>();
    return info;
}

}  // namespace

PlayerInfo::PlayerInfo(const PlayerData& pooled) : name(pooled.name), code(Lowercase(pooled.code)) {}

void FLBTable::Sort() {
    // Stability keeps ties in place: scores 5, 9, 5 become 9, then the first 5, then the second.
    std::ranges::stable_sort(playerInfos, std::ranges::greater(), &PlayerInfo::score);
}

std::string FLBTable::ToJson() const {
    auto entries = nlohmann::ordered_json::array();
    for (const PlayerInfo& info : playerInfos) {
        entries.push_back(
            {{"name", info.name}, {"code", info.code}, {"score", info.score}, {"isPlayer", info.isPlayer}});
    }
    const nlohmann::ordered_json table{{"playerInfos", std::move(entries)}};
    // An indent of -1 keeps the text on one line. Without the `replace` handler, a name with
    // broken UTF-8 would make `dump` throw.
    return table.dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::ordered_json::error_handler_t::replace);
}

FLBTable FLBTable::FromJson(std::string_view text, std::string source) {
    const engine::Json table = engine::Json::Parse(text, std::move(source));
    table.AllowOnly({"playerInfos"});
    FLBTable read;
    for (const engine::Json& entry : table["playerInfos"].Elements()) read.playerInfos.push_back(ReadEntry(entry));
    return read;
}

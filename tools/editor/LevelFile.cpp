/*
 * Turns the level database into its JSON text and back, and ties one file to the running engine.
 * Construction reads the file and installs the result as the shared database; editing then happens
 * in memory, and a save formats that database and replaces the file. Whether the first read
 * succeeded decides for the object's whole life if saving is allowed.
 */
#include "LevelFile.h"

#include <fmt/ranges.h>

#include "DesignerChecks.h"
#include "engine/Engine.h"
#include "engine/storage/File.h"

namespace {

/// Identifiers are plain words, so they need no escapes.
std::string Quoted(std::string_view word) {
    return fmt::format("\"{}\"", word);
}

std::string Formation(const DoiHinh& doiHinh) {
    std::vector<std::string> placements;
    // Pairs the two parallel lists by index and stops at the shorter: three fighters with two
    // cells give two placements.
    for (std::size_t i = 0; i < std::min(doiHinh.quanIDs.size(), doiHinh.quanSlots.size()); ++i) {
        const int2 cell = doiHinh.quanSlots[i];
        placements.push_back(Quoted(fmt::format("{}@{},{}", EnumUtil::Name(doiHinh.quanIDs[i]), cell.x, cell.y)));
    }
    return fmt::format("[{}]", fmt::join(placements, ", "));
}

std::string Line(const LevelData& level) {
    return fmt::format(R"({{"level": {}, "formation": {}}})", level.level, Formation(level.doiHinh));
}

std::string Line(const LevelBonusData& level) {
    return fmt::format(R"({{"level": {}, "isLevelBoss": {}, "formation": {}}})", level.level, level.isLevelBoss,
                       Formation(level.levelBonusDoiHinh));
}

std::string Line(const LevelChallengeData& level) {
    return fmt::format(R"({{"level": {}, "formation": {}, "goldReward": {}, "heroReward": {}, "mapReward": {}}})",
                       level.level, Formation(level.levelChallengeDoiHinh), level.goldReward,
                       Quoted(EnumUtil::Name(level.heroReward)), Quoted(EnumUtil::Name(level.mapReward)));
}

template <class Record>
std::string List(std::string_view key, const std::vector<Record>& records) {
    if (records.empty()) return fmt::format("  \"{}\": []", key);
    std::vector<std::string> lines;
    for (const Record& record : records) lines.push_back("    " + Line(record));
    // Commas go between records and not after the last, as JSON demands.
    return fmt::format("  \"{}\": [\n{}\n  ]", key, fmt::join(lines, ",\n"));
}

/// Makes it the database of the running engine, whether or not anything has asked for that yet.
void Install(GridCreator levels) {
    bool made = false;
    // The callback runs only when the store has no database yet, so `levels` is moved once, either
    // there or below. An existing database is assigned in place, which keeps references to it
    // valid.
    GridCreator& kept = engine::Engine::Get().store().Get<GridCreator>([&] {
        made = true;
        return std::move(levels);
    });
    if (!made) kept = std::move(levels);
}

}  // namespace

std::string LevelFile::Format(const GridCreator& levels) {
    return fmt::format("{{\n{},\n{},\n{},\n{}\n}}\n", List("levelDatas", levels.levelDatas),
                       List("levelBonusDatas", levels.levelBonusDatas),
                       List("levelChallengeDatas", levels.levelChallengeDatas),
                       List("levelDefendDatas", levels.levelDefendDatas));
}

GridCreator LevelFile::Read(const std::filesystem::path& path) {
    return GridCreator(Json::Load(path));
}

LevelFile::LevelFile(std::filesystem::path path) : path_(std::move(path)) {
    try {
        // A failed read throws before anything is installed, so `readable_` is still false when
        // the handler puts in the empty database.
        Install(Read(path_));
        readable_ = true;
    } catch (const engine::AssetError& error) {
        Log::Error("{}", error.what());
        Log::Error("{} is left as it is: mend it by hand, and start the editor again", path_.string());
        Install(GridCreator(Json::Parse("{}", path_.string())));
    }
}

bool LevelFile::Save() const {
    // Otherwise the empty database from the failed read would replace a file that can still be
    // mended.
    if (!readable_) {
        Log::Error("Not saved: {} could not be read, and is left as it is", path_.string());
        return false;
    }
    GridCreator& levels = GridCreator::Instance();
    if (const engine::File::Error error = engine::File::WriteAtomically(path_, Format(levels))) {
        Log::Error("Not saved: {}", *error);
        return false;
    }
    Log::Info("Saved {}", path_.string());
    // Runs after the write and leaves the result alone, so faulty levels are reported but still
    // saved.
    DesignerChecks::ValidateLevels(levels, path_);
    return true;
}

/*
 * Turns keys into paths and carries records and images to and from the disk. A file that cannot be
 * read or decoded goes through Reject, which moves it aside. If the move fails, the path is
 * remembered in a set kept in the engine's store, and Write tries the move again before it puts
 * anything there. The typed save and load templates are built on PathOf, Read, Write and Reject.
 */
#include "data/DataPersistent.h"

#include <map>
#include <set>

#include "core/Prelude.h"
#include "engine/Engine.h"
#include "engine/storage/File.h"

using engine::File;
namespace fs = std::filesystem;

namespace {

/// Damaged files that are still in their place.
struct Unmoved {
    static std::set<fs::path>& Paths() {
        return Engine::Get().store().Get<Unmoved>([] { return Unmoved(); }).paths;
    }

    std::set<fs::path> paths;
};

// True when the path is free for a new file. A failure remembers the path and a success forgets
// it, so the set matches what is still in the way.
bool MoveAside(const fs::path& path) {
    if (const File::Error error = File::MoveAside(path)) {
        Log::Error("{}", *error);
        Unmoved::Paths().insert(path);
        return false;
    }
    Unmoved::Paths().erase(path);
    return true;
}

/// The path of each key that has been asked for, in the data folder and as given.
struct SavePaths {
    // The transparent comparison lets a string_view be looked up without building a string. Two
    // maps are needed because the same key gives a different path in each mode.
    std::map<std::string, fs::path, std::less<>> inData;
    std::map<std::string, fs::path, std::less<>> asGiven;
};

void LogSaved(const fs::path& path) {
    Log::Info("Saving {} success!", path.native());
}

}  // namespace

void DataPersistent::ClearData(std::string_view key, bool saveInPersistentFolder) {
    const fs::path path = PathOf(key, saveInPersistentFolder);
    if (const File::Error error = File::Remove(path)) {
        Log::Error("{}", *error);
    } else {
        // With the damaged file gone, the next save has nothing to move first.
        Unmoved::Paths().erase(path);
    }
}

void DataPersistent::SaveTexture(std::string_view key, const engine::Pixels& image, bool saveInPersistentFolder) {
    const fs::path path = PathOf(key, saveInPersistentFolder);
    try {
        // A bare file name has no folder to make.
        if (path.has_parent_path()) fs::create_directories(path.parent_path());
        image.SavePng(path);
        LogSaved(path);
    } catch (const std::runtime_error& error) {
        // The filesystem_error that create_directories throws is a runtime_error too, so it ends
        // here as well.
        Log::Error("{}", error.what());
    }
}

std::optional<engine::Pixels> DataPersistent::ReadTexture(std::string_view key, bool saveInPersistentFolder) {
    try {
        return engine::Pixels::Load(PathOf(key, saveInPersistentFolder));
    } catch (const engine::AssetError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

engine::WriteBatch DataPersistent::SaveTogether() {
    return Engine::Get().SaveTogether();
}

const fs::path& DataPersistent::PathOf(std::string_view key, bool inPersistentFolder) {
    SavePaths& paths = Engine::Get().store().Get<SavePaths>([] { return SavePaths(); });
    std::map<std::string, fs::path, std::less<>>& known = inPersistentFolder ? paths.inData : paths.asGiven;
    auto found = known.find(key);
    if (found == known.end()) {
        fs::path path = inPersistentFolder ? Engine::Get().dataFolder() / key : fs::path(key);
        // A map does not move its elements when others are added, so the references handed out
        // earlier stay valid.
        found = known.emplace(std::string(key), std::move(path)).first;
    }
    return found->second;
}

engine::nrbf::Writer& DataPersistent::SaveWriter() {
    thread_local engine::nrbf::Writer writer;
    return writer;
}

// An absent file is normal and is just noted, while an unreadable one is moved aside so that the
// next save cannot replace it. The caller gets nullopt for both.
std::optional<std::string> DataPersistent::Read(const fs::path& path) {
    File::Contents contents = File::Read(path);
    switch (contents.status) {
        case File::Status::Ok: return std::move(contents.bytes);
        case File::Status::Absent: Log::Info("{}", contents.error); break;  // Every first run.
        case File::Status::Unreadable: Reject(path, contents.error); break;
    }
    return std::nullopt;
}

void DataPersistent::Write(const fs::path& path, std::string_view bytes) {
    // While the damaged file will not move, the save is dropped and the record lives on in memory
    // alone; the next save tries again.
    if (Unmoved::Paths().contains(path) && !MoveAside(path)) return;
    if (const File::Error error = File::WriteAtomically(path, bytes)) {
        Log::Error("{}", *error);
    } else {
        LogSaved(path);
    }
}

void DataPersistent::Reject(const fs::path& path, std::string_view reason) {
    Log::Error("{}", reason);
    // The result can be ignored, because a failed move is remembered for Write.
    MoveAside(path);
}

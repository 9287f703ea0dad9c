#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/SaveFormat.h"
#include "engine/render/Pixels.h"
#include "engine/storage/WriteBatch.h"
#include "engine/storage/nrbf/Nrbf.h"

/// One record a file. `key` names a file in the private data folder, or is a path when `saveInPersistentFolder` is
/// false. Failures are logged, never thrown.
class DataPersistent {
public:
    DataPersistent() = delete;

    /// A write that fails leaves the old file. Once a file has been saved, saving it again takes nothing from the heap.
    template <class Record>
    static void SaveData(std::string_view key, const Record& record, bool saveInPersistentFolder = true) {
        Write(PathOf(key, saveInPersistentFolder), SaveWriter().Write(record, SaveLibrary));
    }

    /// A file that does not hold a `Record` is moved aside as `NAME.damaged`. If it will not move, it is not written
    /// over either.
    template <class Record>
    static std::optional<Record> ReadDataExist(std::string_view key, bool saveInPersistentFolder = true) {
        const std::filesystem::path path = PathOf(key, saveInPersistentFolder);
        const std::optional<std::string> bytes = Read(path);
        if (!bytes) return std::nullopt;
        engine::nrbf::ReadResult<Record> result = engine::nrbf::Read<Record>(*bytes);
        if (!result.record) Reject(path, fmt::format("{}: {}", path.string(), result.error));
        return std::move(result.record);
    }

    static void ClearData(std::string_view key, bool saveInPersistentFolder = true);

    /// Every save of the data folder written while the answer lives reaches the disk in one change with the others:
    /// open one around a claim and all that it pays, however many files they touch.
    [[nodiscard]] static engine::WriteBatch SaveTogether();

    /// As PNG.
    static void SaveTexture(std::string_view key, const engine::Pixels& image, bool saveInPersistentFolder = true);
    /// A PNG or JPEG file, at its own size.
    static std::optional<engine::Pixels> ReadTexture(std::string_view key, bool saveInPersistentFolder = true);

private:
    /// Made once a run for each key.
    static const std::filesystem::path& PathOf(std::string_view key, bool inPersistentFolder);
    /// Each thread's, kept from one save to the next.
    static engine::nrbf::Writer& SaveWriter();
    static std::optional<std::string> Read(const std::filesystem::path& path);
    static void Write(const std::filesystem::path& path, std::string_view bytes);
    static void Reject(const std::filesystem::path& path, std::string_view reason);
};

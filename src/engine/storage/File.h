#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Whole-file reading and crash-safe writing. Nothing here throws or logs; error descriptions name the file.
class File {
public:
    /// What went wrong, or nothing on success.
    using Error = std::optional<std::string>;

    enum class Status { Ok, Absent, Unreadable };
    struct Contents {
        Status status = Status::Ok;
        std::string bytes;
        std::string error;  ///< Empty when the status is `Ok`.
    };

    /// The steps of `WriteAtomically`, in order.
    enum class Step { CreateFolder, CreateTemporary, Write, Sync, Rename, SyncFolder, Count };
    /// Called before each step; true makes the step fail.
    using FaultHook = std::function<bool(Step)>;

    /// A file of more than `maxBytes` counts as unreadable. While a `WriteBatch` of this thread is open, a file that it
    /// holds reads as it will be once the batch has ended.
    static Contents Read(const std::filesystem::path& path, std::size_t maxBytes = 4 << 20);

    /// Replaces the file, creating its folder if need be. Whenever the program or the machine stops, the file is
    /// wholly the old one or wholly the new one. After an error it is the old one, unless only `SyncFolder` failed.
    /// While a `WriteBatch` is open, this only hands the bytes to it.
    [[nodiscard]] static Error WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

    /// Adds the bytes at the end of the file, creating it but not its folder. After an error, such as a full disk
    /// that took only part of them, the file is as it was.
    [[nodiscard]] static Error Append(const std::filesystem::path& path, std::string_view bytes);

    /// Deletes the file; one that is not there is no error. While a `WriteBatch` is open, this waits until the batch
    /// has written its files.
    [[nodiscard]] static Error Remove(const std::filesystem::path& path);

    /// Renames the file to the first free name of `NAME.damaged`, `NAME.damaged.2`, ..., cutting `NAME` short where the
    /// file system's names would be too long.
    [[nodiscard]] static Error MoveAside(const std::filesystem::path& path);

    /// For tests; an empty hook restores normal writing.
    static void SetFaultHook(FaultHook hook);
};

}  // namespace engine

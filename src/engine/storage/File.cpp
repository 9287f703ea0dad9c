/*
 * Reads, replaces, appends to, removes and renames whole files through POSIX calls, turning a
 * failure into a sentence made from `errno`. Reads, atomic writes and removals first ask the
 * thread's open `WriteBatch` and reach the disk only when it does not take them; appending and
 * moving aside go straight to the disk. An atomic write fills a temporary file beside the target,
 * syncs it, renames it over the target and syncs the folder, in that order. The fault hook can
 * make any of these steps fail.
 */
#include "engine/storage/File.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/WriteBatch.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

File::FaultHook faultHook;

class Descriptor {
public:
    Descriptor(const char* path, int flags) : number_(open(path, flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

// The default for `code` is read at the call, before the caller's descriptors close and could
// change `errno`.
std::string Failure(const std::string& path, std::string_view action, int code = errno) {
    return fmt::format("{}: cannot {}: {}", path, action, std::generic_category().message(code));
}

std::string Failure(const fs::path& path, std::string_view action, int code = errno) {
    return Failure(path.native(), action, code);
}

// Sets `errno` as a real failure would, so that the caller's `Failure` needs no case for the hook.
bool FaultAt(File::Step step) {
    if (!faultHook || !faultHook(step)) return false;
    errno = EIO;
    return true;
}

// `write` may take only part: of 10 bytes it may take 6, and the next round offers the other 4. A
// call broken off by a signal is made again.
bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file.number(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(count);
    }
    return true;
}

File::Error ReplaceThrough(const std::string& temporary, const fs::path& path, std::string_view bytes) {
    using enum File::Step;
    if (FaultAt(CreateTemporary)) return Failure(temporary, "create");
    const Descriptor file(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen()) return Failure(temporary, "create");
    if (FaultAt(Write) || !WriteAll(file, bytes)) return Failure(temporary, "write");
    // The bytes must be on disk before the rename, or a power cut could leave the new name on a
    // file with missing contents.
    if (FaultAt(Sync) || fsync(file.number()) != 0) return Failure(temporary, "sync");
    if (FaultAt(Rename) || rename(temporary.c_str(), path.c_str()) != 0) return Failure(path, "replace");
    return std::nullopt;
}

bool Sync(const std::string& folder) {
    const Descriptor entries(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // EINVAL comes from file systems on which folders are not synced at all.
    return entries.isOpen() && (fsync(entries.number()) == 0 || errno == EINVAL);
}

}  // namespace

File::Contents File::Read(const fs::path& path, std::size_t maxBytes) {
    if (const WriteBatch::Pending pending = WriteBatch::Find(path); pending.held) {
        if (pending.removed) return {.status = Status::Absent, .error = Failure(path, "read", ENOENT)};
        if (pending.bytes->size() > maxBytes)
            return {.status = Status::Unreadable, .error = Failure(path, "read", EFBIG)};
        return {.bytes = *pending.bytes};
    }
    const auto failed = [&](int code) {
        // ENOTDIR: a file stands where a folder of the path should be, so there is no such file either.
        return Contents{.status = code == ENOENT || code == ENOTDIR ? Status::Absent : Status::Unreadable,
                        .error = Failure(path, "read", code)};
    };
    const Descriptor file(path.c_str(), O_RDONLY | O_NONBLOCK);  // A pipe in the file's place must not hang us.
    if (!file.isOpen()) return failed(errno);

    Contents contents;
    char block[16 * 1024];
    // Zero means the end of the file; -1 also enters the loop, where an interrupted read is tried
    // again.
    while (const ssize_t count = read(file.number(), block, sizeof block)) {
        if (count < 0 && errno != EINTR) return failed(errno);
        if (count > 0) contents.bytes.append(block, count);
        // Checked after each block, so a file of exactly `maxBytes` passes and the buffer exceeds
        // the limit by at most one block.
        if (contents.bytes.size() > maxBytes) return failed(EFBIG);
    }
    return contents;
}

File::Error File::WriteAtomically(const fs::path& path, std::string_view bytes) {
    if (WriteBatch::Hold(path, bytes)) return std::nullopt;
    // The names are made in buffers that the thread keeps, so that writing takes nothing from the heap.
    thread_local std::string folder;
    thread_local std::string temporary;
    const std::string& name = path.native();
    // The folder is what stands before the last slash: `saves/a.json` and `saves//a.json` give
    // `saves`, `/a.json` gives `/`, and a bare `a.json` gives `.`.
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) {
        folder = ".";
    } else {
        folder.assign(name, 0, slash);
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        if (folder.empty()) folder = "/";
    }
    if (FaultAt(Step::CreateFolder)) return Failure(folder, "create");
    // When the folder is there already, this skips `create_directories` and the path built for it
    // on the heap.
    if (struct stat status; stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        std::error_code code;
        fs::create_directories(fs::path(folder), code);
        if (code) return Failure(folder, "create", code.value());
    }

    // Always the same name, so that what a crash leaves behind is used up by the next write.
    temporary.assign(name).append(".tmp");
    if (Error error = ReplaceThrough(temporary, path, bytes)) {
        // The error text is already made, so `unlink` may change `errno`.
        unlink(temporary.c_str());
        return error;
    }
    if (FaultAt(Step::SyncFolder) || !Sync(folder)) return Failure(folder, "sync");
    return std::nullopt;
}

File::Error File::Remove(const fs::path& path) {
    if (WriteBatch::HoldRemoval(path)) return std::nullopt;
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return Failure(path, "remove");
    return std::nullopt;
}

// The size before the write is noted so that a partial write can be cut off again: after 6 of 10
// bytes onto a file of 100, the length goes from 106 back to 100.
File::Error File::Append(const fs::path& path, std::string_view bytes) {
    const Descriptor file(path.c_str(), O_WRONLY | O_CREAT | O_APPEND);
    struct stat before;
    if (!file.isOpen() || fstat(file.number(), &before) != 0) return Failure(path, "open");
    if (WriteAll(file, bytes)) return std::nullopt;
    const int code = errno;
    // A line cut short would run into the next one.
    if (ftruncate(file.number(), before.st_size) != 0) return Failure(path, "cut back a partial write");
    return Failure(path, "write", code);
}

File::Error File::MoveAside(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const long longest = pathconf(folder.c_str(), _PC_NAME_MAX);
    // `pathconf` gives -1 both on failure and when there is no limit; 255 is used then.
    const std::size_t limit = longest > 0 ? static_cast<std::size_t>(longest) : 255;
    const std::string name = path.filename().string();
    // A name with no room for the suffix is cut short, so that a damaged file can always be kept.
    const auto target = [&](int number) {
        const std::string suffix = number == 1 ? ".damaged" : fmt::format(".damaged.{}", number);
        // With a limit of 255, `.damaged` leaves 247 bytes for the name, and `.damaged.2` leaves
        // 245.
        return folder / (name.substr(0, limit > suffix.size() ? limit - suffix.size() : 0) + suffix);
    };
    int number = 1;
    // `lstat` does not follow links, so a link that leads nowhere still counts as a taken name.
    struct stat taken;
    while (lstat(target(number).c_str(), &taken) == 0) ++number;
    if (rename(path.c_str(), target(number).c_str()) != 0) return Failure(path, "move aside");
    return std::nullopt;
}

void File::SetFaultHook(FaultHook hook) {
    faultHook = std::move(hook);
}

}  // namespace engine

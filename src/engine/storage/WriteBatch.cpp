/*
 * Collects the writes and removals of a thread in a `thread_local` list and carries them out when
 * its outermost batch closes. `Hold` and `HoldRemoval` fill the list, `Find` looks into it, and
 * `Commit` empties it: first the files outside the journal, then the journal, then the files in
 * it, then the removals. `File` calls into this code and `Commit` calls back into `File`, which
 * works because the depth is already 0 by then. `Encode` and `Decode` define the journal's byte
 * form, which `Recover` replays at a later start.
 */
#include "engine/storage/WriteBatch.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/storage/File.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Held {
    fs::path path;
    std::string bytes;
    bool removed = false;
};

/// What the open batch holds back: the first `used` of `files`, in the order of the first write of each file. The
/// rest are kept from earlier batches with their paths and buffers, so that the same files held again take no memory.
struct Open {
    int depth = 0;
    fs::path journal;
    std::vector<Held> files;
    std::size_t used = 0;

    // `Entry` can make the vector grow, so a span or reference taken before such a call must not
    // be used after it.
    std::span<Held> held() { return std::span(files).first(used); }

    /// The entry of the file, made if need be.
    Held& Entry(const fs::path& path) {
        const auto same = [&](const Held& file) { return file.path == path; };
        const std::span<Held> inUse = held();
        if (const auto found = std::ranges::find_if(inUse, same); found != inUse.end()) return *found;
        const auto kept = std::find_if(files.begin() + static_cast<std::ptrdiff_t>(used), files.end(), same);
        if (kept != files.end()) {
            // The kept entry moves into the next place in use: with files a, b, c and one in use,
            // asking for c gives a, c, b with two in use.
            std::iter_swap(kept, files.begin() + static_cast<std::ptrdiff_t>(used));
        } else if (used == files.size()) {
            files.push_back({path, {}});
        } else {
            files[used].path = path;
        }
        // A reused entry still has its old `bytes` and `removed`, so the caller must set both.
        return files[used++];
    }
};

Open& Current() {
    thread_local Open open;
    return open;
}

constexpr std::string_view Magic = "TRJ1";

std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}

// Lowest byte first on every machine, as many bytes as the type has: a 32-bit 258 becomes 02 01 00
// 00.
template <class Number>
void Put(std::string& out, Number value) {
    for (std::size_t i = 0; i < sizeof value; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
}

template <class Number>
bool Take(std::string_view& in, Number& value) {
    if (in.size() < sizeof value) return false;
    value = 0;
    for (std::size_t i = 0; i < sizeof value; ++i) value |= Number{static_cast<unsigned char>(in[i])} << (8 * i);
    in.remove_prefix(sizeof value);
    return true;
}

// A name with a slash, or `..`, could lead out of the journal's folder, and C calls would end the
// path at a zero byte.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

void SyncFolder(const fs::path& folder) {
    const int entries = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (entries < 0) return;
    fsync(entries);
    close(entries);
}

/// Removes the journal once its files are all written. The folder is synced, so that it cannot come back.
void Remove(const fs::path& journal) {
    std::error_code code;
    fs::remove(journal, code);
    if (code) return Log::Error("{}: cannot remove: {}", journal.string(), code.message());
    SyncFolder(journal.has_parent_path() ? journal.parent_path() : fs::path("."));
}

}  // namespace

WriteBatch::WriteBatch(const fs::path& journal) {
    Open& open = Current();
    // Nested batches only raise the depth. The path is assigned only when it differs, which spares
    // a copy for a batch opened every frame.
    if (open.depth++ == 0 && open.journal != journal) open.journal = journal;
}

WriteBatch::~WriteBatch() {
    if (--Current().depth == 0) Commit();
}

bool WriteBatch::Hold(const fs::path& path, std::string_view bytes) {
    Open& open = Current();
    if (open.depth == 0) return false;
    Held& file = open.Entry(path);
    file.bytes.assign(bytes);
    file.removed = false;
    return true;
}

bool WriteBatch::HoldRemoval(const fs::path& path) {
    Open& open = Current();
    if (open.depth == 0) return false;
    Held& file = open.Entry(path);
    file.bytes.clear();
    file.removed = true;
    return true;
}

// Paths compare as written, so `a/b` and `a/./b` are two files here. `bytes` points into the
// batch, and is good only until the batch next changes.
WriteBatch::Pending WriteBatch::Find(const fs::path& path) {
    Open& open = Current();
    if (open.depth == 0) return {};
    const std::span<Held> inUse = open.held();
    const auto found = std::ranges::find(inUse, path, &Held::path);
    if (found == inUse.end()) return {};
    return {.held = true, .removed = found->removed, .bytes = found->removed ? nullptr : &found->bytes};
}

void WriteBatch::Commit() {
    Open& open = Current();
    const std::span<Held> files = open.held();
    // The span still covers the entries: the writes below add none, since depth 0 makes `Hold`
    // refuse.
    open.used = 0;

    // The journal takes the plain files of its folder when there are two or more. A single file needs none, and its
    // commit takes nothing from the heap.
    std::vector<Entry> entries;
    std::vector<bool> journalled;
    if (files.size() >= 2) {
        const fs::path folder = open.journal.parent_path();
        // With the journal in `s`, take a batch of s/a, s/b, t/c and a removal of s/d: c is
        // written first, then the journal with a and b, then a and b themselves, and d is removed
        // last.
        for (const Held& file : files) {
            journalled.push_back(!file.removed && file.path.parent_path() == folder &&
                                 IsPlainName(file.path.filename().string()));
            if (journalled.back()) entries.push_back({file.path.filename().string(), file.bytes});
        }
        if (entries.size() < 2) entries.clear(), journalled.clear();
    }
    const auto inJournal = [&](std::size_t i) { return !journalled.empty() && journalled[i]; };
    const auto write = [](const Held& file) {
        if (const File::Error error = File::WriteAtomically(file.path, file.bytes)) Log::Error("{}", *error);
    };

    // The others go first, as they would have gone without a batch: a counter that numbers what the journalled files
    // record, or a purchase that they grant, must never lag behind them.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i].removed && !inJournal(i)) write(files[i]);
    }
    if (!entries.empty()) {
        // Once this has succeeded, a stop before the journal is removed leaves all the new
        // contents on disk for `Recover`.
        const File::Error error = File::WriteAtomically(open.journal, Encode(entries));
        if (error) Log::Error("{}; the files are written one by one", *error);
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (inJournal(i)) write(files[i]);
        }
        if (!error) Remove(open.journal);
    }
    // Last, so that what is removed (a purchase once granted) outlives whatever it stands for.
    for (const Held& file : files) {
        if (!file.removed) continue;
        if (const File::Error error = File::Remove(file.path)) Log::Error("{}", *error);
    }
}

// Call it with no batch open on this thread: the writes would only be held, yet the journal would
// be removed at once.
std::string WriteBatch::Recover(const fs::path& journal) {
    const File::Contents contents = File::Read(journal, 64 << 20);
    if (contents.status == File::Status::Absent) return {};
    std::vector<Entry> entries;
    if (contents.status != File::Status::Ok || !Decode(contents.bytes, entries)) {
        const File::Error moved = File::MoveAside(journal);
        return fmt::format("{}: not a whole journal, set aside{}", journal.string(), moved ? "; " + *moved : "");
    }
    std::string report = fmt::format("{}: finished the writes of", journal.string());
    for (const Entry& entry : entries) {
        // An entry has the whole new contents, so writing it again after an earlier attempt that
        // got halfway gives the same result.
        if (const File::Error error = File::WriteAtomically(journal.parent_path() / entry.name, entry.bytes)) {
            return fmt::format("{}; kept for the next start", *error);
        }
        report += " " + entry.name;
    }
    Remove(journal);
    return report;
}

// The magic, a 32-bit count, then for each file its 32-bit name length, name, 64-bit length and
// bytes, and last the checksum of all before it. One file `a` with two bytes takes 4 + 4 + 4 + 1 +
// 8 + 2 + 8 = 31 bytes.
std::string WriteBatch::Encode(const std::vector<Entry>& entries) {
    std::string out(Magic);
    Put(out, static_cast<std::uint32_t>(entries.size()));
    for (const Entry& entry : entries) {
        Put(out, static_cast<std::uint32_t>(entry.name.size()));
        out += entry.name;
        Put(out, static_cast<std::uint64_t>(entry.bytes.size()));
        out += entry.bytes;
    }
    Put(out, Checksum(out));
    return out;
}

bool WriteBatch::Decode(std::string_view bytes, std::vector<Entry>& entries) {
    entries.clear();
    std::uint64_t checksum = 0;
    // The size check comes first, or the subtractions below could wrap round.
    if (bytes.size() < Magic.size() + sizeof checksum || !bytes.starts_with(Magic)) return false;
    std::string_view tail = bytes.substr(bytes.size() - sizeof checksum);
    if (!Take(tail, checksum) || checksum != Checksum(bytes.substr(0, bytes.size() - sizeof checksum))) return false;

    std::string_view in = bytes.substr(Magic.size(), bytes.size() - Magic.size() - sizeof checksum);
    std::uint32_t count = 0;
    if (!Take(in, count)) return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t nameSize = 0;
        std::uint64_t size = 0;
        // A length is compared with what is left before it is used, so a wrong one ends the
        // decoding.
        if (!Take(in, nameSize) || in.size() < nameSize) return false;
        Entry entry{std::string(in.substr(0, nameSize)), {}};
        in.remove_prefix(nameSize);
        if (!IsPlainName(entry.name) || !Take(in, size) || in.size() < size) return false;
        entry.bytes = in.substr(0, size);
        in.remove_prefix(size);
        entries.push_back(std::move(entry));
    }
    return in.empty();
}

}  // namespace engine

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Makes the files that `File::WriteAtomically` writes while it lives reach the disk as one change. They are held back
/// until the outermost batch ends; then, when there are two or more, their new contents go to a journal first, then to
/// the files, and the journal is removed. Whenever the program stops, `Recover` at the next start finishes what the
/// journal holds, so that the files are either all the old ones or all the new ones.
///
/// Each thread has its own batches; a batch opened inside another joins it. Files outside the journal's folder are
/// written with the others, but without the journal. Removals wait until the files are written. Once it has held a
/// file, holding it again takes nothing from the heap, so a batch can be opened around every frame.
class WriteBatch {
public:
    /// `journal` is kept only by the outermost batch.
    explicit WriteBatch(const std::filesystem::path& journal);
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;
    /// Writes what has been held back. Failures are logged: the files that were written stay, and the journal goes,
    /// so that no later start can put back what has since been saved again.
    ~WriteBatch();

    /// Whether a batch is open, and so takes a copy of the write in place of the disk.
    static bool Hold(const std::filesystem::path& path, std::string_view bytes);
    /// Whether a batch is open, and so removes the file once it has written the others.
    static bool HoldRemoval(const std::filesystem::path& path);
    /// What the open batch of this thread holds for the file: its new bytes, or null with `removed` set when it is to
    /// be removed. `held` is false when the batch has nothing of the file, so that the disk holds the answer.
    struct Pending {
        bool held = false;
        bool removed = false;
        const std::string* bytes = nullptr;
    };
    static Pending Find(const std::filesystem::path& path);

    /// Finishes the change that a journal describes, if one is there, and removes it. Answers what it did, for the
    /// log: empty when there was no journal. A journal that cannot be read is moved aside, and the files stay as they
    /// are; one whose files cannot all be written stays for the next start.
    static std::string Recover(const std::filesystem::path& journal);

    /// The journal's bytes for these files, named within its folder; and back. Exposed for tests.
    struct Entry {
        std::string name;
        std::string bytes;
    };
    static std::string Encode(const std::vector<Entry>& entries);
    /// False when the bytes are not a whole journal, or name a file outside its folder.
    static bool Decode(std::string_view bytes, std::vector<Entry>& entries);

private:
    static void Commit();
};

}  // namespace engine

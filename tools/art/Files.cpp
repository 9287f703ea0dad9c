/*
 * Reads and writes whole files as raw bytes and lists the files below a folder. The writer
 * compares through the reader, so a rerun that yields the same bytes leaves the file's
 * modification time alone.
 */
#include "Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/base/AssetError.h"

namespace art {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw engine::AssetError(file.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteIfChanged(const fs::path& file, std::string_view bytes) {
    if (fs::exists(file) && ReadFile(file) == bytes) return;
    fs::create_directories(fs::absolute(file).parent_path());
    // Renamed into place, so that an interrupted build leaves no half of a file.
    const fs::path partial = file.string() + ".partial";
    // The flush comes before the test, so that a full disk is noticed here and not in the
    // destructor, which would swallow it.
    if (!(std::ofstream(partial, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
    fs::rename(partial, file);
}

std::vector<std::string> ListNames(const fs::path& folder, std::string_view extension) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (file.extension() != extension) continue;
        names.push_back(file.lexically_relative(folder).replace_extension().generic_string());
    }
    // Directory iteration has no fixed order; sorting gives callers the same list on every
    // machine.
    std::ranges::sort(names);
    return names;
}

}  // namespace art

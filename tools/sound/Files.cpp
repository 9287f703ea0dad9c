/*
 * Reads and writes whole files as bytes, reporting a failed read by an empty optional and a failed
 * write by an exception.
 */
#include "Files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sound {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    // An empty file gives an empty string, not nullopt.
    return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // The flush brings out errors that would otherwise go unnoticed when the stream closes.
    if (!(stream << bytes).flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace sound

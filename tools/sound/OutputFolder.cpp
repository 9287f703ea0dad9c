/*
 * Decides which sounds need building by comparing stamp files with text computed now from the
 * tools' modification times and the recipe's fingerprint. IsCurrent relies on the stamp, so
 * MarkCurrent belongs after the sound is in place. The stamps also tell RemoveAllBut which files
 * came from earlier runs.
 */
#include "OutputFolder.h"

#include <algorithm>

#include <fmt/core.h>

#include "Files.h"

namespace sound {

namespace fs = std::filesystem;

OutputFolder::OutputFolder(fs::path root, const std::vector<fs::path>& tools)
    : root_(std::move(root)), stamps_(root_ / ".stamps") {
    fs::create_directories(stamps_);
    for (const fs::path& tool : tools) {
        toolVersions_ += fmt::format("{}\n", fs::last_write_time(tool).time_since_epoch().count());
    }
}

fs::path OutputFolder::WorkDir(unsigned worker) const {
    return root_ / fmt::format(".work{}", worker);
}

bool OutputFolder::IsCurrent(const Recipe& recipe) const {
    // A missing stamp reads as nullopt, which equals no string.
    return fs::exists(FileOf(recipe)) && ReadFile(StampOf(recipe)) == toolVersions_ + recipe.Fingerprint();
}

void OutputFolder::MarkCurrent(const Recipe& recipe) const {
    WriteFile(StampOf(recipe), toolVersions_ + recipe.Fingerprint());
}

void OutputFolder::RemoveAllBut(const std::vector<Recipe>& recipes) const {
    // Listed in full first, so that removing files does not disturb the iteration.
    const std::vector<fs::path> stamps(fs::recursive_directory_iterator(stamps_), {});
    for (const fs::path& stamp : stamps) {
        // Undoes StampOf: "effects/hit.wav.txt" becomes "effects/hit.wav", as only the last
        // extension goes.
        const fs::path output = stamp.lexically_relative(stamps_).replace_extension();
        if (fs::is_directory(stamp) || std::ranges::count(recipes, output, &Recipe::output) > 0) continue;
        fs::remove(root_ / output);
        fs::remove(stamp);
    }
}

fs::path OutputFolder::StampOf(const Recipe& recipe) const {
    return (stamps_ / recipe.output).concat(".txt");
}

}  // namespace sound

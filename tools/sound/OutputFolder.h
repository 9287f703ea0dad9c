#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Recipe.h"

namespace sound {

/// The built sounds, with a stamp for each that tells what it was made from.
class OutputFolder {
public:
    /// Every sound is out of date once one of the `tools` has changed.
    OutputFolder(std::filesystem::path root, const std::vector<std::filesystem::path>& tools);

    std::filesystem::path FileOf(const Recipe& recipe) const { return root_ / recipe.output; }
    /// On the same file system as the sounds, so that a finished one can be renamed into place.
    std::filesystem::path WorkDir(unsigned worker) const;

    bool IsCurrent(const Recipe& recipe) const;
    void MarkCurrent(const Recipe& recipe) const;
    /// Removes the sounds of earlier runs that none of `recipes` makes. Files without a stamp are left alone.
    void RemoveAllBut(const std::vector<Recipe>& recipes) const;

private:
    std::filesystem::path StampOf(const Recipe& recipe) const;

    std::filesystem::path root_;
    std::filesystem::path stamps_;
    std::string toolVersions_;
};

}  // namespace sound

#pragma once

#include <filesystem>
#include <string>

#include "data/GridCreator.h"

/// The file of the level database that the editor edits, `assets/data/levels.json` of a checkout. Its text form is
/// stable: the four lists in their order, one record a line with its fields in their declared order, and each
/// formation as "Enemy_Gan_1@2,4" placements in the order of its lists, so that saving an unchanged database changes no
/// byte and a change shows as the lines of its records.
class LevelFile {
public:
    static std::string Format(const GridCreator& levels);
    /// The database of the file, validated (which logs its faulty records). Throws `AssetError`, naming the file and
    /// the field, when it cannot be read or is malformed.
    static GridCreator Read(const std::filesystem::path& path);

    /// Reads the file into the running engine's level database, `GridCreator::Instance()`, which then stands for it.
    /// A file that cannot be read or is malformed is logged; then the database is empty, and `Save` never writes over
    /// the file. Must come before anything else asks for the database.
    explicit LevelFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    bool readable() const { return readable_; }

    /// Replaces the file with the database at once and whole (see `File::WriteAtomically`), then validates the
    /// database again. False, and logged, when the file is left as it was.
    bool Save() const;

private:
    std::filesystem::path path_;
    bool readable_ = false;
};

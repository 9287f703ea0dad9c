#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Atlas.h"

namespace art {

/// The countries that have a flag.
class Flags {
public:
    /// `countries` is the ISO 3166-1 list of iso-codes; `pictures` is a folder of files such as `fr.png`.
    Flags(const std::filesystem::path& countries, const std::filesystem::path& pictures);

    /// Of sprites such as `flags/fr`.
    Atlas PlanAtlas() const;
    /// A JSON list of objects with "name" and "code".
    std::string CountryTable() const;

private:
    struct Country {
        std::string name;
        std::string code;
        std::filesystem::path picture;
    };

    std::vector<Country> countries_;
};

}  // namespace art

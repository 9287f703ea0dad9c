#pragma once

#include <stdexcept>

namespace engine {

/// A missing or malformed asset. The message names the file and, where there is one, the field.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine

#pragma once

#include <cstdint>

namespace engine {

/// How a picture and its renderer's colour combine.
enum class Material : std::uint8_t {
    Normal,      ///< The colour tints the picture.
    Additive,    ///< The same, but it only ever brightens what is behind.
    Grey,        ///< The picture loses its hues before it is tinted.
    Silhouette,  ///< The picture's shape, filled with the colour.
};

}  // namespace engine

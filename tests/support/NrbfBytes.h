#pragma once

#include <string>
#include <string_view>

#include "engine/storage/nrbf/Wire.h"

/// Spells out an [MS-NRBF] stream by hand: an int is four bytes, an enumerator one, and a text has its length first.
template <class... Parts>
std::string Bytes(const Parts&... parts) {
    std::string bytes;
    const auto append = [&]<class Part>(const Part& part) {
        if constexpr (std::is_enum_v<Part> || std::is_same_v<Part, char>) {
            bytes += static_cast<char>(part);
        } else if constexpr (std::is_arithmetic_v<Part>) {
            bytes.append(reinterpret_cast<const char*>(&part), sizeof part);
        } else if constexpr (std::is_same_v<Part, std::string>) {
            bytes += part;  // Already spelt out.
        } else {
            bytes += static_cast<char>(std::string_view(part).size());
            bytes += part;
        }
    };
    (append(parts), ...);
    return bytes;
}

/// A whole stream whose root has the id 1.
template <class... Parts>
std::string Stream(const Parts&... parts) {
    using enum engine::nrbf::RecordType;
    return Bytes(SerializedStreamHeader, 1, -1, 1, 0, parts..., MessageEnd);
}

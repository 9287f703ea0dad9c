#pragma once

#include <span>
#include <string_view>

#include "engine/storage/nrbf/Graph.h"

namespace engine::nrbf {

/// Reads a stream, or throws a `FormatError`. Time and memory grow only with the number of bytes, whatever lengths
/// they claim, and every index in the result is valid.
///
/// A class record may leave out its members' types, and bare primitives cannot be read without them. They are then
/// looked up by name in `knownClasses`; a member not found there must be a record that tells its own type.
Graph Parse(std::string_view bytes, std::span<const Class> knownClasses = {});

}  // namespace engine::nrbf

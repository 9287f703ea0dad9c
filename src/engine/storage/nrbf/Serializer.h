#pragma once

#include <string>

#include "engine/storage/nrbf/Graph.h"

namespace engine::nrbf {

/// The stream of everything that the root reaches, with full type information. The graph is trusted: its indices must
/// be valid and its values must fit their declared types. Bytes of a string that are not UTF-8 become U+FFFD.
std::string Serialize(const Graph& graph);
/// The same in place of what `bytes` held, whose room is kept. What the work needs besides comes from `memory`.
void Serialize(const Graph& graph, std::string& bytes, std::pmr::memory_resource* memory);

}  // namespace engine::nrbf

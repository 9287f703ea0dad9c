#pragma once

namespace engine {

/// Hands the memory that has been freed back to the system. The C library keeps what small blocks free up, and keeps
/// it apart for each thread that made them, such as those that read pictures; after a burst of such work the process
/// would otherwise go on holding it.
void GiveBackFreedMemory();

}  // namespace engine

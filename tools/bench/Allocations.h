#pragma once

namespace bench {

/// Calls of `operator new`, in all its forms and on every thread, since the program started. The program replaces the
/// global operators to count them.
long Allocations();

}  // namespace bench

#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

class Component;

/// Names a started routine; harmless to keep after that has ended.
enum class RoutineID : std::uint64_t { None };

/// Resumes the started routines when their waits are over. Game code reaches it through `Component`.
class RoutineRunner {
public:
    static RoutineID Start(Component& owner, Routine routine);
    static void Stop(RoutineID id);

    /// Resumes those that are due, oldest first.
    static void Update();
    /// Frees those that have ended or were stopped. Must run while their owners are still in memory.
    static void Sweep();

private:
    struct Entry;

    static bool Runs(const Entry& entry);
    static void Resume(std::size_t index);

    static std::vector<Entry> entries_;
};

}  // namespace engine

#include "engine/scene/RoutineRunner.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

double Now(bool realTime) {
    return realTime ? Time::unscaledTime() : Time::time();
}

}  // namespace

struct RoutineRunner::Entry {
    RoutineID id;
    Ref<Component> owner;
    std::uint32_t epoch;  ///< The owner's at the start; stopping all its routines moves that on.
    Routine routine;
    std::uint64_t yieldFrame = 0;
    double wakeTime = 0;
    bool realTime = false;
    bool freed = false;
};

constinit std::vector<RoutineRunner::Entry> RoutineRunner::entries_;

RoutineID RoutineRunner::Start(Component& owner, Routine routine) {
    if (!owner.alive() || !owner.node().activeInHierarchy()) return RoutineID::None;
    static std::uint64_t started = 0;
    const RoutineID id{++started};
    entries_.push_back({id, owner, owner.routineEpoch_, std::move(routine)});
    Resume(entries_.size() - 1);
    return id;
}

void RoutineRunner::Stop(RoutineID id) {
    const auto entry = std::ranges::lower_bound(entries_, id, {}, &Entry::id);
    if (entry != entries_.end() && entry->id == id) entry->owner = nullptr;
}

bool RoutineRunner::Runs(const Entry& entry) {
    return entry.owner && entry.owner->routineEpoch_ == entry.epoch;
}

// By index, because a routine that starts another one moves the entries.
void RoutineRunner::Resume(std::size_t index) {
    const bool waiting = entries_[index].routine.Step();
    Entry& entry = entries_[index];
    if (!waiting) {
        entry.owner = nullptr;
        return;
    }
    const Wait wait = entry.routine.current();
    entry.yieldFrame = Time::frameCount();
    entry.realTime = wait.realTime;
    entry.wakeTime = Now(wait.realTime) + wait.seconds - Time::Tolerance;
}

void RoutineRunner::Update() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        if (entry.yieldFrame < Time::frameCount() && Now(entry.realTime) >= entry.wakeTime && Runs(entry)) Resume(i);
    }
}

void RoutineRunner::Sweep() {
    // The locals of a stopped routine may start others as they go, so they go before the list is touched.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (Runs(entries_[i])) continue;
        entries_[i].freed = true;
        const Routine stopped = std::move(entries_[i].routine);
    }
    std::erase_if(entries_, [](const Entry& entry) { return entry.freed; });
}

}  // namespace engine

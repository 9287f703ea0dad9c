/*
 * Carries pooled objects through repeated lives: `Initialize` enters them in the query lists and
 * starts their timer, and `BaseKill` undoes the listing before the node goes back to the pool or
 * is destroyed.
 */
#include "content/ILiveContentPoolable.h"

#include "core/util/Waits.h"
#include "engine/scene/Pool.h"

namespace {

// Clearing keeps listeners of one life from firing in the next, when the object is reused.
void InvokeOnce(Event<>& event) {
    event.Invoke();
    event.RemoveAllListeners();
}

}  // namespace

void ILiveContentPoolable::InitAll() {
    for (auto& list : queryContent) list.clear();
    for (Event<>& changed : OnContentChanged) changed.RemoveAllListeners();
}

void ILiveContentPoolable::KillEverything() {
    InitAll();
    ILiveContent::KillEverything();
}

void ILiveContentPoolable::Initialize() {
    ILiveContent::Initialize();
    if (isQuery) {
        for (const QueryID query : queryIndexs) {
            // `at` throws for `None`, as -1 becomes a huge index, and for `Max`, which is 4 in a
            // list of 4.
            queryContent.at(static_cast<std::size_t>(query)).push_back(this);
            Changed(query).Invoke();
        }
    }
    ArmAutoKill();
    InvokeOnce(OnSpawnEvent);
}

void ILiveContentPoolable::ArmAutoKill() {
    // Both `OnSpawn` and `Initialize` arm the timer; stopping the earlier wait leaves one
    // countdown.
    StopRoutine(autoKillWait_);
    if (autoKill && liveTime > 0) autoKillWait_ = StartRoutine(AutoKill());
}

Routine ILiveContentPoolable::AutoKill() {
    co_yield WaitCache::Get(liveTime);
    OnAutoDestroy();
}

bool ILiveContentPoolable::BaseKill() {
    // `Pool::Despawn` can come back here through `OnDespawn`; the second call ends at this line.
    if (!BeginKill()) return false;
    if (isQuery) {
        for (const QueryID query : queryIndexs) {
            std::erase_if(queryContent.at(static_cast<std::size_t>(query)),
                          [this](Ref<ILiveContentPoolable> listed) { return !listed || listed.Get() == this; });
            Changed(query).Invoke();
        }
    }
    Unlist();
    OnKill();
    InvokeOnce(OnDespawnEvent);
    return true;
}

void ILiveContentPoolable::Kill() {
    if (BaseKill()) engine::Pool::Despawn(node());
}

void ILiveContentPoolable::DestroyObj() {
    if (BaseKill()) node().Destroy();
}

#pragma once

#include <array>

#include "content/ILiveContent.h"

enum class QueryID { None = -1, AllEnemy, Enemy, Player, AllCharacter, Max };

/// Live content that returns to the pool when it is killed, if its template is of a reused kind; that may die of old
/// age; and that may be found through the query lists.
class ILiveContentPoolable : public ILiveContent {
public:
    /// Empties the query lists and drops their listeners.
    static void InitAll();
    static void KillEverything();

    /// Those of a query list that are a `T`. Emit and kill nothing while walking it.
    template <class T>
    static auto GetAll(QueryID query) {
        return Living<T>(queryContent.at(static_cast<std::size_t>(query)));
    }
    /// One list after the other, so an object that is in two comes twice.
    template <class T>
    static std::vector<Ref<T>> GetAll(std::initializer_list<QueryID> queries) {
        std::vector<Ref<T>> found;
        for (const QueryID query : queries) std::ranges::copy(GetAll<T>(query), std::back_inserter(found));
        return found;
    }

    /// For changes of that query list.
    template <class Owner, class Action>
    static void AddListener(QueryID query, Owner* owner, Action action) {
        Changed(query).AddListener(owner, std::move(action));
    }
    template <class Owner, class Method>
    static void RemoveListener(QueryID query, Owner* owner, Method method) {
        Changed(query).RemoveListener(owner, method);
    }

    void Initialize() override;
    void Kill() override;
    /// Kills the object without keeping it for reuse.
    void DestroyObj();

    bool isQuery = false;
    std::vector<QueryID> queryIndexs;
    bool autoKill = false;
    float liveTime = 0;  ///< Seconds of game time; 0 or less is never.

    // Their listeners run once and are dropped.
    Event<> OnSpawnEvent;
    Event<> OnDespawnEvent;

protected:
    void OnSpawn() override { ArmAutoKill(); }
    /// The pool also takes back what hangs on another pooled object; that counts as a kill.
    void OnDespawn() override { BaseKill(); }
    virtual void OnAutoDestroy() { Kill(); }

private:
    static constexpr auto QueryCount = static_cast<std::size_t>(QueryID::Max);

    static Event<>& Changed(QueryID query) { return OnContentChanged.at(static_cast<std::size_t>(query)); }

    /// False when the object has been killed before.
    bool BaseKill();
    void ArmAutoKill();
    Routine AutoKill();

    static inline std::array<std::vector<Ref<ILiveContentPoolable>>, QueryCount> queryContent;
    static inline std::array<Event<>, QueryCount> OnContentChanged;

    RoutineID autoKillWait_{};
};

#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

/// A multicast event. Every listener has an owner and goes when that is destroyed or pooled, so a callback may capture
/// its owner's `this`. Listeners run in the order they were added. During an invoke, one that is removed no longer
/// runs, and one that is added runs from the next invoke on.
template <class... Args>
class Event {
public:
    /// Listens with a method, which may leave out all the arguments. Adding it again moves it to the end.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void AddListener(Owner* owner, Method method) {
        RemoveListener(owner, method);
        Add({.owner = owner, .method = KeyOf(method), .call = Bind<Owner>(method)});
    }

    /// Listens with a callback, which may leave out all the arguments.
    template <class Callback>
    requires(!std::is_member_function_pointer_v<Callback>) void AddListener(Object* owner, Callback callback) {
        Add({.owner = owner, .call = Wrap(std::move(callback))});
    }

    /// Makes this the only listener, apart from the permanent ones.
    template <class Owner, class Callback>
    void SetListener(Owner* owner, Callback callback) {
        RemoveAllListeners();
        AddListener(owner, std::move(callback));
    }

    /// For recipes: a listener that is part of the template. It outlasts the removals below and the owner's trips
    /// through the pool.
    template <class Callback>
    void AddPermanentListener(Object* owner, Callback callback) {
        Add({.permanentOwner = owner, .call = Wrap(std::move(callback))});
    }

    template <class Method>
    void RemoveListener(Object* owner, Method method) {
        RemoveIf([ref = Ref<Object>(owner), key = KeyOf(method)](const Listener& listener) {
            return listener.owner == ref && listener.method == key;
        });
    }
    void RemoveListeners(Object* owner) {
        RemoveIf([ref = Ref<Object>(owner)](const Listener& listener) { return listener.owner == ref; });
    }
    void RemoveAllListeners() {
        RemoveIf([](const Listener&) { return true; });
    }
    /// Room for so many listeners at once, so that adding them takes nothing from the heap.
    void Reserve(std::size_t count) { listeners_.reserve(count); }

    void Invoke(Args... args) {
        const Invocation invocation(*this);
        for (const Listener& listener : listeners_) {
            if (Object* owner = listener.LivingOwner()) listener.call(*owner, args...);
        }
    }

private:
    using Call = std::function<void(Object&, const Args&...)>;
    using MethodKey = std::array<unsigned char, sizeof(bool (Object::*)())>;

    struct Listener {
        Ref<Object> owner;
        LastingRef<Object> permanentOwner;
        MethodKey method{};
        Call call;

        Object* LivingOwner() const { return owner ? owner.Get() : permanentOwner.Get(); }
        bool Gone() const { return !owner && permanentOwner == nullptr; }
    };

    /// Holds the list still while it is being walked.
    struct Invocation {
        explicit Invocation(Event& invoked) : event(invoked) { ++event.depth_; }
        ~Invocation() {
            if (--event.depth_ > 0) return;
            for (Listener& listener : event.added_) event.Add(std::move(listener));
            event.added_.clear();
        }
        Event& event;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    template <class Owner, class Method>
    static Call Bind(Method method) {
        return [method](Object& owner, [[maybe_unused]] const Args&... args) {
            if constexpr (std::is_invocable_v<Method, Owner&, const Args&...>) {
                std::invoke(method, static_cast<Owner&>(owner), args...);
            } else {
                std::invoke(method, static_cast<Owner&>(owner));
            }
        };
    }

    template <class Callback>
    static Call Wrap(Callback callback) {
        return [callback = std::move(callback)](Object&, [[maybe_unused]] const Args&... args) mutable {
            if constexpr (std::is_invocable_v<Callback, const Args&...>) {
                callback(args...);
            } else {
                callback();
            }
        };
    }

    void Add(Listener listener) {
        if (depth_ > 0) {
            added_.push_back(std::move(listener));
            return;
        }
        std::erase_if(listeners_, [](const Listener& old) { return old.Gone(); });
        listeners_.push_back(std::move(listener));
    }

    // Only disowns: the callback may be the one that is running.
    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (auto* list : {&listeners_, &added_}) {
            for (Listener& listener : *list) {
                if (matches(listener)) listener.owner = nullptr;
            }
        }
    }

    std::vector<Listener> listeners_;
    std::vector<Listener> added_;  ///< During an invoke.
    int depth_ = 0;
};

}  // namespace engine

#pragma once

#include <concepts>
#include <cstddef>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace engine {

/// The common form of `Ref` and `LastingRef`. `T` may be incomplete wherever the reference is only stored.
template <class T, bool Lasting>
class BasicRef {
public:
    BasicRef() = default;
    BasicRef(std::nullptr_t) {}
    BasicRef(T* object) {
        if (!object) return;
        index_ = static_cast<const Object*>(object)->index_;
        generation_ = Object::registry_[index_].generation;
    }
    BasicRef(T& object) : BasicRef(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) BasicRef(BasicRef<U, Lasting> other)
        : index_(other.index_), generation_(other.generation_) {}

    /// The object, or null when there is none any more.
    T* Get() const { return *this ? static_cast<T*>(Object::registry_[index_].object) : nullptr; }
    explicit operator bool() const { return InMemory() && Object::registry_[index_].alive; }

    /// Still reaches an object that went earlier in this frame, so that code may finish what it was doing. Any later
    /// it stops the program, rather than touch memory that is someone else's.
    T& operator*() const {
        if (!InMemory()) Log::Fatal("an empty or stale Ref was used");
        return *static_cast<T*>(Object::registry_[index_].object);
    }
    T* operator->() const { return &**this; }

    /// Whether both were taken from the same life of the same object.
    bool operator==(const BasicRef&) const = default;

private:
    template <class, bool>
    friend class BasicRef;

    bool InMemory() const {
        if (generation_ == 0) return false;
        const Object::Registration& entry = Object::registry_[index_];
        return Lasting ? generation_ >= entry.birth : generation_ == entry.generation;
    }

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

/// How an object is kept across frames. It tests false once the object is destroyed or returned to the pool, and stays
/// false when the pool hands the object out again.
template <class T>
using Ref = BasicRef<T, false>;

/// How a pooled object keeps its own pieces (a floating text its label): true again after every spawn.
template <class T>
using LastingRef = BasicRef<T, true>;

}  // namespace engine

#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Anything that a `Ref` can point at: nodes, components, and plain classes that own listeners or tweens.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// False from the moment the object is destroyed or returned to the pool, although its memory lasts until the
    /// frame's end.
    bool alive() const { return registry_[index_].alive; }

private:
    friend class Node;
    friend class Pool;
    template <class, bool>
    friend class BasicRef;

    struct Registration {
        Object* object = nullptr;
        std::uint32_t generation = 1;  ///< Counts the entry's lives; a pooled object has one for each spawn.
        std::uint32_t birth = 1;       ///< The generation in which the present object was made.
        bool alive = false;
    };

    void SetAlive(bool alive) { registry_[index_].alive = alive; }
    /// Leaves every `Ref` taken so far behind for good.
    void EndGeneration() { ++registry_[index_].generation; }

    static std::vector<Registration> registry_;
    static std::vector<std::uint32_t> freeIndices_;

    std::uint32_t index_;
};

}  // namespace engine

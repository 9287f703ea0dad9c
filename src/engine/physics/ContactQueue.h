#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

/// Keeps the contacts that begin during a step, when nothing may be changed, for the handlers to hear of afterwards.
class ContactQueue {
public:
    void Add(Collider2D& a, Collider2D& b);
    /// Empties the queue, in the order in which the colliders were activated.
    void Deliver();

private:
    /// A collider in one of its activations.
    struct Party {
        bool present() const { return collider && collider->activation() == activation; }

        Ref<Collider2D> collider;
        std::uint64_t activation;
    };

    struct Contact {
        Party older;
        Party newer;
    };

    static void Tell(const Party& listener, const Party& other);

    std::vector<Contact> contacts_;
};

}  // namespace engine

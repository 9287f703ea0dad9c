/*
 * Stores each contact as two colliders stamped with their activation numbers, and after the step
 * tells each side of the other. The stamps put the contacts in order, and they also show when a
 * collider has since been switched off or activated anew.
 */
#include "engine/physics/ContactQueue.h"

#include <algorithm>
#include <utility>

#include "engine/physics/ContactHandler.h"
#include "engine/scene/Node.h"

namespace engine {

void ContactQueue::Add(Collider2D& a, Collider2D& b) {
    if (&a.node() == &b.node()) return;
    Contact contact{{a, a.activation()}, {b, b.activation()}};
    if (a.activation() > b.activation()) std::swap(contact.older, contact.newer);
    contacts_.push_back(contact);
}

void ContactQueue::Deliver() {
    // Makes the order independent of that of the `Add` calls: (2, 7), (1, 9), (2, 3) are told as
    // (1, 9), (2, 3), (2, 7).
    std::ranges::sort(contacts_, {}, [](const Contact& contact) {
        return std::pair(contact.older.activation, contact.newer.activation);
    });
    for (const Contact& contact : contacts_) {
        Tell(contact.older, contact.newer);
        Tell(contact.newer, contact.older);
    }
    contacts_.clear();
}

void ContactQueue::Tell(const Party& listener, const Party& other) {
    // By index: a handler may add components.
    for (std::ptrdiff_t i = 0; listener.present() && other.present(); ++i) {
        // Fetched anew each round, after both parties were checked, since the previous handler may
        // have changed either node.
        const auto components = listener.collider->node().components();
        if (i == std::ssize(components)) return;
        auto* handler = dynamic_cast<ContactHandler*>(&components[i]);
        if (!handler || !components[i].running()) continue;

        if (listener.collider->isTrigger() || other.collider->isTrigger()) {
            handler->OnTriggerEnter(*other.collider);
        } else {
            handler->OnCollisionEnter(*other.collider);
        }
    }
}

}  // namespace engine

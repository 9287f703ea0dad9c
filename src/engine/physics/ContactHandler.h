#pragma once

namespace engine {

class Collider2D;

/// For a component that wants to hear what the colliders on its own node begin to touch, while it is running.
///
/// Each contact is reported once, after the physics step, first to the collider that was activated earlier. A handler
/// may destroy, pool or disable anything: contacts of a collider that has been switched off meanwhile are dropped.
///
/// A handler must be on its node when the collider there starts to run: two colliders that nobody hears of then take no
/// part in each other's contacts, which saves much of each step.
class ContactHandler {
public:
    /// At least one of the two colliders is a trigger.
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    /// Both are solid, and at least one belongs to a `Rigidbody2D`.
    virtual void OnCollisionEnter(Collider2D& /*other*/) {}

protected:
    ~ContactHandler() = default;
};

}  // namespace engine

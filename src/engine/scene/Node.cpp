/*
 * Keeps the tree of nodes: ownership, order, activity and destruction. A move takes the node out
 * with Detach, which hands over ownership, and inserts it again. Activity changes set the flags of
 * the whole subtree before Lifecycle calls component hooks. Destroyed children stay in the list as
 * dead entries until Lifecycle::FreeBuried detaches them, so searches and counts skip them.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Lifecycle.h"

namespace engine {

Node& Node::AddChild(std::string childName, const Anchoring& anchoring) {
    Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(childName)));
    child.parent_ = this;
    child.placement_.anchoring = anchoring;
    child.activeInHierarchy_ = activeInHierarchy_;
    // Below a destroyed node the child is destroyed at once, but the reference stays valid until
    // buried nodes are freed.
    if (destroyed_) child.Destroy();
    return child;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (destroyed_) return;
    if (parent.IsChildOf(*this)) Log::Fatal("a node cannot be put below itself");
    // Read before detaching, because the world values depend on the old parent.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 scale = worldScale();
    const Vec2 size = rect().size();

    std::unique_ptr<Node> self = Detach();
    parent.children_.push_back(std::move(self));
    parent_ = &parent;
    Invalidate();

    if (keep == Keep::World) {
        const Vec3 parentScale = parent.worldScale();
        SetSize(size);
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // World scale 2 under a parent of scale 4 becomes 0.5. Below a parent scaled to nothing
        // the local scale is kept, as the division would fail.
        if (parentScale.x != 0 && parentScale.y != 0) SetLocalScale(scale / parentScale);
    }
    if (parent.destroyed_) {
        Destroy();
    } else {
        UpdateActivity();
    }
}

// Needs a parent. The caller owns the result, and dropping it frees the node.
std::unique_ptr<Node> Node::Detach() {
    const auto place = std::ranges::find(parent_->children_, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    std::exchange(parent_, nullptr)->children_.erase(place);
    return self;
}

bool Node::IsChildOf(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

Node* Node::Find(std::string_view childName) const {
    for (Node& child : children()) {
        if (child.name == childName) return &child;
        if (Node* found = child.Find(childName)) return found;
    }
    return nullptr;
}

int Node::siblingIndex() const {
    int index = 0;
    for (const Node& sibling : parent_->children()) {
        if (&sibling == this) break;
        ++index;
    }
    return index;
}

void Node::SetSiblingIndex(int index) {
    Node& parent = *parent_;
    std::unique_ptr<Node> self = Detach();
    // Only living siblings count: with A, a dead B and C, index 1 lands before C. An index past
    // the end appends.
    const auto place = std::ranges::find_if(parent.children_,
                                            [&index](const auto& sibling) { return sibling->alive() && index-- <= 0; });
    parent.children_.insert(place, std::move(self));
    parent_ = &parent;
}

void Node::SetActive(bool active) {
    activeSelf_ = active;
    UpdateActivity();
}

void Node::UpdateActivity() {
    const bool before = activeInHierarchy_;
    SpreadActivity();
    if (activeInHierarchy_ != before) Lifecycle::ForEachComponent(*this, Lifecycle::Sync);
}

void Node::SpreadActivity() {
    const bool active = activeSelf_ && alive() && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
    // Nodes below depend on this flag alone, so an unchanged one ends the walk.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    if (!active) {
        for (Component& component : components()) component.StopAllRoutines();
    }
    for (const auto& child : children_) child->SpreadActivity();
}

void Node::Destroy() {
    if (destroyed_) return;
    // Marking the whole subtree first makes nested calls return early. The nodes stay alive until
    // every OnDestroy has run, so the last hooks can still find them.
    ForEachOwned([](Node& node) { node.destroyed_ = true; });
    UpdateActivity();
    Lifecycle::ForEachComponent(*this, Lifecycle::Finish);
    ForEachOwned([](Node& node) { node.SetAliveWithComponents(false); });
    Lifecycle::Bury(*this);
}

void Node::DestroyChildren() {
    // By index: the children's last hooks may add or move others.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->alive()) children_[i]->Destroy();
    }
}

void Node::SetAliveWithComponents(bool alive) {
    SetAlive(alive);
    for (Component& component : components()) component.SetAlive(alive);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.node_ = this;
    added.OnAttach();
    // On a destroyed node the component gets OnAttach but no later hooks.
    if (destroyed_) {
        added.SetAlive(false);
    } else {
        Lifecycle::Introduce(added);
    }
    return added;
}

}  // namespace engine

#pragma once

#include <limits>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>

#include "engine/scene/Anchoring.h"
#include "engine/scene/Component.h"

namespace engine {

using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Degrees about the z, then the x, then the y axis.
Quat FromEuler(Vec3 degrees);

/// An object of a scene: a name, a placement, components and children, both of which it owns.
///
/// x points right, y up and z into the screen; angles are degrees counter-clockwise. Lengths are world units, or design
/// pixels below a canvas.
class Node final : public Object {
public:
    /// What stays the same when a node changes parent.
    enum class Keep { World, Local };

    /// Everything that places a node in its parent.
    struct Placement {
        Anchoring anchoring;
        float z = 0;
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};

        bool operator==(const Placement&) const = default;
    };

    /// For the roots that `Scenes` owns. All other nodes come from `AddChild`.
    explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

    // Hierarchy

    Node& AddChild(std::string childName, const Anchoring& anchoring = {});
    Node* parent() const { return parent_; }
    /// The living children in sibling order. They may be destroyed or pooled while this is walked, but not added or
    /// moved.
    auto children() const {
        return children_ | std::views::filter([](const auto& child) { return child->alive(); }) |
               std::views::transform([](const auto& child) -> Node& { return *child; });
    }
    /// Makes room for so many children beyond those it has, so that adding them takes no memory.
    void ReserveChildren(std::size_t more) { children_.reserve(children_.size() + more); }
    /// Makes this the last child of `parent`.
    void SetParent(Node& parent, Keep keep = Keep::World);
    /// True for the node itself too.
    bool IsChildOf(const Node& ancestor) const;
    /// The first node of that name anywhere below this one, active or not.
    Node* Find(std::string_view childName) const;

    /// Later siblings are drawn over earlier ones.
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // Life

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// Runs the last hooks and takes the node, with all below it, out of every search and `Ref`. The memory lasts until
    /// the frame's end. Harmless to repeat.
    void Destroy();
    void DestroyChildren();

    // Components

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first component that is a `T`, which may also be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }
    /// On this node or, depth first, below it.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeSelf_) return nullptr;
        if (T* own = Get<T>()) return own;
        for (const Node& child : children()) {
            if (T* found = child.GetInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    auto components() const {
        return components_ | std::views::transform([](const auto& component) -> Component& { return *component; });
    }
    /// Calls `visit` with this node and, depth first, every living node below it.
    template <class Visit>
    void ForEachInTree(Visit&& visit) {
        visit(*this);
        for (Node& child : children()) child.ForEachInTree(visit);
    }

    // Placement in the parent

    const Placement& placement() const { return placement_; }
    void SetPlacement(const Placement& placement);
    const Anchoring& anchoring() const { return placement_.anchoring; }
    void SetAnchoring(const Anchoring& anchoring);
    Vec2 anchoredPosition() const { return placement_.anchoring.position; }
    void SetAnchoredPosition(Vec2 position);
    /// The node's rectangle around its own origin.
    Rect rect() const;
    /// Resizes the rectangle about its pivot, whatever the anchors.
    void SetSize(Vec2 size);

    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat localRotation() const { return placement_.rotation; }
    void SetLocalRotation(Quat rotation);
    /// The local turn about the z axis, in [0, 360).
    float angle() const;
    void SetAngle(float degrees) { SetLocalRotation(FromEuler({0, 0, degrees})); }
    /// A z of 0 counts as 1: everything is flat.
    Vec3 localScale() const { return placement_.scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // Placement in the world

    const Mat4& worldMatrix() const;
    Vec3 position() const { return worldMatrix()[3]; }
    void SetPosition(Vec3 position);
    Quat rotation() const;
    void SetRotation(Quat rotation);
    /// The product of the scales from the root down.
    Vec3 worldScale() const;
    Vec3 ToWorld(Vec3 localPoint) const { return worldMatrix() * Vec4(localPoint, 1); }
    /// Not finite while the node is scaled to nothing.
    Vec3 ToLocal(Vec3 worldPoint) const;

    std::string name;
    std::string tag;
    int layer = 0;  ///< 0 to 31; physics queries take a mask of these.

private:
    friend class Canvas;
    friend class Lifecycle;
    friend class Pool;

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void SetAliveWithComponents(bool alive);
    /// Brings `activeInHierarchy` up to date from here down, then runs the hooks that this calls for.
    void UpdateActivity();
    void SpreadActivity();
    /// Calls `visit` with this node and all below it, living or not.
    template <class Visit>
    void ForEachOwned(Visit&& visit) {
        visit(*this);
        for (const auto& child : children_) child->ForEachOwned(visit);
    }

    /// Where the anchors put the pivot in the parent, before `Anchoring::position`.
    Vec2 AnchorPoint() const;
    Rect ParentRect() const { return parent_ ? parent_->rect() : Rect{}; }
    void Invalidate();
    void Refresh() const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Placement placement_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool carriesCanvas_ = false;  ///< So that finding the nearest canvas need not look through every component above.

    // Derived from the placements on demand. When a node's are out of date, so are those of all below it.
    mutable bool outOfDate_ = true;
    mutable Vec2 size_{0};
    mutable Mat4 worldMatrix_{1};
};

/// Destroys the node, or the component's node; nothing when that is gone.
template <class T>
void Destroy(Ref<T> ref) {
    if (!ref) return;
    if constexpr (std::same_as<T, Node>) {
        ref->Destroy();
    } else {
        ref->node().Destroy();
    }
}

}  // namespace engine

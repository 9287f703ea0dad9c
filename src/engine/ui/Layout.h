#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// Places its node's active children in sibling order, late in every frame. It sets their anchors and positions and
/// leaves their pivots and scales alone.
class Layout : public Component {
public:
    /// Does so now, for code that needs the places in this frame.
    virtual void Rebuild() = 0;

    Insets padding;

protected:
    void OnLateFrame() override { Rebuild(); }

    auto activeChildren() const { return node().children() | std::views::filter(&Node::activeSelf); }
    Vec2 paddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
    /// `corner` is the child's upper left one, measured right and down from that of the padded rectangle.
    void Place(Node& child, Vec2 corner, Vec2 size) const {
        Anchoring placed{.anchorMin = anchor::TopLeft, .anchorMax = anchor::TopLeft, .pivot = child.anchoring().pivot};
        placed.sizeDelta = size;
        placed.position = Vec2(padding.left + corner.x, -padding.top - corner.y - size.y) + size * placed.pivot;
        child.SetAnchoring(placed);
    }
};

}  // namespace engine

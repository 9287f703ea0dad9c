#pragma once

#include "engine/base/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sorting.h"
#include "engine/scene/Node.h"

namespace engine {

class Painter;

/// A component that is seen. Every kind works both in the world and below a canvas.
class Renderer : public Component {
public:
    virtual void Draw(Painter& painter) = 0;

    float alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// The length of a design pixel in the node's coordinates: 1 below a canvas, less in the world.
    float pixelSize() const;
    /// The node's rectangle in design pixels, as a `Painter` takes it.
    Rect pixelRect() const;

    Color color = Color::White;
    Material material = Material::Normal;
    /// Not used below a canvas or a sorting group, where the hierarchy gives the order.
    Sorting sorting;
    /// The node's rectangle takes the pointer.
    bool raycastTarget = false;

protected:
    void OnDraw(DrawScope& scope) override;
};

/// Draws everything on and below its node as one, in hierarchy order. Within a canvas or another group it does nothing.
class SortingGroup : public Component {
public:
    Sorting sorting;

protected:
    void OnDraw(DrawScope& scope) override;
};

}  // namespace engine

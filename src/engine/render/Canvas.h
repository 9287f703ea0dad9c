#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Sorting.h"

namespace engine {

/// The root of a piece of interface: below it, lengths are design pixels and later siblings are drawn over earlier
/// ones.
///
/// A screen canvas places its own node in front of its camera and sizes it to the screen, never smaller than
/// `ReferenceResolution` either way; so what is on it has world positions like anything else. A world canvas is placed
/// and scaled by its owner. A canvas below another one only serves to lift its part out of the other's order.
class Canvas : public Component {
public:
    enum class Mode { Screen, World };

    static constexpr Vec2 ReferenceResolution{1080, 1920};

    explicit Canvas(Mode canvasMode = Mode::Screen, Sorting canvasSorting = {SortingLayer::UI})
        : mode(canvasMode), sorting(canvasSorting) {}

    /// Screen pixels for each design pixel.
    static float scaleFactor();
    /// The canvas on the node or the nearest one above it; null in the world.
    static Canvas* Nearest(const Node& node);

    /// Without one, a screen canvas has `View::Overlay` and a world canvas the main camera's view.
    void SetCamera(Ref<Camera> camera, float planeDistance = 2);
    /// That of the outermost canvas.
    View view() const;

    /// Brings a screen canvas's place and size up to date. Happens every frame by itself.
    void Fit();

    Mode mode;
    Sorting sorting;
    bool overrideSorting = true;  ///< For a canvas below another one.

protected:
    void OnAttach() override { node().carriesCanvas_ = true; }
    void OnCreate() override { Fit(); }
    void OnActivate() override { Fit(); }
    void OnFrame() override { Fit(); }
    void OnAnimate() override { Fit(); }
    void OnDraw(DrawScope& scope) override;

private:
    const Canvas* Outer() const;

    Ref<Camera> camera_;
    float planeDistance_ = 2;
};

}  // namespace engine

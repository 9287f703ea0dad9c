#pragma once

#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenPoints.h"
#include "support/EngineTest.h"

/// An engine with a screen canvas. Points are design pixels from the middle of the screen.
class InterfaceTest : public EngineTest {
protected:
    using Vec2 = engine::Vec2;

    static engine::Node& Box(engine::Node& parent, Vec2 at, Vec2 size) {
        return parent.AddChild("Box", {.position = at, .sizeDelta = size});
    }
    /// A control that the pointer can hit.
    template <class Control>
    static Control& Add(engine::Node& parent, Vec2 at, Vec2 size = {200, 200}) {
        engine::Node& node = Box(parent, at, size);
        node.Add<engine::Image>();
        return node.Add<Control>();
    }

    Vec2 OnScreen(Vec2 point) const { return engine::LocalToScreen(canvas, point); }
    engine::Color Seen(const engine::Pixels& shot, Vec2 point) const {
        const glm::ivec2 pixel = OnScreen(point) + engine::Screen::viewport().min;
        return shot.At(pixel.x, shot.height - 1 - pixel.y);
    }

    void Click(Vec2 point) { Tap(OnScreen(point)); }
    void MoveTo(Vec2 point) {
        engine::Input::MovePointer(OnScreen(point));
        Frames();
    }
    void Press(Vec2 point) {
        engine::Input::MovePointer(OnScreen(point));
        engine::Input::SetPointerDown(true);
        Frames();
    }
    void Release() {
        engine::Input::SetPointerDown(false);
        Frames();
    }
    /// Presses and moves evenly; the pointer is still held afterwards.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Press(from);
        for (int frame = 1; frame <= frames; ++frame) MoveTo(glm::mix(from, to, static_cast<float>(frame) / frames));
    }

    engine::Node& canvas = NewNode("Canvas").Add<engine::Canvas>().node();
};

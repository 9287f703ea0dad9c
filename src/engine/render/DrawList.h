#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/View.h"

namespace engine {

class Batcher;
class DrawList;

/// What a node's components are handed in `OnDraw`. Changes to `state` hold for the node and all below it.
class DrawScope {
public:
    /// A place in the drawing order, which several renderers may share.
    struct Rank {
        Sorting sorting;
        float height = 0;  ///< World y, which decides between equals.
    };

    struct State {
        int view = 0;  ///< Set through `UseView`.
        bool onCanvas = false;
        bool onScreen = false;
        std::optional<Rank> group;
        float alpha = 1;
        bool grey = false;
        bool blocksRaycasts = true;
        std::optional<Rect> clip;  ///< Screen points.
    };

    void Submit(Renderer& renderer);
    void StartGroup(Sorting sorting, const Node& root);
    void UseView(const View& view);
    /// Cuts off, for the eye and the pointer, what lies outside the node's rectangle as the screen shows it.
    void ClipTo(const Node& node);

    State state;

private:
    friend class DrawList;

    DrawScope(DrawList& list, const State& inherited) : state(inherited), list_(list) {}

    DrawList& list_;
};

/// Everything that is seen, back to front. Drawing and hit-testing share it, so the pointer always meets what the eye
/// sees on top. It is valid until the hierarchy next changes.
class DrawList {
public:
    /// Gathers the running renderers of the scene and of the kept objects.
    void Build();
    void Draw(Batcher& batcher) const;
    /// The top-most raycast target at that screen point.
    Renderer* Raycast(Vec2 screenPoint) const;
    /// The renderers of screen canvases whose rectangles show at that screen point, top-most first, whether or not
    /// they take the pointer: what the interface lays over the world there. Wholly transparent ones do not count.
    std::vector<const Renderer*> ShownOnScreenAt(Vec2 screenPoint) const;

private:
    friend class DrawScope;

    struct Item {
        Renderer* renderer;
        DrawScope::State state;
        DrawScope::Rank rank;
        std::size_t sequence;
    };
    struct ViewEntry {
        View view;
        Mat4 matrix;
    };

    void Visit(const Node& node, const DrawScope::State& inherited);

    std::vector<Item> items_;
    std::vector<ViewEntry> views_;
};

}  // namespace engine

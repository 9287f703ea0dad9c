/*
 * Walks the scene tree into a flat list of renderers, sorts it back to front, then reads it
 * forwards to draw and backwards to hit-test. Each node gets a copy of its parent's state, lets
 * its components change it and passes the result to its children, so siblings do not affect one
 * another. `Build` has to run before the other public methods, which rely on the order, states and
 * views that it leaves behind.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scenes.h"

namespace engine {

void DrawScope::Submit(Renderer& renderer) {
    // State and rank stay at their defaults here; `Visit` fills them in once all the node's
    // components have run. The sequence is the item's place in tree order.
    list_.items_.push_back({.renderer = &renderer, .sequence = list_.items_.size()});
}

void DrawScope::StartGroup(Sorting sorting, const Node& root) {
    // On a screen canvas the height is 0 for all groups, so tree order decides between equal
    // sortings there, not position.
    state.group = Rank{sorting, state.onScreen ? 0 : root.position().y};
}

void DrawScope::UseView(const View& view) {
    // The state keeps an index, not a pointer, because `views_` may move its entries as it grows.
    // The size is read before the push, so it is the new entry's index.
    state.view = static_cast<int>(list_.views_.size());
    list_.views_.push_back({view, view.Matrix()});
}

void DrawScope::ClipTo(const Node& node) {
    const View& view = list_.views_[state.view].view;
    const Vec2 a = view.WorldToScreen(node.ToWorld({node.rect().min, 0}));
    const Vec2 b = view.WorldToScreen(node.ToWorld({node.rect().max, 0}));
    // The projected corners may come out in swapped order, so the smaller and larger coordinates
    // are picked afresh.
    const Rect area{glm::min(a, b), glm::max(a, b)};
    // A nested clip can shrink the inherited area but not widen it.
    state.clip = state.clip ? state.clip->Intersection(area) : area;
}

void DrawList::Build() {
    items_.clear();
    views_.clear();
    DrawScope world(*this, {});
    world.UseView(Camera::MainView());
    Visit(Scenes::root(), world.state);
    Visit(Scenes::keptRoot(), world.state);

    std::ranges::sort(items_, {}, [](const Item& item) {
        // False sorts before true, so the world lies below screen canvases. Height is negated:
        // with equal sorting, a node at y 3 is drawn before one at y 1, which then covers it. The
        // sequence settles ties, since this sort does not keep equal items in order by itself.
        return std::tuple(item.state.onScreen, item.rank.sorting, -item.rank.height, item.sequence);
    });
}

void DrawList::Visit(const Node& node, const DrawScope::State& inherited) {
    // An inactive node hides its whole subtree, as its children are not visited either.
    if (!node.activeSelf()) return;
    DrawScope scope(*this, inherited);
    const std::size_t first = items_.size();
    for (Component& component : node.components()) {
        if (component.running()) component.OnDraw(scope);
    }
    // Only now, so that it does not matter whether a canvas or group was added before or after the node's renderers.
    for (Item& item : std::span(items_).subspan(first)) {
        item.state = scope.state;
        // A group's rank replaces the renderer's own sorting, so its members stay together in tree
        // order.
        item.rank = scope.state.group.value_or(DrawScope::Rank{item.renderer->sorting, node.position().y});
    }
    for (const Node& child : node.children()) Visit(child, scope.state);
}

void DrawList::Draw(Batcher& batcher) const {
    for (const Item& item : items_) {
        Renderer& renderer = *item.renderer;
        const float alpha = renderer.color.a * item.state.alpha;
        if (alpha <= 0) continue;
        const Mat4& toWorld = renderer.node().worldMatrix();
        batcher.Clip(item.state.clip);
        // The painter takes design pixels. Below a canvas the node's matrix already expects them;
        // in the world they are first divided by `PixelsPerUnit`.
        Painter painter(batcher, views_[item.state.view].matrix,
                        item.state.onCanvas ? toWorld : glm::scale(toWorld, Vec3(1 / PixelsPerUnit)),
                        renderer.color.WithAlpha(alpha), renderer.material);
        painter.grey = item.state.grey;
        renderer.Draw(painter);
    }
}

Renderer* DrawList::Raycast(Vec2 screenPoint) const {
    for (const Item& item : items_ | std::views::reverse) {
        // Alpha plays no part here, so a wholly transparent target can still take the pointer.
        if (!item.renderer->raycastTarget || !item.state.blocksRaycasts) continue;
        if (item.state.clip && !item.state.clip->Contains(screenPoint)) continue;
        const Node& node = item.renderer->node();
        const std::optional<Vec2> local = views_[item.state.view].view.ScreenToLocal(screenPoint, node);
        if (local && node.rect().Contains(*local)) return item.renderer;
    }
    return nullptr;
}

std::vector<const Renderer*> DrawList::ShownOnScreenAt(Vec2 screenPoint) const {
    std::vector<const Renderer*> shown;
    for (const Item& item : items_ | std::views::reverse) {
        if (!item.state.onScreen || item.renderer->color.a * item.state.alpha <= 0) continue;
        if (item.state.clip && !item.state.clip->Contains(screenPoint)) continue;
        const Node& node = item.renderer->node();
        const std::optional<Vec2> local = views_[item.state.view].view.ScreenToLocal(screenPoint, node);
        if (local && node.rect().Contains(*local)) shown.push_back(item.renderer);
    }
    return shown;
}

}  // namespace engine

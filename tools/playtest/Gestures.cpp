#include "Gestures.h"

#include "NodePath.h"
#include "Script.h"
#include "battle/scene/BattleManager.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"

namespace playtest {
namespace {

constexpr double PatienceSeconds = 10;
constexpr int FramesPerLeg = 6;

Vec2 ScreenPointOf(const Node& node) {
    const Canvas* canvas = node.GetInParents<Canvas>();
    return (canvas ? canvas->view() : Camera::MainView()).WorldToScreen(node.ToWorld({node.rect().center(), 0}));
}

/// Where a finger would land on a control, or what is in the way.
struct Aim {
    std::optional<Vec2> point;
    std::string obstacle;
};

Aim AimAt(std::string_view path) {
    const Node* control = FindNode(path);
    if (!control) return {.obstacle = "no such control"};
    if (!control->GetInParents<Canvas>() || !control->activeInHierarchy()) return {.obstacle = "it hidden"};

    if (const std::optional<Vec2> point = Reach(*control)) return {point};
    const Node* hit = engine::PointerRouter::NodeAt(ScreenPointOf(*control));
    if (auto* list = control->GetInParents<engine::ScrollView>()) list->ScrollTo(*control);
    return {.obstacle = hit ? "it covered by " + hit->name : "it out of reach"};
}

/// What was in the way, unless it tapped.
std::optional<std::string> TapWithin(Player& player, std::string_view path, double seconds) {
    Aim aim;
    // It must also stand still for a frame, or the release would miss a control that is still flying in.
    const auto ready = [&] {
        const Aim before = std::exchange(aim, AimAt(path));
        return aim.point && before.point && glm::distance(*aim.point, *before.point) < 8;
    };
    if (!player.Until(ready, seconds)) return aim.point ? "it moving" : aim.obstacle;
    player.Tap(*aim.point);
    return std::nullopt;
}

const Slot* FindSlot(int2 cell) {
    const BattleManager* battle = BattleManager::HasInstance() ? BattleManager::Instance() : nullptr;
    return battle && battle->board ? battle->board->SlotAt(cell) : nullptr;
}

Vec2 ScreenPointOf(int2 cell) {
    const Slot* slot = FindSlot(cell);
    if (!slot) throw Failure("a cell of the board", fmt::to_string(cell));
    return ScreenPointOf(slot->node());
}

}  // namespace

std::optional<Vec2> Reach(const Node& control) {
    const Vec2 point = ScreenPointOf(control);
    // No finger lands beside the screen, where the controls that fly in from its edges can be.
    if (!Rect{Vec2(0), Screen::size()}.Contains(point)) return std::nullopt;
    const Node* hit = engine::PointerRouter::NodeAt(point);
    return hit && hit->IsChildOf(control) ? std::optional(point) : std::nullopt;
}

void Slide(Player& player, Vec2 to) {
    const Vec2 from = engine::Input::pointer();
    for (int frame = 1; frame <= FramesPerLeg; ++frame) {
        engine::Input::MovePointer(glm::mix(from, to, static_cast<float>(frame) / FramesPerLeg));
        player.Frames();
    }
}

bool CanTap(std::string_view path) {
    return AimAt(path).point.has_value();
}

void Tap(Player& player, std::string_view path) {
    if (const auto obstacle = TapWithin(player, path, PatienceSeconds))
        throw Failure(fmt::format("to tap {}", path), *obstacle);
}

bool TapIfReady(Player& player, std::string_view path) {
    return CanTap(path) && !TapWithin(player, path, 0.5);
}

bool CanPress(int2 cell) {
    return FindSlot(cell) && BattleManager::Instance()->TakesPressAt(ScreenPointOf(cell));
}

bool CanPressAllOver(int2 cell) {
    const Slot* slot = FindSlot(cell);
    if (!slot) return false;
    // A tenth of the cell in from each corner, where its picture still shows.
    const Vec2 reach = slot->GetBounds() * 0.4f;
    const Node& node = slot->node();
    const Vec2 middle = node.rect().center();
    return std::ranges::all_of(std::initializer_list<Vec2>{{0, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}, [&](Vec2 way) {
        const Vec2 point = Camera::MainView().WorldToScreen(node.ToWorld({middle + way * reach, 0}));
        return Rect{Vec2(0), Screen::size()}.Contains(point) && BattleManager::Instance()->TakesPressAt(point);
    });
}

void Scroll(Player& player, std::string_view path, float pixels) {
    const auto reached = [path] {
        const Node* view = FindNode(path);
        return view && view->activeInHierarchy() && Reach(*view);
    };
    if (!player.Until(reached, PatienceSeconds)) throw Failure(fmt::format("to reach {}", path), "it out of reach");
    const Node& view = *FindNode(path);
    auto* list = view.GetInParents<engine::ScrollView>();
    if (!list) throw Failure("a scrolling list", path);
    const Canvas* canvas = view.GetInParents<Canvas>();
    const auto at = [&](float up) {
        return Vec2(canvas->view().WorldToScreen(view.ToWorld({view.rect().center() + Vec2(0, up), 0})));
    };

    // In swipes that keep the finger on the list, each in short legs and still for a moment before letting go, so
    // that the list does not coast on.
    constexpr float Leg = 120;
    const float longest = view.rect().size().y * 0.8f;
    for (float left = pixels; std::abs(left) > 0.5f;) {
        const float swipe = std::clamp(left, -longest, longest);
        left -= swipe;
        engine::Input::MovePointer(at(-swipe / 2));
        player.SetPointerDown(true);
        const int legs = std::max(1, static_cast<int>(std::ceil(std::abs(swipe) / Leg)));
        for (int leg = 1; leg <= legs; ++leg) Slide(player, at(swipe * (static_cast<float>(leg) / legs - 0.5f)));
        player.Frames(FramesPerLeg);
        player.SetPointerDown(false);
        // A list stretched beyond an end may stand still for a frame before it springs back.
        const auto resting = [list] {
            return !list->moving() && list->offset() >= -0.5f && list->offset() <= list->maxOffset() + 0.5f;
        };
        if (!player.Until(resting, PatienceSeconds))
            throw Failure(fmt::format("{} to come to rest", path), "it moving");
    }
}

void Drag(Player& player, const Route& route) {
    // A board that is closed is pressed all the same, so that a script can show that nothing comes of it.
    const int2 first = route.cells.front();
    const auto ready = [first] {
        return CanPress(first) || (FindSlot(first) && !BattleManager::Instance()->IsBoardOpen());
    };
    player.Until(ready, PatienceSeconds);

    engine::Input::MovePointer(ScreenPointOf(first));
    player.SetPointerDown(true);
    for (const int2 cell : route.cells | std::views::drop(1)) Slide(player, ScreenPointOf(cell));
    if (route.toTrash) {
        const Node& trash = *BattleManager::Instance()->trashTransform;
        if (!trash.activeInHierarchy()) throw Failure("the trash target", "it hidden");
        Slide(player, ScreenPointOf(trash));
    }
    if (route.release) player.SetPointerDown(false);
}

}  // namespace playtest

/*
 * Lays cards out at a fixed spacing and glides to the selected one. Drags, the wheel and resets go
 * through Select, which clamps the index, starts the glide and restarts the count of frames at
 * rest. OnAnimate arranges the cards by the new offset and announces the selection once the count
 * reaches the delay.
 */
#include "engine/ui/Carousel.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float FlickSeconds = 0.2f;  // A released drag counts as going on for this long.

}  // namespace

void Carousel::SetElements(std::vector<Ref<Node>> elements) {
    elements_ = std::move(elements);
    const float length = std::max<int>(std::ssize(elements_) - 1, 0) * spacing;
    content->SetAnchoring(Anchoring::Fill({.right = -length}));
    ResetTo(0);
}

void Carousel::ResetTo(int index) {
    Select(index);
    SetOffset(selected_ * spacing);
    Arrange();
}

void Carousel::OnDragEnd(const PointerEvent& event) {
    ScrollView::OnDragEnd(event);
    // However hard the flick, it ends on one of the two cards beside the middle.
    const float carried = std::clamp(velocity() * FlickSeconds / spacing, -0.5f, 0.5f);
    // At spacing 600, a release at offset 700 with velocity 3000 gives 1.17 + 0.5, so card 2; with
    // velocity 0 it returns to card 1.
    Select(std::lround(offset() / spacing + carried));
}

void Carousel::OnWheel(Vec2 notches) {
    float whole = 0;
    turns_ = std::modf(turns_ + Turns(notches), &whole);
    if (whole != 0) Select(selected_ + static_cast<int>(whole));
}

void Carousel::OnAnimate() {
    // Being hidden stops a scroll view wherever it is.
    if (!moving() && std::abs(offset() - selected_ * spacing) > 1) Select(selected_);
    ScrollView::OnAnimate();
    Arrange();
    if (moving()) {
        framesAtRest_ = 0;
        onScrolling.Invoke();
    } else if (framesAtRest_ && (*framesAtRest_)++ >= selectionDelay) {
        // Cleared before the event, so that a count restarted by a handler, say through ResetTo,
        // is kept.
        framesAtRest_.reset();
        if (!elements_.empty() && elements_[selected_]) onSelectionChanged.Invoke(*elements_[selected_]);
    }
}

void Carousel::Select(int index) {
    // The lower bound is applied last, so that an empty row gives 0 and not -1.
    selected_ = std::max(std::min<int>(index, std::ssize(elements_) - 1), 0);
    framesAtRest_ = 0;
    GlideTo(selected_ * spacing);
}

void Carousel::Arrange() {
    const float first = content->rect().min.x + node().rect().size().x / 2;
    const float middle = offset() / spacing;
    for (int i = 0; i < std::ssize(elements_); ++i) {
        if (!elements_[i]) continue;
        elements_[i]->SetLocalPosition({first + i * spacing, 0, 0});
        elements_[i]->SetLocalScale(glm::mix(1.f, neighbourScale, std::min(std::abs(i - middle), 1.f)));
    }
}

}  // namespace engine

#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/ScrollView.h"

namespace engine {

/// A horizontal row of cards that always comes to rest with one in the middle. It places its content, and places and
/// scales the cards.
class Carousel : public ScrollView {
public:
    Carousel() : ScrollView(Axis::Horizontal) {}

    /// Children of the content, from left to right. Resets to the first.
    void SetElements(std::vector<Ref<Node>> elements);
    /// The card that is in the middle or on its way there.
    int selectedIndex() const { return selected_; }
    /// Puts that card, or the nearest there is, in the middle at once.
    void ResetTo(int index);

    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

    float spacing = 600;  ///< From centre to centre.
    float neighbourScale = 0.7f;
    int selectionDelay = 0;  ///< Frames at rest before the selection is announced.

    /// Raised in every frame in which the cards move.
    Event<> onScrolling;
    /// Raised with the middle card after each reset and each movement, even one that came back to the same card.
    Event<Node&> onSelectionChanged;

protected:
    void OnAnimate() override;

private:
    void Select(int index);
    void Arrange();

    std::vector<Ref<Node>> elements_;
    int selected_ = 0;
    float turns_ = 0;                  ///< Of the wheel, that have not made a whole notch yet.
    std::optional<int> framesAtRest_;  ///< None once the selection has been announced.
};

}  // namespace engine

#pragma once

#include "core/Prelude.h"
#include "data/TutID.h"
#include "engine/ui/PointerHandlers.h"

/// Makes an interface element one that a tutorial step may ask for: while the step shows, the element is lifted above
/// the tutorial's blocker with the hand pointing at it, and a press on it ends the step. The element goes back to its
/// place when it is pressed. A press counts even when the element's button is not interactable.
class TutItem : public Component, public engine::ClickHandler {
public:
    /// Tags an element at run time, unless it has a tag; it joins its step at once if that is showing.
    static TutItem& Tag(Node& element, TutUI tutUI, Ref<Node> point = {});

    TutUI tutUI = TutUI::BtnBuyRange;
    /// Where the hand points; the element itself when null.
    Ref<Node> point;

    void OnPointerClick(const engine::PointerEvent& event) override;
    /// Whether it stands above the blocker now.
    bool isLifted() const { return lifted; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void JoinShownStep();
    void OnShowTutUI(TutUI shown, bool showHand);
    void OnClickTutUI(TutUI clicked);
    void Restore();

    // Where the element stood before it was lifted.
    Ref<Node> parent;
    int index = 0;
    Node::Placement placement;
    bool lifted = false;
};

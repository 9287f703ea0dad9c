/*
 * Lifts an interface element above the tutorial's blocker by giving it a new parent, and puts it
 * back after the press. The show event, or activation during a step that is already showing, leads
 * to the lift. A click is broadcast rather than handled directly, so the tag and the running
 * lesson both hear it.
 */
#include "screens/tutorial/TutItem.h"

#include "core/GameEvent.h"
#include "engine/ui/Image.h"
#include "screens/tutorial/TutorialManager.h"

TutItem& TutItem::Tag(Node& element, TutUI tutUI, Ref<Node> point) {
    if (TutItem* tag = element.Get<TutItem>()) return *tag;
    auto& tag = element.Add<TutItem>();
    tag.tutUI = tutUI;
    tag.point = point;
    // Asked again here, because the check made on activation may have run before `tutUI` was set.
    tag.JoinShownStep();
    return tag;
}

void TutItem::OnActivate() {
    GameEvent::OnShowTutUI.AddListener(this, &TutItem::OnShowTutUI);
    GameEvent::OnClickTutUI.AddListener(this, &TutItem::OnClickTutUI);
    JoinShownStep();
}

void TutItem::JoinShownStep() {
    // An element that turns up while its step is showing, such as a row of a screen that has just opened, joins it.
    const TutorialManager* tutorial = TutorialManager::Instance();
    if (running() && tutorial && !lifted && tutorial->shownStep() == tutUI)
        OnShowTutUI(tutUI, tutorial->shownStepHand());
}

void TutItem::OnDeactivate() {
    GameEvent::OnShowTutUI.RemoveListeners(this);
    GameEvent::OnClickTutUI.RemoveListeners(this);
}

void TutItem::OnPointerClick(const engine::PointerEvent& /*event*/) {
    GameEvent::OnClickTutUI.Invoke(tutUI);
}

void TutItem::OnShowTutUI(TutUI shown, bool showHand) {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (shown != tutUI || !tutorial) return;
    // The place is recorded on the first lift only; a repeated show would otherwise store the
    // blocker as the place to return to.
    if (!lifted) {
        parent = node().parent();
        index = node().siblingIndex();
        placement = node().placement();
        lifted = true;
        node().SetParent(tutorial->blockRaycast->node());
    }
    tutorial->ShowHand(showHand, (point ? *point : node()).position());
}

void TutItem::OnClickTutUI(TutUI clicked) {
    const TutorialManager* tutorial = TutorialManager::Instance();
    if (clicked == tutUI && tutorial && tutorial->IsShowning()) Restore();
}

void TutItem::Restore() {
    if (!lifted) return;
    lifted = false;
    // With its old parent gone there is nowhere to return to, and the element must not stay on the
    // blocker.
    if (!parent) return node().Destroy();
    node().SetParent(*parent, Node::Keep::Local);
    // The index counts among the old parent's children, so it is set after the element has
    // rejoined them.
    node().SetSiblingIndex(index);
    node().SetPlacement(placement);
}

#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

/// What all controls share. The pointer reaches one through any raycast target on or below its node. A subclass that
/// overrides a hook calls this class's too.
class Selectable : public Component, public PressHandler {
public:
    bool interactable() const { return interactable_; }
    virtual void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Whether it answers the pointer: running, interactable, and below no canvas group that is not.
    bool IsInteractable() const;

    /// These two are heard even when it is not interactable.
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Its own picture, for code that swaps that.
    LastingRef<Image> image;
    /// A child that is squashed while the control is pressed; nothing else may scale it. It should hold the look but
    /// not the only raycast target, or a press at the very edge slips off.
    LastingRef<Node> visual;
    /// Everything on and below the node loses its hues while the control is not interactable.
    bool greyWhenDisabled = true;

protected:
    void OnAnimate() override;
    void OnDeactivate() override;
    void OnDraw(DrawScope& scope) override;

private:
    void SetSquash(float squash);

    bool interactable_ = true;
    bool pressed_ = false;
    float squash_ = 0;  ///< 0 at rest, 1 fully pressed.
};

}  // namespace engine

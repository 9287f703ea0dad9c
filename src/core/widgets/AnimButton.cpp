/*
 * Switches a button between its on and off looks, either directly or along with its
 * interactability.
 */
#include "core/widgets/AnimButton.h"

#include "engine/anim/Skeleton.h"

void AnimButton::SetInteractable(bool interactable) {
    Button::SetInteractable(interactable);
    SetHighlight(interactable);
}

void AnimButton::SetHighlight(bool on) {
    if (anim) {
        const std::string& animation = on ? onAnim : offAnim;
        if (animation.empty()) {
            anim->ClearTracks();
        } else {
            anim->SetAnimation(animation, on);
        }
        if (on) anim->color = Color::White;
        // The figure is hidden only when there is an off object to replace it; otherwise it stays
        // visible in its off state.
        if (offObj) anim->node().SetActive(on);
    }
    if (offObj) offObj->SetActive(!on);
    if (onObj) onObj->SetActive(on);
}

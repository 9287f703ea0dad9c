#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/ui/Button.h"

/// A button with an on and an off look. Each of its pieces may be absent.
class AnimButton : public Button {
public:
    /// Also sets the look.
    void SetInteractable(bool interactable) override;
    void SetHighlight(bool on);

    Ref<Skeleton> anim;
    std::string onAnim;
    std::string offAnim;
    Ref<Node> onObj;
    Ref<Node> offObj;  ///< Shown in the figure's place.
};

#pragma once

#include "core/Prelude.h"

/// Turns the cues of a keyframe clip into events that others can listen to.
class AnimEvent : public Component {
public:
    void ThrowEvent() { OnThrow.Invoke(); }
    void RefillEvent() { OnRefill.Invoke(); }

    Event<> OnThrow;
    Event<> OnRefill;
};

#pragma once

#include "content/Item.h"
#include "engine/anim/Tween.h"

class MainCharacter;

/// A pooled text on the battle scene's overlay that fades in, drifts, fades out and kills itself. Outside a battle
/// scene it is killed as soon as it is shown.
class FloatingText : public Item {
public:
    LastingRef<Label> txtValue;  ///< On a child node, which is what drifts.

protected:
    /// Design pixels that a number rises.
    static constexpr float Rise = 80;
    static constexpr float DriftSeconds = 0.3f;

    /// Keeps over the head of `fighter`, if one is given, for as long as that exists.
    void Float(Ref<MainCharacter> fighter, std::string_view text, Color color, Vec2 drift, Ease ease);
    void OnLateFrame() override { Follow(); }

private:
    void FadeOut();
    void Follow();

    Ref<MainCharacter> root;
};

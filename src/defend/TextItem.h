#pragma once

#include <string_view>

#include "content/Item.h"

/// A pooled line of text on the defend scene's overlay that glides from where it was put to the scene's end of a
/// floating text, fades out there and goes back to the pool. It runs in real time, so that the speed boost does not
/// hurry it.
class TextItem : public Item {
public:
    static constexpr float MoveSeconds = 0.3f;
    static constexpr float FadeSeconds = 0.5f;

    void SetData(std::string_view text);

    LastingRef<Label> txt;
};

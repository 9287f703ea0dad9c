#pragma once

#include <optional>
#include <vector>

#include "Sources.h"
#include "engine/formats/RigPose.h"

namespace art {

/// A posed rig as vectors, in design pixels with y downward. It needs neither the rig nor the sources to live on.
class Figure {
public:
    enum class Slots { All, Portrait };

    struct Layer {
        SharedSprite sprite;
        cairo_matrix_t placement;
        float alpha;
        bool additive;
    };

    Figure(Sources& sources, const engine::Rig& rig, const engine::RigPose& pose, int skin, Slots slots = Slots::All);

    /// Back to front.
    const std::vector<Layer>& layers() const { return layers_; }
    void Draw(cairo_t* cairo) const;
    /// The bounds of what `Draw` draws, found by drawing it.
    std::optional<engine::Rect> Measure() const;

private:
    std::vector<Layer> layers_;
};

}  // namespace art

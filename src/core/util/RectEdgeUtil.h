#pragma once

#include "core/Prelude.h"

/// The edges of an interface rectangle as offsets from its anchors. All four grow rightward or upward, so an inset at
/// the right or the top is negative.
class RectEdgeUtil {
public:
    static float GetLeft(const Node& rect) { return rect.anchoring().offsetMin().x; }
    static float GetBottom(const Node& rect) { return rect.anchoring().offsetMin().y; }
    static float GetRight(const Node& rect) { return rect.anchoring().offsetMax().x; }
    static float GetTop(const Node& rect) { return rect.anchoring().offsetMax().y; }

    static void SetLeft(Node& rect, float value) { SetEdge(rect, &Rect::min, 0, value); }
    static void SetBottom(Node& rect, float value) { SetEdge(rect, &Rect::min, 1, value); }
    static void SetRight(Node& rect, float value) { SetEdge(rect, &Rect::max, 0, value); }
    static void SetTop(Node& rect, float value) { SetEdge(rect, &Rect::max, 1, value); }

private:
    static void SetEdge(Node& rect, Vec2 Rect::*corner, int axis, float value) {
        Anchoring anchoring = rect.anchoring();
        Rect offsets{anchoring.offsetMin(), anchoring.offsetMax()};
        (offsets.*corner)[axis] = value;
        anchoring.SetOffsets(offsets.min, offsets.max);
        rect.SetAnchoring(anchoring);
    }
};

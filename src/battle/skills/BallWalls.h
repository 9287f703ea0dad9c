#pragma once

#include <string_view>

#include "core/Prelude.h"

/// The unseen walls around the board that the ball bounces off. They are this node's children, and stand only while a
/// ball is about.
class BallWalls : public Component {
public:
    static constexpr std::string_view Tag = "MapCollider";  ///< Of the group and of each wall.

    /// Raises all but the floor, through which the ball comes in.
    void Admit() {
        SetStanding(true);
        floor->SetActive(false);
    }
    void SetStanding(bool standing) {
        for (Node& wall : node().children()) wall.SetActive(standing);
    }

    Ref<Node> floor;
};

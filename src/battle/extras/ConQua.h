#pragma once

#include "core/Prelude.h"

/// A carrier of the flying gift. Its flight, which starts whenever it is shown, ends in `OnQuaMoveFinish`.
class ConQua : public Component {
public:
    /// Leaves the gift behind as a box, and goes.
    void OnQuaMoveFinish();
};

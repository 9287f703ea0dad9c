#pragma once

#include <map>

#include "core/Prelude.h"
#include "data/AnimData.h"

/// The figures that a screen has shown in one place, one for each fighter. Only one is visible at a time.
class HeroFigures {
public:
    /// Shows that fighter alone on `parent`'s origin, looping a move in real time.
    Skeleton& Show(ItemID heroID, int skinIdx, AnimID move, Node& parent);

private:
    std::map<ItemID, Ref<Skeleton>> figures_;
};

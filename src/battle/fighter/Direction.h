#pragma once

#include "core/util/EnumUtil.h"

/// `Len` is up and `Xuong` down.
NAMED_ENUM(Direction, Len, Xuong, Left, Right, Both)

namespace DirectionUtil {

constexpr Direction Opposite(Direction direction) {
    return direction == Direction::Right ? Direction::Left : Direction::Right;
}

}  // namespace DirectionUtil

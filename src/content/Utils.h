#pragma once

#include "core/Prelude.h"
#include "core/util/CollectionUtil.h"

namespace Pellix::Velmora::Utils {

/// Puts the node on its parent's origin, unturned and at scale 1.
inline void Reset(Node& node) {
    node.SetLocalPosition({0, 0, 0});
    node.SetAngle(0);
    node.SetLocalScale(1);
}

inline Rect rect(const Node& node) {
    return node.rect();
}

using CollectionUtil::Collect, CollectionUtil::Contains, CollectionUtil::Count, CollectionUtil::ForEach;
using CollectionUtil::IsNullOrEmpty;

}  // namespace Pellix::Velmora::Utils

namespace Utils = Pellix::Velmora::Utils;

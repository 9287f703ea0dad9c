#pragma once

#include <vector>

#include "core/BaseScene.h"
#include "core/util/ThisPlatform.h"

class MenuScene : public BaseScene {
public:
    /// 3:4, to two decimals: a little more lenient than `ThisPlatform::IsTablet`.
    static bool IsTablet() { return ThisPlatform::AspectIs(75, 100); }
};

struct MiniGameScene {
    static inline const std::vector<SceneName> scenes{SceneName::LumbrookMiniGame};
};

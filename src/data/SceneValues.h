#pragma once

#include "core/BaseScene.h"
#include "data/DesignerAsset.h"

/// What the designer sets on the scenes, from `data/scenes.json`.
struct SceneValues {
    static const SceneValues& Instance() { return DesignerAsset<SceneValues>("scenes"); }

    explicit SceneValues(const Json& file)
        : theme(EnumUtil::Read<Theme>(file["theme"])),
          cameraSize(file["cameraSize"].As<float>()),
          minY(file["minY"].As<float>()),
          progressDots(file["progressDots"].As<int>()) {
        if (cameraSize <= 0) file["cameraSize"].Fail("must be above 0");
        if (progressDots <= 0) file["progressDots"].Fail("must be above 0");
    }

    Theme theme;
    float cameraSize;  ///< Half the height that the battle camera sees on an ordinary screen, in world units.
    float minY;        ///< The lower edge of the area in which fighters walk.
    int progressDots;  ///< Levels on one page of the progress bar.
};

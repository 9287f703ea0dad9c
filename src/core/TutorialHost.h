#pragma once

#include "core/Singleton.h"

/// The guide for new players, as the scene base sees it: the guide lives in a layer above, with the screens it points
/// at.
class TutorialHost : public Singleton<TutorialHost> {
public:
    /// Puts the guide's overlay in front of that camera.
    virtual void OnSetupCamera(Ref<Camera> camera) = 0;
    /// Chooses the lessons that the scene and the profile call for, when the scene starts.
    virtual void Init() = 0;
    /// The scene has set up its interface, and the lessons may start.
    virtual void OnSceneReady() = 0;
};

#pragma once

#include "core/Prelude.h"
#include "engine/scene/Scenes.h"

/// Keeps its object alive across every scene change, from the moment it begins.
class DontDestroy : public Component {
protected:
    void OnBegin() override { Scenes::KeepAlive(node()); }
};

#pragma once

#include <string_view>

#include "engine/Engine.h"
#include "engine/Resources.h"

/// The `T` that is built from `data/NAME.json` on first use and kept until the engine ends. Throws `AssetError`.
template <class T>
T& DesignerAsset(std::string_view name) {
    return engine::Engine::Get().store().Get<T>([name] { return T(engine::Resources::LoadData(name)); });
}

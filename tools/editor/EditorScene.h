#pragma once

#include <string_view>

#include "engine/render/Camera.h"

/// The editor's only scene: the game's content registry, so that boards and fighters come from the game's own
/// templates, and a camera that looks straight at the board. It has no battle, no profile and no screens.
namespace EditorScene {

inline constexpr std::string_view Name = "LevelEditor";

/// Registers the scene, which `Engine::Start(Name)` then builds.
void Register();
/// The scene's camera; null before the scene is built.
engine::Camera* Camera();

}  // namespace EditorScene

#include "EditorScene.h"

#include "app/TemplateList.h"
#include "content/Content.h"
#include "engine/scene/Scenes.h"

namespace EditorScene {
namespace {

/// The blue-grey of the game's ground, darker, so that the cells stand out.
constexpr engine::Color Background = engine::Color::Hex(0x2b3440);

void Build(Node& root) {
    root.AddChild("Content").Add<ContentPoolable>().cItems = TemplateList();
    root.AddChild("Camera").Add<engine::Camera>(engine::Camera::Role::Main).background = Background;
}

}  // namespace

void Register() {
    Scenes::Register(std::string(Name), Build);
}

engine::Camera* Camera() {
    return engine::Camera::main();
}

}  // namespace EditorScene

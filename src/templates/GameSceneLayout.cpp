#include "battle/scene/GameScene.h"
#include "data/SceneValues.h"
#include "engine/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

constexpr Vec2 BoardCentre{3.3f, 3.9f};

Camera& BuildCamera(Node& parent, const char* name, Camera::Role role, Vec2 lookAt) {
    Node& node = parent.AddChild(name);
    node.SetPosition({lookAt, -10});
    return node.Add<Camera>(role);
}

}  // namespace

void BuildGameScene(Node& root) {
    auto& scene = root.Add<GameScene>();
    scene.sceneName = SceneName::GameScene;
    scene.UICamera = BuildCamera(root, "UICamera", Camera::Role::Other, {0, 0});
    scene.GameCamera = BuildCamera(root, "GameCamera", Camera::Role::Main, BoardCentre);
    scene.GameCamera->orthographicSize = SceneValues::Instance().cameraSize;
    root.AddChild("Map", {.position = BoardCentre}).Add<engine::SpriteRenderer>(&Resources::GetSprite("maps/city"));

    Canvas& canvas = ui::ScreenCanvas(root, "Interface");
    canvas.SetCamera(scene.UICamera);
    Node& hud = canvas.node();
    scene.txtLevel = ui::Text(hud, "txtLevel", "", 84, ui::Inside(anchor::TopLeft, {60, 36}, {420, 100}));
    BuildTopBar(hud);
    scene.btnPlay = ui::Button(hud, "btnPlay", "FIGHT", ui::Gold, ui::Bottom(ui::BannerHeight + 40, {340, 190}));
    BuildOverlays(root);
}

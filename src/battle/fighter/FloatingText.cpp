/*
 * Places a text on the overlay, then chains tweens that fade it in, drift it, fade it out and kill
 * it. The item's own node follows the fighter's head while the label on its child node drifts, so
 * the two movements add up.
 */
#include "battle/fighter/FloatingText.h"

#include "battle/fighter/MainCharacter.h"
#include "battle/scene/BattleScene.h"
#include "core/util/SceneObjectUtil.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Label.h"

namespace {

constexpr float FadeSeconds = 0.2f;

}  // namespace

void FloatingText::Float(Ref<MainCharacter> fighter, std::string_view text, Color color, Vec2 drift, Ease ease) {
    const BattleScene* scene = BattleScene::Current();
    if (!scene) return Kill();
    node().SetParent(scene->sceneOverlayCanvas->node(), Node::Keep::Local);
    root = fighter;
    // Placed at once, so that the text does not wait for the next late frame to reach the head.
    Follow();
    txtValue->SetText(text);
    txtValue->color = color.WithAlpha(0);
    // Tweens rather than a routine, so that it also comes to its end while the overlay is hidden.
    Tween::Fade(*txtValue, 1, FadeSeconds).SetEase(Ease::OutQuart);
    // The drift outlasts the fade-in, 0.3 seconds against 0.2, so the fade-out starts on a text
    // that is fully visible.
    Tween::LocalMove(txtValue->node(), {drift, 0}, DriftSeconds).SetEase(ease).OnComplete([this] { FadeOut(); });
}

void FloatingText::FadeOut() {
    Tween::Fade(*txtValue, 0, FadeSeconds).SetEase(Ease::InCubic).OnComplete([this] { Kill(); });
}

void FloatingText::Follow() {
    const BattleScene* scene = BattleScene::Current();
    // When the fighter has gone, the text stays where it was and finishes its tweens.
    if (!root || !scene) return;
    const Node& fighter = root->node();
    // Going through the world applies the node's scale: a height of 2 at scale 1.5 gives an offset
    // of 3.
    const Vec3 toHead = fighter.ToWorld({0, root->height, 0}) - fighter.position();
    SceneObjectUtil::SetCanvasPos(fighter, toHead, *scene->GameCamera, *scene->sceneOverlayCanvas, node());
}

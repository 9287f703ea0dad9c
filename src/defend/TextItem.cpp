/*
 * Glides a pooled text to the scene's end point, fades it out and gives it back.
 */
#include "defend/TextItem.h"

#include "defend/DefendModeScene.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Label.h"

void TextItem::SetData(std::string_view text) {
    const DefendModeScene* scene = DefendModeScene::Main();
    if (!scene || !scene->endMoveITemPos) return Kill();
    txt->SetText(text);
    // A reused item still has the zero alpha of its last fade.
    txt->SetAlpha(1);
    Tween::Move(node(), scene->endMoveITemPos->position(), MoveSeconds).Unscaled().OnComplete([this] {
        Tween::Fade(*txt, 0, FadeSeconds).Unscaled().OnComplete([this] { Kill(); });
    });
}

/*
 * Plays the introduction of a duel on the loader's cover. `Show` puts the screen into its
 * searching state before the scene changes; `Introduce` needs the new scene, since the opponent's
 * fighters and both leaderboard entries come from it. Each side gets its icons from `Fill`, which
 * also picks the fighter whose big figure `ShowGraphic` then makes or brings back.
 */
#include "core/loader/VersusScreen.h"

#include "content/Content.h"
#include "content/Utils.h"
#include "core/BaseScene.h"
#include "core/GameEvent.h"
#include "core/util/RigGraphicUtils.h"
#include "core/util/Waits.h"
#include "data/CharacterDataManager.h"
#include "data/User.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Label.h"

namespace {

constexpr float OffScreenX = 1000;
constexpr float FigureScale = 3;

}  // namespace

void VersusScreen::Show() {
    node().SetActive(true);
    ShowCounting(true);
    _countingImg->SetAngle(0);
    _txtCounting->SetText("0");
    enemy.iconParent->SetActive(false);
    _enemyNameObj->SetActive(false);
    _playerNameBG->node().SetActive(false);
    // Only x changes, so the figure keeps its height and waits at 1000 until `Introduce` slides it
    // back to 0.
    enemy.skePos->SetLocalPosition({OffScreenX, enemy.skePos->localPosition().y, 0});
}

void VersusScreen::ShowCounting(bool shown) {
    _countingImg->SetActive(shown);
    _txtCounting->node().SetActive(shown);
}

Routine VersusScreen::Introduce() {
    BaseScene* scene = BaseScene::Instance();
    LoadDataPLayer();
    if (const std::optional<PlayerInfo> player = scene->duelPlayer()) {
        _playerNameBG->SetData(*player);
        _playerNameBG->node().SetActive(true);
    }
    co_yield WaitCache::WAIT_ONE;
    // The icons and figure are made now but stay unseen: their parent is inactive and the figure
    // is still off to the side.
    LoadDataEnemy();
    const std::optional<PlayerInfo> opponent = scene->DrawDuelOpponent();
    if (opponent) {
        _enemyNameBG->SetData(*opponent);
        // Loading a scene clears the bus, so this reaches only those who began to listen since the
        // old scene went.
        GameEvent::OnGetEnemyInfo.Invoke(*opponent);
    }

    const int count = Random::Game().Range(3, 8);
    const Tween spin = Tween::Rotate(*_countingImg, -360, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever);
    const auto showCount = [this](int n) { _txtCounting->SetText(std::to_string(n)); };
    // The target is also the length in seconds: a count of 5 goes from 1 to 5 in five seconds,
    // about one number a second.
    co_yield Tween::Counter(*this, 1, count, static_cast<float>(count), showCount).SetEase(Ease::Linear).Unscaled();
    // The spin loops forever and would go on turning the hidden image if it were not killed.
    spin.Kill();
    ShowCounting(false);

    co_yield Tween::LocalMoveX(*enemy.skePos, 0, 0.5f);
    enemy.iconParent->SetActive(true);
    // Without a leaderboard entry the name stays hidden, though the figure and icons still appear.
    _enemyNameObj->SetActive(opponent.has_value());
    co_yield WaitCache::GetRealTime(3);
}

void VersusScreen::LoadDataPLayer() {
    ShowPlayerGraphic(Fill(player, User::Instance().doiHinh().quanIDs, ItemID::Danh_Xa_1), AnimID::Idle);
}

void VersusScreen::LoadDataEnemy() {
    ShowEnemyGraphic(Fill(enemy, BaseScene::Instance()->enemyQuanIDs(), ItemID::Danh_Gan_1), AnimID::Idle);
}

ItemID VersusScreen::Fill(Side& side, const std::vector<ItemID>& fighters, ItemID fallback) {
    // The list is emptied as its icons are killed, so filling a side again does not add to the
    // icons of the last duel.
    for (const Ref<IconLoadingItem> icon : std::exchange(side.icons, {})) Kill(icon);

    std::vector<const CharacterData*> kinds;
    for (const ItemID id : fighters) {
        const CharacterData* kind = CharacterDataManager::Instance().Get(id);
        // Unknown fighters are skipped and repeats count once: a formation of two fighters of one
        // kind and one of another gives two icons.
        if (!kind || std::ranges::count(kinds, kind) > 0) continue;
        kinds.push_back(kind);
        IconLoadingItem* icon = ContentPoolable::Emit<IconLoadingItem>(ItemID::iconLoadingItem);
        icon->node().SetParent(*side.iconParent);
        // Has to follow `SetParent`, since the position, angle and scale it sets are relative to
        // the new parent.
        Utils::Reset(icon->node());
        icon->SetData(id);
        side.icons.push_back(icon);
    }
    // The strongest is the kind with the highest `mergeOrder`. With no known fighter there is
    // none, and the fallback supplies a figure but no icon.
    const CharacterData* strongest = CollectionUtil::GetMax(kinds, &CharacterData::mergeOrder);
    return strongest ? strongest->id : fallback;
}

void VersusScreen::ShowGraphic(Side& side, ItemID heroID, AnimID animID) {
    if (!side.spawned.contains(heroID)) {
        Skeleton& figure = RigGraphicUtils::Spawn(heroID, 0, animID, RigGraphicUtils::LastVariant, *side.skePos);
        figure.node().SetLocalScale(FigureScale);
        side.spawned[heroID] = figure;
    }
    // Figures from earlier duels are still under the same parent, so all but the wanted one are
    // switched off.
    for (const auto& [id, figure] : side.spawned) figure->node().SetActive(id == heroID);
}

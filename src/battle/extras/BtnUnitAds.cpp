/*
 * Runs an offer from its appearance to its payment or expiry. SetData seats a fake fighter in the
 * cell, shuts the cell's collider and starts the countdown; a click holds that countdown until the
 * video answers. Expiry, payment and the start of the battle each go through DestroyObj, which
 * gives the cell back. The reward callback carries its own copies of the fighter's id and of the
 * cell, so it can pay even when the bubble has gone.
 */
#include "battle/extras/BtnUnitAds.h"

#include "battle/board/Slot.h"
#include "battle/fighter/CharacterAnim.h"
#include "battle/fighter/CharacterHpBar.h"
#include "battle/fighter/MainCharacter.h"
#include "battle/scene/BattleManager.h"
#include "battle/scene/BattleScene.h"
#include "content/AudioAssistant.h"
#include "content/Content.h"
#include "core/GameEvent.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/AdsManager.h"

namespace {

/// The bubble is drawn this far in front of the fighter that it shows.
constexpr int InFront = 10;

void SaveFormation() {
    const BattleManager* battle = BattleManager::HasInstance() ? BattleManager::Instance() : nullptr;
    if (battle && battle->board) battle->board->SavePlayer();
}

}  // namespace

BtnUnitAds* BtnUnitAds::SpawnAs(ItemID bubbleID, ItemID itemID, Slot* slot) {
    if (!slot) return nullptr;
    auto* bubble = ContentPoolable::Emit<BtnUnitAds>(bubbleID);
    if (!bubble) return nullptr;
    bubble->node().SetPosition(slot->node().position() + Vec3(0, Rise, 0));
    bubble->SetData(itemID, *slot);
    return bubble;
}

void BtnUnitAds::SetData(ItemID itemID, Slot& slot) {
    _slot = slot;
    _id = itemID;
    isClick = isAsking = false;
    _time = TotalTime;

    // When no fighter comes back, the offer still runs, with an empty bubble over a closed cell.
    MainCharacter* preview = MainCharacter::Emit(itemID);
    if (preview) {
        slot.SetContent(preview);
        preview->isFake = true;
        preview->Setup(itemID, AnimID::Victory);
        preview->id = ItemID::None;
        preview->canTarget = false;
        preview->collider2D->SetEnabled(false);
        if (const CharacterHpBar* bar = preview->GetModule<CharacterHpBar>(); bar && bar->barItem) {
            bar->barItem->node().SetActive(false);
        }
        preview->node().SetLocalScale(1);
        _preview = preview;
    }
    SaveFormation();
    slot.collider->SetEnabled(false);

    if (preview) {
        const engine::Sorting below = preview->anim->skeleton->sorting;
        _canvas->sorting = {below.layer, below.order + InFront};
        Node& body = preview->node();
        // SetContent hung the fighter below the cell. It moves into the bubble here but stays the
        // cell's content, which keeps the cell taken.
        body.SetParent(*_parent, Node::Keep::Local);
        body.SetLocalPosition({0, 0, 0});
        body.SetAngle(0);
    }

    btnAds->onClick.SetListener(this, &BtnUnitAds::OnAds);
    if (GoesAtStart()) GameEvent::OnRemoveBtnAdsUnit.AddListener(this, &BtnUnitAds::OnStartGame);
    IE_Count = StartRoutine(CountDown());
}

Routine BtnUnitAds::CountDown() {
    while (_time >= 0) {
        // The payment has already cleaned up, so the countdown must end without a second
        // DestroyObj.
        if (isClick) co_return;
        // An answer that never comes, because a later request has taken its place, holds nothing up.
        if (isAsking && !AdsManager::Instance()->isRewardShowing) isAsking = false;
        if (!isAsking) _time -= Time::deltaTime();
        // After 0.75 s of the 3, _time is 2.25 and the fill 0.75. The last step can take _time
        // below zero, where the clamp keeps the fill at 0.
        _countDown->fillAmount = std::clamp(_time / TotalTime, 0.f, 1.f);
        co_yield NextFrame;
    }
    DestroyObj();
}

void BtnUnitAds::OnAds() {
    if (isClick || isAsking) return;
    AudioAssistant::PlaySound("BtnClick");
    isAsking = true;
    // The callbacks test this reference, because the bubble may have gone before the video
    // answers.
    const Ref<BtnUnitAds> self = this;
    AdsManager::Instance()->ShowVideoReward(
        AdLocation::BtnBubbleAds, [self, id = _id, slot = _slot] { OnAdsSuccess(self, id, slot); },
        [self] {
            if (self) self->isAsking = false;
        });
}

void BtnUnitAds::OnAdsSuccess(Ref<BtnUnitAds> bubble, ItemID id, Ref<Slot> slot) {
    if (bubble) {
        // Set before DestroyObj, which would otherwise kill the bubble at once. On this path the
        // Kill waits until the reward has been granted.
        bubble->isClick = true;
        bubble->isAsking = false;
        bubble->DestroyObj();
    }
    AudioAssistant::PlaySound("Spawn");
    // The cell that the bubble held, unless something has taken it meanwhile.
    BattleScene::Grant(id, slot.Get());
    if (bubble) bubble->Kill();
}

void BtnUnitAds::DestroyObj() {
    if (_preview) _preview->DestroyObj();
    if (_slot) {
        // A real fighter that has moved in meanwhile stays; only an empty cell or one that holds a
        // fake is cleared.
        if (!_slot->content() || _slot->content()->isFake) _slot->SetContent(nullptr);
        _slot->collider->SetEnabled(true);
    }
    SaveFormation();
    if (!isClick) Kill();
}

// An offer still waiting for its video goes too, and a later success then pays without the bubble.
void BtnUnitAds::OnStartGame() {
    if (isClick) return;
    StopRoutine(IE_Count);
    DestroyObj();
}

// Opens the cell again even when the bubble is put away without passing through DestroyObj.
void BtnUnitAds::OnDeactivate() {
    GameEvent::OnRemoveBtnAdsUnit.RemoveListeners(this);
    if (_slot) _slot->collider->SetEnabled(true);
}

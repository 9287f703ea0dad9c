// The part of BattleManager that lets the player arrange, merge and trash fighters.

#include "battle/fighter/CharacterAnim.h"
#include "battle/fighter/MainCharacter.h"
#include "battle/scene/BattleManager.h"
#include "battle/scene/BattleScene.h"
#include "content/AudioAssistant.h"
#include "content/Content.h"
#include "core/GameEvent.h"
#include "core/popup/PopupManager.h"
#include "core/util/Layers.h"
#include "core/widgets/Overlay.h"
#include "data/CharacterDataManager.h"
#include "data/DataPersistent.h"
#include "data/GridCreator.h"
#include "data/ItemType.h"
#include "data/User.h"
#include "engine/anim/Skeleton.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Selectable.h"
#include "screens/rewards/PopupNewCharacter.h"
#include "screens/rewards/PopupX2Gold.h"

using engine::Input;

namespace {

/// Whether a press belongs to a control, or to an ad, the loader or a flight's lock. The tutorial's blockers keep the
/// pointer from the controls only.
bool InterfaceTakesPress(Vec2 screenPoint) {
    const Node* hit = engine::PointerRouter::NodeAt(screenPoint);
    if (!hit) return false;
    // Looks up through the parents, since the node hit may be a label or picture inside the
    // control.
    if (hit->GetInParents<engine::Selectable>()) return true;
    const Canvas* canvas = Canvas::Nearest(*hit);
    // Canvases from the Popups order upwards take the press, except the Tutorial one; lower ones
    // let it through to the board.
    return canvas && canvas->sorting.order >= Overlay::Popups && canvas->sorting.order != Overlay::Tutorial;
}

}  // namespace

bool BattleManager::TakesInput() const {
    return IsBoardOpen() && !PopupManager::Instance()->hasPopup();
}

bool BattleManager::TakesPressAt(Vec2 screenPoint) const {
    return TakesInput() && !InterfaceTakesPress(screenPoint);
}

void BattleManager::OnFrame() {
    // Tested without waiting for the pointer, so that a board that closes or is covered in
    // mid-drag gets its fighter back even while the pointer is still.
    if (dragging && !TakesInput()) CancelDrag();
    if (Input::pressed()) OnMouseDown();
    if (Input::held()) OnMouseMove();
    if (Input::released()) OnMouseUp();
}

void BattleManager::OnMouseDown() {
    // A repeat of the press, also one that arrives through GameEvent in the same frame, stops at
    // the dragging flag. The interface is asked only here, so a drag under way may pass over
    // buttons.
    if (dragging || !TakesPressAt(Input::pointer())) return;
    Slot* slot = SlotUnderPointer();
    const bool holdsOwnFighter =
        slot && slot->side() == CharacterSide::Player && slot->content() && slot->content()->IsLiving();
    // Null is passed on, not dropped, so that an override of Press also hears of a press beside
    // the fighters.
    Press(holdsOwnFighter ? slot : nullptr);
}

void BattleManager::OnMouseMove() {
    if (!dragging || !dragged() || !TakesInput()) return;
    if (const std::optional<Vec3> point = GroundUnderPointer()) Drag(*point);
}

void BattleManager::OnMouseUp() {
    if (!dragging) return;
    if (!dragged() || !TakesInput()) return CancelDrag();
    OnMouseMove();  // A flick ends where it was let go, not where it was a frame before.
    Release();
}

Slot* BattleManager::SlotUnderPointer() const {
    const std::optional<Vec3> point = GroundUnderPointer();
    const auto* hit = point ? engine::Physics::OverlapPoint(*point, engine::MaskOf(MyLayer::Slot)) : nullptr;
    return hit ? hit->node().Get<Slot>() : nullptr;
}

std::optional<Vec3> BattleManager::GroundUnderPointer() const {
    const engine::Ray ray = mainCamera->view().ScreenToRay(Input::pointer());
    // Solves origin.z + distance * direction.z = 0: from z = -10 with a direction.z of 0.5 the
    // distance is 20. A ray parallel to the ground divides by zero, which isfinite catches; a
    // negative distance means that the ground lies behind the ray.
    const float distance = -ray.origin.z / ray.direction.z;
    if (!std::isfinite(distance) || distance < 0) return std::nullopt;
    return Vec3(Vec2(ray.At(distance)), 0);
}

bool BattleManager::IsOverTrash() const {
    const std::optional<Vec3> point = GroundUnderPointer();
    return point && engine::Physics::OverlapPoint(*point, engine::MaskOf(MyLayer::Recycle));
}

void BattleManager::Press(Slot* slot) {
    if (!slot) return;
    // Both start on the same cell, because Drag puts out the highlight of nextSlot before it picks
    // a new one.
    dragSlot = nextSlot = slot;
    slot->SetHighlight(true);
    dragging = true;
}

void BattleManager::Drag(Vec3 point) {
    AnimateTrash(true);
    dragged()->node().SetPosition(point);
    dragged()->anim->UpdateLayer();
    // Off before on: when the nearest cell has not changed, the other order would leave it dark.
    nextSlot->SetHighlight(false);
    nextSlot = Slot::NearestPlayerSlot(point);
    nextSlot->SetHighlight(!IsOverTrash());
}

void BattleManager::Release() {
    if (IsOverTrash()) {
        OnDeleteCharacter();
    } else if (nextSlot != dragSlot) {
        Drop(*dragSlot, *nextSlot);
    }
    // Tidies up after each outcome. After a swap, the fighter now on dragSlot is the other one,
    // and that one is set on its foothold; after a refused drop it is the fighter that was in
    // hand.
    CancelDrag();
}

void BattleManager::CancelDrag() {
    AnimateTrash(false);
    // Must come before the loop, whose list empties dragSlot and with it dragged().
    if (MainCharacter* fighter = dragged()) fighter->node().SetLocalPosition(Slot::Foothold);
    for (const Ref<Slot> slot : {std::exchange(dragSlot, nullptr), std::exchange(nextSlot, nullptr)}) {
        if (!slot) continue;
        slot->SetHighlight(false);
        if (slot->content()) slot->content()->anim->UpdateLayer();
    }
    dragging = false;
}

void BattleManager::Drop(Slot& from, Slot& to) {
    MainCharacter* moved = from.content();
    MainCharacter* other = to.content();
    // A fake occupant, or below a pair that cannot merge, changes nothing, and CancelDrag then
    // puts the fighter back on its cell.
    if (other && other->isFake) return;
    if (other && other->id == moved->id) {
        if (ItemType::CanMerge(moved->id)) Merge(from, to);
        return;
    }
    to.SetContent(moved);
    // An empty target gives null here, which leaves the old cell empty.
    from.SetContent(other);
    board->SavePlayer();
}

void BattleManager::Merge(Slot& from, Slot& to) {
    // Read before Consume, which empties the cell.
    const ItemID nextMerge = ItemType::NextMerge(from.content()->id);
    Log::Info("Merge {} -> {}", from.content()->id, nextMerge);
    Consume(from);
    Consume(to);
    SpawnMerged(nextMerge, to);
    board->SavePlayer();

    if (Popup* reveal = PopupNewCharacter::RevealIfNew(nextMerge, RevealTitle())) {
        reveal->onClose.AddListener(this, [this, nextMerge] { OfferBubble(nextMerge); });
    }
}

void BattleManager::OfferBubble(ItemID merged) {
    // This runs when the reveal closes, by which time the board may have closed too.
    if (!IsBoardOpen() || !BattleScene::Current()->IsTutorialDone()) return;
    OnSpawnUnitAds(ItemType::IsRange(merged) ? ItemID::Danh_Xa_2 : ItemID::Danh_Gan_2, board->GetAvailableSlot());
}

void BattleManager::Consume(Slot& slot) {
    MainCharacter* fighter = slot.content();
    slot.SetContent(nullptr);
    fighter->DestroyObj();
    GameEvent::OnMerge.Invoke(fighter);
}

MainCharacter& BattleManager::SpawnMerged(ItemID id, const Slot& slot, float scale) {
    MainCharacter& fighter = *board->SpawnContent(id, slot.position(), scale);
    const ItemID burst = ItemType::IsMeele(id) ? ItemID::Merge_fx_meele : ItemID::Merge_fx_range;
    ContentPoolable::Emit(burst)->node().SetPosition(fighter.node().position());
    AudioAssistant::PlaySound(VoiceOf(id));
    return fighter;
}

void BattleManager::OnDeleteCharacter() {
    const ItemID id = dragged()->id;
    Log::Info("Delete {}", id);
    const int refund = GoldReturn(id);
    // The fighter goes and its refund comes in one change.
    const auto together = DataPersistent::SaveTogether();
    dragged()->DestroyObj();
    board->SavePlayer();
    PopupManager::Instance()->OpenPopup<PopupX2Gold>(PopupID::PopupX2Gold,
                                                     [refund](PopupX2Gold& screen) { screen.SetData(refund); });
}

int BattleManager::GoldReturn(ItemID id) {
    const User& user = User::Instance();
    const std::int64_t price = ItemType::IsMeele(id) ? user.GoldBuyMeele() : user.GoldBuyRange();
    const std::int64_t worth = GridCreator::GoldOfMergeOrder(CharacterDataManager::Instance().Get(id)->mergeOrder);
    // A price of 1000 and a worth of 500 give 1050. The sum is made in 64 bits, and the result is
    // clamped on its way to an int.
    return NumberUtils::Saturate(static_cast<std::int64_t>(0.7f * static_cast<float>(price + worth)));
}

void BattleManager::AnimateTrash(bool open) {
    // Drag asks for this at each move, so only a change may restart the animation.
    if (std::exchange(trashOpen_, open) == open) return;
    _trashSke->SetAnimation(open ? "open" : "close", open);
    if (!open) _trashSke->AddAnimation("idle", true);
}

void BattleManager::CheckShowRecycle(bool isShow) {
    trashTransform->SetActive(isShow);
}

void BattleManager::ShowCanMergeFx() {
    const auto count = std::ssize(User::Instance().doiHinh().quanIDs);
    // Between the two limits the target stays as it is, so a formation shrinking from full keeps
    // it until one fighter is left.
    if (count >= Board::maxCount) CheckShowRecycle(true);
    if (count <= 1) CheckShowRecycle(false);

    // Comes before the test, so that old hints go even when no new ones are to be shown.
    KillCanMergeFx();
    if (!ShowsMergeHints()) return;
    auto fighters = MainCharacter::Living(CharacterSide::Player);
    for (const MainCharacter* fighter : fighters) {
        // The count includes the fighter itself, so 2 means one partner.
        const bool hasPartner = std::ranges::count(fighters, fighter->id, &MainCharacter::id) >= 2;
        if (!hasPartner || !ItemType::CanMerge(fighter->id)) continue;
        Item* hint = ContentPoolable::Emit(ItemID::CanMerge_fx);
        // Placed by the cell's foothold and not by the fighter, which may be away from it in the
        // player's hand.
        hint->node().SetPosition(fighter->slot->node().ToWorld(Slot::Foothold));
        canMergeFxList.push_back(hint);
    }
}

void BattleManager::KillCanMergeFx() {
    for (const Ref<Item> hint : canMergeFxList) Kill(hint);
    canMergeFxList.clear();
}

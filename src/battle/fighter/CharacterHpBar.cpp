/*
 * Takes a pooled bar when the fighter is set up, hangs it on the fighter's node and rescales the
 * fill each time `hpChanged` is raised. One flag, shared by all fighters, decides whether bars
 * show: it is applied to the existing ones when it changes, and read by each fighter at set-up.
 */
#include "battle/fighter/CharacterHpBar.h"

#include "battle/fighter/MainCharacter.h"
#include "content/Content.h"
#include "core/GameEvent.h"
#include "core/util/Layers.h"

namespace {

constexpr float GapAboveHead = 0.12f;
/// Below the effects, with nothing else between the bars, so that they are drawn in one batch.
constexpr int BarOrder = MySortingLayer::ForegroundEffectOrder - 10;

}  // namespace

void CharacterHpBar::ShowAll(bool shown) {
    allShown = shown;
    for (const CharacterSide side : {CharacterSide::Player, CharacterSide::Enemy}) {
        for (const MainCharacter* fighter : MainCharacter::Living(side)) {
            const CharacterHpBar* module = fighter->GetModule<CharacterHpBar>();
            if (module && module->barItem) module->barItem->node().SetActive(shown);
        }
    }
}

int CharacterHpBar::CountShown() {
    int shown = 0;
    for (const CharacterSide side : {CharacterSide::Player, CharacterSide::Enemy}) {
        for (const MainCharacter* fighter : MainCharacter::Living(side)) {
            const CharacterHpBar* module = fighter->GetModule<CharacterHpBar>();
            if (module && module->barItem && module->barItem->node().activeSelf()) ++shown;
        }
    }
    return shown;
}

void CharacterHpBar::Init() {
    // The hit points at set-up count as the full bar, so later changes are measured against them.
    maxHP = data->hp;
    // A fighter that is set up again keeps the bar it still has.
    if (!barItem) barItem = ContentPoolable::Emit<CharacterHpBarItem>(ItemID::HpBar);
    Node& bar = barItem->node();
    bar.SetParent(node(), Node::Keep::Local);
    bar.SetLocalPosition({0, root->height + GapAboveHead, 0});
    barItem->SetData(root->characterSide);
    bar.SetActive(allShown);
    // In a crowd it is the player's own bars that must stay readable.
    bar.Get<engine::SortingGroup>()->sorting.order = BarOrder + (root->IsPlayer() ? 1 : 0);

    // The listener hears only later changes, so the fill is set once by hand; a pooled bar may
    // still have the width its last fighter left.
    OnHpChanged();
    root->hpChanged.AddListener(this, &CharacterHpBar::OnHpChanged);
    GameEvent::OnMerge.AddListener(this, &CharacterHpBar::OnMerge);
}

void CharacterHpBar::OnHpChanged() {
    if (!barItem) return;
    // The casts avoid a whole-number division, which would give 0 for any partly filled bar. With
    // 30 of 120 left the fill is 0.25 wide; at -20 the clamp keeps it at 0 instead of flipping it.
    const float share = static_cast<float>(data->hp) / static_cast<float>(maxHP);
    barItem->slider->node().SetLocalScale({std::clamp(share, 0.f, 1.f), 1, 1});
}

// The event goes to every listening fighter, so each must check that it is the one named.
void CharacterHpBar::OnMerge(MainCharacter* fighter) {
    if (fighter == root.Get()) RemoveBar();
}

/*
 * Shows skills or one of two merge orders in a shared grid, and may follow a close with an ad.
 * Choosing a tab goes through `SetTab`, which marks it and has `LoadData` rebuild the cells. A
 * stored flag per level lets the first close pass without an ad.
 */
#include "screens/cards/PopupCard.h"

#include "data/CharacterDataManager.h"
#include "data/SkillTable.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

namespace {

constexpr std::string_view CloseFlag = "Level Show Popup";

std::string CloseFlagKey(int level) {
    return fmt::format("{}{}", CloseFlag, level);
}

}  // namespace

void PopupCard::OnShow() {
    Popup::OnShow();
    const bool showSkill = AnalyticsManager::Instance()->remote().GetShowSkill();
    btnSkill->node().SetActive(showSkill);
    tabs->onPressed.SetListener(this, [this](int index) { SetTab(static_cast<PopupCardTab>(index)); });
    // With its button hidden, the skill tab must not be the one that opens.
    SetTab(showSkill ? PopupCardTab::Skill : PopupCardTab::Melee);
}

void PopupCard::SetTab(PopupCardTab tab) {
    tab_ = tab;
    // Index and enumerator are cast into each other, so the buttons must keep the enum's order.
    tabs->Select(static_cast<int>(tab));
    LoadData();
}

void PopupCard::LoadData() {
    // Both sets share one parent, so both are emptied whichever tab comes next.
    cards.Clear();
    skills.Clear();
    if (tab_ == PopupCardTab::Skill) {
        layoutGroup->cellSize = SkillCellSize;
        for (const SkillInfo& row : dictSkillsInfo) {
            if (row.id == ItemID::Skill_None) continue;
            skills.Add(ItemID::SKillCellView, *cellParent).SetData(row.id, row.heroIcon);
        }
    } else {
        layoutGroup->cellSize = CardCellSize;
        const CharacterDataManager& catalogue = CharacterDataManager::Instance();
        const auto& order = tab_ == PopupCardTab::Melee ? catalogue.meelesMergerOrder : catalogue.rangesMergerOrder;
        for (const CharacterData& record : order) cards.Add(ItemID::CardCellView, *cellParent).SetData(record);
    }
    // Undoes the scrolling of the tab before.
    cellParent->SetAnchoredPosition({0, 0});
}

void PopupCard::Close() {
    // A close that is already under way, or held back, asks for nothing more.
    if (isClosing || skipClose) return Popup::Close();
    Popup::Close();
    if (GetCloseWithoutInter(levelShowPopupCard)) {
        AdsManager::Instance()->TryToShowInterstitial("PopupCard");
    } else {
        // At level 3 this sets "Level Show Popup3", and the next close at that level tries an ad.
        SetCloseWithoutInter(levelShowPopupCard);
    }
}

bool PopupCard::GetCloseWithoutInter(int level) {
    return Engine::Get().preferences().GetInt(CloseFlagKey(level)) == 1;
}

void PopupCard::SetCloseWithoutInter(int level) {
    engine::Preferences& preferences = Engine::Get().preferences();
    preferences.SetInt(CloseFlagKey(level), 1);
    preferences.Save();
}

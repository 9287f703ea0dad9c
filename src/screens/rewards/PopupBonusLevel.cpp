/*
 * Presents a bonus level with its boss and always ends by loading the game scene. Playing, free or
 * after a video, goes through Accept, which marks the offer as taken and calls Close; any other
 * close leaves it declined. Close then passes that choice on to GridCreator and GameManager before
 * the scene loads.
 */
#include "screens/rewards/PopupBonusLevel.h"

#include "battle/scene/GameManager.h"
#include "core/loader/Loader.h"
#include "core/util/RigGraphicUtils.h"
#include "data/GridCreator.h"
#include "data/ItemType.h"
#include "data/User.h"
#include "engine/ui/Button.h"
#include "services/AdsManager.h"

namespace {

constexpr float CloseButtonDelay = 3;

/// The bonus level that the offer stands for.
int OfferedLevel() {
    // A value of -1 means no override: at playing level 7 it offers 7, while an override of 12
    // offers 12.
    const int cheat = GameManager::cheatLevelBonus;
    return cheat == -1 ? User::Instance()[ItemID::PlayingLevel] : cheat;
}

// Free only while the player is on the level of the first bonus entry; an override doesn't count
// here.
bool IsFree() {
    const auto& levels = GridCreator::Instance().levelBonusDatas;
    return !levels.empty() && levels.front().level == User::Instance()[ItemID::PlayingLevel];
}

}  // namespace

void PopupBonusLevel::OnShow() {
    Popup::OnShow();
    accepted_ = false;
    // The close button stays hidden for the first three seconds.
    btnClose->node().SetActive(false);
    Tween::Delay(*this, CloseButtonDelay).OnComplete([this] { btnClose->node().SetActive(true); });
    ads->SetActive(!IsFree());
    btnPlay->onClick.SetListener(this, &PopupBonusLevel::OnPlay);
    fireworks->Start(ItemType::listFxFireWorks);
    ShowBoss();
}

void PopupBonusLevel::ShowBoss() {
    const LevelBonusData* level = GridCreator::Instance().GetLevelBonusData(OfferedLevel());
    const auto enemies = level ? GridCreator::FindEnemyQuanID(level->levelBonusDoiHinh) : std::vector<ItemID>();
    // The first enemy in the formation stands as the boss; a missing level or an empty formation
    // falls back to a fixed one.
    bosses_.Show(enemies.empty() ? ItemID::Boss_meo_1 : enemies.front(), RigGraphicUtils::ThemeSkin(), AnimID::Idle,
                 *bossTf);
}

void PopupBonusLevel::OnPlay() {
    if (isClosing) return;
    if (IsFree()) return Accept();
    AdsManager::Instance()->ShowVideoOrRetry(AdLocation::UnlockSkill, [self = Ref(this)] {
        if (self) self->Accept();
    });
}

void PopupBonusLevel::Accept() {
    // Must be set before Close, which reads it to tell accepting from declining.
    accepted_ = true;
    Close();
}

void PopupBonusLevel::Close() {
    // Keeps a second call from loading the scene again.
    if (isClosing) return;
    // Kept until its battle has been fought, so that neither a close nor a kill takes from the player what may have
    // cost a video.
    GridCreator::SetLevelBonusAccepted(accepted_ ? std::optional(OfferedLevel()) : std::nullopt);
    GameManager::isPlayLevelBonus = accepted_;
    fireworks->Stop();
    Loader::Instance()->LoadScene(SceneName::GameScene);
    Popup::Close();
}

/*
 * Runs the boss ladder: `LoadData` builds a card per challenge, and the carousel then reports
 * scrolling and the card it settles on. `OnSelect` copies that card's level and rewards into the
 * popup's fields, which the chest, the fight button and the payout all work from, so those methods
 * need a selection first. A challenge counts as beaten when its level lies below the player's
 * challenge progress. Opening a beaten chest marks it as claimed before it gives either a map or
 * gold with a hero.
 */
#include "screens/challenge/PopupChallengeMode.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/GameManager.h"
#include "content/AudioAssistant.h"
#include "core/loader/Loader.h"
#include "core/popup/PopupManager.h"
#include "data/CharacterDataManager.h"
#include "data/DataPersistent.h"
#include "data/GridCreator.h"
#include "data/ShopManager.h"
#include "data/SpriteManager.h"
#include "data/User.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "screens/challenge/PopupNewMap.h"
#include "screens/rewards/PopupNewCharacter.h"
#include "screens/shared/PayInParts.h"
#include "screens/tutorial/TutItem.h"

namespace {

constexpr float BackdropSpeed = 0.2f;  // Tiles a second.

int NextChallenge() {
    return User::Instance()[ItemID::playingLevelChallenge];
}

bool MayFight() {
    return User::Instance()[ItemID::PlayingLevel] >= PopupChallengeMode::FirstLevel;
}

}  // namespace

void PopupChallengeMode::OnShow() {
    Popup::OnShow();
    blackScreen->SetActive(false);
    // A backdrop routine left from an earlier show is stopped first, or two would run and move the
    // picture at double speed.
    StopRoutine(runRawImage_);
    runRawImage_ = StartRoutine(RunRawImage());

    unlockText->SetText(fmt::format("Reach level {} to unlock", FirstLevel + 1));
    unlockText->node().SetActive(!MayFight());
    btnFight->onClick.SetListener(this, &PopupChallengeMode::OnPlay);
    btnReward->onClick.AddListener(this, &PopupChallengeMode::OnReward);
    magneticScroll->onSelectionChanged.SetListener(this, &PopupChallengeMode::OnSelect);
    magneticScroll->onScrolling.SetListener(this, &PopupChallengeMode::OnScroll);
    LoadData();
}

void PopupChallengeMode::Close() {
    Popup::Close();
    StopRoutine(runRawImage_);
}

void PopupChallengeMode::LoadData() {
    // A copy, so that sorting by level leaves the shared list in its own order.
    std::vector<LevelChallengeData> records = GridCreator::Instance().levelChallengeDatas;
    std::ranges::sort(records, {}, &LevelChallengeData::level);

    cells.Clear();
    std::vector<Ref<Node>> cards;
    std::optional<int> firstOpen;
    for (const LevelChallengeData& record : records) {
        ChallengeModeCell& cell = cells.Add(ItemID::levelChallengeCell, *cellParent);
        cell.SetData(record);
        // Finds the card to open on: the lowest one that is unlocked and unclaimed. With progress
        // at 2 and only chest 0 claimed, that is card 1, a beaten boss with a full chest; once
        // chest 1 is claimed too, it is card 2, the boss to fight next.
        if (!firstOpen && !cell.isLock && !GridCreator::GetUserClaimChallengeReward(record.level)) {
            // Taken before the card is pushed, so the size so far is this card's index.
            firstOpen = std::ssize(cards);
        }
        cards.push_back(cell.node());
    }
    magneticScroll->SetElements(cards);
    magneticScroll->ResetTo(firstOpen.value_or(0));
    // The carousel announces its card only after a frame or two.
    if (!cards.empty()) OnSelect(*cards[magneticScroll->selectedIndex()]);
}

Routine PopupChallengeMode::RunRawImage() {
    while (true) {
        // Keeping only the fraction holds the offset within one tile however long the popup stays
        // open; an offset that falls to -0.1 wraps to 0.9.
        imgRaw->uvOffset = glm::fract(imgRaw->uvOffset - BackdropSpeed * Time::deltaTime());
        co_yield NextFrame;
    }
}

// Hides what describes the selected card while the carousel moves; `OnSelect` brings it back for
// the card that it stops on.
void PopupChallengeMode::OnScroll() {
    btnReward->node().SetActive(false);
    txtBossName->node().SetActive(false);
    rewardText->SetActive(false);
    lockObj->SetActive(false);
}

void PopupChallengeMode::OnSelect(Node& card) {
    const ChallengeModeCell& cell = *card.Get<ChallengeModeCell>();
    level = cell.level;
    heroReward = cell.heroReward;
    mapID = cell.mapID;
    // Level 0 gives 4300 gold, and level 5 gives 5 * 1000 + 4300 = 9300.
    goldReward = level * 1000 + 4300;

    txtBossName->node().SetActive(true);
    txtBossName->SetText(CharacterDataManager::Instance().Get(cell.bossID)->characterName);
    lockObj->SetActive(cell.isLock);
    rewardText->SetActive(true);
    txtReward->SetText(cell.isLock ? "Clear previous boss to unlock" : "Reward");
    ShowRewardDetails();
    btnReward->node().SetActive(true);
    RefreshChest();
    if (!User::Instance().IsCompletedTutID(TutID::PopupMap)) TutItem::Tag(btnReward->node(), TutUI::ReceiveMapReward);
    // Only the challenge that equals the progress can be fought: at 3, cards 0 to 2 are beaten and
    // 4 onwards are locked.
    btnFight->node().SetActive(MayFight() && level == NextChallenge());
}

void PopupChallengeMode::ShowRewardDetails() {
    const SpriteManager& sprites = SpriteManager::Instance();
    // The same amount goes to the peek panel and to the screen shown during the payout, so the
    // latter is ready before the chest is opened.
    for (const Ref<Label> label : {txtGoldReward, txtGoldReceive}) label->SetText(NumberUtils::ToKMB(goldReward));
    heroRewardIcon->sprite = heroReceiveIcon->sprite = sprites.GetSprite(heroReward);

    // A map found in the shop replaces gold and hero in the panel; without one, the method ends
    // with those two shown.
    const UserMapItem* map = ShopManager::Instance()->GetMap(mapID);
    mapRewardObj->SetActive(map != nullptr);
    goldRewardObj->SetActive(!map);
    heroRewardObj->SetActive(!map);
    if (!map) return;
    mapRewardIcon->sprite = sprites.GetSprite(mapID);
    mapRewardText->SetText(fmt::format("Unlock Map {}", map->Name()));
}

void PopupChallengeMode::RefreshChest() {
    const bool claimed = GridCreator::GetUserClaimChallengeReward(level);
    // The chest stays pressable until it is claimed, even before its boss is beaten, so that
    // holding it can show the contents. `OnReward` is what refuses to open it too early.
    btnReward->SetInteractable(!claimed);
    btnReward->SetData(!claimed, rewardInfo);
    rewardSke->SetAnimation(claimed ? "open" : CanClaim() ? "click" : "idle", true);
    txtHint->SetText(claimed ? "Collected" : CanClaim() ? "Tap the chest to open it!" : "Hold the chest to peek");
}

bool PopupChallengeMode::CanClaim() const {
    // Progress must have passed the level: at 3, chest 2 can be opened but chest 3 cannot.
    return level < NextChallenge() && !GridCreator::GetUserClaimChallengeReward(level);
}

void PopupChallengeMode::OnPlay() {
    // A press while a load is already running must not start another.
    if (Loader::Instance()->busy()) return;
    GameManager::isPlayingChallenge = true;
    Loader::Instance()->LoadScene(SceneName::GameScene);
}

void PopupChallengeMode::OnReward() {
    if (!CanClaim()) return;
    // The chest's mark and all that it gives reach the disk as one change.
    const auto together = DataPersistent::SaveTogether();
    // Marked before anything is given, so a repeated call fails `CanClaim` and pays nothing more.
    GridCreator::SetUserClaimChallengeReward(level);
    RefreshChest();
    mapID == ItemID::None ? GiveGoldAndHero() : GiveMap();
}

void PopupChallengeMode::GiveMap() const {
    ShopManager& shop = *ShopManager::Instance();
    shop.SetUnlockMap(mapID);
    const UserMapItem& map = *shop.GetMap(mapID);
    // The popup's setup refers to the shop's own map record rather than a copy. The bonuses are
    // stored as fractions and shown in per cent, so 0.15 is passed as 15.
    PopupManager::Instance()->OpenPopup<PopupNewMap>(PopupID::PopupNewMap, [&map](PopupNewMap& popup) {
        popup.SetData(map.mapID, map.HpInc() * 100, map.DmgInc() * 100);
    });
}

void PopupChallengeMode::GiveGoldAndHero() {
    // The hero joins now, unseen behind this screen, so that no end of the flight can lose it. Only its welcome waits.
    const bool placed = BattleScene::Grant(heroReward);
    // The short circuit matters: a hero that was not placed is not registered as unlocked either.
    const bool isNew = placed && User::Instance().UnlockNewHero(heroReward);
    blackScreen->SetActive(true);
    // Takes copies of the hero and both results, because the selected card may change during the
    // flight. The cover is tested, as the screen may be gone by then.
    const auto welcome = [cover = blackScreen, hero = heroReward, placed, isNew] {
        if (cover) cover->SetActive(false);
        if (placed) AudioAssistant::PlaySound("Spawn");
        if (isNew) PopupNewCharacter::Reveal(hero, "New character", true);
    };
    PayInParts(Instalments::Equal({ItemID::Gold, goldReward}), goldRewardImg->node().position(), welcome);
}

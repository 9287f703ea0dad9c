/*
 * Drives the card album inside a running game scene: the skill tab, the two fighter tabs,
 * unlocking a skill with videos, buying upgrades, and the ways the album opens and closes. The
 * tests press controls, let simulated time pass, then compare the labels on a row with the user
 * record behind it. Ads and remote settings come from StandIn::answers(), so an answer has to be
 * set before the press or opening that reads it. Popups finish closing over simulated time, so a
 * test waits after Close before it opens the next one.
 */
#include "battle/scene/GameScene.h"
#include "core/GameEvent.h"
#include "core/popup/PopupManager.h"
#include "core/popup/PopupNotice.h"
#include "data/CharacterDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "screens/cards/PopupCard.h"
#include "screens/cards/PopupUnlockSkill.h"
#include "services/AdsManager.h"
#include "services/local/StandIn.h"
#include "support/ScreenTest.h"

namespace {

class CardScreens : public ScreenTest {
protected:
    void SetUp() override { EnterScreens(2); }

    PopupCard& OpenAlbum() { return OpenScreen<PopupCard>(PopupID::PopupCard); }
    // The reference points at a cell the album holds now. Switching to a fighter tab empties the
    // skill cells, so look the row up again after coming back. Empty slots are skipped, and a
    // skill without a row throws, which fails the test at the lookup.
    static SkillCellView& Row(PopupCard& album, ItemID skill) {
        for (const Ref<SkillCellView> row : album.skills.cells()) {
            if (row && row->skillID == skill) return *row;
        }
        throw std::logic_error("no row for that skill");
    }
    /// Clicks the control and lets the stand-in video run its course.
    void Watch(Button& button) {
        button.onClick.Invoke();
        Seconds(0.5);
    }
    void CloseAll() {
        // The top popup is asked for again each round, so one that opens while another closes is
        // closed too. The wait lets the closed one leave the top first.
        while (Popup* top = popups().TopPopup()) {
            top->Close();
            Seconds(0.5);
        }
    }
};

TEST_F(CardScreens, TheAlbumOpensOnTheSkillsAndItsTabsShowEveryFighterGreyUntilOwned) {
    PopupCard& album = OpenAlbum();
    EXPECT_EQ(album.tab(), PopupCardTab::Skill);
    // The skill table has one entry that gets no row, hence one less than its size.
    ASSERT_EQ(album.skills.cells().size(), dictSkillsInfo.size() - 1);
    EXPECT_EQ(album.skills.cells().front()->skillID, ItemID::CAB);
    EXPECT_EQ(album.layoutGroup->cellSize, PopupCard::SkillCellSize);

    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    struct Case {
        Ref<Button> button;
        PopupCardTab tab;
        const std::vector<CharacterData>& order;
        ItemID owned;
    };
    for (const Case& tab :
         {Case{album.btnHero, PopupCardTab::Melee, catalogue.meelesMergerOrder, ItemID::Danh_Gan_1},
          Case{album.btnMonster, PopupCardTab::Range, catalogue.rangesMergerOrder, ItemID::Danh_Xa_1}}) {
        TapOn(*tab.button);
        ASSERT_EQ(album.tab(), tab.tab);
        EXPECT_TRUE(album.skills.cells().empty());
        EXPECT_EQ(album.layoutGroup->cellSize, PopupCard::CardCellSize);
        ASSERT_EQ(album.cards.cells().size(), tab.order.size());
        for (std::size_t i = 0; i < tab.order.size(); ++i) {
            const CardCellView& card = *album.cards.cells()[i];
            // In each list a single fighter is expected to be owned from the start; the HP is
            // shown for owned and locked alike.
            const bool owned = tab.order[i].id == tab.owned;
            EXPECT_EQ(card.data->id, tab.order[i].id);
            EXPECT_EQ(card.txtName->text(), owned ? tab.order[i].characterName : "Locked");
            EXPECT_EQ(card.icon->material, owned ? engine::Material::Normal : engine::Material::Grey);
            EXPECT_EQ(card.txtHP->text(), NumberUtils::ToKMB(tab.order[i].baseHP));
        }
    }
    EXPECT_EQ(album.btnMonster->image->sprite, album.tabs->activeBtn);
    EXPECT_EQ(album.btnHero->image->sprite, album.tabs->inactiveBtn);

    album.Close();
    Seconds(0.5);
    // The switch is changed while the album is closed because it is expected to take effect on
    // opening. The album reference is used again below, so this relies on the popup manager
    // handing back the same object.
    StandIn::answers().remote["show_skill"] = "false";
    OpenAlbum();
    EXPECT_EQ(album.tab(), PopupCardTab::Melee);
    EXPECT_FALSE(album.btnSkill->node().activeSelf());
    EXPECT_TRUE(album.skills.cells().empty());
}

TEST_F(CardScreens, VideosUnlockASkillOnceTheLevelAllowsAndEachCountShowsAtOnce) {
    PopupCard& album = OpenAlbum();
    SkillCellView& ice = Row(album, ItemID::ICE);  // Two videos, from level 10.
    user().Set(ItemID::PlayingLevel, 8);
    EXPECT_TRUE(ice.lockText->node().activeSelf());
    EXPECT_EQ(ice.lockText->text(), "Unlock At Level 10");
    EXPECT_FALSE(ice.btnAds->node().activeSelf());
    EXPECT_FALSE(ice.progressBarParent->activeSelf());

    // PlayingLevel counts from zero here: the value 9 stands for the tenth level, which is what
    // the label asks for, and 8 is one short. The row has to follow the change without the album
    // being reopened.
    user().Set(ItemID::PlayingLevel, 9);
    EXPECT_FALSE(ice.lockText->node().activeSelf());
    EXPECT_TRUE(ice.btnAds->node().activeSelf());
    EXPECT_EQ(ice.progressText->text(), "0/2");

    StandIn::answers().video = StandIn::Answers::Video::Unavailable;
    Watch(*ice.btnAds);
    ASSERT_TRUE(popups().IsPopupActive(PopupID::PopupNotice));
    const auto& notice = dynamic_cast<PopupNotice&>(*popups().GetPopup(PopupID::PopupNotice));
    EXPECT_EQ(notice.txtTitle->text(), "RETRY");
    EXPECT_EQ(notice.txtContent->text(), "Video Ads not available");
    EXPECT_EQ(user().GetSkill(ItemID::ICE)->AdsWatched(), 0);
    popups().CloseCurrentPopup();
    Seconds(0.5);

    StandIn::answers().video = StandIn::Answers::Video::Complete;
    Watch(*ice.btnAds);
    EXPECT_EQ(user().GetSkill(ItemID::ICE)->AdsWatched(), 1);
    EXPECT_EQ(ice.progressText->text(), "1/2");
    EXPECT_FLOAT_EQ(ice.progressBar->value(), 0.5f);
    EXPECT_FALSE(user().GetSkill(ItemID::ICE)->Unlocked());

    // Read before the unlocking video, since the unlock itself moves it on by one.
    const int nextSkill = user().NextSkill();
    // One video is on record, so this one makes two and unlocks the skill. The stored count stays
    // at 1; Unlocked() and not the count is what tells a finished skill.
    Watch(*ice.btnAds);
    const UserSkill& record = *user().GetSkill(ItemID::ICE);
    EXPECT_TRUE(record.Unlocked());
    EXPECT_EQ(record.AdsWatched(), 1) << "the unlocking video is not counted";
    EXPECT_EQ(user().UsingSkill(), ItemID::ICE);
    EXPECT_EQ(user().NextSkill(), nextSkill + 1);
    EXPECT_FALSE(ice.btnAds->node().activeSelf());
    EXPECT_FALSE(ice.progressBarParent->activeSelf());
    EXPECT_TRUE(ice.btnUpgrade->node().activeSelf());
    EXPECT_TRUE(ice.selectedIcon->activeSelf());

    ASSERT_EQ(popups().TopPopup()->popupID, PopupID::PopupUnlockSkill);
    auto& announcement = dynamic_cast<PopupUnlockSkill&>(*popups().TopPopup());
    EXPECT_EQ(announcement.id, ItemID::ICE);
    EXPECT_EQ(announcement.txtDmg->text(), "500");
    TapOn(*announcement.btnCool);
    Seconds(0.5);
    EXPECT_FALSE(announcement.running());
    EXPECT_TRUE(album.running());
}

TEST_F(CardScreens, AVideoThatEndsAfterItsRowHasGoneStillCounts) {
    user().Set(ItemID::PlayingLevel, 20);
    PopupCard& album = OpenAlbum();
    // Invoked without Watch, so the video is still playing when the tab changes and its row is
    // dropped. The count must therefore reach the user record without going through the row.
    Row(album, ItemID::BALL).btnAds->onClick.Invoke();
    album.SetTab(PopupCardTab::Melee);
    Seconds(0.5);
    EXPECT_EQ(user().GetSkill(ItemID::BALL)->AdsWatched(), 1);
    album.SetTab(PopupCardTab::Skill);
    EXPECT_EQ(Row(album, ItemID::BALL).progressText->text(), "1/2");
}

TEST_F(CardScreens, AnUpgradeCostsGoldOrAVideoForTenLevelsUpToTheTop) {
    user().UnlockSkill(ItemID::CAB);
    user().UnlockSkill(ItemID::ICE);
    // 2500 covers either first price, 1000 for CAB or 2000 for ICE, but not both; that is what
    // makes the ICE row switch to a video later on.
    user().Set(ItemID::Gold, 2500);
    PopupCard& album = OpenAlbum();
    SkillCellView& cab = Row(album, ItemID::CAB);
    SkillCellView& ice = Row(album, ItemID::ICE);
    EXPECT_EQ(cab.txtLevel->text(), "Level 1");
    EXPECT_EQ(cab.skillDmgTxt->text(), "100");
    EXPECT_EQ(cab.txtPlusPower->text(), " +5");
    EXPECT_EQ(cab.txtGoldUpgrade->text(), NumberUtils::ToKMB(1000));
    EXPECT_FALSE(ice.textAds->activeSelf());

    cab.btnUpgrade->onClick.Invoke();
    const UserSkill& record = *user().GetSkill(ItemID::CAB);
    EXPECT_EQ(Gold(), 1500);
    EXPECT_EQ(record.CurrentLevel(), 2);
    EXPECT_EQ(record.GoldUpgrade(), 1200);
    EXPECT_EQ(cab.txtLevel->text(), "Level 2");
    EXPECT_EQ(cab.skillDmgTxt->text(), "105");
    EXPECT_EQ(cab.txtGoldUpgrade->text(), NumberUtils::ToKMB(1200));
    EXPECT_FALSE(cab.textAds->activeSelf());
    EXPECT_TRUE(ice.textAds->activeSelf()) << "a row that still offers 2000 gold of the 1500 left";

    // With 1500 gold against a price of 2000 the same button plays a video. It gives ten levels, 1
    // to 11, and touches neither the gold nor the price.
    Watch(*ice.btnUpgrade);
    EXPECT_EQ(user().GetSkill(ItemID::ICE)->CurrentLevel(), 11);
    EXPECT_EQ(user().GetSkill(ItemID::ICE)->GoldUpgrade(), 2000);
    EXPECT_EQ(Gold(), 1500);
    EXPECT_EQ(ice.txtLevel->text(), "Level 11");

    // Ten levels from 95 would be 105, so the gain is cut at the top level, 100.
    user().GetSkill(ItemID::ICE)->SetCurrentLevel(95);
    Watch(*ice.btnUpgrade);
    EXPECT_EQ(user().GetSkill(ItemID::ICE)->CurrentLevel(), 100);
    EXPECT_FALSE(ice.btnUpgrade->node().activeSelf());
    EXPECT_FALSE(ice.skillDmgTxt->node().activeSelf());
    EXPECT_TRUE(ice.txtPower->node().activeSelf());
    EXPECT_TRUE(ice.maxLevelText->activeSelf());
}

TEST_F(CardScreens, OnlyTheFirstCloseOfTheAlbumGoesWithoutAnInterstitial) {
    AdsManager& ads = *AdsManager::Instance();
    // Emptied first, so that a location left by an earlier ad cannot be mistaken for one asked for
    // here.
    ads.adLocation.clear();
    OpenAlbum().Close();
    Seconds(0.5);
    EXPECT_TRUE(PopupCard::GetCloseWithoutInter(PopupCard::levelShowPopupCard));
    EXPECT_EQ(Engine::Get().preferences().GetInt("Level Show Popup4"), 1);
    EXPECT_EQ(ads.adLocation, "");

    // No wait is needed before the check: the location is recorded during Close itself.
    OpenAlbum().Close();
    EXPECT_EQ(ads.adLocation, "PopupCard");
}

TEST_F(CardScreens, TheCardButtonOpensTheAlbumAndAnUnlockClearsItsNotice) {
    user().Set(ItemID::PlayingLevel, 4);
    BattleScene& scene = *BattleScene::Current();
    GameEvent::OnCardNotice.Invoke();
    EXPECT_TRUE(scene.noticeCard->activeSelf());
    TapOn(*scene.btnCard);
    Seconds(0.5);
    ASSERT_TRUE(popups().IsPopupActive(PopupID::PopupCard));
    auto& album = dynamic_cast<PopupCard&>(*popups().GetPopup(PopupID::PopupCard));
    // A single video is enough for CAB, where ICE takes two.
    Watch(*Row(album, ItemID::CAB).btnAds);
    EXPECT_TRUE(user().GetSkill(ItemID::CAB)->Unlocked());
    EXPECT_FALSE(scene.noticeCard->activeSelf());
    CloseAll();
}

TEST_F(CardScreens, TheSceneOpensTheAlbumByItselfOnceBeforeTheFirstSkillsLevel) {
    // The first pass opens the album and leaves IsOpenPopupCard set; the second loads the scene at
    // the same level and must stay quiet because of it.
    for (const bool opens : {true, false}) {
        user().Set(ItemID::PlayingLevel, user().GetSkill(ItemID::CAB)->LevelToUnlock() - 1);
        Loader::Instance()->LoadScene(SceneName::GameScene);
        UntilLoaded();
        Seconds(1);
        ASSERT_EQ(popups().IsPopupActive(PopupID::PopupCard), opens);
        EXPECT_TRUE(user().IsOpenPopupCard());
        CloseAll();
        EXPECT_TRUE(dynamic_cast<GameScene&>(*BattleScene::Current()).btnMayBay->node().activeSelf());
    }
}

}  // namespace

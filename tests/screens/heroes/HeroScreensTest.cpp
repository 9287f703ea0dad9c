/*
 * Drives the hero list and the popups reached from it by tapping real buttons, then compares the
 * labels, sprites and popups with the user's save and the character records. A hero passes through
 * unlock, level-up and evolution, and the fixture can place one at any point of that path by
 * writing its level and limit directly. Popups stack, so the tests close the top one before they
 * press a button beneath it. Expected prices are read from the same records that the screens use,
 * so a change of balance does not break the checks.
 */
#include "core/GameEvent.h"
#include "core/popup/PopupManager.h"
#include "core/popup/PopupNotice.h"
#include "core/util/NumberUtils.h"
#include "core/widgets/AnimButton.h"
#include "data/CharacterDataManager.h"
#include "data/ItemType.h"
#include "data/SpriteManager.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "screens/heroes/PopupEvolve.h"
#include "screens/heroes/PopupEvovleDone.h"
#include "screens/heroes/PopupHero.h"
#include "screens/heroes/PopupUpLevelHero.h"
#include "support/ScreenTest.h"

namespace {

constexpr ItemID First = ItemID::Danh_Gan_1;  // Unlocked from the start.
constexpr ItemID Fourth = ItemID::Danh_Gan_4;

class HeroScreens : public ScreenTest {
protected:
    // Hands out the live record, so writing through it changes the user's state at once and skips
    // the rules of the upgrade popups.
    static UserHero& Hero(ItemID id) { return *user().GetHero(id); }
    static const CharacterData& Record(ItemID id) { return *CharacterDataManager::Instance().Get(id); }
    // Writes the fields directly, so no gold is taken. A screen that already shows the hero may
    // need ShowHero again before its texts and buttons are compared.
    static void SetProgress(ItemID id, int level, int maxLevel) {
        Hero(id).level = level;
        Hero(id).curMaxLevel = maxLevel;
        user().Save();
    }
    // Casts to a reference, so a popup of the wrong type throws std::bad_cast and fails the test
    // there instead of handing on a null.
    template <class T>
    static T& Screen(PopupID id) {
        return dynamic_cast<T&>(*popups().GetPopup(id));
    }

    PopupHero& OpenHeroes() {
        popups().OpenPopup(PopupID::PopupHero);
        Seconds(0.5);
        return Screen<PopupHero>(PopupID::PopupHero);
    }
    // Finds the row by hero rather than by position and skips empty cells. The tests look it up
    // afresh for each use, since reopening the screen can replace the rows.
    static UI_HeroCell& Row(PopupHero& screen, ItemID id) {
        for (const Ref<UI_HeroCell> row : screen.showingHeroCells.cells()) {
            if (row && row->heroID == id) return *row;
        }
        throw std::logic_error("no row for that hero");
    }
    // Collects every marked row, so a comparison with a one-element vector proves two things: the
    // right row is marked, and no other still is.
    static std::vector<ItemID> Viewed(PopupHero& screen) {
        std::vector<ItemID> marked;
        for (const Ref<UI_HeroCell> row : screen.showingHeroCells.cells()) {
            if (row->objViewing->activeSelf()) marked.push_back(row->heroID);
        }
        return marked;
    }
    // The half second lets popups that the tap opens or closes settle before the next check.
    void Press(Button& button) {
        TapOn(button);
        Seconds(0.5);
    }
    // Closes whatever is on top at that moment, so with a notice over another popup it takes two
    // calls to get back to the screen below.
    void CloseTop() {
        popups().TopPopup()->Close();
        Seconds(0.5);
    }
};

// Rows must follow meelesMergerOrder index by index, which is why the sizes are asserted before
// the loop reads cells by the same index.
TEST_F(HeroScreens, RowsShowEveryMeleeFighterAndTheMarkFollowsTheHeroOnView) {
    PopupHero& screen = OpenHeroes();
    const std::vector<CharacterData>& order = CharacterDataManager::Instance().meelesMergerOrder;
    ASSERT_EQ(screen.showingHeroCells.cells().size(), order.size());
    const SpriteManager& sprites = SpriteManager::Instance();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const UI_HeroCell& row = *screen.showingHeroCells.cells()[i];
        const ItemID id = order[i].id;
        ASSERT_FALSE(ItemType::IsHero(id));
        EXPECT_EQ(row.heroID, id);
        EXPECT_TRUE(row.iconHero->node().activeSelf()) << EnumUtil::Name(id);
        EXPECT_EQ(row.iconHero->sprite, sprites.GetSprite(id, 0));
        EXPECT_EQ(row.khung->sprite, sprites.GetSprite(ItemID::HeroKhung, Hero(id).Star()));
        // With a new save the first fighter is the one unlocked hero, so every other row carries
        // the lock.
        EXPECT_EQ(row.objLock->activeSelf(), id != First) << EnumUtil::Name(id);
    }
    EXPECT_EQ(Viewed(screen), std::vector{First});
    EXPECT_EQ(screen.txtName->text(), Record(First).characterName);

    int changes = 0;
    // Counts announcements over both presses that follow. The second press selects the hero
    // already on view, so the count has to stay at 1.
    GameEvent::OnChangeShowingHero.AddListener(&screen, [&changes] { ++changes; });
    Press(*Row(screen, Fourth).btnSelect);
    EXPECT_EQ(screen.showingHero(), Fourth);
    EXPECT_EQ(Viewed(screen), std::vector{Fourth});
    EXPECT_EQ(screen.txtName->text(), Record(Fourth).characterName);
    Press(*Row(screen, Fourth).btnSelect);
    EXPECT_EQ(changes, 1);

    // A locked hero offers its unlock alone, at its price.
    const int price = Record(Fourth).GetUpgradeRequire(1, UpgradeType::Unlock)[ItemID::Gold];
    EXPECT_EQ(screen.upgradeType(), UpgradeType::Unlock);
    EXPECT_FALSE(screen.btnUpLevel->node().activeSelf());
    EXPECT_FALSE(screen.btnEvolve->node().activeSelf());
    EXPECT_TRUE(screen.btnUnlock->node().activeSelf());
    EXPECT_EQ(screen.GoldRequire(), price);
    EXPECT_EQ(screen.txtUnlockGold->text(), NumberUtils::ToKMB(price));

    // Rows made afresh for the same hero still mark it.
    Press(*Row(screen, First).btnSelect);
    CloseTop();
    OpenHeroes();
    EXPECT_EQ(Viewed(screen), std::vector{First});
}

// The mark goes out one level short of the limit: with a million gold, 8 of 10 is marked and 9 of
// 10 is not. Without gold even 1 of 5 stays unmarked.
TEST_F(HeroScreens, TheUpgradeMarkNeedsGoldAndStopsBeforeTheLastLevels) {
    PopupHero& screen = OpenHeroes();
    struct Case {
        int level, maxLevel, gold;
        bool marked;
    };
    for (const Case& c : {Case{1, 5, 1'000'000, true}, Case{1, 5, 0, false}, Case{8, 10, 1'000'000, true},
                          Case{9, 10, 1'000'000, false}}) {
        SetProgress(First, c.level, c.maxLevel);
        user().Set(ItemID::Gold, c.gold);
        // Read with no frame in between, so the row must have followed the new gold by the time
        // Set returns.
        EXPECT_EQ(Row(screen, First).objUpgrade->activeSelf(), c.marked) << c.level << " with " << c.gold;
    }
}

// The same button is pressed on both sides of the price, first one gold short and then seven over.
TEST_F(HeroScreens, AnUnlockTakesItsGoldOnceOrNothingAtAll) {
    PopupHero& screen = OpenHeroes();
    Press(*Row(screen, Fourth).btnSelect);
    const int price = screen.GoldRequire();

    user().Set(ItemID::Gold, price - 1);
    Press(*screen.btnUnlock);
    EXPECT_TRUE(popups().IsPopupActive(PopupID::PopupNotice));
    EXPECT_FALSE(Hero(Fourth).Unlocked());
    // The balance is compared to the coin, so a partial charge on refusal would show up here.
    EXPECT_EQ(Gold(), price - 1);
    CloseTop();

    // Seven more than the price, so a balance of exactly 7 afterwards proves that the price was
    // taken, and taken once.
    user().Set(ItemID::Gold, price + 7);
    Press(*screen.btnUnlock);
    EXPECT_TRUE(Hero(Fourth).Unlocked());
    EXPECT_EQ(Gold(), 7);
    ASSERT_TRUE(popups().IsPopupActive(PopupID::PopupEvovleDone));
    const auto& done = Screen<PopupEvovleDone>(PopupID::PopupEvovleDone);
    EXPECT_EQ(done.txtDescription->text(), "New hero " + Record(Fourth).characterName);
    EXPECT_EQ(done.txtLevel->text(), "Level  1/5");
    CloseTop();
    // Closing the announcement leaves the same hero on view, now with levels for sale instead of
    // the unlock.
    EXPECT_EQ(screen.showingHero(), Fourth);
    EXPECT_EQ(screen.upgradeType(), UpgradeType::Level);
    EXPECT_FALSE(screen.btnUnlock->node().activeSelf());
    EXPECT_FALSE(Row(screen, Fourth).objLock->activeSelf());
}

// Starts at 4 of 5 so that a single purchase reaches the limit, where the popup has to switch from
// selling levels to offering the evolution.
TEST_F(HeroScreens, TheLevelUpPopupSellsOneLevelAtATimeAndThenOffersTheEvolution) {
    SetProgress(First, 4, 5);
    PopupHero& screen = OpenHeroes();
    // Prices are filed under the level to be reached, so a hero at level 4 pays the entry for
    // level 5.
    const int price = Record(First).GetUpgradeRequire(5, UpgradeType::Level)[ItemID::Gold];
    EXPECT_EQ(screen.GoldRequire(), price);
    Press(*screen.btnUpLevel);
    ASSERT_TRUE(popups().IsPopupActive(PopupID::PopupUpLevelHero));
    auto& popup = Screen<PopupUpLevelHero>(PopupID::PopupUpLevelHero);
    EXPECT_EQ(popup.txtProgressLevel->text(), "4/5");
    EXPECT_EQ(popup.txtGold->text(), NumberUtils::ToKMB(price));

    // One gold short: the level must stay at 4 and a notice must open over the popup.
    user().Set(ItemID::Gold, price - 1);
    Press(*popup.btnUpLevel);
    EXPECT_EQ(Hero(First).Level(), 4);
    EXPECT_TRUE(popups().IsPopupActive(PopupID::PopupNotice));
    CloseTop();

    // Exactly the price has to be enough, and it leaves a balance of 0.
    user().Set(ItemID::Gold, price);
    Press(*popup.btnUpLevel);
    EXPECT_EQ(Hero(First).Level(), 5);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(popup.txtProgressLevel->text(), "5/5");
    EXPECT_EQ(popup.upgradeType(), UpgradeType::Evolve);
    EXPECT_EQ(popup.txtUpLevel->text(), "EVOLVE");
    // An evolution has no price to show, so the gold label is hidden while the same button now
    // reads EVOLVE.
    EXPECT_FALSE(popup.txtGold->node().activeInHierarchy());
    // The hero screen lies under the popup and must have followed the purchase as well, without
    // being reopened.
    EXPECT_EQ(screen.txtLevel->text(), "5/5");

    // The evolution that the button offers now raises the limit, and the popup follows.
    Press(*popup.btnUpLevel);
    ASSERT_TRUE(popups().IsPopupActive(PopupID::PopupEvolve));
    Press(*Screen<PopupEvolve>(PopupID::PopupEvolve).btnEvolve);
    // Closes the announcement of the evolution. The level-up popup was never closed, so its labels
    // can be read through the same reference.
    CloseTop();
    // Evolving raises the limit from 5 to 10 and leaves the level at 5, which puts levels back on
    // sale.
    EXPECT_EQ(popup.txtProgressLevel->text(), "5/10");
    EXPECT_EQ(popup.upgradeType(), UpgradeType::Level);
}

// The hero starts at 9 of 10, so one purchase turns the level 10 row from locked to lit while the
// first row is lit from the outset.
TEST_F(HeroScreens, BonusRowsLightUpAtTheirLevelAndSayWhatTheyAdd) {
    SetProgress(First, 9, 10);
    OpenHeroes();
    popups().OpenPopup<PopupUpLevelHero>(PopupID::PopupUpLevelHero,
                                         [](PopupUpLevelHero& popup) { popup.SetData(First); });
    Seconds(0.5);
    auto& popup = Screen<PopupUpLevelHero>(PopupID::PopupUpLevelHero);
    ASSERT_EQ(popup.unlockLevels.size(), 2);
    UI_UnlockLevel& tenth = *popup.unlockLevels[1];
    // Builds the whole rich text of the row, colour tag included, so the checks also catch a row
    // that keeps the wrong colour.
    const auto body = [&tenth](Color colour, std::string_view text) {
        return fmt::format("Lv10: <color={}>{}</color>", ItemType::ToRGBHex(colour), text);
    };
    EXPECT_TRUE(tenth.objLock->activeSelf());
    EXPECT_EQ(tenth.bg->sprite, tenth.bgSprites[0]);
    EXPECT_EQ(tenth.txtLevel->text(), body(tenth.lockColor, "Increase 10% HP"));
    EXPECT_FALSE(popup.unlockLevels[0]->objLock->activeSelf());

    user().Set(ItemID::Gold, 1'000'000);
    Press(*popup.btnUpLevel);
    EXPECT_FALSE(tenth.objLock->activeSelf());
    EXPECT_EQ(tenth.bg->sprite, tenth.bgSprites[1]);
    EXPECT_EQ(tenth.txtLevel->text(), body(tenth.unlockedColor, "Increase 10% HP"));
    // Ten is the highest limit, so at 10 of 10 the button disappears, whereas at 5 of 5 it turned
    // into the evolution.
    EXPECT_FALSE(popup.btnUpLevel->node().activeSelf());

    struct Case {
        AttributeModify bonus;
        std::string_view text;
    };
    // A percent bonus is stored as a fraction and shown times a hundred, so 0.2 reads 20%. An
    // added bonus is shown as it stands, so 150 reads 150.
    for (const Case& c : {Case{{ItemID::Damage, ModifyType::Percent, 0.2f}, "Increase 20% Damage"},
                          Case{{ItemID::HP, ModifyType::Add, 150}, "Increase 150 HP"}}) {
        // An entry made by hand reaches wordings that the hero's own record may not have. Its
        // level of 10 is already reached, so the unlocked colour is expected.
        UpgradeData entry{.level = 10, .requirements = {{UpgradeType::Level, {}, {c.bonus}}}};
        tenth.SetData(Record(First), entry);
        EXPECT_EQ(tenth.txtLevel->text(), body(tenth.unlockedColor, c.text));
        EXPECT_EQ(tenth.icon->sprite, SpriteManager::Instance().GetSprite(c.bonus.attribute));
    }
}

// Tries the evolution at 4 of 5, where it is refused, and again at 5 of 5, where it goes through.
TEST_F(HeroScreens, EvolvingIsFreeAtTheLimitAndOnlyANoticeBelowIt) {
    SetProgress(First, 4, 5);
    // An arbitrary balance that has to be the same at the end, which shows that evolving costs
    // nothing.
    user().Set(ItemID::Gold, 321);
    PopupHero& screen = OpenHeroes();
    ASSERT_TRUE(screen.btnEvolve->node().activeSelf());
    Press(*screen.btnEvolve);
    ASSERT_TRUE(popups().IsPopupActive(PopupID::PopupEvolve));
    auto& evolve = Screen<PopupEvolve>(PopupID::PopupEvolve);
    // Previews the limit after the evolution, while the hero itself still has a limit of 5.
    EXPECT_EQ(evolve.newHero->txtLevel->text(), "MAX LEVEL: 10");

    Press(*evolve.btnEvolve);
    ASSERT_TRUE(popups().IsPopupActive(PopupID::PopupNotice));
    EXPECT_EQ(Screen<PopupNotice>(PopupID::PopupNotice).txtContent->text(), "Upgrade hero to level 5");
    EXPECT_EQ(Hero(First).UpStarCount(), 0);
    CloseTop();
    // The first close removes the notice and this one the evolve popup, so the hero screen is on
    // top again for the next press.
    CloseTop();

    SetProgress(First, 5, 5);
    const int star = Hero(First).Star();
    // The progress was written behind the screen's back, so the hero is shown again to make the
    // screen read the new level.
    screen.ShowHero(First);
    Press(*screen.btnEvolve);
    // Uses the reference from the first opening, so reopening the popup has to bring back the same
    // object.
    Press(*evolve.btnEvolve);
    EXPECT_EQ(Hero(First).CurMaxLevel(), 10);
    EXPECT_EQ(Hero(First).Star(), star + 1);
    EXPECT_EQ(Gold(), 321);
    ASSERT_TRUE(popups().IsPopupActive(PopupID::PopupEvovleDone));
    EXPECT_EQ(Screen<PopupEvovleDone>(PopupID::PopupEvovleDone).txtDescription->text(),
              "You evolved for " + Record(First).characterName);
    CloseTop();
    EXPECT_FALSE(popups().IsPopupActive(PopupID::PopupEvolve));
    // One close has to clear both the announcement and the evolve popup under it.
    EXPECT_EQ(popups().TopPopup(), &screen);

    // No further evolution is asked of a hero at the highest limit.
    EXPECT_EQ(screen.txtLevel->text(), "5/10");
    EXPECT_FALSE(screen.btnEvolve->node().activeSelf());
    EXPECT_FALSE(screen.evolveProgress->node().activeSelf());
    EXPECT_EQ(screen.upgradeType(), UpgradeType::Level);
}

// Sets the star count straight to the record's soLanEvovle, the cap, so the refusal comes from the
// stars and not from the level.
TEST_F(HeroScreens, NoEvolutionGoesPastTheLastStar) {
    SetProgress(First, 10, 10);
    Hero(First).upStarCount = Record(First).soLanEvovle;
    // Opened directly, because the hero screen hides its evolve button from a hero at the highest
    // limit.
    PopupEvolve::Open(First, UpgradeRequire{});
    Seconds(0.5);
    Press(*Screen<PopupEvolve>(PopupID::PopupEvolve).btnEvolve);
    ASSERT_TRUE(popups().IsPopupActive(PopupID::PopupNotice));
    EXPECT_EQ(Screen<PopupNotice>(PopupID::PopupNotice).txtContent->text(), "This hero is at its highest star");
    EXPECT_EQ(Hero(First).UpStarCount(), Record(First).soLanEvovle);
    EXPECT_FALSE(popups().IsPopupActive(PopupID::PopupEvovleDone));
}

// Unlocking the ranged hero also puts it in use, as the assertion confirms. The list holds melee
// fighters, so the screen has to fall back to the first of them.
TEST_F(HeroScreens, ARangedHeroInUseOpensTheScreenOnTheFirstMeleeHero) {
    user().UnlockHero(ItemID::Danh_Xa_2);
    ASSERT_EQ(user().UsingHero(), ItemID::Danh_Xa_2);
    PopupHero& screen = OpenHeroes();
    EXPECT_EQ(screen.showingHero(), First);
    EXPECT_EQ(screen.txtName->text(), Record(First).characterName);
    EXPECT_EQ(Viewed(screen), std::vector{First});
}

TEST_F(HeroScreens, AThreeByFourScreenEnlargesTheFigureFrame) {
    // The size is set and a frame passed before the screen opens, so the frame is laid out for 768
    // by 1024, a ratio of 3 to 4.
    engine::Screen::SetWindowSize({768, 1024});
    Frames();
    PopupHero& screen = OpenHeroes();
    EXPECT_EQ(screen.heroObj->localScale().x, PopupHero::TabletFrameScale);
    EXPECT_EQ(screen.heroObj->anchoredPosition(), PopupHero::TabletFramePosition);
}

}  // namespace

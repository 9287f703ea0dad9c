#pragma once

#include "battle/scene/FlyingGift.h"
#include "battle/scene/InAppOffers.h"
#include "battle/scene/UnitShop.h"
#include "core/BaseScene.h"
#include "core/popup/PopupID.h"
#include "data/TutID.h"

class Slot;

/// What the game scene and the defend scene have in common, and all that a screen needs to know of either.
class BattleScene : public BaseScene {
public:
    /// Which free cell a granted fighter takes.
    enum class Place {
        ByKind,    ///< A ranged fighter the farthest from the enemy, any other the nearest.
        Front,     ///< The nearest to the enemy.
        Anywhere,  ///< Any, at random.
    };

    /// Null outside a battle scene.
    static BattleScene* Current() { return dynamic_cast<BattleScene*>(Instance()); }

    /// Gives the player a fighter: on a free cell and in the saved formation, or, answering false, on the waiting list
    /// when there is no such cell or no board that takes it. Neither unlocks it nor makes a sound.
    static bool Grant(ItemID id, Place place = Place::ByKind);
    /// The same, on that cell if it is free.
    static bool Grant(ItemID id, Slot* wanted);

    // Null when no cell is free.
    Slot* GetAvailableSlot() const;
    Slot* GetAvailableMeleeSlot() const;
    Slot* GetAvailableRangeSlot() const;

    /// Whether the player has been taught enough to see all of this scene's buttons.
    bool IsTutorialDone() const;
    /// A purchase button is about to sell a fighter of that one's family for gold.
    virtual void OnPurchase(ItemID /*family*/) {}
    /// Hands over a fighter from a purchase button.
    virtual void Claim(ItemID id) = 0;
    /// Starts the battle, unless it has started: what Play leads to.
    virtual void OnStart() = 0;

    /// The purchase buttons and the offers.
    virtual void Refresh();
    /// Shows or hides the remove-ads button by the scene's rule.
    void RefreshRemoveAds();
    /// Puts the board's trash target under its place in the interface.
    void CheckBtnRecycle();

    InAppOffer inAppOffer() const override { return offers->offer; }

    float waitDuration = 1;  ///< Seconds that the last skill cast takes; the fighters wait for it.

    Ref<UnitShop> shop;
    Ref<InAppOffers> offers;
    Ref<FlyingGift> gift;

    Ref<Animator> anim;  ///< Clears the buttons away when the battle starts.
    Ref<CanvasGroup> btnGroup;
    Ref<Canvas> sceneOverlayCanvas;  ///< For floating texts.
    Ref<Label> txtLevel;
    /// The level label follows the level until a battle ends; the end of the celebration shows the next one.
    void ShowLevel(int level);
    Ref<Button> btnPlay;
    Ref<Button> btnSetting;
    Ref<Button> btnCard;
    Ref<Button> btnShop;
    Ref<Button> btnRemoveAds;
    Ref<Button> btnCheat;
    Ref<Button> btnSpinCard;
    Ref<Button> btnStarterPack;
    Ref<Button> btnMayBay;
    Ref<Node> noticeCard;
    Ref<Node> shopNotice;
    Ref<Node> _recycleTf;  ///< Where the trash target shows.

protected:
    void OnBegin() override;

    /// The last step of the tutorial that this scene waits for.
    virtual TutID lastLesson() const = 0;
    /// Binds and shows what both scenes have, apart from Play.
    void InitShared();
    /// Makes a button open a screen that needs no filling.
    void BindScreen(Button& button, PopupID screen);

    virtual void OnSetting();
    virtual void OnSpinCard();
    /// Null when the screen is open already.
    Korvan::Core::Popup* OnOpenStaterPack();
    virtual void RefreshStarterPack() = 0;
    virtual void OnItemChanged(ItemID id, int val);
    /// Whether the remove-ads button shows: by default only to a player who has paid for nothing.
    virtual bool ShowsRemoveAds() const;
    /// Whether it still shows once a pack has been bought.
    virtual bool ShowsRemoveAdsAfterPack() const { return ShowsRemoveAds(); }
    /// Whether the card button may show its notice at all: by default only while the remote values offer skills.
    virtual bool NoticesCards() const;

private:
    void OnShop();
    void OnBuyAdsRemove();
    void OnBuyStarterPack();
    void OnNoticeCard();
    void OnNoticeShop();
};

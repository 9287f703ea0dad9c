#pragma once

#include "content/Item.h"

class MainCharacter;
class Slot;

/// A bubble over a free cell that shows a fighter for a few seconds and gives it for a video. The fighter shown is a
/// fake that holds the cell: nothing can be dropped there, nothing targets it, and it is neither counted nor saved.
class BtnUnitAds : public Item {
public:
    static constexpr float TotalTime = 3;  ///< Seconds of game time that the offer stands.
    /// How far above its cell the bubble floats, in world units.
    static constexpr float Rise = 0.6f;

    /// Puts a bubble offering that fighter over that cell. Nothing without a cell.
    static BtnUnitAds* Spawn(ItemID itemID, Slot* slot) { return SpawnAs(ItemID::btnBubleAds, itemID, slot); }

    /// Shows the fighter on the cell and starts the countdown.
    void SetData(ItemID itemID, Slot& slot);
    /// Asks for the video. The countdown holds until it has answered.
    void OnAds();
    /// Takes the fighter shown off the cell and frees it; unless the video has paid, the bubble goes too.
    void DestroyObj();
    /// The battle is about to start: an offer not taken goes.
    void OnStartGame();

    float timeLeft() const { return _time; }

    Ref<Canvas> _canvas;
    Ref<Button> btnAds;
    Ref<Image> _countDown;  ///< A radial fill, full when the offer is new.
    Ref<Node> _parent;      ///< Holds the fighter shown.

protected:
    /// The same with a bubble of that pooled kind, which must carry a `BtnUnitAds`.
    static BtnUnitAds* SpawnAs(ItemID bubble, ItemID itemID, Slot* slot);
    /// Whether Play takes away an offer that has not been taken, as it does where the board closes for the battle.
    virtual bool GoesAtStart() const { return true; }

    void OnDeactivate() override;

private:
    /// What the video pays, whether or not the bubble is still there.
    static void OnAdsSuccess(Ref<BtnUnitAds> bubble, ItemID id, Ref<Slot> slot);
    Routine CountDown();

    ItemID _id = ItemID::None;
    Ref<Slot> _slot;
    Ref<MainCharacter> _preview;
    float _time = TotalTime;
    bool isClick = false;   ///< The video has paid.
    bool isAsking = false;  ///< A video has been asked for and has not answered.
    RoutineID IE_Count{};
};

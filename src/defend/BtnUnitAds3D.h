#pragma once

#include "battle/extras/BtnUnitAds.h"

/// The bubble of the defend mode: the same offer, drawn over the tilted board for the game's perspective camera.
///
/// Unlike the merge mode's, it stays when the battle starts: the board is open throughout the battle, where merges go
/// on and most bubbles appear, so an offer runs its three seconds whatever the battle does.
class BtnUnitAds3D : public BtnUnitAds {
public:
    /// World units for each design pixel of the bubble: a little wider than a cell, as in the merge mode, and so big
    /// enough to tap at the far end of the player's rows.
    static constexpr float Scale = 0.0075f;

    /// Puts a bubble offering that fighter over that cell of the defend board. Nothing without a cell.
    static BtnUnitAds3D* Spawn(ItemID itemID, Slot* slot);

protected:
    bool GoesAtStart() const override { return false; }
};

#pragma once

#include <vector>

#include "core/Prelude.h"
#include "data/ItemID.h"

/// The plane: it carries the player's best melee and best ranged fighter, and gives both for a video.
class MayBay : public Component {
public:
    /// The highest ranged and the highest melee fighter of a formation; the first of a family that it lacks.
    struct Offer {
        ItemID melee;
        ItemID range;
    };
    static Offer Best(const std::vector<ItemID>& quanIDs);

    /// Asks for the video.
    void OnClick();

    Ref<Node> tf1;  ///< Where the ranged passenger stands.
    ItemID idRange = ItemID::None;
    Ref<Skeleton> hero1;
    Ref<Node> tf2;  ///< Where the melee passenger stands.
    ItemID idMelee = ItemID::None;
    Ref<Skeleton> hero2;
    Ref<Button> btn;

protected:
    /// Chooses the passengers again each time the plane is shown.
    void OnActivate() override;

private:
    /// What the video pays: both fighters, on free cells or on the waiting list.
    static void Grant(Offer offer);
};

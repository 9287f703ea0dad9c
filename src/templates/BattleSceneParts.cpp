/*
 * Builds the pieces from which the battle scenes are laid out: cameras, the trash, the shop with
 * its offers, menu buttons, the gift and the cheat button. A builder creates nodes under the
 * parent it is given and, where a component has to drive them, stores references in that
 * component's fields. Some steps read what earlier ones stored: the melee offer rearranges the
 * finished melee button, the gift's texts hang on its carriers, and the cheat button copies the
 * place of the settings button.
 */
#include "templates/BattleSceneParts.h"

#include "battle/scene/BattleManager.h"
#include "battle/scene/BattleScene.h"
#include "core/util/Layers.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/RowLayout.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

// The melee button's offer of four for a video: a row of four in place of the one fighter, on a burst of rays, with the
// count on a flame and a spark flying round it. The four hop in turn while the offer stands. All of it keeps within
// the button, clear of the offer above it.
constexpr float CrowdLoop = 1.2f;
constexpr float Hop = 16;
// One fighter's icon is made for each place. Neighbours are 52 apart and differ by 6 in height, so
// that the row looks like a loose crowd.
constexpr Vec2 CrowdPlaces[]{{-124, 42}, {-72, 48}, {-20, 42}, {32, 48}};

/// Moves a node up by the curve's value, from where the recipe put it.
Clip& Lift(Clip& clip, Node& node, Clip::FloatKeys keys) {
    // The resting place is read once, here, so the node must already be where it belongs. Each
    // frame sets rest plus curve instead of adding to the current position, so nothing drifts and
    // a value of 0 brings the node exactly back.
    return clip.Track(node, std::move(keys), [rest = node.anchoredPosition()](Node& lifted, float up) {
        lifted.SetAnchoredPosition(rest + Vec2(0, up));
    });
}

// Splits the face of the melee button into two groups that can be switched separately, the one
// fighter and the four, and adds the animator with the clips for the four. It needs `btnBuyMeele`
// and `iconMeele` to be set.
void BuildMeleeOffers(UnitShop& shop) {
    Node& face = *shop.btnBuyMeele->visual;
    Node& single = face.AddChild("btnBuyMeleeImg", Anchoring::Fill());
    // The new parent fills the face, so an icon that keeps its local placement does not move on
    // the screen.
    shop.iconMeele->node().SetParent(single, Node::Keep::Local);
    Node& four = face.AddChild("btnBuyX4Melee", Anchoring::Fill());
    // Each call moves its node to the very front of the list, so the second one wins: the order
    // becomes the one fighter, the four, then the price and the count, which are thus drawn over
    // both groups.
    four.SetAsFirstSibling();
    single.SetAsFirstSibling();
    shop.btnBuyMeleeImg = single;
    shop.btnBuyX4Melee = four;

    Image& burst = ui::Picture(four, "Burst", "ui/offers/burst", ui::Center({-46, 44}, {170, 130}));
    for (const Vec2 place : CrowdPlaces) {
        shop.iconsX4Melee.push_back(ui::Icon(four, "iconX4", "", ui::Center(place, {96, 96})));
    }
    // Behind the "+4" that `extraMeele` shows.
    Node& flame = ui::Picture(four, "Flame", "ui/offers/flame", ui::Center({100, 52}, {112, 130})).node();
    Node& spark = ui::Picture(four, "Spark", "ui/offers/spark", ui::Center({140, 100}, {54, 54})).node();
    four.SetActive(false);

    Clip offer("btnX4", CrowdLoop, true);
    // The flame ends the loop with the values it began with. The spark has shrunk to 0 by 0.5 s
    // and stays so, which hides its angle jumping from 90 back to 0 at the next loop.
    offer.Rotate(burst.node(), {{0, 0}, {CrowdLoop, 45, Ease::Linear}})
        .Scale(flame, {{0, 1}, {0.3f, 1.14f, Ease::OutQuad}, {0.6f, 1}, {0.9f, 1.14f, Ease::OutQuad}, {CrowdLoop, 1}})
        .Rotate(flame, {{0, -6}, {0.6f, 6}, {CrowdLoop, -6}})
        .Scale(spark, {{0, 0}, {0.2f, 1.2f, Ease::OutBack}, {0.5f, 0}, {CrowdLoop, 0}})
        .Rotate(spark, {{0, 0}, {0.5f, 90, Ease::Linear}});
    // Puts back what the offer moves, with one key for each of its tracks. The spark's angle has
    // none, because at scale 0 it cannot be seen. A new track in the offer needs its counterpart
    // here, or its node may stay as the offer left it.
    Clip rest("btn4xStop", 0.1f);
    rest.Rotate(burst.node(), {{0, 0}}).Scale(flame, {{0, 1}}).Rotate(flame, {{0, 0}}).Scale(spark, {{0, 0}});
    for (std::size_t i = 0; i < shop.iconsX4Melee.size(); ++i) {
        Node& fighter = shop.iconsX4Melee[i]->node();
        // Each fighter takes off as the one before reaches the top: the starts are 0, 0.15, 0.3
        // and 0.45 s. A hop lasts 0.3 s, so the last lands at 0.75 and the row rests until 1.2.
        // More than seven fighters would run past the end of the loop.
        const float start = 0.15f * static_cast<float>(i);
        Lift(offer, fighter, {{start, 0}, {start + 0.15f, Hop, Ease::OutQuad}, {start + 0.3f, 0, Ease::InQuad}});
        Lift(rest, fighter, {{0, 0}});
    }
    // On the button's node and not on `four`, which is inactive while there is no offer.
    shop.btnX4Anim = shop.btnBuyMeele->node().Add<Animator>();
    // The clips keep their pace while the game's time is slowed or stopped.
    shop.btnX4Anim->unscaledTime = true;
    // The clips are moved away here, so tracks have to be added before this.
    shop.btnX4Anim->AddClip(std::move(offer));
    shop.btnX4Anim->AddClip(std::move(rest));
}

}  // namespace

namespace parts {

Camera& BuildCamera(Node& parent, const char* name, Camera::Role role, Vec2 lookAt) {
    Node& node = parent.AddChild(name);
    node.SetPosition({lookAt, -10});
    return node.Add<Camera>(role);
}

void BuildTrash(BattleManager& battle) {
    Node& trash = battle.node().AddChild("Trash");
    trash.layer = MyLayer::Recycle;
    // A trigger notices what overlaps it without pushing it away.
    trash.Add<engine::CircleCollider2D>(engine::Collider2D::Kind::Trigger, 0.9f);
    battle.trashTransform = trash;
    battle._trashSke = trash.AddChild("Figure").Add<Skeleton>(Resources::GetSkeleton("props/trash"));
    battle._trashSke->SetAnimation("idle", true);
}

void BuildShop(BattleScene& scene, Node& parent, float height) {
    UnitShop& shop = *(scene.shop = parent.AddChild("UnitShop", Anchoring::Fill()).Add<UnitShop>());
    // Builds one purchase button and hands its parts back through the reference parameters. `kind`
    // ends up in the node names: "Range" gives "btnBuyRange", "iconRange", "txtGoldRange" and
    // "extraRange".
    const auto counter = [&](const std::string& kind, float x, Ref<Button>& button, Ref<Image>& icon,
                             Ref<Image>& priceIcon, Ref<Label>& price, Ref<Label>& extra) {
        button = ui::BlankButton(shop.node(), "btnBuy" + kind, ui::Blue.sprite,
                                 ui::Inside(anchor::Bottom, {x, height}, MainButton));
        Node& face = *button->visual;
        icon = ui::Icon(face, "icon" + kind, "", ui::Center({0, 40}, {150, 150}));
        price = ui::Stat(face, "txtGold" + kind, "ui/icons/gold", ui::Bottom(26, {250, 60}));
        // `ui::Stat` returns just the label, so the icon is looked up beside it by the name
        // "Icon".
        priceIcon = price->node().parent()->Find("Icon")->Get<Image>();
        extra = ui::Text(face, "extra" + kind, "", 56, ui::Center({100, 40}, {100, 70}));
    };
    counter("Meele", -350, shop.btnBuyMeele, shop.iconMeele, shop.iconPiceMeele, shop.txtGoldMeele, shop.extraMeele);
    counter("Range", 350, shop.btnBuyRange, shop.iconRange, shop.iconPiceRange, shop.txtGoldRange, shop.extraRange);
    // After the melee counter, whose button and icon it takes apart.
    BuildMeleeOffers(shop);

    // Clears the purchase buttons by 8 pixels: a `height` of 40 gives 40 + 190 + 8 = 238.
    const float offersHeight = height + MainButton.y + 8;
    InAppOffers& offers = *(scene.offers = parent.AddChild("InAppOffers", Anchoring::Fill()).Add<InAppOffers>());
    offers.btnInAppMelee = ui::BlankButton(offers.node(), "btnInAppMelee", ui::Gold.sprite,
                                           ui::Inside(anchor::Bottom, {-440, offersHeight}, SmallButton));
    offers.btnInAppRange = ui::BlankButton(offers.node(), "btnInAppRange", ui::Gold.sprite,
                                           ui::Inside(anchor::Bottom, {440, offersHeight}, SmallButton));
    offers.meleeTf = offers.btnInAppMelee->visual->AddChild("meleeTf", ui::Center({0, -40}));
    offers.rangeTf = offers.btnInAppRange->visual->AddChild("rangeTf", ui::Center({0, -40}));
    // The loop copies the references, not the nodes, so the scale reaches the real stands and
    // whatever is later put beneath them.
    for (const Ref<Node> stand : {offers.meleeTf, offers.rangeTf}) stand->SetLocalScale(0.45f);
}

Node& MenuRow(Node& parent, float top) {
    Node& row = parent.AddChild("Menu", ui::Top(top, {1060, SmallButton.y}));
    // Eight small buttons with their gaps take 8 * 120 + 7 * 10 = 1030 of the 1060 pixels; a ninth
    // would not fit.
    row.Add<engine::RowLayout>().spacing = 10;
    return row;
}

// Returns the node above both columns, so a caller that adds entries first has to find "Left" or
// "Right" in it.
Node& MenuColumns(Node& parent, float top, float margin) {
    Node& menu = parent.AddChild("Menu", Anchoring::Fill());
    for (const auto& [name, side] : {std::pair{"Left", -1.f}, std::pair{"Right", 1.f}}) {
        const Anchoring place{.anchorMin = anchor::Top,
                              .anchorMax = anchor::Top,
                              .pivot = anchor::Top,
                              .position = {side * margin, -top},
                              .sizeDelta = {SmallButton.x, 0}};
        auto& column = menu.AddChild(name, place).Add<engine::RowLayout>(engine::Axis::Vertical, 10.f);
        // The column starts with a height of 0 and takes its length from its buttons.
        column.fitLength = true;
    }
    return menu;
}

// The place given here matters for its size, since the row or column sets the position.
engine::Button& MenuEntry(Node& row, const char* name, const char* icon) {
    return ui::IconButton(row, name, fmt::format("ui/icons/{}", icon), ui::Blue, ui::Center({0, 0}, SmallButton));
}

void BuildGift(BattleScene& scene, Node& parent, const Anchoring& place) {
    FlyingGift& gift = *(scene.gift = parent.AddChild("FlyingGift", Anchoring::Fill()).Add<FlyingGift>());
    // First, because it sets `conQuaLeft` and `conQuaRight`, under which the texts below are
    // created. The box comes after the carriers and so lies over them, in the place where their
    // flight ends.
    BuildGiftCarriers(gift, place);
    gift.quaBox = ui::IconButton(gift.node(), "quaBox", "ui/icons/gift", ui::Green, place);
    gift.conQuaLeftText = ui::Text(gift.conQuaLeft->node(), "conQuaLeftText", "", 40, ui::Top(-40, {160, 48}));
    gift.conQuaRightText = ui::Text(gift.conQuaRight->node(), "conQuaRightText", "", 40, ui::Top(-40, {160, 48}));
}

void BuildCheatButton([[maybe_unused]] BattleScene& scene, [[maybe_unused]] Node& parent) {
#ifdef TWINRANKS_DEBUG_TOOLS
    // Reads the anchoring of `btnSetting`, which must exist by now. A later move of the settings
    // button is not followed.
    scene.btnCheat =
        ui::IconButton(parent, "btnCheat", "ui/icons/cheat", ui::Blue, scene.btnSetting->node().anchoring());
    scene.btnCheat->node().SetActive(false);
#endif
}

}  // namespace parts

// What sits around the board: the bubble that offers a fighter, the plane, the gift's carriers and the seasonal
// effects.

#include "battle/extras/BtnUnitAds.h"
#include "battle/extras/ConQua.h"
#include "battle/extras/MayBay.h"
#include "battle/extras/PlayEffectHLW.h"
#include "battle/scene/FlyingGift.h"
#include "engine/anim/BoneFollower.h"
#include "engine/render/ParticleSystem.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

/// The bubble's design pixels to the world's.
constexpr float BubbleScale = 0.75f;
/// The circle of the bubble's sprite lies this far above the middle of its frame.
constexpr float BubbleLift = 15;
constexpr float PassengerScale = 0.65f;
constexpr Color VideoGreen = Color::Hex(0x6fdc55);

/// A green disc with the video mark, in a ring that empties.
Image& AddVideoBadge(Node& parent, const Anchoring& place) {
    // Three layers: a dim track, the disc 14 pixels inside it so that the track's edge stays
    // visible, and the ring on top. The ring is returned because its radial fill is what shows the
    // time left; the bubble keeps it as `_countDown`, while the plane has no use for it.
    Node& badge = parent.AddChild("Badge", place);
    Image& track = ui::Picture(badge, "Track", "ui/kit/ring", Anchoring::Fill());
    track.color = Label::Ink.WithAlpha(0.45f);
    Image& disc = ui::Picture(badge, "Disc", "ui/kit/disc", Anchoring::Fill({14, 14, 14, 14}));
    disc.color = VideoGreen;
    ui::Icon(disc.node(), "Icon", "ui/icons/video", Anchoring::Fill({14, 14, 14, 14}));
    Image& ring = ui::Picture(badge, "_countDown", "ui/kit/ring", Anchoring::Fill());
    ring.fill = Image::Fill::Radial;
    return ring;
}

Node& BuildBubble(Node& parent) {
    Node& root = parent.AddChild("BtnUnitAds");
    // Turns design pixels into world units, so the face can be laid out like any interface. At 100
    // pixels to a unit, the button's 260 would become 260 * 0.75 / 100 = 1.95 units.
    root.SetLocalScale(BubbleScale / engine::PixelsPerUnit);
    BuildBubbleFace(root.Add<BtnUnitAds>());
    return root;
}

// Makes an empty node that rides on a bone of the plane. Its scale applies to any passenger put
// beneath it.
engine::BoneFollower& Seat(Node& parent, std::string name, Skeleton& plane, std::string_view bone) {
    Node& seat = parent.AddChild(std::move(name), ui::Center());
    seat.SetLocalScale(PassengerScale);
    auto& follower = seat.Add<engine::BoneFollower>();
    follower.Follow(plane, bone);
    return follower;
}

/// The part of a carrier's flight that it spends coming in, in seconds, and where it starts, in design pixels from
/// the box's place.
constexpr float FlightTime = 2.4f;
// For the carrier from the left; the other one mirrors x and starts at {1500, 260}.
constexpr Vec2 FlightStart{-1500, 260};

engine::Button& BuildCarrier(Node& parent, std::string name, bool fromLeft, const Anchoring& place) {
    engine::Button& button = ui::BlankButton(parent, std::move(name), "", place);
    Node& node = button.node();
    auto& carrier = node.Add<ConQua>();
    // The clip's callback holds this reference and tests it before the call, in case the carrier
    // is gone when the flight ends.
    const Ref<ConQua> owner = &carrier;
    const float side = fromLeft ? 1 : -1;
    // The sign mirrors the figure in x alone, so that each carrier faces the way it flies.
    ui::Figure(*button.visual, "props/carrier", "fly", ui::Center({0, 10}), {side * 0.75f, 0.75f});
    const Vec2 start{FlightStart.x * side, FlightStart.y};
    // The carrier arrives after 2.4 * 0.85 = 2.04 s and hovers for the remaining 0.36 s before
    // `OnQuaMoveFinish` is called.
    ui::Play(node, Clip("Fly", FlightTime)
                       .Move(node, {{0, start}, {FlightTime * 0.85f, {0, 0}, Ease::OutQuad}})
                       .Call(FlightTime, [owner] {
                           if (owner) owner->OnQuaMoveFinish();
                       }));
    return button;
}

}  // namespace

// Works on a component that already sits on a node, and leaves that node's scale to the caller.
void BuildBubbleFace(BtnUnitAds& bubble) {
    Node& root = bubble.node();
    bubble._canvas = root.Add<Canvas>(Canvas::Mode::World, engine::Sorting{engine::SortingLayer::Character, 0});

    Node& pop = root.AddChild("Pop", ui::Center());
    // The pop runs on a node of its own, because the root's scale holds the conversion to world
    // units and the clip would overwrite it.
    ui::Play(pop, Clip("Pop", 0.3f).Scale(pop, {{0, 0.3f}, {0.3f, 1, Ease::OutBack}}));
    // Lowered by the lift, so that the middle of the circle, not of the frame, lies on the root's
    // origin. Inside the face the lift is added again: 15 - 84 puts a node 84 below the circle's
    // middle.
    engine::Button& button = ui::BlankButton(pop, "btnAds", "ui/kit/bubble", ui::Center({0, -BubbleLift}, {260, 290}));
    bubble.btnAds = button;
    Node& face = *button.visual;
    bubble._parent = face.AddChild("_parent", ui::Center({0, BubbleLift - 84}));
    bubble._parent->SetLocalScale(0.9f);
    // Added after `_parent`, so the badge lies over the fighter.
    bubble._countDown = AddVideoBadge(face, ui::Center({92, BubbleLift - 84}, {116, 116}));
}

void AddBoardExtraTemplates(std::vector<Template>& templates) {
    templates.push_back(Template::Of<BtnUnitAds>("btnBubleAds", BuildBubble, {.id = ItemID::btnBubleAds}));
}

engine::Button& BuildMayBay(Node& parent, const Anchoring& place) {
    engine::Button& button = ui::BlankButton(parent, "btnMayBay", "", place);
    auto& plane = button.node().Add<MayBay>();
    plane.btn = button;
    Node& face = *button.visual;
    const Vec2 size = place.sizeDelta;
    // At a width of 440 the figure has its natural size; a place 330 wide gives 0.75. `place` must
    // therefore carry a fixed size, not a stretch.
    const float scale = size.x / 440;
    // The passengers sit between the two halves of the plane, so that the fuselage hides their feet.
    Skeleton& back = ui::Figure(face, "props/plane", "fly", ui::Center({-10, size.y * 0.1f}), Vec2(scale));
    back.SetSkin("back");
    // Both seats follow bones of the back half. The front half is a second skeleton with the same
    // animation, place and scale, so the two move as one plane with the passengers between them.
    plane.tf1 = Seat(face, "tf1", back, "seatBack").node();
    plane.tf2 = Seat(face, "tf2", back, "seatFront").node();
    ui::Figure(face, "props/plane", "fly", ui::Center({-10, size.y * 0.1f}), Vec2(scale)).SetSkin("front");
    AddVideoBadge(face, ui::Inside(anchor::BottomRight, {-10, -6}, {90, 90}));
    return button;
}

// Both carriers get the same place: they start on opposite sides and meet there.
void BuildGiftCarriers(FlyingGift& gift, const Anchoring& place) {
    gift.conQuaLeft = BuildCarrier(gift.node(), "conQuaLeft", true, place);
    gift.conQuaRight = BuildCarrier(gift.node(), "conQuaRight", false, place);
}

// The effects are listed in the order of the names, so an index into `listFx` matches the caller's
// list. An empty list leaves a player without effects.
Node& BuildSeasonalEffects(Node& parent, std::initializer_list<std::string_view> effects) {
    Node& node = parent.AddChild("PlayEffectHLW", ui::Top(300, {1080, 160}));
    auto& player = node.Add<PlayEffectHLW>();
    for (const std::string_view name : effects) {
        ParticleSystem& effect = ui::Effect(node, name, ui::Center());
        // Nothing starts by itself when the node is activated, and a running effect stops with the
        // game's time.
        effect.playOnActivate = false;
        effect.unscaledTime = false;
        player.listFx.push_back(effect);
    }
    return node;
}

/*
 * Builds two toy-shop adverts from one table of five entries: a poster for the whole screen and a
 * strip as high as a banner. Each call draws its own entry, so a poster and a strip on screen
 * together may advertise different toys. The nodes go under the caller's parent, back to front in
 * the order of the calls, and nothing here remembers them afterwards: removing the parent's
 * children removes the advert with its looping clips.
 */
#include "templates/Adverts.h"

#include <array>

#include "engine/base/Random.h"
#include "templates/UiKit.h"

namespace {

struct Toy {
    std::string_view rig;
    std::string_view animation;
    Vec2 place;   ///< From the middle of the drum's skin.
    float scale;  ///< A negative one faces left.
};

// The texts are views of string literals, so the table can be constexpr and an entry stays valid
// for the whole run.
struct Advert {
    std::string_view headline;
    std::string_view slogan;
    std::string_view sticker;
    Color color;
    std::string_view icon;  ///< For the strip.
    std::array<Toy, 2> toys;
};

// The first toy stands left of the middle and faces right, the second stands to its right and
// mostly faces back at it. In the taxi's entry both scales are positive, so the runner flees ahead
// of the cab. A new entry needs no other change, since `Pick` takes its range from the size.
constexpr auto All = std::to_array<Advert>({
    {"WIND-UP KNIGHTS",
     "One turn of the key, brave all day!",
     "NEW!",
     Color::Hex(0x5fb4ff),
     "portraits/Danh_Gan_4/evolved",
     {{{"fighters/Danh_Gan_4", "Victory", {-170, 0}, 2.1f}, {"fighters/Danh_Gan_1", "Victory", {210, -10}, -1.8f}}}},
    {"BATH-TIME CREW",
     "Eight arms. Not one holds the soap.",
     "SPLASH\nPROOF",
     Color::Hex(0x3fcfc0),
     "portraits/Danh_Xa_6/evolved",
     {{{"fighters/Danh_Xa_6", "Victory", {-170, 0}, 2.1f}, {"fighters/Danh_Xa_4", "Idle", {215, -10}, -1.7f}}}},
    {"TIN TAXI",
     "Sofa to kitchen in nine seconds!",
     "BEEP\nBEEP!",
     Color::Hex(0xb592f5),
     "ui/icons/skill_cab",
     {{{"props/cab", "animation", {-105, -10}, 1.75f}, {"fighters/Danh_Xa_1", "Run", {270, -10}, 1.4f}}}},
    {"ROCKING RIDER",
     "Gallops all day, never leaves the rug.",
     "NO HAY\nNEEDED",
     Color::Hex(0xff9cc6),
     "portraits/Danh_Gan_8/evolved",
     {{{"fighters/Danh_Gan_8", "Run", {-150, 0}, 2.1f}, {"fighters/Danh_Xa_3", "Victory", {240, -10}, -1.6f}}}},
    {"PUFFING PETE",
     "Always on time for playtime!",
     "TOOT\nTOOT!",
     Color::Hex(0x84d96a),
     "portraits/Danh_Gan_7/evolved",
     {{{"fighters/Danh_Gan_7", "Run", {-160, 0}, 2.1f}, {"fighters/Danh_Xa_2", "Victory", {240, -10}, -1.6f}}}},
});

// Relies on an exclusive upper bound: five entries give the indices 0 to 4.
const Advert& Pick() {
    return All[Random::Cosmetic().Range(0, static_cast<int>(All.size()))];
}

void AddSunburst(Node& parent, Vec2 centre) {
    constexpr int Rays = 12;
    Node& sun = parent.AddChild("Sunburst", ui::Center(centre));
    for (int i = 0; i < Rays; ++i) {
        Anchoring place = ui::Center({0, 0}, {440, 1600});
        // With the pivot at its lower end a ray turns about the sun's centre; about its own middle
        // it would cross the centre instead.
        place.pivot = anchor::Bottom;
        Image& ray = ui::Picture(sun, "Ray", "ui/toyshop/ray", place);
        ray.SetAlpha(0.2f);
        ray.node().SetAngle(360.f * i / Rays);
    }
    // One loop turns the sun by a single gap between rays, 360 / 12 = 30 degrees. The jump back to
    // 0 then puts each ray where its neighbour was, and the turning looks endless.
    ui::Loop(sun, Clip("Turn", 3).Rotate(sun, {{0, 0}, {3, -360.f / Rays, Ease::Linear}}));
}

void AddSticker(Node& parent, std::string_view text, Vec2 place) {
    Node& sticker = ui::Picture(parent, "Sticker", "ui/kit/tag_red", ui::Center(place, {250, 250})).node();
    ui::Text(sticker, "Label", text, 64, Anchoring::Fill(Insets::All(50)));
    // The first and last keys are equal, so the loop closes without a jerk. The label is a child
    // and tilts along.
    ui::Loop(sticker, Clip("Wobble", 1.2f).Rotate(sticker, {{0, -16}, {0.6f, -4}, {1.2f, -16}}));
}

}  // namespace

void Adverts::AddPoster(Node& parent, float barHeight) {
    const Advert& advert = Pick();
    ui::Blocker(parent, "Backdrop", advert.color);
    AddSunburst(parent, {0, -20});
    // Six pieces, at -600, -360, -120, 120, 360 and 600. These steps are exact in a float, so the
    // last one is not lost to rounding.
    for (float x = -600; x <= 600; x += 240) {
        ui::Picture(parent, "Awning", "ui/toyshop/awning", Anchoring::At(anchor::Top, {x, -barHeight - 100}));
    }

    ui::Text(parent, "Shop", "Wobble & Whirr's Toy Shop presents", 50, ui::Center({0, 540}, {980, 70}));
    Label& headline = ui::Text(parent, "Headline", advert.headline, 128, ui::Center({0, 430}, {980, 150}));
    headline.color = Color::Hex(0xffe066);
    ui::Loop(headline.node(), Clip("Pulse", 1.2f).Scale(headline.node(), {{0, 1}, {0.6f, 1.04f}, {1.2f, 1}}));

    Node& drum = ui::Picture(parent, "Drum", "ui/toyshop/drum", ui::Center({0, -390})).node();
    for (const auto& [rig, animation, place, scale] : advert.toys) {
        // The toys are children of the drum, and 110 lifts them from its middle to the skin: {210,
        // -10} becomes {210, 100}. The height takes the absolute scale, since -1.8 on both axes
        // would also turn the figure upside down.
        ui::Figure(drum, rig, animation, ui::Center(place + Vec2(0, 110)), {scale, std::abs(scale)});
    }
    ui::Effect(parent, "sparkles", ui::Center({0, 100}));
    AddSticker(parent, advert.sticker, {375, 220});
    ui::Text(parent, "Slogan", advert.slogan, 62, ui::Center({0, -620}, {1000, 90}));
}

void Adverts::AddStrip(Node& parent) {
    const Advert& advert = Pick();
    ui::Plain(parent, "Edge", Label::Ink, Anchoring::Fill());
    // The backdrop stops 6 pixels short of the top, where the ink behind it shows as an edge.
    Node& strip = ui::Plain(parent, "Backdrop", advert.color, Anchoring::Fill({.top = 6})).node();
    AddBadge(strip, ui::Center({-478, 0}, {84, 64}));
    ui::Icon(strip, "Icon", advert.icon, ui::Center({-375, 0}, {90, 90}));
    ui::Text(strip, "Headline", advert.headline, 42, ui::Center({0, 23}, {640, 54})).color = Color::Hex(0xffe066);
    ui::Text(strip, "Slogan", advert.slogan, 34, ui::Center({0, -19}, {640, 42}));
    ui::Icon(strip, "Shop", "ui/icons/shop", ui::Center({375, 0}, {80, 80}));
    ui::Text(strip, "ShopName", "Toy\nShop", 34, ui::Center({472, 0}, {100, 90}));
}

void Adverts::AddBadge(Node& parent, const Anchoring& place) {
    Image& badge = ui::Picture(parent, "AdBadge", "ui/kit/rounded", place);
    // The text size follows the height in `sizeDelta`, so `place` must give a fixed one: the
    // strip's 64 makes it 44.8.
    Label& label = ui::Text(badge.node(), "Label", "Ad", place.sizeDelta.y * 0.7f, Anchoring::Fill());
    label.color = Label::Ink;
    label.outline.reset();
}

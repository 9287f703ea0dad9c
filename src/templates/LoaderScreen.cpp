/*
 * Builds the loading overlay: a title picture and a versus picture, one over the other, with a
 * progress bar in front of both. BuildLoader puts them under a single root and hands the parts to
 * the Loader component, which is left to choose what is shown. The names of the title's art are
 * constants shared with ReadTitlePictureAhead, so that the pictures read early are the ones the
 * title uses.
 */
#include <array>

#include "core/loader/Loader.h"
#include "core/widgets/Overlay.h"
#include "engine/Resources.h"
#include "engine/ui/GridLayout.h"
#include "screens/duel/NameBg.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

void AddFighter(Node& parent, std::string_view rig, Vec2 feet, float scale) {
    // A negative horizontal scale mirrors the rig, so fighters on opposite sides of the middle
    // look in opposite directions: feet at 390 with scale 1.3 give {-1.3, 1.3}.
    const float facing = feet.x < 0 ? 1 : -1;
    ui::Figure(parent, rig, "Idle", ui::Center(feet), {scale * facing, scale}).SetSkin("evolved");
}

constexpr std::string_view TitleBackground = "maps/splash";
constexpr std::string_view TitleLogo = "ui/logo";
/// The rigs stand two and two, the nearer pair the larger.
constexpr std::array<std::string_view, 4> TitleRigs{"fighters/Danh_Xa_3", "fighters/Enemy_Xa_3", "fighters/Danh_Gan_4",
                                                    "fighters/Enemy_Gan_4"};
/// Besides those, what the first frame of the title shows: the loading bar and the logo's sparkles.
constexpr std::array<std::string_view, 4> TitleSprites{TitleBackground, TitleLogo, "ui/kit/bar_back",
                                                       "fx/particles/sparkle"};

Node& BuildTitlePicture(Node& parent) {
    Node& picture = ui::Picture(parent, "_bg", TitleBackground, ui::Center()).node();
    // The far pair comes first, so that the near pair is drawn over it.
    AddFighter(picture, TitleRigs[0], {-390, -330}, 1.3f);
    AddFighter(picture, TitleRigs[1], {390, -330}, 1.3f);
    AddFighter(picture, TitleRigs[2], {-205, -470}, 1.75f);
    AddFighter(picture, TitleRigs[3], {205, -470}, 1.75f);

    Node& logo = ui::Picture(picture, "Logo", TitleLogo, ui::Center({0, 480})).node();
    ui::Loop(logo, Clip("Bob", 2.4f).Move(logo, {{0, {0, 0}}, {1.2f, {0, 16}}, {2.4f, {0, 0}}}));
    // A child of the logo, so the sparkles bob along with it.
    ui::Effect(logo, "sparkles", ui::Center());

    ui::Effect(ui::Seasonal(picture, Theme::Noel), "snowfall", ui::Center());
    Node& halloween = ui::Seasonal(picture, Theme::Halloween);
    for (const float side : {-1.f, 1.f}) {
        ui::Picture(halloween, "Pumpkin", "ui/seasons/pumpkin", ui::Center({440 * side, -520}));
        // The bats hang unevenly: the left one at 750 and the right one at 810.
        ui::Picture(halloween, "Bat", "ui/seasons/bat", ui::Center({380 * side, 780 + 30 * side}));
    }
    return picture;
}

/// `up` is 1 for the opponent's half and -1 for the player's.
VersusScreen::Side BuildVersusSide(Node& parent, const char* name, float up) {
    Node& side = parent.AddChild(name, Anchoring::Fill());
    // Gives 280 for the opponent and -660 for the player. The sign also mirrors the opponent's
    // figure below, so that the two face each other.
    Node& figure = side.AddChild("skePos", ui::Center({0, 470 * up - 190}));
    figure.SetLocalScale({-0.6f * up, 0.6f, 1});

    Node& icons = side.AddChild("iconParent", ui::Center({0, 820 * up}, {1000, 250}));
    auto& grid = icons.Add<engine::GridLayout>();
    // Eight icons fit a row: 8 * 116 + 7 * 8 = 984 of 1000. Two rows take 248 of the 250 in
    // height.
    grid.cellSize = {116, 120};
    grid.spacing = {8, 8};
    grid.centerShortRow = true;
    return {.skePos = figure, .iconParent = icons};
}

/// A player's flag and name on a dark plate, between the middle and that player's figure.
NameBg& BuildNameBg(Node& parent, std::string name, float up) {
    Node& plate = ui::Picture(parent, std::move(name), "ui/kit/pill", ui::Center({0, 205 * up}, {620, 108})).node();
    auto& nameBg = plate.Add<NameBg>();
    nameBg._flagImg = ui::Icon(plate, "_flagImg", "", ui::Inside(anchor::Left, {28, 0}, {96, 64}));
    nameBg._txtUser = ui::Text(plate, "_txtUser", "", 60, Anchoring::Fill({.left = 144, .right = 34}));
    // A player's name is shown letter for letter, even if it contains markup.
    nameBg._txtUser->style.richText = false;
    return nameBg;
}

VersusScreen& BuildVersusScreen(Node& parent) {
    Node& picture = ui::Picture(parent, "_bgVS", "maps/versus", ui::Center()).node();
    auto& versus = picture.Add<VersusScreen>();
    versus.enemy = BuildVersusSide(picture, "Enemy", 1);
    versus.player = BuildVersusSide(picture, "Player", -1);
    ui::Icon(picture, "Versus", "ui/icons/versus", ui::Center({0, 0}, {280, 280}));
    versus._countingImg =
        ui::Picture(picture, "_countingImg", "ui/kit/spinner", ui::Center({0, 500}, {260, 260})).node();
    // A sibling of the spinner at the same spot and not its child, so the number stays upright
    // while the spinner turns.
    versus._txtCounting = ui::Text(picture, "_txtCounting", "0", 110, ui::Center({0, 500}));
    versus._playerNameBG = BuildNameBg(picture, "_playerNameBG", -1);
    versus._enemyNameBG = BuildNameBg(picture, "_enemyNameBG", 1);
    // Taken from the plate, so it has to come after _enemyNameBG is set.
    versus._enemyNameObj = versus._enemyNameBG->node();
    return versus;
}

}  // namespace

void ReadTitlePictureAhead() {
    // Helps only if it runs before BuildLoader asks for these pictures. The versus and seasonal
    // art is not included.
    engine::Resources::ReadPicturesAhead(TitleSprites, TitleRigs);
}

Node& BuildLoader(Node& parent) {
    Node& root = ui::ScreenCanvas(parent, "Loader", Overlay::Loader).node();
    auto& loader = root.Add<Loader>();
    // Sits on the root, so its alpha covers both pictures and the progress bar together.
    loader.splashBG = root.Add<CanvasGroup>();
    ui::Blocker(root, "Blocker");
    loader._bg = BuildTitlePicture(root);
    // Added after the title, so it covers the title while both are active.
    loader._bgVS = BuildVersusScreen(root);

    loader.objProgress = root.AddChild("objProgress", ui::Center({0, -740}));
    loader.slider = ui::ProgressBar(*loader.objProgress, "slider", ui::Center({0, 0}, {760, 64}));
    // Set from the left, so that the word stands still while its dots come and go.
    loader.txtLoading = ui::Text(*loader.objProgress, "txtLoading", "Loading", 56, ui::Center({50, 84}, {300, 70}));
    loader.txtLoading->style.align = anchor::Left;
    return root;
}

#include "core/loader/Loader.h"
#include "core/widgets/Overlay.h"
#include "engine/ui/GridLayout.h"
#include "screens/duel/NameBg.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

void AddFighter(Node& parent, std::string_view rig, Vec2 feet, float scale) {
    const float facing = feet.x < 0 ? 1 : -1;
    ui::Figure(parent, rig, "Idle", ui::Center(feet), {scale * facing, scale}).SetSkin("evolved");
}

Node& BuildTitlePicture(Node& parent) {
    Node& picture = ui::Picture(parent, "_bg", "maps/splash", ui::Center()).node();
    AddFighter(picture, "fighters/Danh_Xa_3", {-390, -330}, 1.3f);
    AddFighter(picture, "fighters/Enemy_Xa_3", {390, -330}, 1.3f);
    AddFighter(picture, "fighters/Danh_Gan_4", {-205, -470}, 1.75f);
    AddFighter(picture, "fighters/Enemy_Gan_4", {205, -470}, 1.75f);

    Node& logo = ui::Picture(picture, "Logo", "ui/logo", ui::Center({0, 480})).node();
    ui::Loop(logo, Clip("Bob", 2.4f).Move(logo, {{0, {0, 0}}, {1.2f, {0, 16}}, {2.4f, {0, 0}}}));
    ui::Effect(logo, "sparkles", ui::Center());

    ui::Effect(ui::Seasonal(picture, Theme::Noel), "snowfall", ui::Center());
    Node& halloween = ui::Seasonal(picture, Theme::Halloween);
    for (const float side : {-1.f, 1.f}) {
        ui::Picture(halloween, "Pumpkin", "ui/seasons/pumpkin", ui::Center({440 * side, -520}));
        ui::Picture(halloween, "Bat", "ui/seasons/bat", ui::Center({380 * side, 780 + 30 * side}));
    }
    return picture;
}

/// `up` is 1 for the opponent's half and -1 for the player's.
VersusScreen::Side BuildVersusSide(Node& parent, const char* name, float up) {
    Node& side = parent.AddChild(name, Anchoring::Fill());
    Node& figure = side.AddChild("skePos", ui::Center({0, 470 * up - 190}));
    figure.SetLocalScale({-0.6f * up, 0.6f, 1});

    Node& icons = side.AddChild("iconParent", ui::Center({0, 820 * up}, {1000, 250}));
    auto& grid = icons.Add<engine::GridLayout>();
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
    versus._txtCounting = ui::Text(picture, "_txtCounting", "0", 110, ui::Center({0, 500}));
    versus._playerNameBG = BuildNameBg(picture, "_playerNameBG", -1);
    versus._enemyNameBG = BuildNameBg(picture, "_enemyNameBG", 1);
    versus._enemyNameObj = versus._enemyNameBG->node();
    return versus;
}

}  // namespace

Node& BuildLoader(Node& parent) {
    Node& root = ui::ScreenCanvas(parent, "Loader", Overlay::Loader).node();
    auto& loader = root.Add<Loader>();
    loader.splashBG = root.Add<CanvasGroup>();
    ui::Blocker(root, "Blocker");
    loader._bg = BuildTitlePicture(root);
    loader._bgVS = BuildVersusScreen(root);

    loader.objProgress = root.AddChild("objProgress", ui::Center({0, -740}));
    loader.slider = ui::ProgressBar(*loader.objProgress, "slider", ui::Center({0, 0}, {760, 64}));
    // Set from the left, so that the word stands still while its dots come and go.
    loader.txtLoading = ui::Text(*loader.objProgress, "txtLoading", "Loading", 56, ui::Center({50, 84}, {300, 70}));
    loader.txtLoading->style.align = anchor::Left;
    return root;
}

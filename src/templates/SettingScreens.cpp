/*
 * Builds the settings popup and the privacy consent popup. `ui::Dialog` supplies the popup
 * component and a titled panel, and the builders fill the popup's fields with the widgets they put
 * on the panel's body. The three switches are the part that is wired up here, in `SwitchRow`; the
 * other buttons are just stored for the popup classes. `SwitchRow` reads the switch sprites from
 * the popup, so `BuildPopupSetting` has to set `toggleOn` and `toggleOff` before it makes the
 * first row.
 */
#include "engine/Resources.h"
#include "screens/settings/LinkOpener.h"
#include "screens/settings/PopupGDPR.h"
#include "screens/settings/PopupSetting.h"
#include "screens/settings/ToggleController.h"
#include "services/ServiceSettings.h"
#include "templates/Templates.h"
#include "templates/UiKit.h"

namespace {

using ui::Center;
using ui::GoldText;

constexpr Vec2 SwitchSize{230, 121};
// Distance between the centres of two rows. The rows are 160 high, so 25 stays free between them;
// the three centres come out at 275, 90 and -95.
constexpr float RowPitch = 185;

// Gives the address of the sprite that `Resources` refers to, not of a copy, so the popup does not
// own what it points at.
const Sprite* Kit(std::string_view name) {
    return &Resources::GetSprite(name);
}

/// A line of the settings: the picture of what it switches, its name and the switch.
std::pair<ToggleController&, Image&> SwitchRow(PopupSetting& popup, Node& panel, std::string name,
                                               std::string_view background, std::string_view text, float y) {
    Node& row = ui::Picture(panel, "Row", "ui/kit/row_plain", Center({0, y}, {760, 160})).node();
    // The argument `background` names the node, not a sprite. The picture starts empty, because
    // the on and off pictures are kept in the popup's fields.
    Image& picture = ui::Icon(row, std::string(background), "", Center({-285, 0}, {120, 120}));
    Label& label = ui::Text(row, "Label", text, 64, Center({-25, 0}, {340, 90}));
    label.style.align = anchor::Left;
    Button& button = ui::BlankButton(row, std::move(name), "ui/kit/switch_on", Center({245, 0}, SwitchSize));
    auto& toggle = button.node().Add<ToggleController>();
    toggle.toggle = button;
    toggle.onImg = popup.toggleOn;
    toggle.offImg = popup.toggleOff;
    // The lambda holds a reference, which is sound because the toggle sits on the button's own
    // node. Moving the toggle to another node would break that tie.
    button.onClick.AddPermanentListener(&toggle, [&toggle] { toggle.Switching(); });
    // The pair holds references, so a caller's structured binding names the components themselves
    // and copies neither.
    return {toggle, picture};
}

}  // namespace

Node& BuildPopupSetting(Node& parent) {
    auto [popup, panel] = ui::Dialog<PopupSetting>(parent, "Setting", {880, 1060});
    popup.isPause = true;
    popup.txtTilte = panel.title;
    popup.toggleOn = Kit("ui/kit/switch_on");
    popup.toggleOff = Kit("ui/kit/switch_off");
    popup.vibrateOn = Kit("ui/icons/vibrate_on");
    popup.vibrateOff = Kit("ui/icons/vibrate_off");
    popup.musicOn = Kit("ui/icons/music_on");
    popup.musicOff = Kit("ui/icons/music_off");
    popup.soundOn = Kit("ui/icons/sound_on");
    popup.soundOff = Kit("ui/icons/sound_off");

    Node& body = panel.body;
    // The fourth argument names the picture's node, the fifth is the text the player reads. The
    // third names the button, whose `ToggleController` is what comes back first.
    auto [music, musicBG] = SwitchRow(popup, body, "btnMusic", "musicBG", "Music", 275);
    auto [sound, soundBG] = SwitchRow(popup, body, "btnSound", "soundBG", "Sound", 275 - RowPitch);
    auto [vibrate, vibrateBG] = SwitchRow(popup, body, "btnVibrate", "vibrateBG", "Vibration", 275 - 2 * RowPitch);
    popup.btnMusic = music;
    popup.musicBG = musicBG;
    popup.btnSound = sound;
    popup.soundBG = soundBG;
    popup.btnVibrate = vibrate;
    popup.vibrateBG = vibrateBG;

    // The two buttons sit at -195 and 195 and are 360 wide, so their inner edges are at -15 and
    // 15, with 30 between them.
    popup.btnRestoreIAP = ui::IconTextButton(body, "btnRestoreIAP", "ui/icons/restore", "Restore", ui::Blue,
                                             Center({-195, -285}, {360, 140}));
    popup.btnPrivacy = ui::IconTextButton(body, "btnPrivacy", "ui/icons/privacy", "Privacy", ui::Blue,
                                          Center({195, -285}, {360, 140}));
    // Across from the close button, in the defend mode only.
    popup.btnBack = ui::BlankButton(body, "btnBack", "ui/kit/round_blue", Anchoring::At(anchor::TopLeft, {30, -24}));
    // The anchoring above carries no size and the face merely fills its button, so without this
    // line the button would have no extent. `CloseButton` takes its size in the same way.
    popup.btnBack->node().SetSize(popup.btnBack->image->sprite->size());
    ui::Icon(*popup.btnBack->visual, "Icon", "ui/icons/back", Center({0, 5}, {72, 72}));
    popup.txtVersion = ui::Text(body, "txtVersion", "", 44, ui::Bottom(44, {600, 60}));
    popup.txtVersion->color = Color::Hex(0xc9d3ea);
    return popup.node();
}

Node& BuildPopupGDPR(Node& parent) {
    auto [popup, panel] = ui::Dialog<PopupGDPR>(parent, "Privacy", {900, 1320});
    popup.isPause = true;
    Node& body = panel.body;
    ui::Icon(body, "Shield", "ui/icons/privacy", Center({0, 400}, {150, 150}));
    popup.txtThankPlaying = ui::Text(body, "txtThankPlaying", "", 64, Center({0, 230}, {780, 170}));
    popup.txtThankPlaying->color = GoldText;

    const ServiceSettings& settings = ServiceSettings::Instance();
    // The two addresses are put into the link tags once, when the popup is built, so a later
    // change of the settings does not reach a popup that already exists. The text is a format
    // string: a literal brace in it would have to be doubled.
    const std::string text = fmt::format(
        "We and our partners use data from this device to show you ads that suit you better. You can change your "
        "answer at any time in the settings.\n\nRead our <link=\"{}\"><color=#ffd84d>Privacy Policy</color></link> and "
        "<link=\"{}\"><color=#ffd84d>Terms of Use</color></link>.",
        settings.privacyPolicyURL, settings.termsOfUseURL);
    Label& paragraph = ui::Text(body, "txtConsent", text, 44, Center({0, -55}, {780, 380}));
    paragraph.style.wrap = true;
    // `LinkOpener` sits on this same node, so the label itself has to receive the pointer for a
    // link to be pressed.
    paragraph.raycastTarget = true;
    paragraph.node().Add<LinkOpener>();

    // Agree ends at -390 - 75 = -465 and the button below starts at -550 + 60 = -490, which leaves
    // 25 between them.
    popup.btnAgree = ui::Button(body, "btnAgree", "Agree", ui::Gold, Center({0, -390}, {520, 150}));
    popup.btnNoThank = ui::Button(body, "btnNoThank", "No, thanks", ui::Blue, Center({0, -550}, {420, 120}));
    return popup.node();
}

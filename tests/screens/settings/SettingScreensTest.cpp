/*
 * Plays the settings and consent popups of a running game through their own buttons, then reads
 * the result in the profile, the pictures shown, the audio and the addresses handed to the
 * platform. A test opens a popup with Open, invokes onClick or taps a point, and lets frames or
 * seconds pass, since popups, switches and scene loads take effect over time. Some tests restart
 * the game to see what was really stored. One test builds a ToggleController by hand to look at
 * its single steps.
 */
#include "battle/scene/GameScene.h"
#include "content/AudioAssistant.h"
#include "core/Application.h"
#include "core/loader/Loader.h"
#include "core/popup/PopupManager.h"
#include "core/popup/PopupNotice.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/settings/LinkOpener.h"
#include "screens/settings/PopupGDPR.h"
#include "screens/settings/PopupSetting.h"
#include "screens/settings/ToggleController.h"
#include "services/ServiceSettings.h"
#include "support/GameTest.h"

namespace {

class SettingScreens : public GameTest {
protected:
    void SetUp() override {
        EnterGame();
        PopupManager::Instance()->DisableAllPopup();
        Seconds(0.5);
    }
    // CurrentMode is static and outlives the scene. Without this reset the defend mode of one test
    // would leak into the next, where the settings popup is expected to hide btnBack.
    void TearDown() override { BaseScene::CurrentMode = GameMode::NormalMode; }

    static User& user() { return User::Instance(); }
    static PopupManager& popups() { return *PopupManager::Instance(); }

    // Opens the popup, waits half a second for it to settle and returns it as T. The cast is to a
    // reference, so an id whose popup is of another type ends the test with std::bad_cast instead
    // of giving null.
    template <class T>
    T& Open(PopupID id) {
        popups().OpenPopup(id);
        Seconds(0.5);
        return dynamic_cast<T&>(*popups().GetPopup(id));
    }
    /// Clicks the switch and lets it flip in the next frame.
    void Flip(ToggleController& toggle) {
        toggle.toggle->onClick.Invoke();
        Frames(2);
    }
    // An image without a sprite gives an empty name, so a missing picture fails a comparison
    // instead of dereferencing null.
    static std::string Shown(const Image& image) { return image.sprite ? image.sprite->name : ""; }
    static std::string Shown(const ToggleController& toggle) { return Shown(*toggle.toggle->image); }
};

TEST_F(SettingScreens, EachSwitchOpensAsTheProfileSaysAndKeepsWhatItIsTurnedTo) {
    // Music starts off while sound and vibration are still on, so the rows below cover both
    // directions: one switch is turned on and two are turned off.
    user().SetEnableMusic(false);
    auto& settings = Open<PopupSetting>(PopupID::PopupSetting);
    EXPECT_EQ(settings.txtVersion->text(), fmt::format("v.{}", Application::version));
    EXPECT_FALSE(settings.btnBack->node().activeSelf()) << "only in the defend mode";

    // A row refers to the widgets of the open popup, so it may be used only until the popup is
    // closed.
    struct Case {
        const char* name;
        ToggleController& toggle;
        Image& background;
        ItemID item;
        std::string onPicture;
        std::string offPicture;
    };
    for (const Case& row : {
             Case{"music", *settings.btnMusic, *settings.musicBG, ItemID::Music, "ui/icons/music_on",
                  "ui/icons/music_off"},
             Case{"sound", *settings.btnSound, *settings.soundBG, ItemID::Sound, "ui/icons/sound_on",
                  "ui/icons/sound_off"},
             Case{"vibration", *settings.btnVibrate, *settings.vibrateBG, ItemID::Vibrate, "ui/icons/vibrate_on",
                  "ui/icons/vibrate_off"},
         }) {
        // The expectations follow from the state found in the profile. For music it is off, so the
        // row expects switch_off and music_off first, then a stored 1, switch_on and music_on
        // after the flip.
        const bool before = user()[row.item] == 1;
        EXPECT_EQ(row.toggle.isOn(), before) << row.name;
        EXPECT_EQ(Shown(row.toggle), before ? "ui/kit/switch_on" : "ui/kit/switch_off") << row.name;
        EXPECT_EQ(Shown(row.background), before ? row.onPicture : row.offPicture) << row.name;

        Flip(row.toggle);
        EXPECT_EQ(user()[row.item], before ? 0 : 1) << row.name;
        EXPECT_EQ(row.toggle.isOn(), !before) << row.name;
        EXPECT_EQ(Shown(row.toggle), before ? "ui/kit/switch_off" : "ui/kit/switch_on") << row.name;
        EXPECT_EQ(Shown(row.background), before ? row.offPicture : row.onPicture) << row.name;
    }
    // The switches also reach the audio: music was just turned on and sound turned off.
    EXPECT_FLOAT_EQ(AudioAssistant::MusicVolume(), 1);
    EXPECT_FLOAT_EQ(AudioAssistant::SoundVolume(), 0);

    settings.Close();
    Seconds(0.5);
    // The restart drops what was only in memory, so the values read afterwards must have been
    // stored.
    Restart();
    EnterGame();
    EXPECT_TRUE(user().EnableMusic());
    EXPECT_FALSE(user().EnableSound());
    EXPECT_FALSE(user().EnableVibrate());
    EXPECT_FLOAT_EQ(AudioAssistant::SoundVolume(), 0);
}

TEST_F(SettingScreens, VolumesThatThePreferencesLoseStartFromTheSwitches) {
    // The switch is kept in the profile and the volumes in the preferences file. Only the second
    // is lost below, so the volumes have to be worked out again from the switches.
    user().SetEnableMusic(false);
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "deleted");
        RestartWithFileLost("preferences.json", damaged ? std::optional<std::uintmax_t>(10) : std::nullopt);
        EnterGame();
        Seconds(1);
        EXPECT_FALSE(user().EnableMusic());
        // Switched-off music still plays, at volume 0, so the volume and not isPlaying tells
        // whether it can be heard.
        EXPECT_TRUE(AudioAssistant::main()->musicSource->isPlaying());
        EXPECT_EQ(AudioAssistant::main()->musicSource->volume(), 0) << "as the switch shows";
        EXPECT_EQ(AudioAssistant::main()->soundSources.front().volume(), 1) << "the usual volume";
    }
    // The damaged round is the second one, so its message is looked for after the loop. A deleted
    // file gives no content to complain about.
    EXPECT_THAT(log.errors, testing::HasSubstr("preferences.json: is not a preferences file"));
}

TEST_F(SettingScreens, TheSwitchShowsTheStateThatItHasSwitchedTo) {
    Node& node = NewNode();
    auto& button = node.Add<Button>();
    button.image = node.Add<Image>();
    auto& toggle = node.Add<ToggleController>();
    toggle.toggle = button;
    toggle.onImg = &Resources::GetSprite("ui/kit/switch_on");
    toggle.offImg = &Resources::GetSprite("ui/kit/switch_off");
    std::vector<bool> heard;
    // The listener keeps a reference to heard, which must live as long as the toggle can still
    // raise OnSwitched.
    toggle.OnSwitched.AddListener(&node, [&heard](bool on) { heard.push_back(on); });

    // Init sets the state and the picture but tells no listener, so setting up a popup does not
    // count as a switch by the player.
    toggle.Init(true);
    EXPECT_EQ(Shown(toggle), "ui/kit/switch_on");
    EXPECT_TRUE(heard.empty());

    // Switching only starts the change. State, picture and listeners follow in the next frame,
    // which is why Flip waits before anything is read.
    toggle.Switching();
    EXPECT_TRUE(toggle.isOn()) << "not before the next frame";
    Frames(1);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(toggle.switching());
    EXPECT_EQ(Shown(toggle), "ui/kit/switch_off");
    // The argument is not the wanted state: passing false shows the on picture, and does so
    // without waiting for a frame.
    toggle.Toggle(false);
    EXPECT_EQ(Shown(toggle), "ui/kit/switch_on");
    toggle.DoYourStaff();
    EXPECT_EQ(heard, (std::vector{false, true, true}));
}

TEST_F(SettingScreens, TheDefendModeHasAWayBackToTheMergeGame) {
    // The mode is set before the popup opens, because btnBack is expected to be active as soon as
    // it has opened.
    BaseScene::CurrentMode = GameMode::DefendMode;
    auto& settings = Open<PopupSetting>(PopupID::PopupSetting);
    settings.SetData("Pause");
    EXPECT_EQ(settings.txtTilte->text(), "Pause");
    ASSERT_TRUE(settings.btnBack->node().activeSelf());
    settings.btnBack->onClick.Invoke();
    // The click only begins the load. The scene name may be compared only after UntilLoaded.
    EXPECT_TRUE(Loader::Instance()->busy());
    UntilLoaded();
    EXPECT_EQ(BaseScene::currentSceneName, SceneName::GameScene);
}

TEST_F(SettingScreens, RestoringSaysHowItWentAndEndsTheRemoveAdsOffer) {
    auto& settings = Open<PopupSetting>(PopupID::PopupSetting);
    settings.btnRestoreIAP->onClick.Invoke();
    // The wait gives a notice time to appear, so that its absence means something.
    Seconds(0.5);
    EXPECT_FALSE(popups().IsPopupActive(PopupID::PopupNotice)) << "a platform that cannot restore says nothing";

    StandIn::answers().restorable = std::vector<std::string>{"pack_remove_ads"};
    // The offer must be visible beforehand, or its absence after the restore would prove nothing.
    ASSERT_TRUE(GameScene::main()->btnRemoveAds->node().activeSelf());
    settings.btnRestoreIAP->onClick.Invoke();
    Seconds(0.5);
    ASSERT_TRUE(popups().IsPopupActive(PopupID::PopupNotice));
    const auto& notice = dynamic_cast<PopupNotice&>(*popups().GetPopup(PopupID::PopupNotice));
    EXPECT_EQ(notice.txtTitle->text(), "Restore success!");
    EXPECT_EQ(notice.txtContent->text(), "All items have been restored");
    EXPECT_FALSE(GameScene::main()->btnRemoveAds->node().activeSelf());
}

TEST_F(SettingScreens, ConsentIsRefusedUntilGivenAndEitherAnswerIsKept) {
    EXPECT_EQ(user()[ItemID::AdsConsent], 0);
    auto& settings = Open<PopupSetting>(PopupID::PopupSetting);
    // Agreeing comes first, so the refusal in the second round has to overwrite a stored 1. The
    // other way round, a refusal that stored nothing would look the same as the initial 0.
    for (const bool agree : {true, false}) {
        settings.btnPrivacy->onClick.Invoke();
        Seconds(0.5);
        auto& consent = dynamic_cast<PopupGDPR&>(*popups().TopPopup());
        EXPECT_EQ(consent.txtThankPlaying->text(), "Thanks for playing\nTwin Ranks");
        (agree ? consent.btnAgree : consent.btnNoThank)->onClick.Invoke();
        // The answer is in the profile within the click itself, while the popup is still given
        // half a second to close.
        EXPECT_EQ(user()[ItemID::AdsConsent], agree ? 1 : 0);
        Seconds(0.5);
        EXPECT_FALSE(consent.running());
        EXPECT_TRUE(settings.running());
    }
}

TEST_F(SettingScreens, TheConsentLinksOpenTheirWebPagesAndNothingElse) {
    // The scheme is compared without regard to case, something must follow it, and other schemes
    // and the empty text are refused.
    for (const auto& [address, web] : std::initializer_list<std::pair<std::string_view, bool>>{
             {"https://example.org/privacy", true},
             {"HTTP://example.org", true},
             {"http://", false},
             {"javascript:alert(1)", false},
             {"file:///etc/passwd", false},
             {"mailto:someone@example.org", false},
             {"", false},
         }) {
        EXPECT_EQ(LinkOpener::IsWebAddress(address), web) << address;
    }

    auto& consent = Open<PopupGDPR>(PopupID::PopupGDPR);
    Label& text = *consent.node().Find("txtConsent")->Get<Label>();
    const Canvas& canvas = *text.node().GetInParents<Canvas>();
    // Scales a point of the text layout by pixelSize, takes it through the label's node to the
    // world and from there through the canvas view to the screen, where Tap needs it.
    const auto onScreen = [&](Vec2 layoutPoint) {
        return canvas.view().WorldToScreen(text.node().ToWorld({layoutPoint * text.pixelSize(), 0}));
    };
    // The middle of the first letter of each link, and a point above all the text.
    std::vector<std::string> links;
    Vec2 firstLinkPoint{0};
    for (std::size_t i = 0; i < text.layout().letters().size(); ++i) {
        const std::string link(text.layout().letters()[i].link);
        // Letters outside a link are passed over, and so are further letters of the link tapped
        // last. A link of fourteen letters is therefore tapped once, at its first letter.
        if (link.empty() || (!links.empty() && links.back() == link)) continue;
        links.push_back(link);
        // The boxes run parallel to the letters, so index i means the same letter in both.
        if (links.size() == 1) firstLinkPoint = text.layout().boxes()[i].center();
        Tap(onScreen(text.layout().boxes()[i].center()));
    }
    const ServiceSettings& settings = ServiceSettings::Instance();
    EXPECT_EQ(links, (std::vector{settings.privacyPolicyURL, settings.termsOfUseURL}));
    EXPECT_EQ(platform.openedUrls, links);

    // Three font sizes above the first link lies clear of the text, so the count must stay at the
    // two addresses opened before.
    Tap(onScreen(firstLinkPoint + Vec2(0, 3 * text.layout().fontSize())));
    EXPECT_EQ(platform.openedUrls.size(), 2u) << "a click beside the links";
}

}  // namespace

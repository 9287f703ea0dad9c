/*
 * Checks playback by advancing test time and reading which audio sources are busy. The Sounds
 * fixture keeps one AudioAssistant on a fresh node and judges it by BusyChannels() and by return
 * values, where 0 means that nothing was started. The last test leaves audio aside and steps a
 * ContentAnimation through its clips in the same manner.
 */
#include "content/AudioAssistant.h"
#include "content/ContentAnimation.h"
#include "content/ContentSound.h"
#include "engine/Resources.h"
#include "support/EngineTest.h"

namespace {

class Sounds : public EngineTest {
protected:
    Sounds() : EngineTest("assets") { Start(); }

    void Start() {
        audio = NewNode().Add<AudioAssistant>();
        audio->LoadTables();
        // With a path the sound answers to "Feet/Step" and not to "Step" alone. It joins the
        // loaded tables before Init() runs.
        audio->sounds.push_back({.name = "Step", .path = "Feet", .clips = {Resources::GetAudioClip("effects/Win")}});
        audio->Init();
    }
    auto BusyChannels() const { return std::ranges::count_if(audio->soundSources, &engine::AudioSource::isPlaying); }

    Ref<AudioAssistant> audio;
};

TEST_F(Sounds, ARepeatWithinTheMixBufferIsDropped) {
    EXPECT_GT(AudioAssistant::PlaySound("Coin"), 0);
    EXPECT_EQ(AudioAssistant::PlaySound("Coin"), 0);
    EXPECT_EQ(AudioAssistant::PlaySound("Step"), 0);
    EXPECT_GT(AudioAssistant::PlaySound("Feet/Step"), 0);
    // The pause that frees the name again passes with game time stopped, so the window is measured
    // in real time.
    Time::SetTimeScale(0);
    Seconds(0.1);
    EXPECT_GT(AudioAssistant::PlaySound("Coin"), 0);

    // A clip passed directly is not dropped as a repeat: all 30 calls report success, although
    // just 20 sources sound afterwards.
    for (int i = 0; i < 30; ++i) EXPECT_GT(AudioAssistant::PlaySound(Resources::GetAudioClip("effects/Win")), 0);
    EXPECT_EQ(BusyChannels(), 20);
    audio->StopSound();
    EXPECT_EQ(BusyChannels(), 0);
}

TEST_F(Sounds, ALoopLastsAsLongAsItsCondition) {
    bool turning = true;
    engine::Lifecycle::Build([] { NewNode().Add<ContentSound>().clips = {{"turn", "LuckySpin"}}; });
    // An unknown name starts nothing, or two channels would be busy below.
    Scenes::Find<ContentSound>()->Play("unknown");
    Scenes::Find<ContentSound>()->PlayWhile("turn", [&] { return turning; });
    Seconds(20);
    EXPECT_EQ(BusyChannels(), 1);
    turning = false;
    Frames();
    EXPECT_EQ(BusyChannels(), 0);
}

TEST_F(Sounds, MusicFadesInAndStartsAgainAfterAStop) {
    EXPECT_GE(audio->PlayMusic("Menu"), 30);
    EXPECT_EQ(audio->PlayMusic("Menu"), 0);
    EXPECT_LT(audio->musicSource->volume(), 0.1f);
    Seconds(0.5);
    EXPECT_EQ(audio->PlayMusic("Nothing"), 0);
    EXPECT_TRUE(audio->musicSource->isPlaying());
    EXPECT_EQ(audio->musicSource->volume(), 1);

    audio->PlayMusic("Battle");
    audio->StopMusic();  // In mid-fade.
    Seconds(0.5);
    EXPECT_FALSE(audio->musicSource->isPlaying());
    // Stopping has to forget the track, or this request would count as a repeat and return 0 as
    // the second "Menu" did.
    EXPECT_GT(audio->PlayMusic("Battle"), 0);
    Seconds(0.5);
    EXPECT_TRUE(audio->musicSource->isPlaying());
}

TEST_F(Sounds, VolumesAreKeptForTheNextRun) {
    audio->SetSoundVolume(0);
    audio->ChangeMusicVolume(0.5f);
    Restart();
    // A new assistant is built here, so its sound volume of 0 can only come from storage. The
    // music is back at 1: the 0.5 given to ChangeMusicVolume() is not carried over.
    Start();
    EXPECT_EQ(audio->soundSources.back().volume(), 0);
    EXPECT_EQ(audio->musicSource->volume(), 1);
}

using ContentClips = EngineTest;

TEST_F(ContentClips, ALoopIsCompletedBeforeTheNextClipPlays) {
    Node& node = NewNode();
    engine::Lifecycle::Build([&] {
        node.Add<Animator>();
        auto& animation = node.Add<ContentAnimation>();
        animation.clips = {{"idle", Clip("Bob", 1, true)}, {"grow", Clip("Grow", 1).Scale(node, {{0, 1}, {1, 2}})}};
        animation.ignoreTimeScale = true;
    });
    ContentAnimation& animation = *node.Get<ContentAnimation>();
    Time::SetTimeScale(0);
    animation.Play("idle");
    Seconds(0.5);
    animation.Complete("idle");
    // Called at 0.5 s into a loop of 1 s: "idle" still runs at 0.9 s, "grow" has taken over at 1.2
    // s and is over by 2.2 s, leaving the node at its final scale.
    animation.CompleteAndPlay("grow");
    Seconds(0.4);
    EXPECT_TRUE(animation.IsPlaying("idle"));
    Seconds(0.3);
    EXPECT_TRUE(animation.IsPlaying("grow"));
    Seconds(1);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(node.localScale().x, 2);
}

}  // namespace

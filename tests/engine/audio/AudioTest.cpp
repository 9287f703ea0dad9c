/*
 * Tests clips, the playing state and the mixed sound without needing a loudspeaker. Steady writes
 * small WAV files of one constant level, so volumes and sums can be foreseen as plain numbers. The
 * playing state is checked by advancing the device's clock by hand, and the sound by letting SDL's
 * disk driver write to a file whose end Hears keeps reading. The driver is chosen through the
 * environment, which has to be set before the AudioDevice is made.
 */
#include <chrono>
#include <cstring>
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/AssetError.h"
#include "engine/storage/File.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* LongTone = FIXTURE_DIR "/audio/long-tone.ogg";

// Gives the lowest byte first: 44100, which is 0xAC44, becomes 44 AC 00 00 in four bytes. Bytes
// beyond `size` are dropped.
std::string LittleEndian(std::size_t number, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i);
    return bytes;
}

class AudioTest : public testing::Test {
protected:
    // The environment belongs to the whole process, so a driver left set would carry over into the
    // next test.
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    /// A 16-bit mono file that holds one level throughout, so that what is mixed can be told from a single sample.
    AudioClipPtr Steady(float seconds, int level = 1000) {
        constexpr int Rate = 44100;
        std::string samples;
        for (int i = 0; i < seconds * Rate; ++i) samples += LittleEndian(level, 2);
        // The sizes must agree with the samples: 0.25 seconds are 11025 samples and 22050 bytes of
        // data. The RIFF size counts what follows it, which is exactly this body.
        const std::string body = "WAVEfmt " + LittleEndian(16, 4) + LittleEndian(1, 2) + LittleEndian(1, 2) +
                                 LittleEndian(Rate, 4) + LittleEndian(Rate * 2, 4) + LittleEndian(2, 2) +
                                 LittleEndian(16, 2) + "data" + LittleEndian(samples.size(), 4) + samples;
        // Length and level are part of the name, so that different clips of one test do not
        // overwrite each other.
        const auto file = folder.path() / fmt::format("{}-{}.wav", seconds, level);
        EXPECT_EQ(File::WriteAtomically(file, "RIFF" + LittleEndian(body.size(), 4) + body), std::nullopt);
        return std::make_shared<AudioClip>(file);
    }

    /// Waits until the newest stretch of the recorded output peaks at about `level`.
    bool Hears(int level, int tolerance = 2) {
        constexpr std::size_t Stretch = 512;
        // Gives up after 1000 looks, 10 milliseconds apart, so a failing check takes at least 10
        // seconds.
        for (int attempt = 0; attempt < 1000; ++attempt) {
            std::this_thread::sleep_for(10ms);
            const std::string bytes = File::Read(recording, 64 << 20).bytes;
            std::int16_t samples[Stretch];
            // The driver may not have written enough yet.
            if (bytes.size() < sizeof samples) continue;
            std::memcpy(samples, bytes.data() + bytes.size() - sizeof samples, sizeof samples);
            // Taking the peak means that a fall in volume counts only once the whole stretch of
            // 512 samples is quieter.
            if (std::abs(std::ranges::max(samples) - level) <= tolerance) return true;
        }
        return false;
    }

    LogCapture log;
    TempFolder folder;
    // Built from `folder`, so it has to be declared after it.
    std::filesystem::path recording = folder.path() / "output.raw";
};

TEST_F(AudioTest, ClipsKnowTheirLengthWithoutADevice) {
    EXPECT_FLOAT_EQ(Steady(0.25f)->length(), 0.25f);
    const AudioClip music(LongTone);
    EXPECT_FLOAT_EQ(music.length(), 12);
    EXPECT_TRUE(music.isStreamed());

    ASSERT_EQ(File::WriteAtomically(folder.path() / "cut.wav", "RIFF....WAVEfmt "), std::nullopt);
    ASSERT_EQ(File::WriteAtomically(folder.path() / "cut.ogg", "OggS"), std::nullopt);
    for (const char* name : {"absent.wav", "cut.wav", "cut.ogg"}) {
        EXPECT_THAT([&] { AudioClip clip(folder.path() / name); }, ThrowsMessage<AssetError>(HasSubstr(name)));
    }
}

TEST_F(AudioTest, PlayingFollowsTheSteppedClockWithAndWithoutADevice) {
    // The second name makes the device silent, yet the source must report the same as with a
    // working driver.
    for (const std::string_view driver : {"dummy", "no such driver"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver.data(), 1);
        AudioDevice device;
        EXPECT_EQ(device.isSilent(), driver != "dummy");
        AudioSource source(device);
        const auto playsAfter = [&](float seconds) {
            device.Advance(seconds);
            return source.isPlaying();
        };

        source.SetClip(Steady(0.5f));
        source.Play();
        device.SetPaused(true);
        EXPECT_TRUE(playsAfter(10));
        device.SetHeld(true);
        device.SetPaused(false);
        EXPECT_TRUE(playsAfter(10)) << "held after the pause has ended";
        device.SetHeld(false);
        EXPECT_TRUE(playsAfter(0.4f));
        // The pause and the hold used up nothing, so only 0.4 + 0.2 seconds count against the
        // clip's 0.5.
        EXPECT_FALSE(playsAfter(0.2f));

        source.SetLoop(true);
        source.Play();
        EXPECT_TRUE(playsAfter(10));
        source.PlayOneShot(Steady(1));
        // Takes the looping clip away, so that from here on just the one-shot of 1 second keeps
        // the source playing: still at 0.9, no longer at 1.1.
        source.SetClip(nullptr);
        EXPECT_TRUE(playsAfter(0.9f)) << "the one-shot outlasts the clip";
        EXPECT_FALSE(playsAfter(0.2f));

        source.SetClip(Steady(0.5f));
        source.Play();
        AudioSource crowd(device);
        // Twice as many one-shots as there are channels. The source is still set to loop, and its
        // channel must not be given to one of them.
        for (int i = 0; i < 2 * Mixer::ChannelCount; ++i) crowd.PlayOneShot(source.clip());
        EXPECT_TRUE(playsAfter(10)) << "a flood of one-shots leaves a loop alone";
    }
    EXPECT_EQ(std::ranges::count(log.infos, '\n'), 1);
    EXPECT_EQ(log.errors, "");
}

TEST_F(AudioTest, SoundReachesTheOutput) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    AudioDevice device;
    ASSERT_FALSE(device.isSilent());
    {
        AudioSource source(device);
        source.SetClip(Steady(0.05f, 1000));
        // The clip lasts 0.05 seconds and would be over before it could be heard for certain.
        source.SetLoop(true);
        source.Play();
        EXPECT_TRUE(Hears(1000));
        // The levels add up, 1000 + 4000, and the volume then halves the sum to 2500. Ten seconds
        // keep the one-shot sounding through the checks up to Stop.
        source.PlayOneShot(Steady(10, 4000));
        EXPECT_TRUE(Hears(5000));
        source.SetVolume(0.5f);
        EXPECT_TRUE(Hears(2500));
        device.SetPaused(true);
        EXPECT_TRUE(Hears(0));
        device.SetPaused(false);
        EXPECT_TRUE(Hears(2500));
        device.SetHeld(true);
        device.SetPaused(true);
        // Ending a pause must not end the hold.
        device.SetPaused(false);
        EXPECT_TRUE(Hears(0));
        device.SetHeld(false);
        EXPECT_TRUE(Hears(2500));
        source.Stop();
        EXPECT_TRUE(Hears(0));

        source.SetClip(std::make_shared<AudioClip>(LongTone));  // Peaks at half of the full range.
        source.Play();
        // Half of the full range is 16384, and the volume of 0.5 set above still applies. The wide
        // tolerance is for a tone that is not one constant level.
        EXPECT_TRUE(Hears(8192, 1000));
    }
    EXPECT_TRUE(Hears(0));
    EXPECT_EQ(log.errors, "");
}

}  // namespace
}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/RunStore.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/WriteBatch.h"

namespace engine {

/// One run of a game: owns the scenes, the assets and the sound, and steps them frame by frame. It draws nothing and
/// reads no clock of its own, so a window, a script or a test can drive it. There is one at a time.
class Engine {
public:
    struct Config {
        std::filesystem::path assetFolder;
        std::filesystem::path dataFolder;  ///< Private to the game: saves and preferences.
        std::uint64_t seed = 1;
        AudioDevice::Mode audio = AudioDevice::Mode::Audible;
    };

    /// A stall counts as no more than this many seconds.
    static constexpr double LongestFrame = 1.0 / 15;

    /// The platform must outlive the engine. Throws `AssetError` when the assets have not been built.
    Engine(Platform& platform, const Config& config);
    /// Destroys the scene and the kept objects, and saves the preferences.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();

    /// Builds the first scene at once. Its components begin with the first frame.
    void Start(std::string_view sceneName);
    /// Moves everything on by that much real time. Whatever the frame saves reaches the disk as one change at its end.
    void Frame(double seconds);

    /// Runs `callback` on the main thread at the start of the next frame. May be called from any thread.
    void Post(std::function<void()> callback);

    // The notices of the window system. Each reaches the components only when it changes something, and what they
    // save in answer reaches the disk as one change.
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);
    /// While a dialog that is not the game's lies over it, the game has no focus, whatever its window has.
    void SetSystemDialogShown(bool shown);
    bool hasFocus() const { return windowHasFocus_ && !systemDialogShown_; }
    bool paused() const { return paused_; }

    Platform& platform() { return platform_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    /// Saved when the game is paused and when it ends.
    Preferences& preferences() { return preferences_; }
    /// Makes every file of the data folder that is written while the answer lives reach the disk as one change.
    [[nodiscard]] WriteBatch SaveTogether() const { return WriteBatch(journal_); }
    static constexpr std::string_view JournalName = "saves.journal";
    AudioDevice& audio() { return audio_; }
    /// Emptied after the scenes have gone and before the assets do.
    RunStore& store() { return store_; }

    int targetFrameRate = 60;

private:
    void RunPosted();
    /// Sets one of the flags that `hasFocus` depends on.
    void SetFocusFlag(bool& flag, bool value);
    static void FreeWhatHasEnded();
    /// Finishes the writes that a stop cut short, before anything of the folder is read.
    static std::filesystem::path Recovered(const std::filesystem::path& dataFolder);

    Platform& platform_;
    std::filesystem::path dataFolder_;
    std::filesystem::path journal_;
    Preferences preferences_;
    AudioDevice audio_;
    RunStore store_;
    bool windowHasFocus_ = true;
    bool systemDialogShown_ = false;
    bool paused_ = false;

    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace engine

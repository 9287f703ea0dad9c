#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/base/Json.h"

namespace engine {

class Font;
struct ParticleEffect;
struct SkeletonAsset;
struct Sprite;

/// The built assets by name. Each is read when it is first asked for and then stays where it is for as long as the
/// engine runs. One that is missing or malformed throws `AssetError`.
class Resources {
public:
    static const std::filesystem::path& folder();

    /// "ui/icons/gear"
    static const Sprite& GetSprite(std::string_view name);
    /// The sprite that a field of a data file names; the error then names that field.
    static const Sprite& GetSprite(const Json& name);
    static const Sprite* FindSprite(std::string_view name);
    /// "fighters/Danh_Gan_1"
    static const SkeletonAsset& GetSkeleton(std::string_view name);
    /// Reads those of these skeletons that have not been read yet, side by side.
    static void LoadSkeletons(std::span<const std::string_view> names);
    /// An entry of `data/effects.json`.
    static const ParticleEffect& GetEffect(std::string_view name);
    /// "effects/Coin1", without the ending.
    static AudioClipPtr GetAudioClip(std::string_view name);
    /// `fonts/main.ttf`, backed by `fonts/fallback.ttf` for other alphabets and by `fonts/cjk.ttf` for Chinese,
    /// Japanese and Korean.
    static Font& GetFont();
    /// Reads `data/NAME.json` anew.
    static Json LoadData(std::string_view name);

    /// Starts reading the index of the assets in that folder on another thread, for the engine that opens them next:
    /// for a program to call before it opens its window, which takes a while of its own.
    static void ReadIndexAhead(std::filesystem::path assetFolder);
    /// Starts reading the pictures that these sprites, and the parts of these skeletons, are on, for a scene that is
    /// about to show them (see `Texture::ReadAhead`); nothing while no window draws. A sprite that is not there is left
    /// out.
    static void ReadPicturesAhead(std::span<const std::string_view> sprites,
                                  std::span<const std::string_view> skeletons);

    /// Takes the large pictures that have not been drawn since the last call off the graphics device.
    static void UnloadIdlePictures();
    /// Called as each frame starts to be drawn. The first frame rasterises only the letters that it shows; the frame
    /// after it rasterises the rest of ASCII at once. The first frame of a new scene takes the large pictures that it
    /// does not show off the device.
    static void PrepareFrame();

private:
    friend class Engine;

    static void Open(std::filesystem::path assetFolder);
    static void Close();
};

}  // namespace engine

#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Affine.h"
#include "engine/base/Curve.h"

namespace engine {

/// A cut-out skeleton as read from `assets/rigs/` (see docs/assets.md), turned to the engine's conventions: design
/// pixels, y upward, degrees counter-clockwise. Bones, slots, parts and skins are referred to by index.
struct Rig {
    static constexpr int NoPart = -1;

    struct Bone {
        std::string name;
        int parent = -1;  ///< Always an earlier bone.
        Vec2 at{0};       ///< The joint in the drawing.
        float scale = 1;
    };
    struct Part {
        std::string sprite;  ///< Empty for an optional part that the art lacks; no skin shows such a part.
        Affine placement;    ///< From the sprite's pivot to the drawing.
    };
    struct Slot {
        std::string name;
        int bone = 0;
        int part = NoPart;
        bool additive = false;
        bool portrait = true;
        bool legible = false;  ///< Lettering: it reads the right way round in a mirrored figure too.
    };
    struct Skin {
        std::string name;
        std::vector<int> shown;  ///< For each part, the one that is shown in its place.
    };

    struct BoneTrack {
        int bone = 0;
        Curve<float> rotate;
        Curve<Vec2> move;
        Curve<Vec2> scale;
    };
    struct SlotTrack {
        struct PartKey {
            float time;
            int part;
        };
        int slot = 0;
        std::vector<PartKey> parts;
        Curve<float> alpha;
    };
    struct Animation {
        struct Cue {
            float time;
            std::string name;
        };
        std::string name;
        float duration = 0;
        std::vector<BoneTrack> bones;
        std::vector<SlotTrack> slots;
        std::vector<Cue> events;  ///< In order of time.
    };

    using SpriteTest = std::function<bool(std::string_view sprite)>;
    /// Reads `folder`/`name`.json and what it extends. Throws `AssetError`, also for a sprite that `hasSprite` denies.
    static Rig Load(const std::filesystem::path& folder, std::string_view name, const SpriteTest& hasSprite);

    std::optional<int> FindBone(std::string_view boneName) const;
    std::optional<int> FindSkin(std::string_view skinName) const;
    const Animation* FindAnimation(std::string_view animationName) const;

    std::string name;
    std::vector<Bone> bones;
    std::vector<Part> parts;
    std::vector<Slot> slots;            ///< Back to front.
    std::vector<Skin> skins;            ///< At least one: a file without skins gets "default".
    std::vector<Animation> animations;  ///< In the order of the file.
};

}  // namespace engine

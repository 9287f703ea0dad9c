#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/util/EnumUtil.h"

/// Left hand, right hand, left foot, right foot and belly. A fighter is drawn with its right side to the front.
NAMED_ENUM(BoneID, TayTrai, TayPhai, ChanTrai, ChanPhai, Bung)

struct BoneData {
    BoneID id = BoneID::Bung;
    std::string name;  ///< In the rig.
};

/// A fighter's skeleton, and the bones that effects and projectiles attach to.
struct RigData {
    /// Throws `AssetError` when the rig lacks the bone of a `BoneID`.
    explicit RigData(const SkeletonAsset& asset);

    const BoneData* GetBoneData(BoneID id) const;

    const SkeletonAsset* dataAsset;
    std::vector<std::string> skins;
    std::vector<std::string> AllBones;
    std::vector<BoneData> boneDatas;
};

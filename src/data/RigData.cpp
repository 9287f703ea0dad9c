/*
 * Ties each `BoneID` to a bone name in the rig and checks at construction that the rig has them
 * all. `dataAsset` is a bare pointer, so the asset must outlive this object.
 */
#include "data/RigData.h"

#include "data/Records.h"
#include "engine/anim/SkeletonAsset.h"

RigData::RigData(const SkeletonAsset& asset)
    : dataAsset(&asset),
      boneDatas{{BoneID::TayTrai, "handBack"},
                {BoneID::TayPhai, "handFront"},
                {BoneID::ChanTrai, "footBack"},
                {BoneID::ChanPhai, "footFront"},
                {BoneID::Bung, "belly"}} {
    const engine::Rig& rig = asset.rig;
    for (const auto& skin : rig.skins) skins.push_back(skin.name);
    for (const auto& bone : rig.bones) AllBones.push_back(bone.name);
    for (const BoneData& bone : boneDatas) {
        if (!rig.FindBone(bone.name)) throw engine::AssetError(fmt::format("{}: has no bone {}", rig.name, bone.name));
    }
}

const BoneData* RigData::GetBoneData(BoneID id) const {
    // The pointer leads into `boneDatas` and is void once that list changes or goes.
    return Records::Find(boneDatas, &BoneData::id, id);
}

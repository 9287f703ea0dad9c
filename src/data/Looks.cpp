/*
 * Turns the JSON table of looks into a map from `ItemID` to `Look`, resolving asset names to
 * pointers on the way. Loading makes two passes: the first gathers the rigs' names and loads them
 * together, the second reads each entry in full and reports errors against the field at fault.
 * After that the map is only read, through `Find`, `Get` and `all`.
 */
#include "data/Looks.h"

using engine::Json;
using engine::Resources;
using engine::SortingLayer;

namespace {

/// The asset that an optional field names. Whatever is wrong with it is reported against that field.
template <class Asset>
const Asset* ReadAsset(const Json& json, std::string_view key, const Asset& (*get)(std::string_view)) {
    // An absent field gives null, which is no error here; `ReadLook` decides which assets are
    // required.
    const std::optional<Json> field = json.Find(key);
    if (!field) return nullptr;
    const auto name = field->As<std::string>();
    try {
        return &get(name);
    } catch (const engine::AssetError& error) {
        // `Fail` has to leave by an exception, since no value is returned after it.
        field->Fail(error.what());
    }
}

std::optional<float> ReadPositive(const Json& json, std::string_view key) {
    const std::optional<Json> field = json.Find(key);
    if (!field) return std::nullopt;
    const auto value = field->As<float>();
    // An explicit 0 is refused, so a look gets a speed or radius of 0 only by leaving the field
    // out.
    if (value <= 0) field->Fail("must be above 0");
    return value;
}

SortingLayer ReadLayer(const Json& field) {
    static const std::map<std::string, SortingLayer> layers{{"Background", SortingLayer::Background},
                                                            {"Default", SortingLayer::Default},
                                                            {"Character", SortingLayer::Character},
                                                            {"Foreground", SortingLayer::Foreground},
                                                            {"UI", SortingLayer::UI}};
    // The match is exact, including case: "Character" is found and "character" fails.
    const auto found = layers.find(field.As<std::string>());
    if (found == layers.end()) field.Fail("is not a sorting layer");
    return found->second;
}

Look ReadLook(const Json& json) {
    // A misspelt key is refused here; otherwise it would pass as an absent optional field and
    // silently leave the default.
    json.AllowOnly({"sprite", "rig", "effect", "backing", "backdrop", "trail", "layer", "scale", "spin", "speed",
                    "radius", "sound", "liveTime"});
    Look look;
    look.sprite = ReadAsset(json, "sprite", Resources::GetSprite);
    look.rig = ReadAsset(json, "rig", Resources::GetSkeleton);
    look.effect = ReadAsset(json, "effect", Resources::GetEffect);
    // Counts the pictures that were named: a sprite with a rig makes 2 and a lone `backing` makes
    // 0, and both fail.
    const int pictures = (look.sprite ? 1 : 0) + (look.rig ? 1 : 0) + (look.effect ? 1 : 0);
    if (pictures != 1) json.Fail("needs exactly one of sprite, rig and effect");

    look.backing = ReadAsset(json, "backing", Resources::GetSprite);
    look.backdrop = ReadAsset(json, "backdrop", Resources::GetSprite);
    look.trail = ReadAsset(json, "trail", Resources::GetEffect);
    if (const std::optional<Json> layer = json.Find("layer")) look.layer = ReadLayer(*layer);
    look.scale = ReadPositive(json, "scale").value_or(look.scale);
    // Spin is read without the check for a positive value, because a negative one turns the
    // picture clockwise.
    look.spin = json.Get("spin", look.spin);
    look.speed = ReadPositive(json, "speed").value_or(look.speed);
    look.radius = ReadPositive(json, "radius").value_or(look.radius);
    if (const std::optional<Json> sound = json.Find("sound")) look.sound = sound->As<std::string>();
    look.liveTime = ReadPositive(json, "liveTime");
    return look;
}

}  // namespace

Looks Looks::Load(const Json& json) {
    // The rigs first, side by side.
    try {
        std::vector<std::string> rigs;
        for (const auto& [name, entry] : json.Members()) {
            if (const std::optional<Json> rig = entry.Find("rig")) rigs.push_back(rig->As<std::string>());
        }
        // The views point into the strings of `rigs`, so they are made only once that list has
        // stopped growing, and it must outlive the call.
        Resources::LoadSkeletons(std::vector<std::string_view>(rigs.begin(), rigs.end()));
    } catch (const engine::AssetError&) {
        // Each is read again below, and what is wrong reported against its field.
    }

    Looks looks;
    for (const auto& [name, entry] : json.Members()) {
        const std::optional<ItemID> id = EnumUtil::Parse<ItemID>(name);
        if (!id) entry.Fail("is not an ItemID");
        looks.looks_.emplace(*id, ReadLook(entry));
    }
    return looks;
}

const Look* Looks::Find(ItemID id) const {
    // The pointer handed out leads into the map, so it holds only as long as the entry does.
    const auto found = looks_.find(id);
    return found == looks_.end() ? nullptr : &found->second;
}

const Look& Looks::Get(ItemID id) const {
    const Look* look = Find(id);
    if (!look) throw engine::AssetError(fmt::format("looks.json: {} has no look", id));
    return *look;
}

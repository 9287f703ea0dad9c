/*
 * Reads a rig from its JSON file, merged with the files that it extends, and resolves names to
 * indices on the way. Names are looked up among what has been read so far, so the order of reading
 * is part of the format's rules. Parts may come from the file's own list or be created on first
 * mention from a sprite in the art folder, so the list of parts keeps growing until the skins have
 * been read. Positions and angles are flipped to y upward and counter-clockwise as they are read.
 */
#include "engine/formats/Rig.h"

#include <limits>
#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/base/Json.h"

namespace engine {
namespace {

// A linear search that gives the first match.
template <class T>
std::optional<int> IndexOf(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    if (found == items.end()) return std::nullopt;
    return static_cast<int>(found - items.begin());
}

/// The index of the bone or slot that `where` refers to.
template <class T>
int Require(const std::vector<T>& items, std::string_view name, const Json& where, std::string_view kind) {
    const std::optional<int> index = IndexOf(items, name);
    // The dereference below relies on `Fail` not returning.
    if (!index) where.Fail(fmt::format("\"{}\" is not {}", name, kind));
    return *index;
}

/// The rig's file laid over all that it extends. Errors in the result name those files too.
Json LoadMerged(const std::filesystem::path& folder, std::string_view name) {
    const auto fileOf = [&](std::string_view rig) { return folder / fmt::format("{}.json", rig); };
    // The names visited so far, the requested rig first. They catch a loop: if a extends b and b
    // extends a, the second a is already in the list.
    std::vector<std::string> chain{std::string(name)};
    Json layer = Json::Load(fileOf(name));
    Json merged = layer;
    while (true) {
        layer.AllowOnly({"extends", "art", "bones", "slots", "parts", "skins", "animations"});
        // The link is taken from the layer just loaded; the merged result still holds links that
        // have been followed.
        const std::optional<Json> extends = layer.Find("extends");
        if (!extends) break;
        const auto base = extends->As<std::string>();
        if (std::ranges::find(chain, base) != chain.end()) extends->Fail(fmt::format("\"{}\" extends itself", base));
        if (!std::filesystem::exists(fileOf(base))) extends->Fail(fmt::format("\"{}\" is not a rig", base));
        chain.push_back(base);
        layer = Json::Load(fileOf(base));
        // What has been merged so far stays on top, so the file nearest to the requested rig wins.
        merged = merged.Over(layer);
    }
    if (chain.size() == 1) return merged;
    const std::string bases = fmt::format("{}", fmt::join(chain.begin() + 1, chain.end(), ", "));
    // An empty object adds no data but brings its label: for a over b over c, the file name of a
    // followed by "(over b, c)".
    return Json::Parse("{}", fmt::format("{} (over {})", fileOf(name).string(), bases)).Over(merged);
}

std::vector<std::pair<std::string, Json>> MembersOf(const Json& parent, std::string_view key) {
    const std::optional<Json> object = parent.Find(key);
    // A section that is left out counts as empty.
    if (!object) return {};
    return object->Members();
}

Vec2 YUp(Vec2 point) {
    return {point.x, -point.y};
}

/// The keys of a track that may be left out, checked for their order and for having at most `maxLength` entries.
std::vector<Json> KeysOf(const Json& parent, std::string_view track, std::size_t maxLength) {
    const std::optional<Json> list = parent.Find(track);
    if (!list) return {};
    std::vector<Json> keys = list->Elements();
    // Starting from the lowest float lets the first key have any time. Equal times pass as well,
    // since only an earlier one fails.
    float previous = std::numeric_limits<float>::lowest();
    for (const Json& key : keys) {
        if (key.Elements().size() > maxLength) key.Fail("has too many values");
        const auto time = key.At(0).As<float>();
        if (time < previous) key.Fail("is earlier than the key before it");
        previous = time;
    }
    return keys;
}

/// `sign` turns the file's values to the engine's conventions.
template <class T>
Curve<T> ReadCurve(const Json& parent, std::string_view track, T sign) {
    // A key is [time, value, ease] for a number and [time, x, y, ease] for a pair, so the ease
    // sits at index 2 or 3. It may be left out, which leaves the key's default ease.
    constexpr bool IsPair = std::is_same_v<T, Vec2>;
    constexpr std::size_t EaseAt = IsPair ? 3 : 2;
    Curve<T> curve;
    for (const Json& json : KeysOf(parent, track, EaseAt + 1)) {
        // For a pair this puts x into both components, and the next line then sets y.
        typename Curve<T>::Key key{json.At(0).As<float>(), T(json.At(1).As<float>())};
        if constexpr (IsPair) key.value.y = json.At(2).As<float>();
        // With the sign (1, -1), a move of [0, 4, 10] becomes (4, -10); with -1, a rotation of 30
        // becomes -30.
        key.value *= sign;
        if (json.Elements().size() > EaseAt) {
            const auto name = json.At(EaseAt).As<std::string>();
            const std::optional<Ease> ease = ParseEase(name);
            if (!ease) json.At(EaseAt).Fail(fmt::format("\"{}\" is not an ease", name));
            key.ease = *ease;
        }
        curve.keys.push_back(key);
    }
    return curve;
}

// Holds the rig and the sprite test by reference, so both must outlive it. It fills one rig in a
// single call of `Read`.
class RigReader {
public:
    RigReader(Rig& rig, const Rig::SpriteTest& hasSprite) : rig_(rig), hasSprite_(hasSprite) {}

    // Each step needs the ones before it: slots look up bones, animations look up bones and slots,
    // and the listed parts come before the slots so that their sprite and placement win over a
    // part made from the art folder.
    void Read(const Json& json) {
        art_ = json["art"].As<std::string>();
        for (const auto& [name, bone] : json["bones"].Members()) ReadBone(name, bone);
        for (const auto& [name, part] : MembersOf(json, "parts")) ReadPart(name, part);
        for (const Json& slot : json["slots"].Elements()) ReadSlot(slot);
        for (const auto& [name, animation] : MembersOf(json, "animations")) ReadAnimation(name, animation);
        ReadSkins(json);  // Last: what a skin may leave out depends on the slots that show each part.
    }

private:
    void ReadBone(const std::string& name, const Json& json) {
        json.AllowOnly({"parent", "at", "scale"});
        Rig::Bone bone{.name = name, .at = YUp(json["at"].As<Vec2>()), .scale = json.Get("scale", 1.f)};
        if (const std::optional<Json> parent = json.Find("parent")) {
            // The bone itself is not in the list yet, so neither it nor a later bone can be its
            // parent. `RigPose` depends on this to place all bones in one forward pass.
            bone.parent = Require(rig_.bones, parent->As<std::string>(), *parent, "an earlier bone");
        }
        rig_.bones.push_back(std::move(bone));
    }

    void ReadPart(const std::string& name, const Json& json) {
        json.AllowOnly({"sprite", "at", "angle", "scale"});
        const auto sprite = json["sprite"].As<std::string>();
        if (!hasSprite_(sprite)) json["sprite"].Fail(fmt::format("\"{}\" is not a sprite", sprite));
        // The index is taken before the part is added, when the size is still the new part's
        // position.
        partIndices_[name] = static_cast<int>(rig_.parts.size());
        // Flipping y also reverses the direction of turning, so the angle changes sign along with
        // y: at [3, 10] with angle 30 becomes (3, -10) with -30.
        rig_.parts.push_back({sprite, Affine::From(YUp(json.Get("at", Vec2(0))), -json.Get("angle", 0.f),
                                                   Vec2(json.Get("scale", 1.f)))});
    }

    void ReadSlot(const Json& json) {
        json.AllowOnly({"name", "bone", "part", "optional", "additive", "portrait", "legible"});
        const auto name = json["name"].As<std::string>();
        if (IndexOf(rig_.slots, name)) json["name"].Fail(fmt::format("\"{}\" is already a slot", name));
        const int slot = static_cast<int>(rig_.slots.size());
        // This has to come before `PartInSlot` below, which looks the slot up in this set to
        // decide whether its part may be missing.
        if (json.Get("optional", false)) optionalSlots_.insert(slot);
        rig_.slots.push_back({.name = name,
                              .bone = Require(rig_.bones, json["bone"].As<std::string>(), json["bone"], "a bone"),
                              .part = PartInSlot(json.Find("part").value_or(json["name"]), slot),
                              .additive = json.Get("additive", false),
                              .portrait = json.Get("portrait", true),
                              .legible = json.Get("legible", false)});
    }

    void ReadAnimation(const std::string& name, const Json& json) {
        json.AllowOnly({"duration", "bones", "slots", "events"});
        Rig::Animation animation{.name = name, .duration = json["duration"].As<float>()};
        if (animation.duration <= 0) json["duration"].Fail("must be above zero");
        for (const auto& [bone, tracks] : MembersOf(json, "bones")) {
            tracks.AllowOnly({"rotate", "move", "scale"});
            // The signs match the flip of the drawing: rotation is negated, a move has its y
            // negated and scale stays as it is.
            animation.bones.push_back({Require(rig_.bones, bone, tracks, "a bone"), ReadCurve(tracks, "rotate", -1.f),
                                       ReadCurve(tracks, "move", Vec2(1, -1)), ReadCurve(tracks, "scale", Vec2(1))});
        }
        for (const auto& [slot, tracks] : MembersOf(json, "slots")) {
            tracks.AllowOnly({"part", "alpha"});
            Rig::SlotTrack track{.slot = Require(rig_.slots, slot, tracks, "a slot"),
                                 .alpha = ReadCurve(tracks, "alpha", 1.f)};
            for (const Json& key : KeysOf(tracks, "part", 2)) {
                // Going through the slot lets an optional slot's animated parts be missing too. It
                // may also add parts to the rig.
                track.parts.push_back({key.At(0).As<float>(), PartInSlot(key.At(1), track.slot)});
            }
            animation.slots.push_back(std::move(track));
        }
        for (const Json& key : KeysOf(json, "events", 2)) {
            const auto time = key.At(0).As<float>();
            // Both ends are allowed: with a duration of 2, events at 0 and at 2 pass.
            if (time < 0 || time > animation.duration) key.Fail("is outside the animation");
            animation.events.push_back({time, key.At(1).As<std::string>()});
        }
        rig_.animations.push_back(std::move(animation));
    }

    // Works in two passes. The first collects each skin's replacements and may add parts; the
    // second fills `shown`, which needs an entry for every part, including those that only a later
    // skin mentioned.
    void ReadSkins(const Json& json) {
        std::vector<std::map<int, int>> replacements;
        for (const auto& [name, skin] : MembersOf(json, "skins")) {
            rig_.skins.push_back({name});
            std::map<int, int>& replaced = replacements.emplace_back();
            for (const auto& [partName, replacement] : skin.Members()) {
                // Where an optional slot shows the part, both the part and its replacement may be
                // missing from the art.
                const bool optional = optionalParts_.contains(partName);
                const int part = PartNamed(partName, replacement, optional);
                replaced[part] = replacement.IsNull() ? Rig::NoPart
                                                      : PartNamed(replacement.As<std::string>(), replacement, optional);
            }
        }
        if (rig_.skins.empty()) rig_.skins.push_back({"default"});
        // Gives the "default" skin an empty map when the file has no skins, so every part stands
        // for itself.
        replacements.resize(rig_.skins.size());

        for (std::size_t skin = 0; skin < rig_.skins.size(); ++skin) {
            for (int part = 0; part < std::ssize(rig_.parts); ++part) {
                // Replacement goes one step only: if a becomes b and b becomes c, a slot with a
                // shows b.
                const int shown = replacements[skin].contains(part) ? replacements[skin][part] : part;
                // With parts 0 to 2, where 0 is replaced by 2 and 1 has no sprite, `shown` becomes
                // 2, NoPart, 2.
                const bool drawn = shown != Rig::NoPart && !rig_.parts[shown].sprite.empty();
                rig_.skins[skin].shown.push_back(drawn ? shown : Rig::NoPart);
            }
        }
    }

    /// `json` is a part's name or null.
    int PartInSlot(const Json& json, int slot) {
        if (json.IsNull()) return Rig::NoPart;
        const auto name = json.As<std::string>();
        const bool optional = optionalSlots_.contains(slot);
        // Remembered by name for `ReadSkins`, which sees parts but not the slots that show them.
        if (optional) optionalParts_.insert(name);
        return PartNamed(name, json, optional);
    }

    /// An optional part that the art lacks still gets an index, so that a skin can put something in its place.
    int PartNamed(const std::string& name, const Json& where, bool optional) {
        // A new name gets the index that the part added below will have; a known name keeps its
        // index and its placement.
        const auto [entry, isNew] = partIndices_.try_emplace(name, static_cast<int>(rig_.parts.size()));
        if (isNew) {
            const std::string sprite = fmt::format("{}/{}", art_, name);
            rig_.parts.push_back({hasSprite_(sprite) ? sprite : ""});
        }
        // Tested for known parts too: one that an optional slot brought in without a sprite still
        // fails once a slot that is not optional names it.
        if (!optional && rig_.parts[entry->second].sprite.empty()) {
            where.Fail(fmt::format("\"{}\" is neither in parts nor a sprite of {}", name, art_));
        }
        return entry->second;
    }

    Rig& rig_;
    const Rig::SpriteTest& hasSprite_;
    std::string art_;
    std::map<std::string, int> partIndices_;
    std::set<int> optionalSlots_;
    std::set<std::string> optionalParts_;  ///< Those that an optional slot shows at some time.
};

}  // namespace

Rig Rig::Load(const std::filesystem::path& folder, std::string_view name, const SpriteTest& hasSprite) {
    Rig rig{.name = std::string(name)};
    RigReader(rig, hasSprite).Read(LoadMerged(folder, name));
    return rig;
}

std::optional<int> Rig::FindBone(std::string_view boneName) const {
    return IndexOf(bones, boneName);
}

std::optional<int> Rig::FindSkin(std::string_view skinName) const {
    return IndexOf(skins, skinName);
}

const Rig::Animation* Rig::FindAnimation(std::string_view animationName) const {
    const std::optional<int> index = IndexOf(animations, animationName);
    // The pointer leads into the rig's own vector, so it is good only while that vector is left
    // alone.
    return index ? &animations[*index] : nullptr;
}

}  // namespace engine

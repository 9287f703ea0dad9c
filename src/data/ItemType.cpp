/*
 * Cuts the `ItemID` enumeration into bands once, during static initialisation, and answers what
 * merges into what. The membership tests in the header search these bands by halving, so each list
 * must stay in ascending order. The merge functions use those tests to choose between melee and
 * ranged, then look the fighter up in the matching order of `GridCreator`, whose derived tables
 * must be filled by then.
 */
#include "data/ItemType.h"

#include <span>

#include "data/GridCreator.h"

namespace {

/// The declared identifiers from `first` up to, but without, `end`.
std::vector<ItemID> Band(ItemID first, ItemID end) {
    std::vector<ItemID> band = EnumUtil::GetEnumValues<ItemID>();
    // Filtering the declared values lets a band run across a gap in the numbers: `Danh_Gan_1`
    // (1400) up to `Danh_Gan_End` (1430) gives 1400 to 1409 and 1420 to 1429.
    std::erase_if(band, [=](ItemID id) { return id < first || id >= end; });
    return band;
}

// The result is a view into a list that `GridCreator` owns, so don't keep it while that list is
// rebuilt.
std::span<const ItemID> MergeOrderOf(ItemID id) {
    if (ItemType::IsMeele(id)) return GridCreator::Instance().meelesMergeOrder;
    if (ItemType::IsRange(id)) return GridCreator::Instance().rangesMergeOrder;
    return {};
}

}  // namespace

const std::vector<ItemID> ItemType::khungLongs = Band(ItemID::Chest_Monster, ItemID::Khung_Long_End);
const std::vector<ItemID> ItemType::characters = Band(ItemID::Zombie, ItemID::Char_End);
const std::vector<ItemID> ItemType::maps = Band(ItemID::Map_1, ItemID::Map_End);
const std::vector<ItemID> ItemType::heros;
const std::vector<ItemID> ItemType::ranges = Band(ItemID::Danh_Xa_1, ItemID::Danh_Xa_End);
const std::vector<ItemID> ItemType::meeles = Band(ItemID::Danh_Gan_1, ItemID::Danh_Gan_End);
const std::vector<ItemID> ItemType::IapPacks = Band(ItemID::pack_remove_ads, ItemID::Iapp_End);
const std::vector<ItemID> ItemType::collectionSkills = Band(ItemID::CAB, ItemID::Collection_Skill_End);
const std::vector<ItemID> ItemType::listHitFx = Band(ItemID::Attack_fx_1, ItemID::Bullet_Destroy_fx_1);
const std::vector<ItemID> ItemType::listFxFireWorks = Band(ItemID::fireworks_fx1, ItemID::fx_coin);
const std::vector<ItemID> ItemType::listPackGold = {ItemID::pack_gold_1, ItemID::pack_gold_2};
const std::vector<ItemID> ItemType::listBosses = Band(ItemID::Boss_meo_1, ItemID::Boss_end);
const std::vector<ItemID> ItemType::alphabetMelee = Band(ItemID::A, ItemID::Melee_End);
const std::vector<ItemID> ItemType::alphabetRange = Band(ItemID::I, ItemID::Range_End);
const std::vector<ItemID> ItemType::monsterMelee = Band(ItemID::MonsterDanhGan1, ItemID::MonsterDanhGan_End);
const std::vector<ItemID> ItemType::monsterRange = Band(ItemID::MonsterDanhXa1, ItemID::MonsterDanhXa_End);
const std::vector<ItemID> ItemType::enemyGan = Band(ItemID::Enemy_Gan_1, ItemID::Danh_Gan_End);
const std::vector<ItemID> ItemType::enemyXa = Band(ItemID::Enemy_Xa_1, ItemID::Danh_Xa_End);

ItemID ItemType::NextMerge(ItemID id) {
    const std::span<const ItemID> order = MergeOrderOf(id);
    // The empty test must come first, because `back()` on an empty span is undefined. Turning the
    // last fighter away here also keeps `std::next` below from reaching the end.
    if (order.empty() || id == order.back()) return ItemID::None;
    const auto found = std::ranges::find(order, id);
    return found == order.end() ? order.front() : *std::next(found);
}

ItemID ItemType::PerviousMerge(ItemID id) {
    const std::span<const ItemID> order = MergeOrderOf(id);
    const auto found = std::ranges::find(order, id);
    // Unlike in `NextMerge`, a fighter outside the order gives `None`. An empty order ends here
    // too, as its begin is its end.
    return found == order.end() || found == order.begin() ? ItemID::None : *std::prev(found);
}

std::uint8_t ItemType::ToByte(float fraction) {
    // The cast cuts the fraction off: 0.5 gives 127.5 and so 127. Clamping first keeps the product
    // within a byte.
    return static_cast<std::uint8_t>(std::clamp(fraction, 0.f, 1.f) * 255);
}

// Alpha is left out: red 1, green 0.5 and blue 0 give "#FF7F00".
std::string ItemType::ToRGBHex(const engine::Color& color) {
    return fmt::format("#{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

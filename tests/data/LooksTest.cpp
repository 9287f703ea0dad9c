/*
 * Checks the table of looks against the other assets that it has to fit: effects, fighters, shop
 * maps and sounds. The fixture loads the table afresh for each test, and most tests walk through
 * it or through a list whose ids must be found in it. The last test instead loads small faulty
 * tables from text and compares the error messages.
 */
#include <set>

#include "data/CharacterDataManager.h"
#include "data/Looks.h"
#include "data/ShopTables.h"
#include "engine/render/ParticleEffect.h"
#include "support/EngineTest.h"

using engine::AssetError;
using engine::Json;
using engine::ParticleEffect;
using engine::Resources;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class LooksTest : public EngineTest {
protected:
    // The base class is constructed before the members, so EngineTest is set up by the time looks
    // is loaded.
    LooksTest() : EngineTest("assets") {}

    const Looks looks = Looks::Load();
};

TEST_F(LooksTest, EveryEffectLoadsAndEachOfItsEmittersEmits) {
    for (const auto& [name, json] : Resources::LoadData("effects").Members()) {
        const ParticleEffect& effect = Resources::GetEffect(name);
        for (const ParticleEffect::Emitter& emitter : effect.emitters) {
            // A looping effect needs only a positive rate, but one that plays once must reach a
            // whole particle within its duration: a rate of 2 over 0.5 s gives 1 and passes, over
            // 0.4 s it gives 0.8 and fails. A burst is enough in either case.
            const bool streams = effect.loop ? emitter.rate > 0 : emitter.rate * emitter.duration >= 1;
            EXPECT_TRUE(emitter.burst > 0 || streams) << name;
            EXPECT_TRUE(effect.loop || !emitter.repeat) << name << " never ends";
        }
        // An effect named like an item must be the one that the item's look uses. Addresses are
        // compared, so a second copy with equal contents would fail. Other effect names are passed
        // over.
        if (const std::optional<ItemID> id = EnumUtil::Parse<ItemID>(name)) {
            EXPECT_EQ(looks.Get(*id).effect, &effect) << name;
        }
    }
}

TEST_F(LooksTest, WhatTheFightersShootAndChargeHasALook) {
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    for (const ItemID fighterID : catalogue.AllIDs()) {
        const CharacterData& fighter = *catalogue.Get(fighterID);
        // None stands for a fighter without that item and needs no look.
        for (const ItemID id : {fighter.bulletID, fighter.ultimateBullet, fighter.bulletDestroy, fighter.tu_skill_fx}) {
            EXPECT_TRUE(id == ItemID::None || looks.Find(id)) << fmt::format("{} of {}", id, fighterID);
        }
    }
}

TEST_F(LooksTest, ShortLivedThingsKillThemselvesButNotTooSoon) {
    // A distance, not a time: it is compared with liveTime * speed, so a shot with speed 10 must
    // live for at least 2 seconds.
    constexpr float LongestShot = 20;
    for (const auto& [id, look] : looks.all()) {
        SCOPED_TRACE(EnumUtil::Name(id));
        // A missing lifetime counts as 0, so a moving look without one fails the distance check
        // below, and so does a look whose effect plays once and has a length above 0.
        const float liveTime = look.liveTime.value_or(0);
        if (look.effect && !look.effect->loop) {
            EXPECT_GE(liveTime, look.effect->length());
        }
        if (look.speed > 0) {
            EXPECT_GE(liveTime * look.speed, id == ItemID::I_Bullet ? 1 : LongestShot);
            EXPECT_GT(look.radius, 0);
        }
    }
    // The loop demands a lifetime only of looks that move or play a one-time effect, so these are
    // asked for by name.
    for (const ItemID id : {ItemID::GUN_Bullet, ItemID::Skill_ICE_Hit, ItemID::Thor_Tu_fx}) {
        EXPECT_TRUE(looks.Get(id).liveTime) << EnumUtil::Name(id);
    }
}

TEST_F(LooksTest, WhatItsOwnerRemovesNeverKillsItself) {
    using enum ItemID;
    // A lifetime on one of these would make it vanish while its owner still counts on it.
    for (const ItemID id : {CanMerge_fx, x2_atk_fx, fx_coin, HpBar, tutHand, CAB, GUN, ICE, mapBG_1, mapBG_2, mapBG_3,
                            map_bg_halloween, shop_map_1, shop_map_2, shop_map_3, mapPvp_1}) {
        EXPECT_FALSE(looks.Get(id).liveTime) << EnumUtil::Name(id);
    }
}

// The defend camera sees past the far edge of whichever map is in use.
TEST_F(LooksTest, EveryMapOfTheShopHasABackdrop) {
    for (const MapInfo& map : listMapItems) {
        // Get throws for an id that has no look, so a shop map missing from the table fails here
        // before its fields are read.
        const Look& look = looks.Get(map.id);
        EXPECT_TRUE(look.sprite && look.backdrop) << EnumUtil::Name(map.id);
    }
}

TEST_F(LooksTest, SoundsExistAndTrailsStayBehind) {
    std::set<std::string> sounds;
    for (const Json& sound : Resources::LoadData("sounds")["sounds"].Elements()) {
        sounds.insert(sound["name"].As<std::string>());
    }
    for (const auto& [id, look] : looks.all()) {
        EXPECT_TRUE(!look.sound || sounds.contains(*look.sound)) << EnumUtil::Name(id);
        // A trail is optional, but its effect must both loop and be marked as a trail.
        EXPECT_TRUE(!look.trail || (look.trail->loop && look.trail->trail)) << EnumUtil::Name(id);
    }
}

TEST_F(LooksTest, ErrorsNameTheFileAndTheField) {
    // Each row pairs a faulty table with the part of the message that must appear. The two
    // "exactly one" rows cover both sides of the rule: neither sprite nor rig, and then both at
    // once.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Arow": {"sprite": "maps/city"}})", "looks.json: Arow"},
        {R"({"Arrow": {"speed": 14}})", "looks.json: Arrow: needs exactly one"},
        {R"({"Arrow": {"sprite": "maps/city", "rig": "props/cab"}})", "looks.json: Arrow: needs exactly one"},
        {R"({"Arrow": {"rig": "props/nothing"}})", "looks.json: Arrow.rig"},
        {R"({"Arrow": {"sprite": "maps/city", "trail": "nothing"}})", "looks.json: Arrow.trail"},
        {R"({"mapBG_1": {"sprite": "maps/city", "backdrop": "nothing"}})", "looks.json: mapBG_1.backdrop"},
        {R"({"Arrow": {"sprite": "maps/city", "layer": "Sky"}})", "looks.json: Arrow.layer"},
        {R"({"Arrow": {"sprite": "maps/city", "liveTime": 0}})", "looks.json: Arrow.liveTime"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Looks::Load(Json::Parse(text, "looks.json")); },
                    ThrowsMessage<AssetError>(HasSubstr(message)));
    }
    // Looking up an id without a look is an error too, and the message names the id.
    EXPECT_THAT([&] { looks.Get(ItemID::Gold); }, ThrowsMessage<AssetError>(HasSubstr("Gold")));
}

}  // namespace

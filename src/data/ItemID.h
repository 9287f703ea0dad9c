#pragma once

#include "core/util/EnumUtil.h"

/// Names everything that the game counts, spawns, draws or sells. The numbers are in save files and the names go to the
/// store and to analytics: change neither, and add only at the end of a band.
// clang-format off
NAMED_ENUM(ItemID,
    // Counters, settings, attributes and single templates
    None = 0, Music, Sound, Vibrate, LoadingSprite, Win, WinStreak, Lose, PlayingLevel, Ads, Gold, CardCellView, Fx_Die,
    Fx_Merge, HpBar, DmgItem, RemoveAds, IAP_Count, Merge_fx, ConQua, Evolve, HP, Damage, UI_HeroCell, Star, HeroBg,
    HeroKhung, Merge_fx_meele, Merge_fx_range, Attack_fx_1, Attack_fx_2, Attack_fx_3, Bullet_Destroy_fx_1,
    Bullet_Destroy_fx_2, CanMerge_fx, day_of_year, days_playing, fx_hoa_giay, mapBG_1, mapBG_2, mapBG_3, A_Die_fx,
    B_Die_fx, G_Die_fx, SKillCellView, IconImageCell, AdsSkillWatched, mapBG_Noel, PlayingBonusLevel, MergeLineRenderer,
    fireworks_fx1, fireworks_fx2, fireworks_fx3, fireworks_fx4, fireworks_fx5, fx_coin, collectionCellView,
    wordImageCell, itemShopCellView, adsShopCellView, Lv10_Tay_fx, Lv9_Tay_fx, Lv8_Tay_fx, Lv7_Tay_fx, Lv6_Tay_fx,
    Lv5_Tay_fx, Lv4_Tay_fx, Lv3_Tay_fx, Lv2_Tay_fx, mapBG_4, mapBg_5, mapBg_6, tutHand, spinCardCellView,
    showedStarterPackLevel, levelChallengeCell, playingLevelChallenge, shopMapCellView, cheatAds, mapPvp_1,
    iconLoadingItem, pvpCup, ItemIcon, btnBubleAds, interCount, rewardVideoCount, day3Playing, adsButtonBuyUnit,
    // Board cells
    Slot_0 = 100, Slot_1, Slot_2, Slot2D,
    // Characters
    Zombie = 200, Mummy, Frank, Teddy, Poppy, Younghee, Hunter, Saw, IT, Ghost_Mask, Char_End,
    // Large monsters
    Chest_Monster = 300, Rock_Hurler, Poison_Spider, Spider_Lord, Werewolf, Black_Knight, Flying_Warrior, Mad_Queen,
    Fire_Demon, Dark_Dragon, Khung_Long_End,
    // Projectiles, hits and states
    Arrow = 400, Ki_Blast, Rasengan, I_Bullet, New_I_Bullet, JokerBullet, ThorBullet, LokiBullet, U_Bullet,
    SpiderMan_Bullet, W_Bullet, LaserBullet, LaserLineRenderer, GUN_Bullet, Skill_ICE_Hit, StunTask, GUN_Spread_Bullet,
    Level10_Bullet, Level9_bullet, Level8_bullet, Level7_bullet, Level6_bullet, Level5_bullet, Level4_bullet,
    Level3_bullet, Level2_bullet, Boss1_Bullet, Boss2_Bullet, Boss3_Bullet, Boss4_bullet,
    // Melee letter fighters
    Kabuto = 500, A, B, C, D, E, F, G, M, N, O, P, Melee_End,
    // Ranged letter fighters
    Enemy_Cung = 600, I, J, H, K, L, S, T, U, V, W, Range_End,
    // Markers
    Map_1 = 700, Map_End, Hero_1, Hero_End,
    // Store packs
    pack_remove_ads = 800, pack_buy_unit, pack_gold_1, pack_gold_2, pack_gold_3, starter_pack_1, starter_pack_origin,
    special_pack, Iapp_End,
    // Impacts
    Loki_Bullet_Destroy = 900, I_Bullet_Destroy, SpiderMan_Bullet_Destroy, V_Hit_fx,
    // Charges of special attacks
    Thor_Tu_fx = 1000, Vision_Tu_fx, SpiderMan_Tu_fx,
    // The player's skills
    CAB = 1100, GUN, ICE, BALL, Collection_Skill_End,
    // Skill effects, and no skill
    CAB_Skill = 1200, GUN_Skill, Skill_None,
    // Words
    KICK = 1300, CALL, EGG, MATH, MANGO, NINE, APPLE,
    // The player's melee fighters (danh gan: to fight close)
    Danh_Gan_1 = 1400, Danh_Gan_2, Danh_Gan_3, Danh_Gan_4, Danh_Gan_5, Danh_Gan_6, Danh_Gan_7, Danh_Gan_8, Danh_Gan_9,
    Danh_Gan_10,
    // Melee enemies
    Enemy_Gan_1 = 1420, Enemy_Gan_2, Enemy_Gan_3, Enemy_Gan_4, Enemy_Gan_5, Enemy_Gan_6, Enemy_Gan_7, Enemy_Gan_8,
    Enemy_Gan_9, Enemy_Gan_10, Danh_Gan_End,
    // The player's ranged fighters (danh xa: to fight far)
    Danh_Xa_1 = 1450, Danh_Xa_2, Danh_Xa_3, Danh_Xa_4, Danh_Xa_5, Danh_Xa_6, Danh_Xa_7, Danh_Xa_8, Danh_Xa_9,
    Danh_Xa_10,
    // Ranged enemies
    Enemy_Xa_1 = 1470, Enemy_Xa_2, Enemy_Xa_3, Enemy_Xa_4, Enemy_Xa_5, Enemy_Xa_6, Enemy_Xa_7, Enemy_Xa_8, Enemy_Xa_9,
    Enemy_Xa_10, Danh_Xa_End,
    // Bosses (meo: cat)
    Boss_meo_1 = 1500, Boss_meo_2, Boss_meo_3, Boss_meo_4, Boss_end,
    // Cards of the card spin
    SpinCardCell_1 = 1600, SpinCardCell_2, SpinCardCell_3, SpinCardCell_4, SpinCardCell_5, SpinCardCell_6,
    SpinCardCell_7, SpinCardCell_8, SpinCardCell_9,
    // Melee monsters
    MonsterDanhGan1 = 1700, MonsterDanhGan2, MonsterDanhGan3, MonsterDanhGan4, MonsterDanhGan5, MonsterDanhGan6,
    MonsterDanhGan7, MonsterDanhGan8, MonsterDanhGan9, MonsterDanhGan10, MonsterDanhGan_End,
    // Ranged monsters
    MonsterDanhXa1 = 1750, MonsterDanhXa2, MonsterDanhXa3, MonsterDanhXa4, MonsterDanhXa5, MonsterDanhXa6,
    MonsterDanhXa7, MonsterDanhXa8, MonsterDanhXa9, MonsterDanhXa10, MonsterDanhXa_End,
    // Maps from the shop
    shop_map_1 = 1800, shop_map_2, shop_map_3, shop_map_4, shop_map_end,
    // Enemy projectiles
    enemy_1_bullet = 1900, enemy_2_bullet, enemy_3_bullet, enemy_4_bullet, enemy_5_bullet, enemy_6_bullet,
    enemy_7_bullet, enemy_8_bullet, enemy_9_bullet, enemy_10_bullet,
    // The Halloween map
    map_bg_halloween = 2000,
    // Defend mode
    ToggleX2Speed = 3000, ToggleX2Gold, ToggleX2Dmg, x2_atk_fx, PlayingLevelDefendMode, goldItem, slot3D,
    isOpenDefendMode, x2_dmg, textItem, isPlayingDefendMode, btnUnitAds3D, tutSelectMode,
    // Advertising consent
    AdsConsent = 999999,
    ShowedGDPR = 1000000,
)
// clang-format on

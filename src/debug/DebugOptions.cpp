/*
 * Fills the debug panel with cheats and carries them out on the running game. One shared object
 * holds the chosen values, and the panel's callbacks lead back to its methods. Cheats on the
 * profile go through `User`; those that act on a battle need a live `GameManager`, and just log a
 * line when there is none. Some values sit in static members of `GameManager`, so they can be set
 * before a battle exists.
 */
#include "debug/DebugOptions.h"

#include "battle/scene/GameManager.h"
#include "battle/scene/GameScene.h"
#include "core/BaseScene.h"
#include "core/loader/Loader.h"
#include "core/popup/PopupManager.h"
#include "data/CharacterDataManager.h"
#include "data/User.h"
#include "engine/debug/DebugPanel.h"

namespace {

// In 64 bits, so that adding it to a large purse cannot overflow `int` before `Set` gets the sum.
constexpr std::int64_t GoldGift = 999999999;

/// Every fighter of the catalogue, as the panel's choice of the one that `SpawnAlphabet` places.
std::vector<std::pair<std::string, int>> FighterChoices() {
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    std::vector<std::pair<std::string, int>> choices;
    for (const auto* family : {&catalogue.alphabetMelee, &catalogue.alphabetRange, &catalogue.meelesMergerOrder,
                               &catalogue.rangesMergerOrder, &catalogue.bossesData, &catalogue.monsterMelee,
                               &catalogue.monsterRange, &catalogue.enemyDanhGan, &catalogue.enemyDanhXa}) {
        for (const CharacterData& fighter : *family) {
            // The panel deals in plain integers; `Register` casts the choice back to `ItemID`.
            choices.emplace_back(std::string(EnumUtil::Name(fighter.id)), static_cast<int>(fighter.id));
        }
    }
    return choices;
}

/// Through the loader. The start-up goes on to the game scene by itself, and must finish first: until then the
/// setting is only kept for it.
void LoadGameScene(std::string_view what) {
    // The callers store the setting beforehand, so skipping the load here does not lose it.
    if (BaseScene::currentSceneName == SceneName::SplashScene) {
        Log::Info("{} is kept for the game scene, which the start-up goes on to", what);
    } else {
        Loader::Instance()->LoadScene(SceneName::GameScene);
    }
}

}  // namespace

DebugOptions& DebugOptions::Current() {
    // Lives until the program ends, which the callbacks rely on: they hold a reference to it.
    static DebugOptions current;
    return current;
}

void DebugOptions::Register() {
    using engine::DebugPanel;
    DebugOptions& o = Current();
    DebugPanel::AddAction("Cheat", "Gold", [&o] { o.Gold(); });
    DebugPanel::AddAction("Cheat", "WinGame", [&o] { o.WinGame(); });
    DebugPanel::AddAction("Cheat", "LoseGame", [&o] { o.LoseGame(); });
    DebugPanel::AddChoice(
        "Spawn Alphabet", "AlphabetID", FighterChoices(), [&o] { return static_cast<int>(o.AlphabetID()); },
        [&o](int id) { o.SetAlphabetID(static_cast<ItemID>(id)); });
    DebugPanel::AddAction("Spawn Alphabet", "SpawnAlphabet", [&o] { o.SpawnAlphabet(); });
    DebugPanel::AddAction("Cheat Ads", "SkipAdsReward", [&o] { o.SkipAdsReward(); });
    DebugPanel::AddFlag(
        "Hide UI", "HideUI", [&o] { return o.HideUI(); }, [&o](bool hide) { o.SetHideUI(hide); });
    DebugPanel::AddAction("Unlock Full", "UnlockFull", [&o] { o.UnlockFull(); });
    DebugPanel::AddNumber(
        "Cheat Level", "Level", [&o] { return o.Level(); }, [&o](int v) { o.SetLevel(v); });
    DebugPanel::AddNumber(
        "Cheat Level Bonus", "LevelBonus", [&o] { return o.LevelBonus(); }, [&o](int v) { o.SetLevelBonus(v); });
    DebugPanel::AddNumber(
        "Cheat Level Bonus", "LevelChallenge", [&o] { return o.LevelChallenge(); },
        [&o](int v) { o.SetLevelChallenge(v); });
}

GameManager* DebugOptions::MergeBoard(std::string_view what) {
    GameManager* manager = GameManager::Instance();
    // A manager without a map counts as no board too, so callers need to test the result just
    // once.
    if (!manager || !manager->map) Log::Info("{} needs the board of a normal level, and there is none", what);
    return manager && manager->map ? manager : nullptr;
}

void DebugOptions::Spawn(ItemID id, std::string_view what) {
    GameManager* manager = MergeBoard(what);
    if (!manager) return;
    const Slot* slot = GameScene::main()->GetAvailableSlot();
    // On a full board neither the board nor the formation changes.
    if (!slot) return;
    const int2 cell = slot->position();
    manager->map->SpawnContent(id, cell, 1);
    // The formation gets the same cell as the board, so that the saved profile matches what is
    // shown.
    User::Instance().AddContentDoiHinh(id, cell);
}

void DebugOptions::Gold() {
    User& user = User::Instance();
    user.Set(ItemID::Gold, user[ItemID::Gold] + GoldGift);
}

void DebugOptions::WinGame() {
    if (GameManager* manager = GameManager::Instance()) {
        manager->OnEndGame(true);
    } else {
        Log::Info("WinGame needs a battle of the merge mode, and there is none");
    }
}

void DebugOptions::LoseGame() {
    if (GameManager* manager = GameManager::Instance()) {
        manager->OnEndGame(false);
    } else {
        Log::Info("LoseGame needs a battle of the merge mode, and there is none");
    }
}

void DebugOptions::SpawnAlphabet() {
    Spawn(alphabetID, "SpawnAlphabet");
}

void DebugOptions::SkipAdsReward() {
    User& user = User::Instance();
    // Leaves `RemoveAds` above 0 again, so `User` raises `OnAdsRemoved` on repeated use too, not
    // just the first time.
    user.Set(ItemID::RemoveAds, user[ItemID::RemoveAds] + 1);
    user.Set(ItemID::cheatAds, user[ItemID::cheatAds] + 1);
}

bool DebugOptions::HideUI() const {
    // Read straight from `GameManager`, so the panel shows the flag even if something else has
    // changed it.
    return GameManager::hideUI;
}

void DebugOptions::SetHideUI(bool hide) {
    GameManager::hideUI = hide;
}

void DebugOptions::UnlockFull() {
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    for (const auto* family : {&catalogue.rangesMergerOrder, &catalogue.meelesMergerOrder}) {
        for (const CharacterData& fighter : *family) User::Instance().UnlockHero(fighter.id);
    }
}

void DebugOptions::SetLevel(int value) {
    level = value;
    // Written before the load, so that the new game scene finds this level in the profile.
    User::Instance().Set(ItemID::PlayingLevel, value);
    LoadGameScene("Level");
}

void DebugOptions::SetLevelBonus(int value) {
    levelBonus = value;
    // Static, so the value waits for the next bonus level even where no popup can be opened.
    GameManager::cheatLevelBonus = value;
    if (PopupManager* popups = PopupManager::Instance()) {
        popups->OpenPopup(PopupID::PopupBonusLevel);
    } else {
        Log::Info("LevelBonus is kept for the next bonus level; this scene has no screens to offer it on");
    }
}

void DebugOptions::SetLevelChallenge(int value) {
    levelChallenge = value;
    // Set before the load, and outlives the scene that the load replaces.
    GameManager::cheatLevelChallenge = value;
    LoadGameScene("LevelChallenge");
}

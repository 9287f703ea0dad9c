#pragma once

#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "data/CharacterSide.h"
#include "data/ItemID.h"

class MainCharacter;
class Slot;
struct PlayerInfo;
enum class GameState : std::int32_t;
enum class TutUI : std::int32_t;

/// The event bus. It is cleared whenever a scene goes away, so even an object that is kept alive must listen anew in
/// every scene.
class GameEvent : public Singleton<GameEvent> {
    /// An event that `ClearDelegates` knows of.
    template <class... Args>
    struct BusEvent : Event<Args...> {
        BusEvent() {
            Clearers().push_back([this] { this->RemoveAllListeners(); });
        }
    };

    static std::vector<std::function<void()>>& Clearers() {
        static std::vector<std::function<void()>> clearers;
        return clearers;
    }

public:
    static void ClearDelegates() {
        for (const auto& clear : Clearers()) clear();
    }

    static inline BusEvent<> OnMouseDown;
    static inline BusEvent<Vec3> OnMouseMove;  ///< The world point under the pointer.
    static inline BusEvent<> OnMouseUp;
    static inline BusEvent<GameState> OnGameStateChanged;
    static inline BusEvent<ItemID, int> OnItemChanged;  ///< A counter and its new amount.
    static inline BusEvent<CharacterSide> OnCharacterDie;
    static inline BusEvent<> OnDoiHinhChanged;  ///< The saved formation has changed.
    static inline BusEvent<> OnStartGame;
    static inline BusEvent<bool> OnEndGame;  ///< Whether the player won.
    static inline BusEvent<> OnCharacterPlayerDie;
    static inline BusEvent<> OnCharacterEnemyDie;
    static inline BusEvent<MainCharacter*> OnMerge;  ///< Each fighter that a merge uses up; it is destroyed already.
    static inline BusEvent<> OnGameSpriteChanged;
    static inline BusEvent<int> OnPopupChanged;  ///< The number of open screens.
    static inline BusEvent<> OnSoloWin;
    static inline BusEvent<ItemID> OnUpLevelHero;
    static inline BusEvent<ItemID> OnUnlockHero;
    static inline BusEvent<ItemID> OnChangeUsingHero;
    static inline BusEvent<ItemID> OnUpStarHero;
    static inline BusEvent<ItemID> OnChangeShowingHero;
    static inline BusEvent<int, int> OnEvolveChanged;
    static inline BusEvent<ItemID> OnInitController;
    static inline BusEvent<TutUI, bool> OnShowTutUI;  ///< An element, and whether the hand points at it.
    static inline BusEvent<TutUI> OnClickTutUI;
    static inline BusEvent<> OnMoveUnitTut;
    static inline BusEvent<ItemID> OnchangeUsingSkill;
    static inline BusEvent<> OnUnlockSkillByAds;
    static inline BusEvent<MainCharacter*> OnKillICE;  ///< A fighter has died, and any ice on it should go.
    static inline BusEvent<> OnUserBonusLevelChangedDoiHinh;
    static inline BusEvent<> OnClickMergeline;
    static inline BusEvent<> OnCardNotice;
    static inline BusEvent<> OnCollectionNotice;
    static inline BusEvent<> OnShopNotice;
    static inline BusEvent<> OnClickTut;
    static inline BusEvent<> OnBuyStarterPack;
    static inline BusEvent<> OnCloseQuaBay;  ///< Any screen has closed.
    static inline BusEvent<ItemID> OnChangeMap;
    static inline BusEvent<MainCharacter*> OnMainCharacterDie;
    static inline BusEvent<> OnChangeUserName;
    static inline BusEvent<> OnStartPvP;
    static inline BusEvent<const PlayerInfo&> OnGetEnemyInfo;  ///< The duel's opponent.
    static inline BusEvent<> RemoveFakeUser;
    static inline BusEvent<> OnRemoveBtnAdsUnit;
    static inline BusEvent<CharacterSide, ItemID, Slot*> OnCharacterDieDefendMode;
};

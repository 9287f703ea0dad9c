#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "battle/board/Board.h"
#include "battle/scene/GameState.h"
#include "core/BaseScene.h"
#include "core/widgets/Debt.h"
#include "engine/platform/Platform.h"

/// What the managers of the merge mode and the defend mode share: the course of one battle, the background, and the
/// player's dragging, merging and trashing.
class BattleManager : public Singleton<BattleManager> {
public:
    /// How the defend mode leans its fighters towards the camera, in Euler degrees.
    static constexpr Vec3 rotateOffset{-25, 0, 0};
    static constexpr Vec3 MapPosition{3.3f, 3.9f, 0};
    /// Swaps the scene's buttons for the cheat button, in both modes. A debug setting, kept across scenes.
    static inline bool hideUI = false;

    /// The rotation of whatever stands upright on the board, in the mode being played.
    static engine::Quat Tilt();
    /// The refund for trashing a fighter, at the present prices.
    static int GoldReturn(ItemID id);

    /// In the merge mode a closing screen sets this back to `Prepare` at any time, so it does not tell whether the
    /// battle is on. The two below do.
    GameState state() const { return _state; }
    bool HasStarted() const { return started_; }
    bool HasEnded() const { return ended_; }
    /// A battle starts once and ends once: a second start or end is ignored.
    void SetState(GameState state);
    /// Ends the battle without a change of state or a report to analytics.
    void OnEndGame(bool isWin);

    /// Whether the player's fighters may still be moved, bought or granted.
    virtual bool IsBoardOpen() const = 0;
    /// Whether it is open, and neither under a screen nor, at that point, under a control or an ad.
    bool TakesPressAt(Vec2 screenPoint) const;

    // These read the pointer themselves, and are harmless to repeat within a frame.
    void OnMouseDown();
    void OnMouseMove();
    void OnMouseUp();

    /// Marks the fighters that have a partner, and shows or hides the trash target by the formation's size.
    void ShowCanMergeFx();
    void KillCanMergeFx();
    virtual void CheckShowRecycle(bool isShow);
    /// Offers a fighter for a video in a bubble on that cell, if there is one.
    virtual void OnSpawnUnitAds(ItemID itemID, Slot* slot) = 0;

    Ref<Camera> mainCamera;
    Ref<Board> board;
    Ref<Node> trashTransform;
    Ref<Skeleton> _trashSke;

    // The area in which fighters walk.
    float minX = -0.6f;
    float maxX = 7;
    float minY = 0;
    float maxY = 9;

    int GoldDropPerKill = 20;  ///< In the defend mode a kill pays a fighter's price divided by this.
    int reward = 0;            ///< Of the finished battle: gold, or cups in a duel.

protected:
    void OnFrame() override;
    void OnDeactivate() override;
    /// The scene's buttons, or only the cheat button while `hideUI` is set. For when no screen is open.
    static void ShowButtons();

    // The course of the battle

    /// The level that analytics is told of.
    virtual int ReportedLevel() const = 0;
    virtual void OnBattleStarted() = 0;
    /// After the music has stopped and the fighters have been told.
    virtual void OnBattleEnded(bool isWin) = 0;
    /// The part of the end that a surrender shares. False when the battle was over already.
    bool Conclude(bool isWin);
    /// What a normal or defend level pays before the random part; after a win, `level` is the next one.
    static int BaseReward(bool isWin, int level);
    /// Credits the reward of the battle that has just ended, in the frame's change with all else that the end books,
    /// and holds it back from the counters until the spin pays it on the screen.
    void Owe(ItemValue reward);
    /// Opens the spin with `reward`, which hands it what is owed.
    void OpenSpin(bool isWin);

    /// What every battle does first, before its board is built.
    void BeginPreparing(GameMode mode);
    /// And after that: the background, the merge hints and the scene's own set-up.
    void FinishPreparing(ItemID background);
    /// The shop's map in use, or else the theme's.
    static ItemID UsualMap();

    // Dragging

    // The board, the ground and the trash lie in the plane z = 0, whatever the camera.
    /// Null when the pointer is not over one.
    Slot* SlotUnderPointer() const;
    /// Nothing when the pointer's ray misses the ground.
    std::optional<Vec3> GroundUnderPointer() const;
    bool IsOverTrash() const;

    /// The press, move and release that reach the board. `slot` is a player's cell with a real fighter, or null.
    virtual void Press(Slot* slot);
    virtual void Drag(Vec3 point);
    virtual void Release();
    /// Ends the gesture and changes nothing, because the board has been covered or closed.
    virtual void CancelDrag();

    /// The fighter in hand, if any.
    MainCharacter* dragged() const { return dragSlot ? dragSlot->content() : nullptr; }
    /// Takes a fighter off its cell for good.
    static void Consume(Slot& slot);
    /// The new fighter of a merge, with its burst and voice.
    MainCharacter& SpawnMerged(ItemID id, const Slot& slot, float scale = 1);

    virtual bool ShowsMergeHints() const { return true; }
    /// Whether the camera sees past the map's far edge, so that the scenery beyond it shows.
    virtual bool ShowsBackdrop() const { return false; }
    virtual std::string_view VoiceOf(ItemID id) const = 0;
    virtual std::string_view RevealTitle() const = 0;

    bool dragging = false;
    Ref<Slot> dragSlot;  ///< Where the drag began.
    Ref<Slot> nextSlot;  ///< Where it would end.

private:
    Debt debt_;

    // What a fight shows at every blow, and what the player's skills bring on, is built before it starts, so that its
    // first blows and casts build nothing.
    static void PrepareEffects();
    static void PrepareProjectiles();
    /// Drops the empty entries of the saved formation, in memory, so that no empty fighter is spawned.
    static void CheckForNoneId();
    bool TakesInput() const;
    void Drop(Slot& from, Slot& to);
    void Merge(Slot& from, Slot& to);
    void OfferBubble(ItemID merged);
    void OnDeleteCharacter();
    void AnimateTrash(bool open);
    void ShowMap(ItemID id);
    void OnChangeMap();

    GameState _state = GameState::Prepare;
    bool started_ = false;
    bool ended_ = false;
    bool trashOpen_ = false;
    std::optional<engine::LocalTime> startTime;
    Ref<Node> mapBG;
    std::vector<Ref<Item>> canMergeFxList;
};

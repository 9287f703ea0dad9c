#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/TutorialHost.h"
#include "data/TutID.h"

class GameScene;

/// Guides a new player through the first two levels, the first bonus level and the first map won in the challenge
/// mode. A lesson dims or locks the screen with its blocker and lifts the one element it asks for above it (see
/// `TutItem`), with a hand that shows what to do. Finished lessons are kept in the profile.
class TutorialManager : public TutorialHost {
public:
    static constexpr int SortingOrder = 1000;

    /// Null in a scene without one.
    static TutorialManager* Instance() { return dynamic_cast<TutorialManager*>(TutorialHost::Instance()); }

    /// While set, no lesson starts.
    static bool skipTut() { return skipTut_; }
    static void SetSkipTut(bool skip);

    void OnSetupCamera(Ref<Camera> camera) override;
    /// Stops what runs and chooses the lessons for this scene and profile. What must happen before the board is built
    /// happens now; the lessons themselves start in `OnSceneReady`.
    void Init() override;
    void OnSceneReady() override;

    /// Starts a lesson; its first step shows at once.
    void ShowTut(TutID id);
    bool IsShowning() const { return isShowing; }
    /// Shows or hides the blocker; hiding it also ends `showingTutID`.
    void SetIsShowning(bool showing);
    /// Asks for an element: the one that carries a `TutItem` for `tutUI` lifts itself above the blocker.
    void ShowStep(TutUI tutUI, bool showHand, Color color);
    /// Puts the hand at a world position and draws it over everything else of its parent.
    void ShowHand(bool isShow, Vec3 worldPosition);
    /// "click", "meger" (a drag onto a cell) or "meger2" (a line drawn across the board), looped.
    void PlayAnimTut(std::string_view animName);
    void SetBlockColor(Color color);

    /// The element that the step on show asks for, if any.
    std::optional<TutUI> shownStep() const { return shownStep_; }
    bool shownStepHand() const { return shownStepHand_; }

    Ref<Canvas> canvas;
    Ref<Image> blockRaycast;  ///< Keeps the pointer from the controls while a step shows.
    Color dark;               ///< For steps on screens.
    Color transparent;
    Color white;  ///< For steps on the board.
    Ref<Node> hand;
    Ref<Skeleton> handSke;
    /// Stands over the board cell from which the hand drags a fighter.
    Ref<Node> formationPoint;
    /// Stands over the middle of the row through which the hand draws a chain.
    Ref<Node> chainPoint;

    TutID menuTut = TutID::None;
    TutID showingTutID = TutID::None;

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    static inline bool skipTut_ = false;

    Routine IE_ShowTut(TutID id);
    Routine Level1();
    Routine Level2();
    Routine MergeLine();
    Routine PopupMap();
    /// Shows the hand dragging the fighter at (2, 0) onto the lit cell (2, 2), until the formation changes.
    Routine AskForMove();
    /// Shows the screen undimmed for a moment between two steps of a lesson that go from screen to screen. The blocker
    /// stays, so that nothing is tapped meanwhile: a tab changed or a screen closed would take away what the next step
    /// asks for, and the lesson would wait for it for ever.
    Routine BetweenSteps();
    /// Hands the step's wait to the frame loop until `done` holds.
    Routine WaitUntil(const bool* done);
    void Finish(TutID id);

    /// Moves the hand to the Play button and shows both.
    void PointAtPlay();
    /// Puts the hand under the button, shows both and raises it over the game scene's own blocker.
    void PointAtPurchase(Button& button);
    /// Places `formationPoint` over the cell at (2, 0) and scales the hand's drag to reach (2, 2).
    void AimAtFormation();
    void AimAtChain();
    /// Lightens or restores the cell that a fighter should be moved to.
    void HighlightTarget(bool on);
    void ResetFormation();

    void ListenForMoves();
    void OnClickTutUI(TutUI tutUI);
    void OnClickTut();
    void OnPopupChanged(int openScreens);
    void OnClickMergeLine() { isClick = true; }
    void OnChangeDoiHinh() { isChanged = true; }
    void OnStart();

    bool isShowing = false;
    bool isClick = false;
    bool isChanged = false;
    bool stepDone = false;
    bool level2Running_ = false;  ///< The second level's lesson is done once its battle starts.
    std::optional<TutUI> shownStep_;
    bool shownStepHand_ = false;
    /// Chosen by `Init`, started by `OnSceneReady`.
    std::vector<TutID> pending_;
};

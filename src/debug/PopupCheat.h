#pragma once

#include "core/popup/Popup.h"

/// A tester's screen over either battle scene: it starts the battle, hides the interface, puts fighters of the two
/// merge orders on the board, clears either side, zooms the merge board's camera and unlocks skills. Fighters are
/// spawned as `DebugOptions::SpawnAlphabet` does, so only on the merge board; clearing works on any board, and
/// clearing the player's side empties the saved formation where the board shows it.
///
/// Inherited names: `Tang` / `Giam` is more / less, `QuanMinh` the player's own fighters, `Ranger` ranged.
class PopupCheat : public Popup {
public:
    static constexpr int LastTheme = 2;
    /// What one press adds to or takes from the camera's orthographic size, in world units.
    static constexpr float CameraStep = 0.1f;

    /// The nearest tenth, halves to even: how the camera's size is kept after a step.
    static float RoundToTenth(float size);

    int SkillIndex() const { return skillIndex; }
    /// A row of the skill table; anything outside it becomes 0, so the first row follows the last and itself.
    void SetSkillIndex(int value);

    Ref<Button> btnFight;
    int themeNumber = 1;  ///< Only shown: 0 to `LastTheme`.
    Ref<Button> btnSelectTheme;
    Ref<Button> btnGiamTheme;
    Ref<Button> btnTangTheme;
    Ref<Label> txtThemeIndex;
    Ref<Button> btnHideUI;
    Ref<Button> btnPreIdMelee;
    Ref<Button> btnNextIdMelee;
    Ref<Label> txtMeleeID;
    int meleeIdx = 0;  ///< Into the melee merge order.
    Ref<Button> btnSpawnMelee;
    Ref<Button> btnClearEnemy;
    Ref<Button> btnClearQuanMinh;
    Ref<Button> btnPreIdRanger;
    Ref<Button> btnNextIdRanger;
    Ref<Label> txtRangerID;
    int rangerIdx = 0;  ///< Into the ranged merge order.
    Ref<Button> btnSpawnRanger;
    Ref<Button> btnTangSizeCam;
    Ref<Button> btnGiamSizeCam;
    Ref<Label> txtSizeCam;
    Ref<Button> btnSkillLeft;
    Ref<Button> btnSkillRight;
    Ref<Button> unlockSkill;
    Ref<Label> txtUnlockSkill;

protected:
    /// Each time the screen is shown: binds the buttons and fills the labels.
    void OnActivate() override;

private:
    void BindButtons();
    void ShowLabels();

    void Fight();
    static void SelectTheme();
    void ChangeTheme(int step);
    static void ToggleHideUI();
    void ChangeMelee(int step);
    void ChangeRanger(int step);
    void SpawnMelee() const;
    void SpawnRanger() const;
    static void ClearEnemy();
    static void ClearQuanMinh();
    void ChangeCameraSize(float step);
    void ChangeSkill(int step);
    void UnlockSkill() const;

    int skillIndex = 0;  ///< Into the static skill table.
};

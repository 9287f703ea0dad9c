#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "data/ItemID.h"
#include "engine/render/Material.h"

/// One of the defend scene's skill buttons: casts its skill during the battle, then waits out its cooldown. While the
/// profile has the skill locked a cover hides it, which unlocks the skill for a video once the main game's level
/// allows, and before that only says so.
class ButtonSkill : public Component {
public:
    /// The buttons show from this main-game level on.
    static constexpr int LowestShownLevel = 4;
    static constexpr std::string_view LockedMessage = "You need unlock skill first";

    /// Casts the skill, when the battle is on and the cooldown has run out. Ids other than the four skills cast
    /// nothing and leave the button ready.
    void PlaySkill(ItemID skill);
    /// Asks for the video that unlocks the skill.
    void UnlockSkill();
    /// Floats the message up from the scene's start of a floating text.
    void LockSkill(std::string_view mess);

    ItemID skillID = ItemID::None;
    Ref<Button> btnPlaySkill;
    Ref<Button> btnLockSkill;
    float cooldown = 10;          ///< Seconds of game time.
    Ref<Image> imgSkill;          ///< The cooldown's shade: full just after a cast, empty when ready.
    Ref<Image> imgAds;            ///< The video mark on the cover.
    Ref<Image> ingIconSkillLock;  ///< The skill's icon on the cover.
    bool isReady = true;
    float timer = 0;  ///< Seconds of cooldown left.
    /// The profile had the skill unlocked when the button started.
    bool isUnlock = false;
    engine::Material matGray = engine::Material::Grey;  ///< The cover's look while it cannot be opened.
    /// The main-game level (`PlayingLevel`) from which the video may unlock the skill.
    int levelRequid = 0;

protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    /// What the video pays, whether or not the button is still there.
    static void OnVideo(Ref<ButtonSkill> button, ItemID skill, bool paid);
    void ShowLock(bool canOpen);
};

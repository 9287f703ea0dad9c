/*
 * Paints a row of dots in layers, each pass overwriting what the one before it left. `Show` runs
 * them from the general to the particular: all dots as upcoming, then bosses, then completed
 * levels, then the current one. At least one dot must exist, because the level is taken modulo
 * their number.
 */
#include "battle/scene/ProgressDots.h"

#include "data/CharacterDataManager.h"
#include "data/GridCreator.h"
#include "data/Records.h"
#include "data/SpriteManager.h"
#include "data/User.h"
#include "engine/ui/Image.h"

namespace {

/// What one step of the saved page index stands for, whatever the number of dots.
constexpr int LevelsPerBossPage = 7;

}  // namespace

void ProgressDots::Show(int level) {
    ResetColor();
    ChangeIconBossNote();
    ChangeCompletedNote(level);
    ChangePlayingNote(level);
}

void ProgressDots::SetNote(int dot, const Sprite* note, const Sprite* boss) {
    bgBall[dot]->sprite = note;
    bgBall[dot]->SetNativeSize();
    bossesIcon[dot]->sprite = boss;
    bossesIcon[dot]->node().SetActive(boss != nullptr);
}

void ProgressDots::ResetColor() {
    for (int dot = 0; dot < soLevelsInMap(); ++dot) SetNote(dot, nextNote);
}

void ProgressDots::ChangeIconBossNote() {
    // A saved index of 2 starts at level 14, so dot 3 looks for a boss record of level 17.
    const int firstLevel = User::Instance().SpriteBossIndex() * LevelsPerBossPage;
    for (int dot = 0; dot < soLevelsInMap(); ++dot) {
        const LevelData* record =
            Records::Find(GridCreator::Instance().newListLevelBoss, &LevelData::level, firstLevel + dot);
        if (!record) continue;
        const ItemID boss = CharacterDataManager::Instance().Strongest(record->doiHinh.quanIDs);
        SetNote(dot, bossNote, SpriteManager::Instance().GetSprite(boss));
    }
}

void ProgressDots::ChangeCompletedNote(int level) {
    // With 7 dots, level 9 marks dots 0 to 2 and hides their boss icons; dot 2 is then repainted
    // as the one being played.
    for (int dot = 0; dot <= level % soLevelsInMap(); ++dot) SetNote(dot, completedNote);
}

void ProgressDots::ChangePlayingNote(int level) {
    SetNote(level % soLevelsInMap(), playingNote);
}

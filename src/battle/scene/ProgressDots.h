#pragma once

#include <vector>

#include "core/Prelude.h"

/// The row of dots that shows a page of levels: those done, the one being played and the bosses ahead.
class ProgressDots : public Component {
public:
    int soLevelsInMap() const { return static_cast<int>(bgBall.size()); }
    /// Redraws the whole page for the level being played.
    void Show(int level);

    void ResetColor();
    void ChangeIconBossNote();
    void ChangeCompletedNote(int level);
    void ChangePlayingNote(int level);

    std::vector<Ref<Image>> bgBall;
    std::vector<Ref<Image>> bossesIcon;  ///< One for each dot.
    const Sprite* completedNote = nullptr;
    const Sprite* playingNote = nullptr;
    const Sprite* nextNote = nullptr;
    const Sprite* bossNote = nullptr;

private:
    void SetNote(int dot, const Sprite* note, const Sprite* boss = nullptr);
};

#pragma once

#include <utility>
#include <vector>

#include "battle/board/Board.h"
#include "data/GridCreator.h"
#include "data/LevelData.h"

/// The board of a defend battle: five columns of sixty rows. A level's enemies stand in bands of five rows, and each
/// band enters as a wave, moved down towards the player's three rows; the last wave takes everything above the fifth
/// band, at double size.
class DefendModeLevelPrefab : public Board {
public:
    static constexpr int LastWave = 5;

    /// Which rows of the level's formation a wave takes, and how far down it moves them.
    struct Band {
        int minY;
        int maxY;
        int offSetY;
    };
    static Band BandOf(int wave);

    /// Counts all of the level's enemies, and puts the first wave and the saved formation on the board. The record
    /// lasts for the run.
    void SpawnEnemyData(const LevelData& data);
    /// Brings in the next band that holds enemies, passing over empty ones; past the last one it changes nothing.
    void SpawnNextWave();
    /// Whether a band after the present wave's holds any enemy.
    bool HasWavesToCome() const;

    /// Only the player's rows are drawn: the enemy walks in over the ground.
    void ShowPlayerRows() { ShowRows(GridCreator::Area_Y, false); }

    /// "LEVEL 3 - Wave 2/4".
    std::string WaveLabel() const;

    int allEnemy = 0;     ///< The level's enemies not yet killed.
    int EnemyInWave = 0;  ///< Those on the board and not yet killed.
    int Wave = 0;         ///< The index of the latest wave, 0 to 5.
    int allWaveInLevel = 0;

private:
    using Entries = std::vector<std::pair<ItemID, int2>>;

    /// Whether that wave's band of the level's formation holds any enemy.
    bool Holds(int wave) const;
    /// The enemies of the level's formation in that wave's band, in formation order.
    Entries EntriesOf(int wave) const;
    void SpawnWave(int wave);
    void ListSpawn(const Entries& list, int wave);
    /// The interstitial and the plane's offer, at the waves that the remote values name, once each.
    void OfferAtWave();
    /// Counts down on the advertising manager's panel, then asks for the wave's interstitial.
    Routine ShowAds();

    const LevelData* data_ = nullptr;
    int lastWaveShowInter = -1;
    int lastWaveShowMayBay = -1;
};

/*
 * Moves fighters between a level's board and the formations in its record, and checks the rows of
 * defend formations. Loading goes through `Place` cell by cell, which empties the cell with
 * `Remove` before it emits the new fighter. Saving walks the board's slots and writes ids and
 * cells into two parallel lists. Nothing is kept here between calls: the board and the record hold
 * the state. Loading leaves the other cells as they are, so a caller that wants the formation
 * alone clears the board first.
 */
#include "BoardEditing.h"

#include <optional>

#include "battle/fighter/CharacterAnim.h"
#include "battle/fighter/MainCharacter.h"
#include "core/GameEvent.h"
#include "data/User.h"

namespace BoardEditing {
namespace {

/// Every fighter on the cells of that side, or of both without one, in board order.
void Collect(const Board& board, DoiHinh& doiHinh, std::optional<CharacterSide> side) {
    // Starts from an empty formation, so a second save into the same record replaces the first
    // instead of adding to it.
    doiHinh = {};
    for (const Ref<Slot> slot : board.allSlots) {
        const MainCharacter* fighter = slot ? slot->content() : nullptr;
        if (fighter && (!side || slot->side() == *side)) doiHinh.Add(fighter->id, slot->position());
    }
}

template <class Record>
void SaveEnemies(const Board& board, Record& data, DoiHinh& formation) {
    data.level = board.level;
    board.SaveDoiHinh(formation, CharacterSide::Enemy);
}

}  // namespace

void LoadDoiHinh(Board& board, const DoiHinh& doiHinh) {
    // The shorter list bounds the loop: with 5 ids and 4 cells, the fifth id is left out. Of two
    // entries for one cell, the later stays.
    for (std::size_t i = 0; i < std::min(doiHinh.quanIDs.size(), doiHinh.quanSlots.size()); ++i) {
        Place(board, doiHinh.quanIDs[i], doiHinh.quanSlots[i]);
    }
}

void LoadDoiHinhLevelBonus(LevelBonusPrefab& board, const LevelBonusDoiHinh& doiHinh) {
    LoadDoiHinh(board, doiHinh);
}

MainCharacter* Place(Board& board, ItemID id, int2 cell) {
    Slot* slot = board.SlotAt(cell);
    if (!slot) {
        Log::Error("There is no cell {} for {}", cell, id);
        return nullptr;
    }
    // Comes after the cell check and before the new fighter: an unknown cell changes nothing,
    // while an id that emits no fighter leaves the cell empty.
    Remove(board, cell);
    MainCharacter* fighter = MainCharacter::Emit(id);
    if (!fighter) return nullptr;
    slot->SetContent(fighter);
    fighter->anim->UpdateLayer();  // Set up, it would do this itself.
    return fighter;
}

void Remove(Board& board, int2 cell) {
    const Slot* slot = board.SlotAt(cell);
    if (MainCharacter* fighter = slot ? slot->content() : nullptr) fighter->node().Destroy();
}

void Clear(Board& board) {
    for (const Ref<Slot> slot : board.allSlots) {
        if (MainCharacter* fighter = slot ? slot->content() : nullptr) fighter->node().Destroy();
    }
}

void SaveData(const LevelPrefab& board, LevelData& data) {
    SaveEnemies(board, data, data.doiHinh);
}

void SaveData(const LevelChallengePrefab& board, LevelChallengeData& data) {
    SaveEnemies(board, data, data.levelChallengeDoiHinh);
}

void SaveData(const LevelBonusPrefab& board, LevelBonusData& data) {
    data.level = board.level;
    SaveDoiHinhAllSide(board, data.levelBonusDoiHinh);
}

void SaveData(const DefendModeLevelPrefab& board, LevelData& data) {
    SaveEnemies(board, data, data.doiHinh);
}

void SaveDoiHinhAllSide(const Board& board, LevelBonusDoiHinh& doiHinh) {
    Collect(board, doiHinh, std::nullopt);
}

void SaveDoiHinhOnSide(const Board& board, LevelBonusDoiHinh& doiHinh, CharacterSide side) {
    Collect(board, doiHinh, side);
    if (side != CharacterSide::Player) return;
    User::Instance().Save();
    GameEvent::OnUserBonusLevelChangedDoiHinh.Invoke();
}

bool IsOutOfWaves(int row) {
    using Bands = DefendModeLevelPrefab;
    if (row == Bands::BandOf(Bands::LastWave).minY) return true;
    // Bands 7-11 and 17-21 leave rows 12 to 16 between them. The last two bands are not compared,
    // as 51 and 52 adjoin.
    for (int wave = 0; wave + 1 < Bands::LastWave; ++wave) {
        if (row > Bands::BandOf(wave).maxY && row < Bands::BandOf(wave + 1).minY) return true;
    }
    return false;
}

void GetLevelError(const LevelData& data) {
    if (std::ranges::any_of(data.doiHinh.quanSlots, IsOutOfWaves, &int2::y)) {
        Log::Error("Loi doi hinh enemy level {}", data.level);
    }
}

void GetEmptyWaveError(const LevelData& data) {
    using Bands = DefendModeLevelPrefab;
    // The first empty band so far. With fighters in waves 1 and 4, the log names wave 2 as empty
    // and wave 4 as filled, then stops. Empty bands at the end alone, or a formation without
    // fighters, log nothing.
    std::optional<int> empty;
    for (int wave = 0; wave <= Bands::LastWave; ++wave) {
        const Bands::Band band = Bands::BandOf(wave);
        const bool holds = std::ranges::any_of(
            data.doiHinh.quanSlots, [band](const int2 cell) { return cell.y >= band.minY && cell.y <= band.maxY; });
        if (!holds && !empty) empty = wave;
        if (holds && empty) {
            Log::Error("Defend level {} has no enemy in wave {}, but has some in wave {}", data.level, *empty + 1,
                       wave + 1);
            return;
        }
    }
}

}  // namespace BoardEditing

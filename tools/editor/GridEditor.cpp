/*
 * Carries out the editor's commands on two pieces of state: the boards standing in the running
 * scene, and the record lists of `GridCreator::Instance()`. The generate and preview commands make
 * a new board, while the load, save and reset commands look for an open one by its exact class and
 * log a message when it is absent. The templates at the top hold the steps that the kinds of level
 * share, and most methods only supply class, list, number and message. Placements stay on the
 * board until a save, so a load or reset drops unsaved ones.
 */
#include "GridEditor.h"

#include <typeinfo>

#include "BoardEditing.h"
#include "battle/board/MapManager.h"
#include "battle/fighter/MainCharacter.h"
#include "content/Content.h"
#include "data/GridCreator.h"
#include "data/ItemType.h"
#include "data/Records.h"
#include "defend/DefendMapManager.h"

namespace {

// What the log says when a command finds no board ("khong co": there is none).
constexpr std::string_view NoBoard = "Khong co map prefab";
constexpr std::string_view NoBonusBoardToLoad = "Khong co map level bonus prefab";
constexpr std::string_view NoBonusBoard = "Khong co level bonus prefab";
constexpr std::string_view NoChallengeBoardToLoad = "Khong co map level challenge prefab";
constexpr std::string_view NoChallengeBoard = "Khong co level challenge prefab";
constexpr std::string_view NoDefendBoardToLoad = "Khong co map Level Defend prefab";
constexpr std::string_view NoDefendBoard = "Khong co Level Defend prefab";

/// The board of exactly that class: a challenge board is no normal one.
template <std::derived_from<Board> T>
T* FindBoard() {
    for (const Node& node : Scenes::root().children()) {
        Board* board = node.Get<Board>();
        // `typeid` of the dereferenced pointer gives the dynamic class, so a board of a derived
        // class is passed over, and the exact match makes the unchecked cast valid. Only direct
        // children of the root are looked at.
        if (board && typeid(*board) == typeid(T)) return static_cast<T*>(board);
    }
    return nullptr;
}

template <std::derived_from<Board> T>
T* BoardOrLog(std::string_view missing) {
    T* board = FindBoard<T>();
    if (!board) Log::Error("{}", missing);
    return board;
}

template <std::derived_from<Board> T>
T& ShowingRows(T& board, int rows) {
    board.ShowRows(rows);
    return board;
}

// Returns a reference into the list, good only until the list next grows, since appending may move
// the records. A new number goes to the end whatever its value: with records 1, 2 and 5, saving 3
// gives 1, 2, 5, 3.
template <class Record>
Record& RecordOf(std::vector<Record>& records, int number) {
    if (Record* found = Records::Find(records, &Record::level, number)) return *found;
    return records.emplace_back(Record{.level = number});
}

/// The record of that number, or a random one of its kind when there is none.
template <class Record>
const Record* RecordOrRandom(const Record* (GridCreator::*find)(int) const,
                             const Record* (GridCreator::*random)() const, int number) {
    const GridCreator& levels = GridCreator::Instance();
    // The two member pointers must belong to the same kind of level. The compiler can't tell a
    // mix-up of normal and defend levels, as both use `LevelData`.
    const Record* record = (levels.*find)(number);
    return record ? record : (levels.*random)();
}

/// Clears the board, numbers it and places the formation, if there is one.
void Open(Board* board, int number, const DoiHinh* doiHinh) {
    if (!board) return;
    board->level = number;
    BoardEditing::Clear(*board);
    if (doiHinh) BoardEditing::LoadDoiHinh(*board, *doiHinh);
}

template <std::derived_from<Board> T, class Record>
void Save(std::string_view missing, std::vector<Record>& records, int number) {
    T* board = BoardOrLog<T>(missing);
    // Leaves before `RecordOf` runs, so a save without a board appends no empty record.
    if (!board) return;
    board->level = number;
    BoardEditing::SaveData(*board, RecordOf(records, number));
}

template <std::derived_from<Board> T>
void Clear(std::string_view missing) {
    if (T* board = BoardOrLog<T>(missing)) BoardEditing::Clear(*board);
}

bool StepBack(int& number, int step) {
    // Refuses the whole step rather than stopping at 0: 9 goes back by 7 to 2, and from 2 the
    // answer is false with the number unchanged.
    if (number < step) return false;
    number -= step;
    return true;
}

/// The first record's number, where to start.
template <class Record>
int FirstOf(const std::vector<Record>& records) {
    return records.empty() ? 0 : records.front().level;
}

GridEditor::Palette Lay(const std::vector<const Template*>& templates) {
    // The extra row takes the remainder: 13 templates give 13 / 6 + 1 = 3 rows, and index 7 lands
    // in column 1, row 1. An exact multiple such as 12 also gets 3 rows, the last all null, and an
    // empty list gets one null row.
    const std::size_t rows = templates.size() / GridEditor::col + 1;
    GridEditor::Palette palette(GridEditor::col, std::vector<const Template*>(rows));
    for (std::size_t i = 0; i < templates.size(); ++i) palette[i % GridEditor::col][i / GridEditor::col] = templates[i];
    return palette;
}

GridEditor::Palette Fighters(bool (*family)(ItemID)) {
    return Lay(
        Content::GetPrefabList<MainCharacter>([family](const Template& fighter) { return family(fighter.traits.id); }));
}

}  // namespace

void GridEditor::Init() {
    allSlots = Lay(Content::GetPrefabList<Slot>());
    allMeeles = Fighters(ItemType::IsMeele);
    allRanges = Fighters(ItemType::IsRange);
    allBosses = Fighters(ItemType::IsBoss);
    alphabetMelee = Fighters(ItemType::IsAlphabetMelee);
    alphabetRange = Fighters(ItemType::IsAlphabetRange);
    monsterMelee = Fighters(ItemType::IsMonsterMelee);
    monsterRange = Fighters(ItemType::IsMontserRange);
    enemyMeeles = Fighters(ItemType::IsEnemyGan);
    enemyRanges = Fighters(ItemType::IsEnemyXa);

    // Asks for the level database, so the `LevelFile` must have been constructed before this runs.
    const GridCreator& levels = GridCreator::Instance();
    level = FirstOf(levels.levelDatas);
    bonusLevel = FirstOf(levels.levelBonusDatas);
    levelChallenge = FirstOf(levels.levelChallengeDatas);
    levelDefend = FirstOf(levels.levelDefendDatas);
}

// Searches afresh after each destroy and stops when no board is found, so it relies on `Destroy`
// taking the board out of the search at once; a removal put off to the end of the frame would keep
// the loop running.
void GridEditor::CloseBoards() {
    while (Board* board = Scenes::Find<Board>()) board->node().Destroy();
}

LevelPrefab& GridEditor::GenerateLevelPrefab() const {
    return ShowingRows(MapManager::GenerateLevelPrefab(slotPrefab), GridCreator::Height);
}

LevelBonusPrefab& GridEditor::GenerateLevelBonus() const {
    return ShowingRows(MapManager::GenerateLevelBonusPrefab(slotPrefab), GridCreator::Height);
}

LevelChallengePrefab& GridEditor::GenerateLevelChallenge() const {
    return ShowingRows(MapManager::GenerateLevelChallengePrefab(slotPrefab), GridCreator::Height);
}

// Takes its own cell and height, so `slotPrefab` has no effect on defend boards.
DefendModeLevelPrefab& GridEditor::GenerateLevelDefend() const {
    return ShowingRows(MapManager::GenerateLevelDefendPrefab(ItemID::slot3D), GridCreator::DefendHeight);
}

// Leaves `level` and the records unchanged. If a random formation is shown and the board is then
// saved, it is stored under the current number.
void GridEditor::Load() const {
    LevelPrefab& board = ShowingRows(MapManager::GenerateLevelPrefab(ItemID::Slot_0), GridCreator::Height);
    if (const LevelData* record = RecordOrRandom(&GridCreator::GetLevelData, &GridCreator::GetRandomLevelData, level)) {
        BoardEditing::LoadDoiHinh(board, record->doiHinh);
    }
}

void GridEditor::LoadLevelBonus() const {
    LevelBonusPrefab& board = ShowingRows(MapManager::GenerateLevelBonusPrefab(ItemID::Slot_0), GridCreator::Height);
    if (const LevelBonusData* record =
            RecordOrRandom(&GridCreator::GetLevelBonusData, &GridCreator::GetRandomLevelBonusData, bonusLevel)) {
        BoardEditing::LoadDoiHinhLevelBonus(board, record->levelBonusDoiHinh);
    }
}

void GridEditor::LoadLevelChallenge() const {
    LevelChallengePrefab& board =
        ShowingRows(MapManager::GenerateLevelChallengePrefab(ItemID::Slot_0), GridCreator::Height);
    if (const LevelChallengeData* record = RecordOrRandom(&GridCreator::GetLevelChallengeData,
                                                          &GridCreator::GetRandomLevelChallengeData, levelChallenge)) {
        BoardEditing::LoadDoiHinh(board, record->levelChallengeDoiHinh);
    }
}

void GridEditor::LoadLevelDefend() const {
    DefendModeLevelPrefab& board =
        ShowingRows(MapManager::GenerateLevelDefendPrefab(ItemID::slot3D), GridCreator::DefendHeight);
    if (const LevelData* record =
            RecordOrRandom(&GridCreator::GetLevelDefendData, &GridCreator::GetRandomLevelDefendData, levelDefend)) {
        BoardEditing::LoadDoiHinh(board, record->doiHinh);
    }
}

// A number without a record is no error: the open board is still cleared and numbered, ready for a
// new level.
void GridEditor::LoadLevel() const {
    const LevelData* record = GridCreator::Instance().GetLevelData(level);
    Open(BoardOrLog<LevelPrefab>(NoBoard), level, record ? &record->doiHinh : nullptr);
}

void GridEditor::LoadBonusLevel() const {
    LevelBonusPrefab* board = BoardOrLog<LevelBonusPrefab>(NoBonusBoardToLoad);
    // Passes no formation, because bonus records are placed by a loader of their own below.
    Open(board, bonusLevel, nullptr);
    const LevelBonusData* record = GridCreator::Instance().GetLevelBonusData(bonusLevel);
    if (board && record) BoardEditing::LoadDoiHinhLevelBonus(*board, record->levelBonusDoiHinh);
}

void GridEditor::LoadChallengeLevel() const {
    const LevelChallengeData* record = GridCreator::Instance().GetLevelChallengeData(levelChallenge);
    Open(BoardOrLog<LevelChallengePrefab>(NoChallengeBoardToLoad), levelChallenge,
         record ? &record->levelChallengeDoiHinh : nullptr);
}

void GridEditor::LoadDefendLevel() const {
    const LevelData* record = GridCreator::Instance().GetLevelDefendData(levelDefend);
    Open(BoardOrLog<DefendModeLevelPrefab>(NoDefendBoardToLoad), levelDefend, record ? &record->doiHinh : nullptr);
}

void GridEditor::SaveLevelData() const {
    Save<LevelPrefab>(NoBoard, GridCreator::Instance().levelDatas, level);
}

void GridEditor::SaveLevelBonusData() const {
    Save<LevelBonusPrefab>(NoBonusBoard, GridCreator::Instance().levelBonusDatas, bonusLevel);
}

void GridEditor::SaveLevelChallengeData() const {
    Save<LevelChallengePrefab>(NoChallengeBoard, GridCreator::Instance().levelChallengeDatas, levelChallenge);
}

void GridEditor::SaveLevelDefendData() const {
    Save<DefendModeLevelPrefab>(NoDefendBoard, GridCreator::Instance().levelDefendDatas, levelDefend);
}

// At 0 nothing is loaded again, so the placements on the open board stay as they are.
void GridEditor::PreviousLevel() {
    if (StepBack(level, 1)) LoadLevel();
}

// There is no upper bound: going past the last record empties the board for a new number. The
// number moves on even when no board is open to show it.
void GridEditor::NextLevel() {
    ++level;
    LoadLevel();
}

void GridEditor::PreviousBonusLevel() {
    if (StepBack(bonusLevel, BonusStep)) LoadBonusLevel();
}

// Keeps the remainder of the starting number: from 7 it goes to 14 and 21, from 3 to 10 and 17.
void GridEditor::NextBonusLevel() {
    bonusLevel += BonusStep;
    LoadBonusLevel();
}

void GridEditor::PreviousChallengeLevel() {
    if (StepBack(levelChallenge, 1)) LoadChallengeLevel();
}

void GridEditor::NextChallengeLevel() {
    ++levelChallenge;
    LoadChallengeLevel();
}

void GridEditor::PreviousDefendLevel() {
    if (StepBack(levelDefend, 1)) LoadDefendLevel();
}

void GridEditor::NextDefendLevel() {
    ++levelDefend;
    LoadDefendLevel();
}

// The record keeps its formation until the next save, so `LoadLevel` brings it back.
void GridEditor::Reset() const {
    Clear<LevelPrefab>(NoBoard);
}

void GridEditor::ResetLevelBonus() const {
    Clear<LevelBonusPrefab>(NoBonusBoard);
}

// Works on the challenge board; bonus boards are cleared by `ResetLevelBonus`.
void GridEditor::ResetChallengeBonus() const {
    Clear<LevelChallengePrefab>(NoChallengeBoard);
}

void GridEditor::ResetDefendLevel() const {
    Clear<DefendModeLevelPrefab>(NoDefendBoard);
}

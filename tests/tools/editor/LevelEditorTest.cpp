/*
 * Drives the level editor's commands on a temporary copy of a level file, and compares the
 * fighters on the board, the records in memory and the bytes on disk. `Open` has to come first,
 * since it fills `file` and starts the scene. After that a Generate command makes a board, a Load
 * command fills it from a record and a Save command puts it back into `GridCreator`; the disk
 * changes only with `file->Save`. What goes wrong is reported through the log, which `log`
 * captures.
 */
#include "BoardEditing.h"
#include "BoardView.h"
#include "EditorScene.h"
#include "GridEditor.h"
#include "LevelFile.h"
#include "battle/fighter/MainCharacter.h"
#include "engine/storage/File.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using engine::File;
using testing::HasSubstr;

namespace {

const std::filesystem::path DesignedLevels = std::filesystem::path(BUILD_DIR) / "assets/data/levels.json";

/// The editor's scene on a copy of a level file.
class LevelEditorTest : public EngineTest {
protected:
    LevelEditorTest() : EngineTest("assets") {}

    void Open(const std::filesystem::path& levels = DesignedLevels) {
        // `copy_file` throws if the target exists, so a test that opens a second time has to
        // remove the first copy.
        std::filesystem::copy_file(levels, path);
        // The file is read here, so the copy must be in place by now.
        file.emplace(path);
        EditorScene::Register();
        engine->Start(EditorScene::Name);
        editor.Init();
    }
    std::string Bytes() const { return File::Read(path).bytes; }

    /// Every fighter below the board, whether or not a cell knows of it.
    static int FightersOn(Board& board) {
        int fighters = 0;
        board.node().ForEachInTree([&](const Node& node) { fighters += node.Get<MainCharacter>() ? 1 : 0; });
        return fighters;
    }
    // Gathers both sides of the board into one formation, in the form that a record has, so that
    // the two can be compared directly.
    static DoiHinh Standing(const Board& board) {
        DoiHinh formation;
        BoardEditing::SaveDoiHinhAllSide(board, formation);
        return formation;
    }
    static GridCreator& levels() { return GridCreator::Instance(); }

    LogCapture log;
    // Declared before `path`, whose initializer uses it, and before `file`, so that the folder
    // outlasts both.
    TempFolder folder;
    std::filesystem::path path = folder.path() / "levels.json";
    std::optional<LevelFile> file;
    GridEditor editor;
};

TEST_F(LevelEditorTest, StepsThroughBonusLevelsWithoutPilingFightersUp) {
    Open();
    const std::string designed = Bytes();
    LevelBonusPrefab& board = editor.GenerateLevelBonus();
    editor.bonusLevel = 3;
    editor.LoadBonusLevel();
    // The step goes from record to record, not from number to number: the bonus level after 3 is
    // 10.
    editor.NextBonusLevel();
    editor.LoadBonusLevel();

    const LevelBonusData& ten = *levels().GetLevelBonusData(10);
    EXPECT_EQ(editor.bonusLevel, 10);
    EXPECT_EQ(board.level, 10);
    EXPECT_EQ(Standing(board), ten.levelBonusDoiHinh) << "both sides, in board order";
    // Fighters left over from level 3 would make this count too high, even if no cell knew of
    // them.
    EXPECT_EQ(FightersOn(board), std::ssize(ten.levelBonusDoiHinh.quanIDs));

    // Both go to the same cell, so the second must replace the first: the count rises by one, not
    // by two.
    BoardEditing::Place(board, ItemID::Enemy_Gan_1, {0, 8});
    BoardEditing::Place(board, ItemID::Enemy_Gan_2, {0, 8});
    EXPECT_EQ(FightersOn(board), std::ssize(ten.levelBonusDoiHinh.quanIDs) + 1) << "a place takes one fighter";

    // The first step goes from 10 back to 3, and the second finds nothing earlier and stays.
    editor.PreviousBonusLevel();
    editor.PreviousBonusLevel();
    EXPECT_EQ(editor.bonusLevel, 3) << "no level comes before the first";
    // The fighter added to level 10 must not get into the file by way of this save.
    editor.SaveLevelBonusData();
    ASSERT_TRUE(file->Save());
    EXPECT_EQ(Bytes(), designed);
    EXPECT_EQ(log.errors, "");
}

TEST_F(LevelEditorTest, ANumberWithoutARecordOpensEmptyAndASaveAppendsIt) {
    Open();
    LevelPrefab& board = editor.GenerateLevelPrefab();
    editor.level = 5;
    editor.LoadLevel();
    // Without fighters here, the count of zero below would prove nothing.
    ASSERT_GT(FightersOn(board), 0);
    const std::size_t records = levels().levelDatas.size();

    // Loading a number that has no record must clear the fighters of level 5 and still give the
    // board the new number.
    editor.level = 500;
    editor.LoadLevel();
    EXPECT_EQ(FightersOn(board), 0);
    EXPECT_EQ(board.level, 500);

    // One fighter of the player and two enemies, placed out of order. The save has to drop the
    // first and sort the others, so that {1, 4} comes before {3, 5}.
    BoardEditing::Place(board, ItemID::Danh_Gan_1, {0, 0});
    BoardEditing::Place(board, ItemID::Enemy_Xa_2, {3, 5});
    BoardEditing::Place(board, ItemID::Enemy_Gan_2, {1, 4});
    editor.SaveLevelData();
    ASSERT_EQ(levels().levelDatas.size(), records + 1);
    DoiHinh enemies;
    enemies.Add(ItemID::Enemy_Gan_2, {1, 4});
    enemies.Add(ItemID::Enemy_Xa_2, {3, 5});
    EXPECT_EQ(levels().levelDatas.back().level, 500);
    EXPECT_EQ(levels().levelDatas.back().doiHinh, enemies) << "the enemy's side alone, in board order";

    ASSERT_TRUE(file->Save());
    // Reads the file afresh, which shows that the new record survives the way to disk and back and
    // is not just in memory.
    EXPECT_EQ(LevelFile::Read(path).GetLevelData(500)->doiHinh, enemies);
    EXPECT_THAT(Bytes(), HasSubstr(R"({"level": 500, "formation": ["Enemy_Gan_2@1,4", "Enemy_Xa_2@3,5"]})"));

    editor.Load();
    EXPECT_GT(FightersOn(*Scenes::Find<LevelPrefab>()), 0) << "a preview of a number without a record draws one";
}

TEST_F(LevelEditorTest, LoadingAndSavingEveryLevelUnchangedChangesNoByte) {
    Open();
    const std::string designed = Bytes();
    // One pass over one kind of level: a new board, then a load and a save for each record. The
    // member pointers let the same steps serve the four kinds, whose commands and number fields
    // have different names.
    const auto each = [this](auto& records, auto open, auto load, auto save, int GridEditor::*number) {
        GridEditor::CloseBoards();
        (editor.*open)();
        // The loop runs over a copy, since a save that appended a record could move the vector's
        // elements under it.
        for (const auto& record : std::vector(records)) {
            editor.*number = record.level;
            (editor.*load)();
            (editor.*save)();
        }
    };
    each(levels().levelDatas, &GridEditor::GenerateLevelPrefab, &GridEditor::LoadLevel, &GridEditor::SaveLevelData,
         &GridEditor::level);
    each(levels().levelBonusDatas, &GridEditor::GenerateLevelBonus, &GridEditor::LoadBonusLevel,
         &GridEditor::SaveLevelBonusData, &GridEditor::bonusLevel);
    each(levels().levelChallengeDatas, &GridEditor::GenerateLevelChallenge, &GridEditor::LoadChallengeLevel,
         &GridEditor::SaveLevelChallengeData, &GridEditor::levelChallenge);
    each(levels().levelDefendDatas, &GridEditor::GenerateLevelDefend, &GridEditor::LoadDefendLevel,
         &GridEditor::SaveLevelDefendData, &GridEditor::levelDefend);

    ASSERT_TRUE(file->Save());
    EXPECT_EQ(Bytes(), designed) << "the committed file is what the editor writes";
    EXPECT_EQ(log.errors, "");
}

TEST_F(LevelEditorTest, CommandsWithoutTheirBoardLogAndChangeNothing) {
    Open();
    editor.GenerateLevelChallenge();  // Which is no normal board.
    // The tables as text, so that a single comparison at the end covers every record.
    const std::string designed = LevelFile::Format(levels());
    const std::pair<void (GridEditor::*)() const, std::string_view> cases[] = {
        {&GridEditor::LoadLevel, "Khong co map prefab"},
        {&GridEditor::SaveLevelData, "Khong co map prefab"},
        {&GridEditor::Reset, "Khong co map prefab"},
        {&GridEditor::LoadBonusLevel, "Khong co map level bonus prefab"},
        {&GridEditor::SaveLevelBonusData, "Khong co level bonus prefab"},
        {&GridEditor::ResetLevelBonus, "Khong co level bonus prefab"},
        {&GridEditor::LoadDefendLevel, "Khong co map Level Defend prefab"},
        {&GridEditor::SaveLevelDefendData, "Khong co Level Defend prefab"},
        {&GridEditor::ResetDefendLevel, "Khong co Level Defend prefab"},
    };
    for (const auto& [command, message] : cases) {
        log.errors.clear();
        (editor.*command)();
        EXPECT_EQ(log.errors, std::string(message) + "\n");
    }
    // The challenge commands had their board until now, so they can be tried without one only
    // after it is closed.
    GridEditor::CloseBoards();
    // Only the first element names its type; the list's type is deduced from it and the others
    // convert.
    for (const auto& [command, message] :
         {std::pair(&GridEditor::LoadChallengeLevel, "Khong co map level challenge prefab"),
          {&GridEditor::SaveLevelChallengeData, "Khong co level challenge prefab"},
          {&GridEditor::ResetChallengeBonus, "Khong co level challenge prefab"}}) {
        log.errors.clear();
        (editor.*command)();
        EXPECT_EQ(log.errors, std::string(message) + "\n");
    }
    EXPECT_EQ(LevelFile::Format(levels()), designed);
}

TEST_F(LevelEditorTest, AFileThatCannotBeReadOrWrittenIsLeftAsItWas) {
    Open(std::filesystem::path(FIXTURE_DIR) / "levels/malformed.json");
    const std::string malformed = Bytes();
    EXPECT_FALSE(file->readable());
    EXPECT_THAT(log.errors, HasSubstr(path.string() + ": levelDatas[1].formation[1]: (9, 4) is off the board"));
    // The tables stay empty although the fault is in the second record: a file is taken whole or
    // not at all.
    EXPECT_TRUE(levels().levelDatas.empty());
    // The save must refuse, or the empty tables would replace the designer's file.
    EXPECT_FALSE(file->Save());
    EXPECT_EQ(Bytes(), malformed);

    // Makes room for the copy that the second `Open` brings.
    std::filesystem::remove(path);
    Restart();
    log.errors.clear();
    Open();
    const std::string designed = Bytes();
    // Empties level 0 in memory, so that there is a real change which must not reach the disk.
    editor.level = 0;
    editor.GenerateLevelPrefab();
    editor.Reset();
    editor.SaveLevelData();
    // The save fails at its rename step, and the old file must still be whole afterwards.
    File::SetFaultHook([](File::Step step) { return step == File::Step::Rename; });
    EXPECT_FALSE(file->Save());
    // The hook is static and would go on failing later saves if it were left in place.
    File::SetFaultHook({});
    EXPECT_EQ(Bytes(), designed);
    EXPECT_THAT(log.errors, HasSubstr("Not saved"));
}

TEST_F(LevelEditorTest, ALevelClearedAndSavedIsSavedAndRefused) {
    Open();
    editor.level = 2;
    editor.GenerateLevelPrefab();
    editor.LoadLevel();
    editor.Reset();
    editor.SaveLevelData();
    // Storing an empty level in memory is quiet. The complaint comes with the save to disk, which
    // still succeeds.
    EXPECT_EQ(log.errors, "");
    EXPECT_TRUE(file->Save());
    EXPECT_TRUE(levels().GetLevelData(2)->doiHinh.quanIDs.empty());
    EXPECT_EQ(log.errors, path.string() + ": levelDatas[2]: level 2 has no enemy, so there is nothing to fight\n");
}

TEST_F(LevelEditorTest, TheViewFindsTheCellUnderThePointer) {
    Open();
    const LevelPrefab& board = editor.GenerateLevelPrefab();
    BoardView view(*EditorScene::Camera());
    view.Fit(board);
    const Vec2 scale{1, 1};
    for (const int2 cell : {int2{0, 0}, int2{2, 4}, int2{4, 8}}) {
        const Vec3 middle = board.SlotAt(cell)->node().position();
        // A point off the middle of the cell, so that the search has to work for the cell's area
        // and not just its centre.
        const Vec2 point = view.WindowPoint(middle + Vec3(0.3f, -0.3f, 0), scale);
        EXPECT_EQ(view.CellAt(board, point, scale), cell);
        // Half the point at twice the scale is the same pixel, so the cell must be the same.
        EXPECT_EQ(view.CellAt(board, point / 2.f, scale * 2.f), cell) << "on a dense display";
    }
    // Left of the first column there is no cell, and the view must say so instead of taking the
    // nearest one.
    const Vec2 beside = view.WindowPoint(board.SlotAt({0, 4})->node().position() - Vec3(1.5f, 0, 0), scale);
    EXPECT_EQ(view.CellAt(board, beside, scale), std::nullopt);

    const DefendModeLevelPrefab& defend = editor.GenerateLevelDefend();
    view.Fit(defend);
    // Far more than the board has rows, so the view must stop at the last one, which `VisibleRows`
    // includes in its range.
    view.Scroll(defend, 1000);
    EXPECT_EQ(view.VisibleRows(defend).second, GridCreator::DefendHeight - 1);
    EXPECT_EQ(view.CellAt(defend, view.WindowPoint(defend.SlotAt({3, 59})->node().position(), scale), scale),
              int2(3, 59));
}

}  // namespace

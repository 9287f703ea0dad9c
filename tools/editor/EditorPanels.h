#pragma once

#include <optional>

#include "BoardView.h"
#include "GridEditor.h"
#include "LevelFile.h"
#include "MessageLog.h"

/// The editor's Dear ImGui windows over the game's picture: the palettes of fighters in the bar left of the board, and
/// the level's commands with the log's messages in the bar to its right. On the board the left button puts the chosen
/// fighter on a cell (or, with the remove tool, empties it) and the right button empties a cell; the wheel scrolls
/// along the rows, and with Ctrl held it zooms.
class EditorPanels {
public:
    enum class Kind { Normal, Bonus, Challenge, Defend };

    EditorPanels(GridEditor& editor, const LevelFile& file, MessageLog& messages, BoardView& view)
        : editor_(editor), file_(file), messages_(messages), view_(view) {}

    /// Opens a board of that kind with the level that it is at.
    void Open(Kind kind);
    /// Inside an ImGui frame, once a frame.
    void Draw();

private:
    enum class Tool { Place, Remove };

    void DrawFighters();
    void DrawLevel();
    void DrawNumber();
    void DrawCommands();
    void DrawRecord();
    void DrawMessages();
    void HandleBoard();
    void LabelRows(const Board& board) const;
    /// Clears the messages, so that those shown are the command's.
    void Run(void (GridEditor::*command)() const);
    void Run(void (GridEditor::*command)());
    void Save();

    GridEditor& editor_;
    const LevelFile& file_;
    MessageLog& messages_;
    BoardView& view_;

    Kind kind_ = Kind::Normal;
    Tool tool_ = Tool::Place;
    ItemID chosen_ = ItemID::None;
    int draftNumber_ = 0;
    bool editingNumber_ = false;
    Ref<Slot> hovered_;
};

/*
 * Draws the level editor's two side bars with ImGui and turns the mouse over the board between
 * them into edits. What differs between the four kinds of level sits in the `Kinds` table, through
 * which the panels reach the members of `GridEditor`. The current kind, the tool and the chosen
 * fighter are the state that the parts share. Buttons run commands on `GridEditor` after clearing
 * the messages, while clicks on the board go straight to `BoardEditing`. The status text compares
 * the record with what a save would write, so it follows the board without any flag for changes.
 */
#include "EditorPanels.h"

#include <GLES3/gl3.h>
#include <imgui.h>

#include "BoardEditing.h"
#include "battle/fighter/MainCharacter.h"
#include "data/CharacterDataManager.h"
#include "data/Records.h"
#include "data/SpriteManager.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

using Kind = EditorPanels::Kind;

/// What differs between the kinds of level.
struct KindInfo {
    const char* name;
    // A pointer to the member that holds this kind's level number, so that one panel can show and
    // change any of the four.
    int GridEditor::*number;
    // A plain function where the others are member pointers: the lambdas convert each result to
    // `Board&`, while a member pointer would have to match the return type exactly.
    Board& (*generate)(const GridEditor& editor);
    void (GridEditor::*load)() const;
    void (GridEditor::*preview)() const;
    void (GridEditor::*save)() const;
    // Stepping changes the editor's number, so these two are not const, and `Run` has an overload
    // for each sort.
    void (GridEditor::*previous)();
    void (GridEditor::*next)();
    void (GridEditor::*reset)() const;
    bool bothSides;  ///< Whether a save keeps the player's side too.
};

// Indexed by the value of `Kind`, so the rows must keep the order of its enumerators. Mind the
// similar names: `LoadLevel`, `LoadBonusLevel`, `LoadChallengeLevel` and `LoadDefendLevel` stand
// in the `load` column, but `Load`, `LoadLevelBonus`, `LoadLevelChallenge` and `LoadLevelDefend`
// under `preview`.
const KindInfo Kinds[] = {
    {"Normal", &GridEditor::level, [](const GridEditor& editor) -> Board& { return editor.GenerateLevelPrefab(); },
     &GridEditor::LoadLevel, &GridEditor::Load, &GridEditor::SaveLevelData, &GridEditor::PreviousLevel,
     &GridEditor::NextLevel, &GridEditor::Reset, false},
    {"Bonus", &GridEditor::bonusLevel, [](const GridEditor& editor) -> Board& { return editor.GenerateLevelBonus(); },
     &GridEditor::LoadBonusLevel, &GridEditor::LoadLevelBonus, &GridEditor::SaveLevelBonusData,
     &GridEditor::PreviousBonusLevel, &GridEditor::NextBonusLevel, &GridEditor::ResetLevelBonus, true},
    {"Challenge", &GridEditor::levelChallenge,
     [](const GridEditor& editor) -> Board& { return editor.GenerateLevelChallenge(); },
     &GridEditor::LoadChallengeLevel, &GridEditor::LoadLevelChallenge, &GridEditor::SaveLevelChallengeData,
     &GridEditor::PreviousChallengeLevel, &GridEditor::NextChallengeLevel, &GridEditor::ResetChallengeBonus, false},
    {"Defend", &GridEditor::levelDefend,
     [](const GridEditor& editor) -> Board& { return editor.GenerateLevelDefend(); }, &GridEditor::LoadDefendLevel,
     &GridEditor::LoadLevelDefend, &GridEditor::SaveLevelDefendData, &GridEditor::PreviousDefendLevel,
     &GridEditor::NextDefendLevel, &GridEditor::ResetDefendLevel, false},
};

const KindInfo& Info(Kind kind) {
    return Kinds[static_cast<int>(kind)];
}

struct Family {
    const char* name;
    GridEditor::Palette GridEditor::*palette;
};

constexpr Family Families[] = {
    {"Melee", &GridEditor::allMeeles},
    {"Ranged", &GridEditor::allRanges},
    {"Bosses", &GridEditor::allBosses},
    {"Letters, melee", &GridEditor::alphabetMelee},
    {"Letters, ranged", &GridEditor::alphabetRange},
    {"Monsters, melee", &GridEditor::monsterMelee},
    {"Monsters, ranged", &GridEditor::monsterRange},
    {"Enemies, melee", &GridEditor::enemyMeeles},
    {"Enemies, ranged", &GridEditor::enemyRanges},
};

constexpr float NarrowestBar = 300;  ///< In points; a narrower bar lets the windows cover the board's edge.
constexpr float Rounding = 6;
constexpr float LabelSize = 18;  ///< Of the rows' numbers, in points.
constexpr float LabelGap = 6;    ///< Between the labels and the board, in points.
// The bars get their place and size from the game's picture at each draw, so the user can neither
// move, resize nor fold them.
constexpr ImGuiWindowFlags FixedWindow = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                                         ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoBringToFrontOnFocus;
const ImU32 TileColour = IM_COL32(52, 60, 74, 255);
const ImU32 TileHovered = IM_COL32(74, 86, 104, 255);
const ImU32 ChosenColour = IM_COL32(255, 200, 60, 255);
const ImVec4 Good{0.5f, 0.9f, 0.5f, 1};
const ImVec4 Warning{1, 0.8f, 0.3f, 1};
const ImVec4 Bad{1, 0.45f, 0.4f, 1};
const ImU32 RowColour = IM_COL32(220, 226, 235, 200);
const ImU32 OffWaveColour = IM_COL32(255, 110, 100, 255);
// Taken in turn by the wave's number, so that neighbouring bands differ.
const ImU32 WaveColours[] = {IM_COL32(140, 200, 255, 255), IM_COL32(170, 240, 160, 255)};

Vec2 PixelsPerPoint() {
    const ImVec2 scale = ImGui::GetIO().DisplayFramebufferScale;
    return {scale.x, scale.y};
}

/// The game's picture in the window's points, between the bars.
engine::Rect GameArea() {
    const engine::Rect viewport = engine::Screen::viewport();
    const Vec2 window = engine::Screen::windowSize();
    // The viewport counts upward in pixels and the result downward in points, so the upper edge
    // becomes the smaller y. In a window 1000 pixels high at 2 pixels per point, a viewport from
    // 100 to 950 gives 25 to 450.
    return {Vec2(viewport.min.x, window.y - viewport.max.y) / PixelsPerPoint(),
            Vec2(viewport.max.x, window.y - viewport.min.y) / PixelsPerPoint()};
}

/// The atlases hold colours with their alpha multiplied in.
void BlendPremultiplied(const ImDrawList*, const ImDrawCmd*) {
    // The source factor is one because the colour holds its alpha already; multiplying by alpha
    // again would darken soft edges.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// The sprite's frame fitted into the box, with its content where it lies in the frame.
void DrawSprite(ImDrawList& draw, const Sprite& sprite, ImVec2 min, ImVec2 max) {
    const engine::Rect& frame = sprite.frame;
    // The smaller ratio keeps the proportions and fits both ways: a frame of 200 by 100 in a box
    // of 50 by 50 is scaled by 0.25 to 50 by 25, and starts 12.5 below the box's top.
    const float scale = std::min((max.x - min.x) / frame.size().x, (max.y - min.y) / frame.size().y);
    const ImVec2 corner((min.x + max.x - frame.size().x * scale) / 2, (min.y + max.y - frame.size().y * scale) / 2);
    const auto at = [&](Vec2 point) {  // The frame counts upward, the window downward.
        return ImVec2(corner.x + (point.x - frame.min.x) * scale, corner.y + (frame.max.y - point.y) * scale);
    };
    const Vec2 texture = sprite.texture->size();
    const Vec2 uv0 = sprite.texels.min / texture;
    const Vec2 uv1 = sprite.texels.max / texture;
    const auto name = static_cast<std::intptr_t>(sprite.texture->DeviceName());
    // ImGui records the draw list now and renders it later, so the blending has to change by a
    // callback queued just before the image. A direct GL call here would come too early.
    draw.AddCallback(BlendPremultiplied, nullptr);
    draw.AddImage(reinterpret_cast<ImTextureID>(name), at({sprite.content.min.x, sprite.content.max.y}),
                  at({sprite.content.max.x, sprite.content.min.y}), {uv0.x, uv0.y}, {uv1.x, uv1.y});
    // Brings back ImGui's own render state; otherwise what follows in the list would be blended as
    // premultiplied too.
    draw.AddCallback(ImDrawCallback_ResetRenderState, nullptr);
}

std::string NameOf(ItemID id) {
    return std::string(EnumUtil::Name(id));
}

/// A fighter's portrait that can be pressed.
bool Tile(ItemID id, bool chosen, float size) {
    // The tiles share the label "tile", so the fighter's id is what tells them apart for ImGui.
    ImGui::PushID(static_cast<int>(id));
    // Supplies the press, the hover and the room in the layout; the look is then painted over its
    // rectangle. A fighter without a portrait keeps a plain square that can still be pressed.
    const bool pressed = ImGui::InvisibleButton("tile", {size, size});
    const bool hovered = ImGui::IsItemHovered();
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    draw.AddRectFilled(min, max, hovered ? TileHovered : TileColour, Rounding);
    if (const Sprite* portrait = SpriteManager::Instance().GetSprite(id)) {
        DrawSprite(draw, *portrait, {min.x + 3, min.y + 3}, {max.x - 3, max.y - 3});
    }
    if (chosen) draw.AddRect(min, max, ChosenColour, Rounding, 0, 3);
    if (hovered) {
        const CharacterData& fighter = *CharacterDataManager::Instance().Get(id);
        ImGui::SetTooltip("%s\nhit points %d, attack %d", NameOf(id).c_str(), fighter.baseHP, fighter.baseAtk);
    }
    ImGui::PopID();
    return pressed;
}

void ChooseItem(const char* label, ItemID& value, const std::vector<ItemID>& choices) {
    // `BeginCombo` is false while the list is closed, and `EndCombo` must then not be called.
    if (!ImGui::BeginCombo(label, NameOf(value).c_str())) return;
    for (const ItemID choice : choices) {
        if (ImGui::Selectable(NameOf(choice).c_str(), choice == value)) value = choice;
    }
    ImGui::EndCombo();
}

std::vector<ItemID> HeroRewards() {
    // Leads the list so that a level can be set back to no hero.
    std::vector<ItemID> heroes{ItemID::None};
    std::ranges::copy(CharacterDataManager::Instance().PlayerIDs(), std::back_inserter(heroes));
    return heroes;
}

std::vector<ItemID> MapRewards() {
    std::vector<ItemID> maps{ItemID::None};
    for (const ItemID id : EnumUtil::GetEnumValues<ItemID>()) {
        // The range is half open: `shop_map_end` marks its end and is not offered.
        if (id >= ItemID::shop_map_1 && id < ItemID::shop_map_end) maps.push_back(id);
    }
    return maps;
}

/// The formation that a save of the board would write.
DoiHinh Saved(const Board& board, bool bothSides) {
    DoiHinh formation;
    // Has to gather the same sides as the kind's save does, or `DrawRecord` would report a
    // difference right after a save.
    if (bothSides) {
        BoardEditing::SaveDoiHinhAllSide(board, formation);
    } else {
        board.SaveDoiHinh(formation, CharacterSide::Enemy);
    }
    return formation;
}

int PlayerFighters(const Board& board) {
    return static_cast<int>(std::ranges::count_if(board.allSlots, [](const Ref<Slot> slot) {
        return slot && slot->content() && slot->side() == CharacterSide::Player;
    }));
}

/// The wave whose band holds that row of a defend level's formation, if any.
std::optional<int> WaveOf(int row) {
    // Row 9 gives 0 and row 20 gives 1, while row 14, between two bands, gives nothing.
    for (int wave = 0; wave <= DefendModeLevelPrefab::LastWave; ++wave) {
        const DefendModeLevelPrefab::Band band = DefendModeLevelPrefab::BandOf(wave);
        if (row >= band.minY && row <= band.maxY) return wave;
    }
    return std::nullopt;
}

}  // namespace

void EditorPanels::Open(Kind kind) {
    kind_ = kind;
    // The old board goes before the new one is made, since the panels look for the open board by
    // its type and expect one.
    GridEditor::CloseBoards();
    const Board& board = Info(kind).generate(editor_);
    (editor_.*Info(kind).load)();
    // Comes after the board exists, because the view takes the cell size and the number of rows
    // from its slots. Any earlier scroll or zoom is given up.
    view_.Fit(board);
}

void EditorPanels::Draw() {
    // The bars come before the board, so a tool or a fighter picked in this pass already counts
    // for the board. `DrawLevel` may replace the board, and `HandleBoard` looks it up afresh.
    DrawFighters();
    DrawLevel();
    HandleBoard();
}

void EditorPanels::DrawFighters() {
    const engine::Rect game = GameArea();
    ImGui::SetNextWindowPos({0, 0});
    // Fills the strip left of the picture but keeps its least width: with the picture starting at
    // 220, the bar covers 80 points of it.
    ImGui::SetNextWindowSize({std::max(game.min.x, NarrowestBar), ImGui::GetIO().DisplaySize.y});
    ImGui::Begin("Fighters", nullptr, FixedWindow);
    if (ImGui::RadioButton("Place", tool_ == Tool::Place)) tool_ = Tool::Place;
    ImGui::SameLine();
    if (ImGui::RadioButton("Remove", tool_ == Tool::Remove)) tool_ = Tool::Remove;
    ImGui::SameLine();
    ImGui::TextDisabled("right click removes");
    ImGui::Text("Placing: %s", chosen_ == ItemID::None ? "choose a fighter below" : NameOf(chosen_).c_str());

    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    // There is one gap fewer than there are columns: 4 columns in 320 points with gaps of 8 would
    // give tiles of (320 - 24) / 4 = 74.
    const float size = (ImGui::GetContentRegionAvail().x - spacing * (GridEditor::col - 1)) / GridEditor::col;
    for (const Family& family : Families) {
        if (!ImGui::CollapsingHeader(family.name, ImGuiTreeNodeFlags_DefaultOpen)) continue;
        // Keeps the ids of the families apart, so a fighter listed in two of them would still have
        // two separate tiles.
        ImGui::PushID(family.name);
        const GridEditor::Palette& palette = editor_.*family.palette;
        // The palette is stored by columns but laid out by rows. The first column sets the number
        // of rows, so no other may be shorter; gaps are null entries.
        for (std::size_t row = 0; row < palette.front().size(); ++row) {
            for (std::size_t column = 0; column < palette.size(); ++column) {
                const Template* fighter = palette[column][row];
                if (!fighter) continue;
                if (column > 0) ImGui::SameLine();
                const ItemID id = fighter->traits.id;
                if (Tile(id, id == chosen_, size)) {
                    chosen_ = id;
                    // Picking a fighter also leaves the remove tool, so the next left click on the
                    // board places it.
                    tool_ = Tool::Place;
                }
            }
        }
        ImGui::PopID();
    }
    ImGui::End();
}

void EditorPanels::DrawLevel() {
    const engine::Rect game = GameArea();
    const ImVec2 window = ImGui::GetIO().DisplaySize;
    // Begins at the picture's right edge, or earlier to keep the least width: in a window of 1200
    // with the picture ending at 1000, the bar begins at 900.
    const float left = std::min(game.max.x, window.x - NarrowestBar);
    ImGui::SetNextWindowPos({left, 0});
    ImGui::SetNextWindowSize({window.x - left, window.y});
    ImGui::Begin("Level", nullptr, FixedWindow);
    ImGui::TextDisabled("%s", file_.path().c_str());
    for (const Kind kind : {Kind::Normal, Kind::Bonus, Kind::Challenge, Kind::Defend}) {
        if (kind != Kind::Normal) ImGui::SameLine();
        // A press on the kind that is already open does nothing; opening it again would load the
        // record over unsaved changes.
        if (ImGui::RadioButton(Info(kind).name, kind_ == kind) && kind_ != kind) {
            messages_.Clear();
            Open(kind);
        }
    }
    DrawNumber();
    DrawCommands();
    DrawRecord();
    DrawMessages();
    ImGui::End();
}

void EditorPanels::DrawNumber() {
    const KindInfo& info = Info(kind_);
    int& number = editor_.*info.number;
    // The draft follows the editor's number except while the field is active, or each draw would
    // overwrite a half-typed entry.
    if (!editingNumber_) draftNumber_ = number;
    ImGui::Spacing();
    if (ImGui::ArrowButton("previous", ImGuiDir_Left)) Run(info.previous);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(90);
    // True on Enter alone, so typing 12 does not load level 1 on the way. The zero steps leave out
    // the field's own plus and minus buttons.
    if (ImGui::InputInt("##number", &draftNumber_, 0, 0, ImGuiInputTextFlags_EnterReturnsTrue)) {
        number = std::max(draftNumber_, 0);
        Run(info.load);
    }
    // Must directly follow the field, as it asks about the last item drawn. The next draw uses the
    // answer.
    editingNumber_ = ImGui::IsItemActive();
    ImGui::SameLine();
    if (ImGui::ArrowButton("next", ImGuiDir_Right)) Run(info.next);
    ImGui::SameLine();
    if (kind_ == Kind::Bonus) {
        ImGui::TextDisabled("level, in steps of %d", GridEditor::BonusStep);
    } else {
        ImGui::TextDisabled("level");
    }
}

void EditorPanels::DrawCommands() {
    const KindInfo& info = Info(kind_);
    const float half = (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) / 2;
    if (ImGui::Button("Load", {half, 0})) Run(info.load);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("The level's saved fighters on the board, or none without a record");
    ImGui::SameLine();
    if (ImGui::Button("Preview", {half, 0})) Run(info.preview);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("A fresh board with the level, or a random one of its kind");
    // With an unreadable file the button is off, so the data in memory cannot be written over it
    // from here.
    ImGui::BeginDisabled(!file_.readable());
    if (ImGui::Button("Save", {half, 0})) Save();
    ImGui::EndDisabled();
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("The board into the level's record, and the file written");
    ImGui::SameLine();
    if (ImGui::Button("Clear", {half, 0})) Run(info.reset);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Every fighter off the board; the record stays until a save");

    if (kind_ != Kind::Defend && ImGui::BeginCombo("cells", NameOf(editor_.slotPrefab).c_str())) {
        for (const std::vector<const Template*>& column : editor_.allSlots) {
            for (const Template* cell : column) {
                if (!cell || !ImGui::Selectable(cell->name.c_str(), cell->traits.id == editor_.slotPrefab)) continue;
                editor_.slotPrefab = cell->traits.id;
                // The board is built anew for the chosen cells. This loads the saved record again,
                // so unsaved fighters are lost.
                Open(kind_);
            }
        }
        ImGui::EndCombo();
    }
}

void EditorPanels::DrawRecord() {
    const Board* board = Scenes::Find<Board>();
    if (!board) return;
    GridCreator& levels = GridCreator::Instance();
    const int number = editor_.*Info(kind_).number;
    const DoiHinh* record = nullptr;
    switch (kind_) {
        case Kind::Normal:
            if (const LevelData* data = levels.GetLevelData(number)) record = &data->doiHinh;
            break;
        case Kind::Bonus:
            if (LevelBonusData* data = Records::Find(levels.levelBonusDatas, &LevelBonusData::level, number)) {
                record = &data->levelBonusDoiHinh;
                // Changes the record in memory at once, without the Save button; the comparison
                // with the board below looks at the formation and the number alone.
                ImGui::Checkbox("boss level", &data->isLevelBoss);
            }
            break;
        case Kind::Challenge:
            if (LevelChallengeData* data =
                    Records::Find(levels.levelChallengeDatas, &LevelChallengeData::level, number)) {
                record = &data->levelChallengeDoiHinh;
                ImGui::InputInt("gold reward", &data->goldReward, 100);
                // The field accepts negative input: one step of 100 down from 50 gives -50, which
                // becomes 0 here.
                data->goldReward = std::max(data->goldReward, 0);
                ChooseItem("hero reward", data->heroReward, HeroRewards());
                ChooseItem("map reward", data->mapReward, MapRewards());
            }
            break;
        case Kind::Defend:
            if (const LevelData* data = levels.GetLevelDefendData(number)) record = &data->doiHinh;
            break;
    }

    // Gathered anew at each draw, so the status follows every edit of the board.
    const DoiHinh saved = Saved(*board, Info(kind_).bothSides);
    ImGui::Separator();
    ImGui::Text("On the board: %zu fighters to save", saved.quanIDs.size());
    // The order matters: the record may be null until the second test has ruled that out. The
    // board's own number must match as well, because a save writes it into the record.
    if (!file_.readable()) {
        ImGui::TextColored(Bad, "The file could not be read: nothing is saved");
    } else if (!record) {
        ImGui::TextColored(Warning, "Level %d has no record: a save adds one", number);
    } else if (*record == saved && board->level == number) {
        ImGui::TextColored(Good, "The board shows the saved record");
    } else {
        ImGui::TextColored(Warning, "The board differs from the record of %zu", record->quanIDs.size());
    }
    // A kind that saves both sides loses no one, so its count is taken as 0 and the warning is
    // left out.
    if (const int player = Info(kind_).bothSides ? 0 : PlayerFighters(*board)) {
        ImGui::TextColored(Warning, "%d on the player's rows will not be saved", player);
    }
    if (kind_ == Kind::Defend) {
        // `TextWrapped` has no greyed variant, so the disabled colour is pushed around it and
        // popped afterwards.
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
        ImGui::TextWrapped(
            "The waves take rows 7-11, 17-21, 27-31, 37-41, 47-51 and 52 on; the check faults a fighter in a row "
            "numbered in red.");
        ImGui::PopStyleColor();
    }
}

void EditorPanels::DrawMessages() {
    ImGui::Separator();
    // A copy for this draw: pressing "clear" empties the log, while the loop below still runs over
    // these lines once more.
    const std::vector<MessageLog::Line> lines = messages_.lines();
    ImGui::Text("Messages");
    ImGui::SameLine();
    if (ImGui::SmallButton("clear")) messages_.Clear();
    ImGui::BeginChild("messages", {0, 0}, true);
    for (const MessageLog::Line& line : lines) {
        const bool error = line.level == engine::Log::Level::Error;
        if (error) ImGui::PushStyleColor(ImGuiCol_Text, Bad);
        // The text goes in as an argument, so a percent sign in a message is not read as a format.
        ImGui::TextWrapped("%s", line.text.c_str());
        if (error) ImGui::PopStyleColor();
    }
    // Follows new lines while the list is scrolled to its end; once the user scrolls up to read,
    // it stays there.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
    ImGui::EndChild();
}

void EditorPanels::HandleBoard() {
    Board* board = Scenes::Find<Board>();
    if (!board) return;
    LabelRows(*board);
    const ImGuiIO& io = ImGui::GetIO();
    // Both tests are needed: a bar at its least width can lie over the picture, and ImGui then
    // wants the mouse although the point is in the game's area.
    const bool overGame = !io.WantCaptureMouse && GameArea().Contains({io.MousePos.x, io.MousePos.y});
    const std::optional<int2> cell =
        overGame ? view_.CellAt(*board, {io.MousePos.x, io.MousePos.y}, PixelsPerPoint()) : std::nullopt;
    Slot* slot = cell ? board->SlotAt(*cell) : nullptr;
    // Highlights change when the mouse reaches another cell. Off the board the slot is null, which
    // takes the old highlight away.
    if (hovered_.Get() != slot) {
        if (hovered_) hovered_->SetHighlight(false);
        hovered_ = slot;
        if (slot) slot->SetHighlight(true);
    }

    if (overGame && io.MouseWheel != 0) {
        if (io.KeyCtrl) {
            // One notch forward multiplies the view's size by 0.85, so the cells look larger; one
            // back divides by it, about 1.18, so equal turns cancel out.
            view_.Zoom(*board, std::pow(0.85f, io.MouseWheel));
        } else {
            view_.Scroll(*board, io.MouseWheel * 2);
        }
    }
    // Leaves after the wheel, which also works over the picture beside the board; the clicks below
    // need a cell.
    if (!cell) return;
    // A click counts in the frame in which the button goes down, so dragging over cells does not
    // fill them.
    const bool place = ImGui::IsMouseClicked(ImGuiMouseButton_Left) && tool_ == Tool::Place;
    const bool remove = ImGui::IsMouseClicked(ImGuiMouseButton_Right) ||
                        (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && tool_ == Tool::Remove);
    // Without a chosen fighter a left click changes nothing, not even a fighter that stands there.
    if (place && chosen_ != ItemID::None) BoardEditing::Place(*board, chosen_, *cell);
    if (remove) BoardEditing::Remove(*board, *cell);
}

void EditorPanels::LabelRows(const Board& board) const {
    // This list lies behind ImGui's windows, so a bar covers the labels that reach under it.
    ImDrawList& draw = *ImGui::GetBackgroundDrawList();
    ImFont& font = *ImGui::GetFont();
    const Vec2 cell = BoardView::CellSize(board);
    const Vec3 origin = board.node().position();
    const auto [first, last] = view_.VisibleRows(board);
    // Window points count downward, so the higher row has the smaller y and the difference is
    // positive.
    const float rowHeight = view_.WindowPoint(origin, PixelsPerPoint()).y -
                            view_.WindowPoint(origin + Vec3(0, cell.y, 0), PixelsPerPoint()).y;
    // Numbers are thinned out when the rows get too low for the text: at 10 points a row, 21.6 /
    // 10 rounds up to 3, so rows 0, 3 and 6 are labelled. From 21.6 points on, each row is.
    const int every = std::max(1, static_cast<int>(std::ceil(LabelSize * 1.2f / rowHeight)));
    for (int row = first; row <= last; ++row) {
        if (row % every != 0) continue;
        const std::string number = std::to_string(row);
        const ImVec2 extent = font.CalcTextSizeA(LabelSize, FLT_MAX, 0, number.c_str());
        // Beside the board's rim, which lies half a cell out from the cells' middles.
        const Vec2 left = view_.WindowPoint(origin + Vec3(-0.6f * cell.x, row * cell.y, 0), PixelsPerPoint());
        ImU32 colour = RowColour;
        if (kind_ == Kind::Defend) {
            const std::optional<int> wave = WaveOf(row);
            if (wave) colour = WaveColours[*wave % 2];
            // Tested after the wave's colour, so that row 52, which is out of the waves though it
            // lies in the last band, turns red.
            if (BoardEditing::IsOutOfWaves(row)) colour = OffWaveColour;
            if (wave && row == DefendModeLevelPrefab::BandOf(*wave).minY) {
                // The last cell's middle is at Width - 1 and the rim at Width - 0.5, so the name
                // starts a tenth of a cell beyond it, as on the left.
                const Vec2 right = view_.WindowPoint(
                    origin + Vec3((GridCreator::Width - 0.4f) * cell.x, row * cell.y, 0), PixelsPerPoint());
                draw.AddText(&font, LabelSize, {right.x + LabelGap, right.y - extent.y / 2}, colour,
                             fmt::format("wave {}", *wave + 1).c_str());
            }
        }
        // Subtracting the text's width aligns the numbers on the right, so 9 and 10 end at the
        // same distance from the board; half the height centres them on the row.
        draw.AddText(&font, LabelSize, {left.x - LabelGap - extent.x, left.y - extent.y / 2}, colour, number.c_str());
    }
}

void EditorPanels::Run(void (GridEditor::*command)() const) {
    // Cleared before the command, so the messages that follow are its own.
    messages_.Clear();
    (editor_.*command)();
}

void EditorPanels::Run(void (GridEditor::*command)()) {
    messages_.Clear();
    (editor_.*command)();
}

void EditorPanels::Save() {
    messages_.Clear();
    (editor_.*Info(kind_).save)();
    // Follows the update of the record; the other way round, the file would miss the change just
    // made.
    file_.Save();
}

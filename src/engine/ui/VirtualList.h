#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/ScrollView.h"

namespace engine {

/// A vertical list that has cells only for the rows in view, and reuses those that leave it. It places and sizes its
/// content and cells itself.
class VirtualList : public ScrollView {
public:
    class DataSource {
    public:
        virtual ~DataSource() = default;
        virtual int CellCount() const = 0;
        /// The row's height.
        virtual float CellSize(int index) const = 0;
        /// Builds a blank cell below `parent`.
        virtual Node& MakeCell(Node& parent) = 0;
        /// The cell is active, and may still show another row.
        virtual void FillCell(Node& cell, int index) = 0;
    };

    /// The list does not own it, and fills no more cells once it has gone. Call `ReloadData` next.
    template <std::derived_from<DataSource> Source>
    void SetDataSource(Source& source) {
        source_ = Ref<Object>(source);
    }
    /// Asks for the rows again and goes to the top. The cells follow before the frame is drawn.
    void ReloadData();
    /// Puts that row at the top, as far as the list allows.
    void JumpTo(int index);

    /// The cell, its row, and whether it has just been filled and shown or is being put away.
    Event<Node&, int, bool> onCellVisibilityChanged;

protected:
    void OnAnimate() override;

private:
    struct Cell {
        Ref<Node> node;
        std::optional<int> row;  ///< None while it is spare.
    };

    DataSource* source() const { return dynamic_cast<DataSource*>(source_.Get()); }
    int rowCount() const { return static_cast<int>(tops_.size()) - 1; }
    void PutAway(Cell& cell);
    void Show(int row);

    Ref<Object> source_;
    std::vector<float> tops_{0};  ///< Of each row, and last the bottom of the list.
    std::vector<Cell> cells_;
    bool reloaded_ = false;
};

}  // namespace engine

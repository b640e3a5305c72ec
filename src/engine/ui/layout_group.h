#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/layout.h"

namespace engine {

/// Places its active children that have a rectangle. It acts only when the arrangement changes, so a tween may move
/// a child in between. Children end up anchored at the top left.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    void Describe(Fields& fields) override;
    bool Arrange(bool force) override;
    Vec2 PreferredSize() const override;

    Padding padding;
    Alignment align = Alignment::Center;

protected:
    struct Cell {
        Ref<RectTransform> child;
        Vec2 corner{};  // its top left, from the block's top left; y runs down
        Vec2 size{};
        bool operator==(const Cell&) const = default;
    };

    /// Gives each cell its corner and size. `room` is the space within the padding.
    virtual void Place(std::vector<Cell>& cells, Vec2 room) const = 0;

private:
    std::vector<Cell> PlacedCells() const;
    static Vec2 Extent(const std::vector<Cell>& cells);

    std::vector<Cell> _applied;
};

/// A row or a column. Children keep their own sizes unless told otherwise.
class LineLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float spacing = 0;
    bool stretchChildren = false;  // across the line, to the group's own breadth
    bool preferredSizes = false;   // along the line, to what each would like
    bool reverse = false;

protected:
    explicit LineLayoutGroup(int axis) : _axis(axis) {}

private:
    void Place(std::vector<Cell>& cells, Vec2 room) const override;

    int _axis;
};

class HorizontalLayoutGroup : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(1) {}
};

/// Cells of one size, row by row; or column by column when `rows` is given.
class GridLayoutGroup : public LayoutGroup {
public:
    GridLayoutGroup() { align = Alignment::Top; }
    void Describe(Fields& fields) override;

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columns = 0;  // 0: as many as fit
    int rows = 0;

private:
    void Place(std::vector<Cell>& cells, Vec2 room) const override;
};

}  // namespace engine

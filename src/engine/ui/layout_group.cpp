/*
 * Arranges children in a row, a column or a grid. PlacedCells gathers the children and has the
 * subclass's Place set out a block that starts at (0, 0) with y running down. Arrange then moves
 * the block into the padded rectangle and writes the cells to the children, while PreferredSize
 * measures the same block, so both agree on its extent.
 */
#include "engine/ui/layout_group.h"

namespace engine {

REGISTER_COMPONENT(HorizontalLayoutGroup);
REGISTER_COMPONENT(VerticalLayoutGroup);
REGISTER_COMPONENT(GridLayoutGroup);

namespace {

constexpr Anchors TOP_LEFT{{0, 1}, {0, 1}};
constexpr float TOLERANCE = 0.01f;

/// As fractions from the top left.
Vec2 AlignmentFromTop(Alignment align) {
    const Vec2 point = AlignmentPoint(align);
    return {point.x, 1 - point.y};
}

}  // namespace

void LayoutGroup::Describe(Fields& fields) {
    LayoutController::Describe(fields);
    fields("padding", padding)("align", align);
}

std::vector<LayoutGroup::Cell> LayoutGroup::PlacedCells() const {
    std::vector<Cell> cells;
    for (const auto& child : Object()->ChildList()) {
        if (!child->IsActive()) continue;
        const Ref<RectTransform> rect = child->GetComponent<RectTransform>();
        const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
        if (rect && !(element && element->ignoreLayout)) cells.push_back({rect});
    }
    Place(cells, GetRectTransform()->Size() - padding.Total());
    return cells;
}

// With no cells the extent is zero, so an empty group prefers just its padding.
Vec2 LayoutGroup::Extent(const std::vector<Cell>& cells) {
    Vec2 extent{};
    for (const Cell& cell : cells) extent = glm::max(extent, cell.corner + cell.size);
    return extent;
}

Vec2 LayoutGroup::PreferredSize() const { return Extent(PlacedCells()) + padding.Total(); }

bool LayoutGroup::Arrange(bool force) {
    std::vector<Cell> cells = PlacedCells();
    // Slack is negative when the block is too big; centred, it then sticks out equally on both
    // sides.
    const Vec2 slack = GetRectTransform()->Size() - padding.Total() - Extent(cells);
    const Vec2 start = Vec2(padding.min.x, padding.max.y) + slack * AlignmentFromTop(align);
    for (Cell& cell : cells) cell.corner += start;
    // Compares with the cells last applied, not with where the children stand now.
    if (!force && cells == _applied) return false;

    for (const auto& [child, corner, size] : cells) {
        child->SetAnchors(TOP_LEFT);
        child->SetSizeDelta(size);
        // Turns a top left corner with y down into a pivot position with y up. A corner of (10,
        // 20), a size of (100, 40) and a centred pivot give (60, -40).
        child->SetAnchoredPosition(Vec2(corner.x, -corner.y - size.y) + size * child->Pivot());
    }
    _applied = std::move(cells);
    return true;
}

void LineLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing)("stretchChildren", stretchChildren)("preferredSizes", preferredSizes);
    fields("reverse", reverse);
}

void LineLayoutGroup::Place(std::vector<Cell>& cells, Vec2 room) const {
    if (reverse) std::ranges::reverse(cells);
    const int across = 1 - _axis;
    float along = 0;
    float breadth = 0;
    for (Cell& cell : cells) {
        cell.size = cell.child->Size();
        if (preferredSizes) cell.size[_axis] = Layout::PreferredSize(*cell.child)[_axis];
        if (stretchChildren) cell.size[across] = room[across];
        cell.corner[_axis] = along;
        // The spacing after the last child moves no corner, so it is not in the extent: two
        // children of 50 with spacing 10 take 110.
        along += cell.size[_axis] + spacing;
        breadth = std::max(breadth, cell.size[across]);
    }
    // Needs a second loop, as the breadth is known only after the first. Centred in a breadth of
    // 100, a child of 40 starts at 30.
    for (Cell& cell : cells) cell.corner[across] = (breadth - cell.size[across]) * AlignmentFromTop(align)[across];
}

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize)("spacing", spacing)("columns", columns)("rows", rows);
}

void GridLayoutGroup::Place(std::vector<Cell>& cells, Vec2 room) const {
    const Vec2 step = cellSize + spacing;
    // A row has one gap fewer than cells, hence the added spacing: with cells of 100 and gaps of
    // 10, a room of 320 gives 330 / 110 = 3. The tolerance keeps rounding from losing the last
    // column, and the lower bound avoids dividing by zero.
    const int fitting = static_cast<int>((room.x + spacing.x + TOLERANCE) / std::max(step.x, 1.0f));
    const int perRow = columns > 0 ? columns : std::max(fitting, 1);
    for (int i = 0; i < std::ssize(cells); ++i) {
        // `rows` wins over `columns`. With two rows, cell 2 opens the second column.
        cells[i].corner = step * (rows > 0 ? Vec2(i / rows, i % rows) : Vec2(i % perRow, i / perRow));
        cells[i].size = cellSize;
    }
}

}  // namespace engine

#pragma once
// A grid layout: places the active children of its object in cells of cellSize with
// spacing, row by row (startAxis Horizontal) or column by column, from the top left,
// limited to constraintCount columns (FixedColumns) or rows (FixedRows) when constrained.
#include "../component.h"
#include "../math.h"
#include "../registry.h"

namespace dt {

enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumns, FixedRows };

class GridLayout : public ComponentOf<GridLayout> {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    float padding[4] = {0, 0, 0, 0};  // left, right, top, bottom
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 1;
    bool centerChildren = false;

    void layout();  // applied by the engine before drawing and hit-testing each frame
    // Also placed as soon as the grid exists, so whatever measures its cells on creation
    // (a group growing with the UI size) sees them where they will be drawn.
    void onCreated() override { layout(); }
    static void reflect(TypeBuilder<GridLayout>& t);
};

}  // namespace dt

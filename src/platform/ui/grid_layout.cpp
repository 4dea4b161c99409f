// The grid layout: cells of cellSize with spacing, filled from the top left along the start
// axis, the count per row or column fixed by the constraint or fitted to the rectangle.
#include "grid_layout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../scene_object.h"

namespace dt {

template <>
void FieldCodec<GridAxis>::read(GridAxis& out, const nlohmann::json& v, LoadContext& ctx) {
    out = static_cast<GridAxis>(codec::oneOf(v, ctx, {"Horizontal", "Vertical"}));
}

template <>
void FieldCodec<GridConstraint>::read(GridConstraint& out, const nlohmann::json& v, LoadContext& ctx) {
    out = static_cast<GridConstraint>(codec::oneOf(v, ctx, {"Flexible", "FixedColumns", "FixedRows"}));
}

// Padding: [left, right, top, bottom].
template <>
void FieldCodec<float[4]>::read(float (&out)[4], const nlohmann::json& v, LoadContext& ctx) {
    float tmp[4];
    codec::numbers(v, ctx, tmp, 4, 4);
    std::copy(tmp, tmp + 4, out);
}

namespace {
int ceilDiv(int a, int b) { return (a + b - 1) / b; }

// How many cells fit along one side of the rectangle (at least one).
int fitting(float length, float cell, float gap) {
    const float step = cell + gap;
    if (step <= 0) return 1;
    return std::max(1, static_cast<int>(std::floor((length + gap + 0.001f) / step)));
}
}  // namespace

void GridLayout::layout() {
    SceneObject& self = object();
    std::vector<SceneObject*> cells;
    for (const auto& ch : self.children())
        if (ch->activeSelf()) cells.push_back(ch.get());
    const int n = static_cast<int>(cells.size());
    if (n == 0) return;

    const Vec2 size = self.rectSize();
    const float padH = padding[0] + padding[1], padV = padding[2] + padding[3];
    const int fixedCount = std::max(1, constraintCount);

    int countX = 0, countY = 0;
    switch (constraint) {
    case GridConstraint::FixedColumns:
        countX = fixedCount;
        countY = ceilDiv(n, countX);
        break;
    case GridConstraint::FixedRows:
        countY = fixedCount;
        countX = ceilDiv(n, countY);
        break;
    case GridConstraint::Flexible:
        countX = fitting(size.x - padH, cellSize.x, spacing.x);
        countY = fitting(size.y - padV, cellSize.y, spacing.y);
        break;
    }

    // Cells per line along the start axis; the used rows and columns frame the block that
    // centerChildren centres.
    const bool rows = startAxis == GridAxis::Horizontal;
    const int perLine = rows ? countX : countY;
    const int usedX = rows ? std::clamp(countX, 1, n) : std::clamp(countX, 1, ceilDiv(n, perLine));
    const int usedY = rows ? std::clamp(countY, 1, ceilDiv(n, perLine)) : std::clamp(countY, 1, n);
    const Vec2 block{usedX * cellSize.x + (usedX - 1) * spacing.x, usedY * cellSize.y + (usedY - 1) * spacing.y};

    Vec2 start{padding[0], padding[2]};  // from the top left corner, y downwards
    if (centerChildren) {
        start.x += (size.x - padH - block.x) * 0.5f;
        start.y += (size.y - padV - block.y) * 0.5f;
    }

    for (int i = 0; i < n; ++i) {
        const int col = rows ? i % perLine : i / perLine;
        const int row = rows ? i / perLine : i % perLine;
        const float left = start.x + col * (cellSize.x + spacing.x);
        const float top = start.y + row * (cellSize.y + spacing.y);

        // Put the child's rectangle exactly on the cell, whatever its anchors.
        RectTransform& r = cells[i]->rect();
        const Vec2 span{r.anchorMax.x - r.anchorMin.x, r.anchorMax.y - r.anchorMin.y};
        r.sizeDelta = {cellSize.x - size.x * span.x, cellSize.y - size.y * span.y};
        const Vec2 pivotAt{left + r.pivot.x * cellSize.x, size.y - top - cellSize.y + r.pivot.y * cellSize.y};
        const Vec2 anchorAt{size.x * (r.anchorMin.x + span.x * r.pivot.x), size.y * (r.anchorMin.y + span.y * r.pivot.y)};
        r.anchoredPosition = {pivotAt.x - anchorAt.x, pivotAt.y - anchorAt.y};
    }
}

void GridLayout::reflect(TypeBuilder<GridLayout>& t) {
    t.field("cellSize", &GridLayout::cellSize)
        .field("spacing", &GridLayout::spacing)
        .field("padding", &GridLayout::padding)
        .field("startAxis", &GridLayout::startAxis)
        .field("constraint", &GridLayout::constraint)
        .field("constraintCount", &GridLayout::constraintCount)
        .field("centerChildren", &GridLayout::centerChildren)
        .op("layout", &GridLayout::layout);
}

}  // namespace dt

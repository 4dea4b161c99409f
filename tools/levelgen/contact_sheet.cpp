/*
 * Lays the pictures out six to a row, shrinks each into its cell, draws its region boxes over it
 * and a caption below, and writes the sheet as one PNG. The entries only point at their pictures,
 * so those must outlive the call.
 */
#include "contact_sheet.h"

#include <cmath>

#include "png_writer.h"
#include "shapes.h"

namespace levelgen {

void writeContactSheet(const std::string& path, const std::string& title, const std::vector<SheetEntry>& entries) {
    const int cols = 6, cell = 256, gap = 12, header = 56, label = 22;
    // Rounds up, so 7 entries take (7 + 5) / 6 = 2 rows; an empty list gives 0 rows and a sheet
    // with just the title.
    const int rows = static_cast<int>((entries.size() + cols - 1) / cols);
    const int cellH = 257;
    Surface sheet(cols * (cell + gap) + gap, header + rows * (cellH + label + gap) + gap, false);
    Context cr(sheet);
    setColour(cr, hex("#24202e"));
    cairo_paint(cr);
    setColour(cr, {1, 1, 1});
    setFont(cr, 28);
    cairo_move_to(cr, gap, 38);
    cairo_show_text(cr, title.c_str());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const SheetEntry& e = entries[i];
        double x = gap + static_cast<double>(i % cols) * (cell + gap);
        double y = header + static_cast<double>(i / cols) * (cellH + label + gap);
        // Each axis has its own factor, so a picture of any size fills its cell; the region boxes
        // below use the same two factors to land on the right spot.
        double sx = static_cast<double>(cell) / e.left->width(), sy = static_cast<double>(cellH) / e.left->height();
        {
            // The shift and scale must end with this block, because the boxes and captions are
            // placed in sheet pixels.
            Saved keep(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, sx, sy);
            cairo_set_source_surface(cr, e.left->get(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
        }
        // Each region boxed and numbered as in level.json (Diff01 is 1).
        setFont(cr, 10);
        for (std::size_t n = 0; n < e.level.regions.size(); ++n) {
            const Rect& r = e.level.regions[n].rect;
            double rx = x + r.x * sx, ry = y + r.y * sy;
            cairo_rectangle(cr, rx, ry, r.w * sx, r.h * sy);
            cairo_set_line_width(cr, 1.6);
            setColour(cr, hex("#ff2d6f"));
            cairo_stroke(cr);
            std::string number = std::to_string(n + 1);
            // The tag widens with its digits: "7" gets 9 pixels, "12" gets 15.
            cairo_rectangle(cr, rx, ry, 6.0 * static_cast<double>(number.size()) + 3, 11);
            fillFlat(cr, hex("#ff2d6f"));
            setColour(cr, {1, 1, 1});
            cairo_move_to(cr, rx + 1.5, ry + 9.5);
            cairo_show_text(cr, number.c_str());
        }
        setColour(cr, hex("#e0dcea"));
        setFont(cr, 15, false);
        std::string text = "level " + std::to_string(e.level.level);
        if (!e.level.setting.empty()) text += ": " + e.level.setting;
        cairo_move_to(cr, x, y + cellH + 17);
        cairo_show_text(cr, text.c_str());
    }
    writePng(sheet, path);
}

}  // namespace levelgen

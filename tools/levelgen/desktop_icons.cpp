/*
 * Writes one square PNG per listed size into its own folder of the icon tree, resampling the given
 * picture for each size it does not already have.
 */
#include "desktop_icons.h"

#include <filesystem>

#include "png_writer.h"

namespace levelgen {

namespace {
// Width and height are scaled separately to fill the square, so only a square picture keeps its
// proportions.
Surface scaled(const Surface& picture, int side) {
    Surface out(side, side, true);
    Context cr(out);
    cairo_scale(cr, static_cast<double>(side) / picture.width(), static_cast<double>(side) / picture.height());
    cairo_set_source_surface(cr, picture.get(), 0, 0);
    // Box filtering keeps the small sizes from aliasing.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    return out;
}
}  // namespace

void writeDesktopIcons(const Surface& icon, const std::string& out) {
    for (int side : kDesktopIconSizes) {
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        const std::string dir = out + "/desktop/icons/hicolor/" + size + "/apps";
        std::filesystem::create_directories(dir);
        const std::string file = dir + "/" + kDesktopIconName + ".png";
        // A size equal to the icon's own width is written as it is, which spares it a needless
        // resampling.
        if (side == icon.width()) writePng(icon, file);
        else writePng(scaled(icon, side), file);
    }
}

}  // namespace levelgen

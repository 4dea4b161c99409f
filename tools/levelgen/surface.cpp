/*
 * Ties Cairo surfaces and contexts to the lifetime of C++ objects. Each new surface passes through
 * the adopting constructor, which checks it and caches its size, stride and pixel pointer for
 * direct access. Moves hand over ownership, and readPng redraws a loaded picture into a fresh
 * surface of the same size.
 */
#include "surface.h"

#include <filesystem>
#include <utility>

#include "error.h"

namespace levelgen {

Surface::Surface(int width, int height, bool withAlpha)
    : Surface(cairo_image_surface_create(withAlpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24,
                                         width, height)) {}

Surface::Surface(cairo_surface_t* adopted) : surface_(adopted) {
    // Cairo reports a failed creation through the surface's status, not a null pointer, so this
    // comes before its properties are read.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        throw Error(std::string("cannot create picture: ") +
                    cairo_status_to_string(cairo_surface_status(surface_)));
    width_ = cairo_image_surface_get_width(surface_);
    height_ = cairo_image_surface_get_height(surface_);
    data_ = cairo_image_surface_get_data(surface_);
    stride_ = cairo_image_surface_get_stride(surface_);
    alpha_ = cairo_image_surface_get_format(surface_) == CAIRO_FORMAT_ARGB32;
}

Surface::Surface(Surface&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)), width_(other.width_), height_(other.height_),
      data_(other.data_), stride_(other.stride_), alpha_(other.alpha_) {}

Surface& Surface::operator=(Surface&& other) noexcept {
    // Swapping hands the old surface to the other object, whose destructor releases it, and makes
    // self-assignment harmless.
    std::swap(surface_, other.surface_);
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    std::swap(data_, other.data_);
    std::swap(stride_, other.stride_);
    std::swap(alpha_, other.alpha_);
    return *this;
}

Surface::~Surface() {
    if (surface_) cairo_surface_destroy(surface_);
}

Surface Surface::readPng(const std::string& path) {
    // With an error code, a failed lookup counts as no such file and does not throw a filesystem
    // exception.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw Error(path + ": no such file");
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        // The reason is read before the surface that holds the status is released.
        std::string why = cairo_status_to_string(cairo_surface_status(s));
        cairo_surface_destroy(s);
        throw Error(path + ": not a readable PNG picture (" + why + ")");
    }
    // Cairo keeps the file's bytes beside the pixels and then refuses pixel changes; a copy
    // of the pixels alone can be changed.
    Surface read(s);
    Surface copy(read.width(), read.height(), cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32);
    {
        Context cr(copy);
        cairo_set_source_surface(cr, s, 0, 0);
        // The source operator copies alpha along with colour and does not blend with what is
        // there.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
    }
    // Drawing must be flushed before callers read pixels straight from memory.
    copy.flush();
    return copy;
}

// The context takes its own reference to the target, separate from the Surface's.
Context::Context(cairo_surface_t* target) : cr_(cairo_create(target)) {}

Context::~Context() { cairo_destroy(cr_); }

}  // namespace levelgen

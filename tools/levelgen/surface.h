#pragma once
// Owning wrappers of Cairo image surfaces and drawing contexts, and pixel access for the
// validator and the importer.
#include <cairo.h>

#include <cstdint>
#include <string>

namespace levelgen {

class Surface {
public:
    Surface(int width, int height, bool withAlpha);
    explicit Surface(cairo_surface_t* adopted);  // takes ownership
    Surface(Surface&& other) noexcept;
    Surface& operator=(Surface&& other) noexcept;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    // Reads a PNG; a missing or unreadable file is an Error naming the path.
    static Surface readPng(const std::string& path);

    cairo_surface_t* get() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool hasAlpha() const { return alpha_; }

    // Pixels as 0xAARRGGBB, premultiplied as Cairo keeps them; flush() before reading
    // after drawing, markDirty() after writing.
    std::uint32_t pixel(int x, int y) const {
        std::uint32_t v = reinterpret_cast<const std::uint32_t*>(data_ + y * stride_)[x];
        return alpha_ ? v : (v | 0xFF000000u);
    }
    void setPixel(int x, int y, std::uint32_t argb) { reinterpret_cast<std::uint32_t*>(data_ + y * stride_)[x] = argb; }
    void flush() const { cairo_surface_flush(surface_); }
    void markDirty() { cairo_surface_mark_dirty(surface_); }

private:
    cairo_surface_t* surface_ = nullptr;
    int width_ = 0, height_ = 0;
    unsigned char* data_ = nullptr;
    int stride_ = 0;
    bool alpha_ = false;
};

class Context {
public:
    explicit Context(const Surface& target) : Context(target.get()) {}
    explicit Context(cairo_surface_t* target);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();
    operator cairo_t*() const { return cr_; }

private:
    cairo_t* cr_;
};

// Cairo's save/restore as a scope.
class Saved {
public:
    explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;
    ~Saved() { cairo_restore(cr_); }

private:
    cairo_t* cr_;
};

}  // namespace levelgen

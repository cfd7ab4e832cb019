/*
 * Holds premultiplied pixels and converts at both ends: SVG is rendered straight into them, and
 * PNG gets them with the alpha divided out. Pasting overwrites and adds a border, while blending
 * mixes by alpha; both count on the caller to leave enough room.
 */
#include "tools/content/pictures/Image.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <memory>

#include "tools/content/Job.h"

namespace content::pictures {
namespace {

template <class T, class Free>
std::unique_ptr<T, Free> own(T* object, Free free) {
    return {object, free};
}

}  // namespace

Image::Image(const Drawing& drawing) : Image(drawing.width, drawing.height) {
    // Cairo draws into pixels_ itself, which starts at zero, that is, transparent. Its ARGB32 has
    // alpha in the top byte of a uint32_t.
    const auto surface = own(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                                                 CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4),
                             cairo_surface_destroy);
    const auto canvas = own(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(width_), double(height_)};
    GError* error = nullptr;
    const auto document =
        own(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error),
            g_object_unref);
    if (!document || !rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &error)) {
        throw SourceError(drawing.file, drawing.line, own(error, g_error_free)->message);
    }
    // Cairo may hold drawing back until it is flushed, and the pixels are read directly from here
    // on.
    cairo_surface_flush(surface.get());
}

void Image::paste(const Image& image, int x, int y) {
    // Rows beyond the image repeat its first or last row, so the corners of the border repeat the
    // corner pixels.
    for (int row = -kBorder; row < image.height_ + kBorder; ++row) {
        const uint32_t* from =
            &image.pixels_[static_cast<size_t>(std::clamp(row, 0, image.height_ - 1)) * image.width_];
        uint32_t* to = &pixels_[(y + row) * width_ + x];
        std::fill_n(to - kBorder, kBorder, from[0]);
        std::copy_n(from, image.width_, to);
        std::fill_n(to + image.width_, kBorder, from[image.width_ - 1]);
    }
}

void Image::blend(const Image& image, int x, int y) {
    for (size_t i = 0; i < image.pixels_.size(); ++i) {
        const uint32_t over = image.pixels_[i];
        uint32_t& pixel = pixels_[(y + i / image.width_) * width_ + x + i % image.width_];
        uint32_t under = 0;
        // Half-transparent red, with alpha and red 128, over white leaves 255 * 127 / 255 = 127 of
        // each channel, and red becomes 128 + 127 = 255. A premultiplied channel is at most its
        // alpha, so the sum below does not carry into the next channel.
        for (int shift = 0; shift < 32; shift += 8)
            under |= (pixel >> shift & 0xff) * (255 - (over >> 24)) / 255 << shift;
        pixel = over + under;
    }
}

std::string Image::toPng() const {
    std::vector<uint8_t> rgba(pixels_.size() * 4);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const uint32_t alpha = pixels_[i] >> 24;
        if (alpha == 0) continue;
        for (int channel = 0; channel < 3; ++channel) {
            const uint32_t value = pixels_[i] >> (16 - 8 * channel) & 0xff;
            // Rounded to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 was
            // skipped above, as it cannot be divided by.
            rgba[i * 4 + channel] = std::min(255u, (value * 255 + alpha / 2) / alpha);
        }
        rgba[i * 4 + 3] = alpha;
    }
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(width_),
                  .height = png_uint_32(height_),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound; writing sets it to the bytes used, and the string is then cut to that.
    size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) {
        throw std::runtime_error(png.message);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace content::pictures

#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/base/Log.h"

namespace engine {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

constexpr int kOpaque = 255;

// Replaces each colour channel of the translucent pixels with convert(channel, alpha).
void convertChannels(std::vector<uint8_t>& pixels, auto convert) {
    for (uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += Image::kBytesPerPixel) {
        const int alpha = pixel[3];
        if (alpha == kOpaque) continue;
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>(alpha == 0 ? 0 : convert(pixel[i], alpha));
    }
}

// SDL shares one pixel format among the surfaces of all threads, under a lock of its own that the thread sanitizer
// cannot see, so the sanitizer is not shown this read of it.
__attribute__((no_sanitize("thread"))) uint32_t pixelFormatOf(const SDL_Surface& surface) {
    return surface.format->format;
}

}  // namespace

std::optional<Image> decodeImage(std::string_view bytes) {
    SdlSurface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (surface && pixelFormatOf(*surface) != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const uint8_t*>(surface->pixels);
    Image image{surface->w, surface->h, {first, first + static_cast<size_t>(surface->pitch) * surface->h}};
    convertChannels(image.pixels, [](int channel, int alpha) { return (channel * alpha + kOpaque / 2) / kOpaque; });
    return image;
}

bool savePng(const Image& image, const std::filesystem::path& file) {
    std::vector<uint8_t> straight = image.pixels;
    convertChannels(straight, [](int channel, int alpha) { return std::min(channel * kOpaque / alpha, kOpaque); });
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        straight.data(), image.width, image.height, 32, image.width * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    if (surface && IMG_SavePNG(surface.get(), file.c_str()) == 0) return true;
    log::error("cannot write {}: {}", file.native(), SDL_GetError());
    return false;
}

}  // namespace engine

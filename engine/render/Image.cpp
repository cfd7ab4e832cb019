#include "engine/render/Image.h"

#include <SDL_image.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <span>

#include "engine/base/Log.h"

namespace engine {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

constexpr int kOpaque = 255;

// Replaces each colour channel of the translucent pixels with convert(channel, alpha).
void convertChannels(std::span<uint8_t> pixels, auto convert) {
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

// Bytes copied between handing the pages behind them back to the system.
constexpr size_t kCopyStep = 1 << 20;

// Copies the decoder's pixels out, giving back their pages as they are copied, so that a large picture lies in memory
// once and not twice while it moves. The decoder's surface is freed right after.
std::vector<uint8_t> moveOut(std::span<uint8_t> from) {
    std::vector<uint8_t> to;
    to.reserve(from.size());
    for (size_t done = 0; done < from.size(); done += kCopyStep) {
        const std::span<uint8_t> step = from.subspan(done, std::min(kCopyStep, from.size() - done));
        to.insert(to.end(), step.begin(), step.end());
        giveBackPages(step);
    }
    return to;
}

}  // namespace

void giveBackPages(std::span<uint8_t> bytes) {
    static const auto kPageBytes = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t first = (reinterpret_cast<uintptr_t>(bytes.data()) + kPageBytes - 1) / kPageBytes * kPageBytes;
    const uintptr_t end = reinterpret_cast<uintptr_t>(bytes.data() + bytes.size()) / kPageBytes * kPageBytes;
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

std::optional<Image> decodeImage(std::string_view bytes) {
    SdlSurface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (surface && pixelFormatOf(*surface) != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    // Rows of four-byte pixels have no padding.
    const std::span pixels(static_cast<uint8_t*>(surface->pixels), static_cast<size_t>(surface->pitch) * surface->h);
    convertChannels(pixels, [](int channel, int alpha) { return (channel * alpha + kOpaque / 2) / kOpaque; });
    return Image{surface->w, surface->h, moveOut(pixels)};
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

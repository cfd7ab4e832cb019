#include "engine/ui/text/Typeface.h"

#include <SDL_ttf.h>

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/base/Files.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/ui/text/Utf8.h"

namespace engine::typeface {
namespace {

constexpr std::array kFontFiles{"fonts/main.ttf", "fonts/fallback.ttf", "fonts/fallback-cjk.ttf"};
constexpr char32_t kUnknown = '?';
constexpr int kMeasuringSize = 1000;  // Pixels to the em: the library measures in whole pixels.
constexpr size_t kMostCachedAdvances = 1 << 14;

// A change of size empties the library's caches, so measuring and drawing each have the font open.
struct Font {
    TTF_Font* measuring = nullptr;
    TTF_Font* drawing = nullptr;
};

struct Glyph {
    Font font;
    char32_t code;
};

Font open(const char* file) {
    if (!TTF_WasInit()) TTF_Init();
    const std::string path = files::fullPath(file);
    const Font font{TTF_OpenFont(path.c_str(), kMeasuringSize), TTF_OpenFont(path.c_str(), kMeasuringSize)};
    if (!font.measuring || !font.drawing) {
        log::contentError("font {} is missing or damaged", file);
        return {};
    }
    TTF_SetFontHinting(font.measuring, TTF_HINTING_NONE);
    TTF_SetFontHinting(font.drawing, TTF_HINTING_NONE);
    return font;
}

// Each font is opened when a character first needs it, and stays open.
std::optional<Glyph> findGlyph(char32_t code) {
    if (utf8::isControl(code)) return {};
    if (code == utf8::kInvalid) return findGlyph(kUnknown);

    auto& fonts = lasting<std::array<std::optional<Font>, kFontFiles.size()>>();
    for (size_t i = 0; i < fonts.size(); ++i) {
        std::optional<Font>& font = fonts[i];
        if (!font) font = open(kFontFiles[i]);
        if (font->measuring && TTF_GlyphIsProvided32(font->measuring, code)) return Glyph{*font, code};
    }
    return code == kUnknown ? std::nullopt : findGlyph(kUnknown);
}

// Between two bars, so that ink which overhangs the ends is not counted.
int fencedWidth(TTF_Font* font, std::u32string_view text) {
    int width = 0;
    TTF_SizeUTF8(font, ('|' + utf8::encode(text) + '|').c_str(), &width, nullptr);
    return width;
}

float measureAdvance(char32_t code, char32_t next) {
    const std::optional<Glyph> glyph = findGlyph(code);
    if (!glyph) return 0;
    TTF_Font* font = glyph->font.measuring;

    // The library applies a modern font's kerning only to whole strings, so it is read off a pair.
    const std::optional<Glyph> following = findGlyph(next);
    int pixels = 0;
    if (following && following->font.measuring == font) {
        const char32_t pair[] = {glyph->code, following->code};
        pixels = fencedWidth(font, {pair, 2}) - fencedWidth(font, {pair + 1, 1});
    } else {
        TTF_GlyphMetrics32(font, glyph->code, nullptr, nullptr, nullptr, nullptr, &pixels);
    }
    return static_cast<float>(std::max(pixels, 0)) / kMeasuringSize;
}

Coverage alphaOf(const SDL_Surface& surface, Vec2 pen) {
    Coverage coverage(surface.w, surface.h, pen);
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            static_cast<const uint32_t*>(surface.pixels) + static_cast<size_t>(y) * surface.pitch / sizeof(uint32_t);
        for (int x = 0; x < surface.w; ++x) coverage.at(x, y) = row[x] >> surface.format->Ashift;
    }
    return coverage;
}

}  // namespace

float advance(char32_t code, char32_t next) {
    auto& cache = lasting<std::unordered_map<uint64_t, float>, Font>();
    if (cache.size() >= kMostCachedAdvances) cache.clear();
    const auto [entry, isNew] = cache.try_emplace(uint64_t{code} << 32 | next);
    if (isNew) entry->second = measureAdvance(code, next);
    return entry->second;
}

Coverage rasterize(char32_t code, int pixelsPerEm) {
    const std::optional<Glyph> glyph = findGlyph(code);
    if (!glyph) return {};
    TTF_Font* font = glyph->font.drawing;
    TTF_SetFontSize(font, pixelsPerEm);

    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, glyph->code, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};

    // The surface is one line high, and grows for ink that lies left of the pen or above the line.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, glyph->code, &left, nullptr, nullptr, &top, nullptr);
    return alphaOf(*surface, {std::max(-left, 0), std::max(top, TTF_FontAscent(font))}).trimmed();
}

}  // namespace engine::typeface

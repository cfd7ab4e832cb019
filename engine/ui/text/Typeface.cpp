#include "engine/ui/text/Typeface.h"

#include <SDL_ttf.h>

#include <memory>
#include <optional>
#include <ranges>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Files.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/ui/text/Utf8.h"

namespace engine::typeface {
namespace {

constexpr std::string_view kFontList = "fonts.txt";
constexpr int kMeasuringSize = 1000;  // Pixels to the em: the library measures in whole pixels.
constexpr size_t kMostCachedAdvances = 1 << 14;
// The library's own script and direction, in which it shapes nothing but kerning.
constexpr const char* kNoScript = "Zzzz";

// A change of size empties the library's caches, so measuring and drawing each have the font open.
struct Font {
    TTF_Font* measuring = nullptr;
    TTF_Font* drawing = nullptr;
};

struct Fonts {
    Fonts() {
        const std::optional<std::string> list = files::read(kFontList);
        if (!list) log::contentError("the list of fonts, {}, is missing", kFontList);
        std::istringstream lines(list.value_or(""));
        for (std::string name; std::getline(lines, name);) {
            if (!name.empty()) names.push_back(name);
        }
        opened.resize(names.size());
    }

    std::vector<std::string> names;
    std::vector<std::optional<Font>> opened;  // Each when a character first needs it; it stays open.
};

// Kept for the game's life: they are players' names, which are few and short.
struct Word {
    int font;
    std::string script;
    bool rightToLeft;
    std::string text;
};

struct Words {
    std::vector<Word> list;
    std::unordered_map<std::u32string, char32_t> codes;
};

struct Glyph {
    Font font;
    char32_t code;
};

Fonts& fonts() {
    return lasting<Fonts>();
}

Font open(const std::string& file) {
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

const Font& fontAt(int index) {
    std::optional<Font>& font = fonts().opened.at(index);
    if (!font) font = open(fonts().names[index]);
    return *font;
}

bool provides(int index, char32_t code) {
    TTF_Font* font = fontAt(index).measuring;
    return font && TTF_GlyphIsProvided32(font, code);
}

// Once for each character, however often it is shown.
void reportMissing(char32_t code) {
    if (lasting<std::unordered_set<char32_t>, Glyph>().insert(code).second) {
        log::warning("no font has U+{:04X}, which shows as a box", static_cast<uint32_t>(code));
    }
}

std::optional<Glyph> findGlyph(char32_t code) {
    if (utf8::isControl(code) || fonts().names.empty()) return {};
    int font = fontFor(code);
    if (font == kNoFont) {
        reportMissing(code);
        font = 0;
    }
    if (!fontAt(font).measuring) return {};
    return Glyph{fontAt(font), code};
}

const Word& wordOf(char32_t code) {
    return lasting<Words>().list.at(code - kFirstWord);
}

// Shapes what the font measures or draws as the word's script asks, until it goes.
class Shaping {
public:
    Shaping(TTF_Font* font, const Word& word) : font_(font) {
        if (TTF_SetFontScriptName(font, word.script.c_str()) != 0) {
            [[maybe_unused]] static const bool reported =
                (log::error("the font library cannot shape {} text", word.script), true);
        }
        TTF_SetFontDirection(font, word.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    }
    ~Shaping() {
        TTF_SetFontScriptName(font_, kNoScript);
        TTF_SetFontDirection(font_, TTF_DIRECTION_LTR);
    }
    Shaping(const Shaping&) = delete;
    Shaping& operator=(const Shaping&) = delete;

private:
    TTF_Font* font_;
};

int widthOf(TTF_Font* font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

// Between two bars, so that ink which overhangs the ends is not counted.
int fencedWidth(TTF_Font* font, std::string_view text) {
    return widthOf(font, fmt::format("|{}|", text));
}

float measureAdvance(char32_t code, char32_t next) {
    if (isWord(code)) {
        const Word& word = wordOf(code);
        TTF_Font* font = fontAt(word.font).measuring;
        const Shaping shaping(font, word);
        return static_cast<float>(fencedWidth(font, word.text) - fencedWidth(font, "")) / kMeasuringSize;
    }
    const std::optional<Glyph> glyph = findGlyph(code);
    if (!glyph) return 0;
    TTF_Font* font = glyph->font.measuring;

    // The library applies a modern font's kerning only to whole strings, so it is read off a pair.
    const std::optional<Glyph> following = isWord(next) ? std::nullopt : findGlyph(next);
    int pixels = 0;
    if (following && following->font.measuring == font) {
        const char32_t pair[] = {glyph->code, following->code};
        pixels = fencedWidth(font, utf8::encode({pair, 2})) - fencedWidth(font, utf8::encode({pair + 1, 1}));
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

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface render(TTF_Font* font, const std::string& text) {
    return {TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}), SDL_FreeSurface};
}

// The library says nothing of where the pen stands in a line that it draws: the line grows for ink that lies left
// of it or above the font's ascent. So the word is drawn behind a fence, a glyph of known shape and a space, which
// shows where the pen and the baseline are, and the fence is then wiped out.
Coverage rasterizeWord(const Word& word, int pixelsPerEm) {
    TTF_Font* font = fontAt(word.font).drawing;
    TTF_SetFontSize(font, pixelsPerEm);
    const Shaping shaping(font, word);

    const char32_t fenceCode = TTF_GlyphIsProvided32(font, '|') ? U'|' : U'\uFFFF';  // Else the missing-glyph box.
    const std::string fence = utf8::encode({&fenceCode, 1});
    // In the text's own order: right to left, what comes last stands on the left.
    const std::string before = word.rightToLeft ? " " + fence : fence + " ";
    const Surface surface = render(font, word.rightToLeft ? word.text + before : before + word.text);
    if (!surface) return {};
    Coverage coverage = alphaOf(*surface, {});

    int left = 0;
    int right = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, fenceCode, &left, &right, nullptr, &top, nullptr);
    int fenceColumn = 0;  // Its leftmost ink.
    while (fenceColumn < coverage.width && std::ranges::none_of(std::views::iota(0, coverage.height), [&](int y) {
               return coverage.at(fenceColumn, y) > 0;
           })) {
        ++fenceColumn;
    }
    const int fenceEnd = std::min(fenceColumn + right - left + 1, coverage.width);
    int fenceTop = 0;
    while (fenceTop < coverage.height && std::ranges::none_of(std::views::iota(fenceColumn, fenceEnd),
                                                              [&](int x) { return coverage.at(x, fenceTop) > 0; })) {
        ++fenceTop;
    }
    if (fenceColumn == coverage.width || fenceTop == coverage.height) return {};

    // The line's width is from its leftmost ink, or its pen if that is further left, to the end of its advance.
    const int fencePen = fenceColumn - left;
    const int penAfterFence = fencePen + widthOf(font, before) + std::min(left, 0);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < fenceEnd; ++x) coverage.at(x, y) = 0;
    }
    coverage.pen = Vec2{penAfterFence, fenceTop + top};
    return coverage.trimmed();
}

}  // namespace

int fontFor(char32_t code, int preferred) {
    if (preferred != kNoFont && provides(preferred, code)) return preferred;
    for (int font = 0; font < static_cast<int>(fonts().names.size()); ++font) {
        if (provides(font, code)) return font;
    }
    return kNoFont;
}

std::string_view fontName(int font) {
    return font == kNoFont ? std::string_view() : fonts().names.at(font);
}

char32_t word(int font, uint32_t script, bool rightToLeft, std::u32string_view text) {
    Words& words = lasting<Words>();
    std::u32string key{static_cast<char32_t>(font), static_cast<char32_t>(script), rightToLeft};
    key += text;
    const auto [entry, isNew] = words.codes.try_emplace(std::move(key), kFirstWord + words.list.size());
    if (isNew) {
        const char tag[] = {static_cast<char>(script >> 24), static_cast<char>(script >> 16),
                            static_cast<char>(script >> 8), static_cast<char>(script), 0};
        words.list.push_back({font, tag, rightToLeft, utf8::encode(text)});
    }
    return entry->second;
}

float advance(char32_t code, char32_t next) {
    auto& cache = lasting<std::unordered_map<uint64_t, float>, Font>();
    if (cache.size() >= kMostCachedAdvances) cache.clear();
    const auto [entry, isNew] = cache.try_emplace(uint64_t{code} << 32 | next);
    if (isNew) entry->second = measureAdvance(code, next);
    return entry->second;
}

Coverage rasterize(char32_t code, int pixelsPerEm) {
    if (isWord(code)) return rasterizeWord(wordOf(code), pixelsPerEm);
    const std::optional<Glyph> glyph = findGlyph(code);
    if (!glyph) return {};
    TTF_Font* font = glyph->font.drawing;
    TTF_SetFontSize(font, pixelsPerEm);

    const Surface surface(TTF_RenderGlyph32_Blended(font, glyph->code, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};

    // The surface is one line high, and grows for ink that lies left of the pen or above the line.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, glyph->code, &left, nullptr, nullptr, &top, nullptr);
    return alphaOf(*surface, {std::max(-left, 0), std::max(top, TTF_FontAscent(font))}).trimmed();
}

}  // namespace engine::typeface

/*
 * Reads a font description line by line into a BitmapFont and caches each good one by its short
 * name. The keyword of a line picks what readInto fills in, and lines with other keywords are
 * skipped. Absent or unreadable values become empty or 0 without complaint; load judges only the
 * finished font. One without a positive line height, a page or any glyph is reported and not
 * cached, so the next call reads the file again.
 */
#include "engine/ui/text/BitmapFont.h"

#include <charconv>
#include <sstream>

#include "engine/base/Files.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/base/StringMap.h"

namespace engine {
namespace {

// One line of the file: a keyword, then key=value pairs.
struct Record {
    std::string_view line;

    bool is(std::string_view keyword) const { return line.substr(0, line.find(' ')) == keyword; }

    std::string_view text(std::string_view key) const {
        // The leading space and the equals sign make the match exact: "x" is found neither in
        // "max=3" nor in "xoffset=3".
        const std::string mark = fmt::format(" {}=", key);
        const size_t at = line.find(mark);
        if (at == line.npos) return {};
        const std::string_view rest = line.substr(at + mark.size());
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
    }

    // 0 when it is absent, or no number.
    template <class T = float>
    T number(std::string_view key) const {
        const std::string_view digits = text(key);
        T value = 0;
        // A failed parse leaves the 0 in place. For floats this also accepts "inf" and "nan",
        // which the check below turns into 0.
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return std::isfinite(value) ? value : 0;
    }

    char32_t character(std::string_view key) const { return number<uint32_t>(key); }
};

void readInto(BitmapFont& font, Record record) {
    if (record.is("common")) {
        font.lineHeight = record.number("lineHeight");
    } else if (record.is("page")) {
        font.page = std::filesystem::path(font.file).replace_filename(record.text("file"));
    } else if (record.is("char")) {
        font.glyphs[record.character("id")] = {
            {{record.number("x"), record.number("y")}, {record.number("width"), record.number("height")}},
            {record.number("xoffset"), record.number("yoffset")},
            record.number("xadvance")};
    } else if (record.is("kerning")) {
        font.kerning[{record.character("first"), record.character("second")}] = record.number("amount");
    }
}

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(std::string_view file) {
    auto& cache = lasting<StringMap<std::shared_ptr<const BitmapFont>>>();
    const std::string_view key = files::shortName(file);
    if (const auto found = cache.find(key); found != cache.end()) return found->second;

    const std::optional<std::string> text = files::read(key);
    const auto font = std::make_shared<BitmapFont>();
    // Set before any line is read, since readInto derives the page's folder from it.
    font->file = key;
    std::istringstream lines(text.value_or(""));
    for (std::string line; std::getline(lines, line);) readInto(*font, {line});

    if (font->lineHeight <= 0 || font->page.empty() || font->glyphs.empty()) {
        log::contentError("{} font: {}", text ? "damaged" : "missing", file);
        return nullptr;
    }
    cache.emplace(key, font);
    return font;
}

}  // namespace engine

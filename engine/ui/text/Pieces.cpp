#include "engine/ui/text/Pieces.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <numeric>

#include "engine/ui/text/Typeface.h"
#include "engine/ui/text/Utf8.h"

namespace engine::typeface {
namespace {

// Below these no character is shaped together with its neighbours, nor reads right to left.
constexpr char32_t kFirstMark = 0x300;
constexpr char32_t kFirstRightToLeft = 0x590;
// A word is one picture, so a longer run of letters is shaped in parts.
constexpr size_t kLongestWord = 48;

struct Character {
    char32_t code;
    int font;
    hb_script_t script;  // Its own, or that of its neighbours.
    bool ownScriptKeepsShapes;
    FriBidiLevel level;
};

hb_unicode_general_category_t categoryOf(char32_t code) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), code);
}

// A mark sits on the letter before it, and a joiner or other format character steers how its neighbours are shaped:
// either is shaped with them, in their font where it has them.
bool belongsToNeighbours(char32_t code) {
    switch (categoryOf(code)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT: return true;
        default: return false;
    }
}

// Scripts whose letters keep their shapes whatever stands beside them, so that each can be drawn by itself and
// shared by every text that has it. The rest, and letters with marks, are shaped a word at a time.
bool keepsShapes(hb_script_t script) {
    switch (script) {
        case HB_SCRIPT_COMMON:
        case HB_SCRIPT_INHERITED:
        case HB_SCRIPT_UNKNOWN:
        case HB_SCRIPT_LATIN:
        case HB_SCRIPT_GREEK:
        case HB_SCRIPT_CYRILLIC:
        case HB_SCRIPT_ARMENIAN:
        case HB_SCRIPT_GEORGIAN:
        case HB_SCRIPT_HEBREW:
        case HB_SCRIPT_HAN:
        case HB_SCRIPT_HIRAGANA:
        case HB_SCRIPT_KATAKANA:
        case HB_SCRIPT_BOPOMOFO:
        case HB_SCRIPT_HANGUL: return true;
        default: return false;
    }
}

bool isSharedScript(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

const FriBidiChar* asFriBidi(std::u32string_view text) {
    static_assert(sizeof(FriBidiChar) == sizeof(char32_t));
    return reinterpret_cast<const FriBidiChar*>(text.data());
}

// The levels of the bidirectional algorithm, for a paragraph with something in it that reads right to left.
std::vector<FriBidiLevel> levelsOf(std::u32string_view text, bool& rightToLeft) {
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiCharType> types(text.size());
    fribidi_get_bidi_types(asFriBidi(text), length, types.data());
    std::vector<FriBidiBracketType> brackets(text.size());
    fribidi_get_bracket_types(asFriBidi(text), length, types.data(), brackets.data());

    std::vector<FriBidiLevel> levels(text.size());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data())) {
        return std::vector<FriBidiLevel>(text.size());
    }
    rightToLeft = FRIBIDI_IS_RTL(direction);
    return levels;
}

// Each character's font, script and level. A character of no script of its own, such as a digit or a mark, takes
// the script of the one before it, or of the first after it at the start.
std::vector<Character> analyse(std::u32string_view text, bool& rightToLeft) {
    const bool readsRightToLeft = std::ranges::any_of(text, [](char32_t code) { return code >= kFirstRightToLeft; });
    const std::vector<FriBidiLevel> levels =
        readsRightToLeft ? levelsOf(text, rightToLeft) : std::vector<FriBidiLevel>(text.size());

    std::vector<Character> characters;
    characters.reserve(text.size());
    hb_script_t script = HB_SCRIPT_COMMON;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t code = text[i];
        const int before = characters.empty() ? kNoFont : characters.back().font;
        const int font = fontFor(code, belongsToNeighbours(code) ? before : kNoFont);
        const hb_script_t own = hb_unicode_script(hb_unicode_funcs_get_default(), code);
        if (!isSharedScript(own)) script = own;
        characters.push_back({code, font, script, keepsShapes(own), levels[i]});
    }
    const auto firstOwn =
        std::ranges::find_if(characters, [](const Character& c) { return !isSharedScript(c.script); });
    if (firstOwn != characters.end()) {
        std::for_each(characters.begin(), firstOwn, [&](Character& c) { c.script = firstOwn->script; });
    }
    return characters;
}

// Whether the character may stand in a word with its neighbours. Spaces part words.
bool joins(const Character& c) {
    return c.font != kNoFont && !utf8::isControl(c.code) &&
           categoryOf(c.code) != HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR;
}

bool sameWord(const Character& a, const Character& b) {
    return joins(b) && a.font == b.font && a.script == b.script && a.level == b.level;
}

// Right to left, brackets and the like face the other way.
char32_t mirrored(const Character& c) {
    FriBidiChar mirror = c.code;
    return FRIBIDI_LEVEL_IS_RTL(c.level) && fribidi_get_mirror_char(c.code, &mirror) ? mirror : c.code;
}

// A format character that no font has steers nothing, and shows as nothing: a control character.
char32_t shownAs(const Character& c) {
    if (c.font == kNoFont && categoryOf(c.code) == HB_UNICODE_GENERAL_CATEGORY_FORMAT) return U'\0';
    return mirrored(c);
}

}  // namespace

Paragraph split(std::u32string_view text) {
    Paragraph paragraph;
    if (std::ranges::all_of(text, [](char32_t code) { return code < kFirstMark; })) {
        for (const char32_t code : text) paragraph.pieces.push_back({code});
        return paragraph;
    }

    const std::vector<Character> characters = analyse(text, paragraph.rightToLeft);
    for (size_t start = 0; start < characters.size();) {
        const Character& first = characters[start];
        size_t end = start + 1;
        if (joins(first)) {
            while (end < characters.size() && end - start < kLongestWord && sameWord(first, characters[end])) ++end;
        }
        const auto run = std::span(characters).subspan(start, end - start);
        const bool shaped = joins(first) && std::ranges::any_of(run, [](const Character& c) {
                                return !c.ownScriptKeepsShapes || belongsToNeighbours(c.code);
                            });
        if (shaped) {
            const char32_t code =
                word(first.font, first.script, FRIBIDI_LEVEL_IS_RTL(first.level), text.substr(start, end - start));
            paragraph.pieces.push_back({code, static_cast<uint32_t>(run.size()), static_cast<uint8_t>(first.level)});
        } else {
            for (const Character& c : run) paragraph.pieces.push_back({shownAs(c), 1, static_cast<uint8_t>(c.level)});
        }
        start = end;
    }
    return paragraph;
}

void reorder(std::u32string_view line, std::span<Piece> pieces, bool rightToLeft) {
    if (pieces.empty()) return;
    if (!rightToLeft && std::ranges::all_of(pieces, [](const Piece& piece) { return piece.level == 0; })) return;

    std::vector<FriBidiLevel> levels;
    std::vector<size_t> pieceOf;
    for (size_t i = 0; i < pieces.size(); ++i) {
        levels.insert(levels.end(), pieces[i].length, pieces[i].level);
        pieceOf.insert(pieceOf.end(), pieces[i].length, i);
    }
    if (levels.size() != line.size()) return;

    const auto length = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiCharType> types(line.size());
    fribidi_get_bidi_types(asFriBidi(line), length, types.data());
    std::vector<FriBidiStrIndex> map(line.size());
    std::iota(map.begin(), map.end(), 0);
    if (!fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), length, 0,
                              rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR, levels.data(), nullptr, map.data())) {
        return;
    }

    // A piece's characters stay together, so each comes in where its first one does.
    std::vector<Piece> ordered;
    std::vector<bool> placed(pieces.size());
    for (const FriBidiStrIndex character : map) {
        const size_t piece = pieceOf[character];
        if (placed[piece]) continue;
        placed[piece] = true;
        ordered.push_back(pieces[piece]);
    }
    std::ranges::copy(ordered, pieces.begin());
}

std::vector<std::string_view> fontsOf(std::u32string_view text) {
    bool rightToLeft = false;
    std::vector<std::string_view> fonts;
    for (const Character& c : analyse(text, rightToLeft)) fonts.push_back(fontName(c.font));
    return fonts;
}

}  // namespace engine::typeface

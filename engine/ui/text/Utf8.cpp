/*
 * Decodes by letting takeCharacter eat the text from the front, and encodes with the same marks
 * and shifts the other way round; both share encodedLength, so a character is accepted solely in
 * the length that encode gives it.
 */
#include "engine/ui/text/Utf8.h"

#include <bit>
#include <cstdint>

namespace engine::utf8 {
namespace {

constexpr int kBitsPerTrailByte = 6;
constexpr uint8_t kTrailMark = 0x80;
constexpr uint8_t kTrailBits = 0x3F;

size_t encodedLength(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

bool isCharacter(char32_t code) {
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code <= 0x10FFFF && !isSurrogate;
}

// Removes the trail bytes once they have proved right, so a failure costs one byte. A cut-off E2
// 82 gives kInvalid twice: E2 lacks a byte, and 82 is a trail without a lead.
char32_t takeCharacter(std::string_view& bytes) {
    const auto lead = static_cast<uint8_t>(bytes.front());
    bytes.remove_prefix(1);
    const size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || length - 1 > bytes.size()) return kInvalid;

    char32_t code = lead & (0x7F >> length);
    for (const uint8_t trail : bytes.substr(0, length - 1)) {
        if ((trail & ~kTrailBits) != kTrailMark) return kInvalid;
        code = code << kBitsPerTrailByte | (trail & kTrailBits);
    }
    // C0 80 would give 0, which fits in one byte, so the two-byte form is refused.
    if (encodedLength(code) != length || !isCharacter(code)) return kInvalid;
    bytes.remove_prefix(length - 1);
    return code;
}

}  // namespace

std::u32string decode(std::string_view bytes) {
    std::u32string characters;
    characters.reserve(bytes.size());
    while (!bytes.empty()) characters += takeCharacter(bytes);
    return characters;
}

std::string encode(std::u32string_view characters) {
    constexpr uint8_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t code : characters) {
        // U+20AC has two trails: E0 | 2 gives E2, the next six bits give 82 and the last six AC.
        size_t trails = encodedLength(code) - 1;
        bytes += static_cast<char>(kLeadMarks[trails] | code >> (kBitsPerTrailByte * trails));
        while (trails-- > 0) {
            bytes += static_cast<char>(kTrailMark | (code >> (kBitsPerTrailByte * trails) & kTrailBits));
        }
    }
    return bytes;
}

}  // namespace engine::utf8

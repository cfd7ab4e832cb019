// UTF-8 to characters and back. No input is an error.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

// Stands for each byte that belongs to no valid character.
inline constexpr char32_t kInvalid = 0xFFFD;

std::u32string decode(std::string_view bytes);
std::string encode(std::u32string_view characters);

constexpr bool isControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

}  // namespace engine::utf8

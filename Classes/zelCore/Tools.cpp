#include "zelCore/Tools.h"

#include <algorithm>
#include <charconv>

namespace cc {
namespace {

template <class Number>
Number leadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::vector<std::string> Tools::split(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> pieces;
    split(text, delimiters, pieces);
    return pieces;
}

void Tools::split(std::string_view text, std::string_view delimiters, std::vector<std::string>& out) {
    for (size_t cut; (cut = text.find_first_of(delimiters)) != text.npos; text.remove_prefix(cut + 1)) {
        out.emplace_back(text.substr(0, cut));
    }
    out.emplace_back(text);
}

int Tools::toInt(std::string_view text) {
    return leadingNumber<int>(text);
}

uint32_t Tools::toUInt(std::string_view text) {
    return leadingNumber<uint32_t>(text);
}

uint64_t Tools::toUInt64(std::string_view text) {
    return leadingNumber<uint64_t>(text);
}

float Tools::toFloat(std::string_view text) {
    return leadingNumber<float>(text);
}

}  // namespace cc

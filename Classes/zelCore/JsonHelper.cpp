#include "zelCore/JsonHelper.h"

#include <charconv>

namespace rapidjson {

bool Helper::read_name(const engine::Json& value, int& out) {
    const std::string text = value.toString().value_or("");
    const char* const end = text.data() + text.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return false;
    out = number;
    return true;
}

bool Helper::read_name(const engine::Json& value, std::string& out) {
    const auto text = value.toString();
    if (text) out = text->substr(0, text->find('\0'));
    return text.has_value();
}

}  // namespace rapidjson

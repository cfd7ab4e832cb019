/*
 * Turns a property list into a tree of Values by recursion: parseElement picks the kind, and
 * parseArray and parseDict call it again for what they hold. One bad element fails the whole list,
 * so a caller never gets part of a tree. Numbers are recognised while the tree is built, and the
 * as... methods only clamp them or fall back.
 */
#include "engine/base/Plist.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <pugixml.hpp>

#include "engine/base/Files.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Bounds the recursion. The root is at depth 0, so depth 32 is still read and 33 fails.
constexpr int kMaxNesting = 32;

template <class T>
T clampTo(double number) {
    // Converting a double that is out of range is undefined, hence the clamp first: 3e9 as an int
    // gives 2147483647.
    return static_cast<T>(std::clamp<double>(number, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "12" passes, "12px" does not. from_chars also reads "inf"
    // and "nan", which the last test turns away.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<Value> parseElement(pugi::xml_node element, int depth);

std::optional<Value> parseArray(pugi::xml_node element, int depth) {
    Value::Array array;
    for (const pugi::xml_node child : element.children()) {
        std::optional<Value> item = parseElement(child, depth + 1);
        if (!item) return std::nullopt;
        array.push_back(std::move(*item));
    }
    return Value(std::move(array));
}

std::optional<Value> parseDict(pugi::xml_node element, int depth) {
    Value::Dict dict;
    // Keys and values alternate as siblings, so each step skips two. A key with nothing after it
    // yields a null node, whose empty name parseElement rejects.
    for (pugi::xml_node key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
        if (std::string_view(key.name()) != "key") return std::nullopt;
        std::optional<Value> item = parseElement(key.next_sibling(), depth + 1);
        if (!item) return std::nullopt;
        // The last of several equal keys wins.
        dict.insert_or_assign(key.child_value(), std::move(*item));
    }
    return Value(std::move(dict));
}

std::optional<Value> parseElement(pugi::xml_node element, int depth) {
    if (depth > kMaxNesting) return std::nullopt;
    const std::string_view kind = element.name();
    if (kind == "dict") return parseDict(element, depth);
    if (kind == "array") return parseArray(element, depth);
    // Kept as the number 1 or 0, so asInt and asFloat read it too.
    if (kind == "true" || kind == "false") return Value(kind == "true");
    if (kind == "string" || kind == "data" || kind == "date") return Value(std::string(element.child_value()));
    if (kind == "real" || kind == "integer") {
        if (const std::optional<double> number = parseNumber(element.child_value())) return Value(*number);
    }
    return std::nullopt;
}

}  // namespace

// number_ is declared before text_, so the text is parsed before it is moved from.
Value::Value(std::string text) : present_(true), number_(parseNumber(text)), text_(std::move(text)) {}

float Value::asFloat(float fallback) const {
    return clampTo<float>(number_.value_or(fallback));
}

int Value::asInt(int fallback) const {
    return clampTo<int>(number_.value_or(fallback));
}

bool Value::asBool(bool fallback) const {
    return number_.value_or(fallback) != 0;
}

const Value& Value::operator[](std::string_view key) const {
    const auto found = dict_.find(key);
    // Every miss shares one empty Value, whose own look-ups miss in turn.
    return found != dict_.end() ? found->second : lasting<Value>();
}

std::optional<Value> parsePlist(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata))
        return std::nullopt;
    // Without a plist element this passes a null node on, which gives nothing.
    return parseElement(document.child("plist").first_child(), 0);
}

std::optional<Value> readPlist(std::string_view file) {
    const std::optional<std::string> xml = files::read(file);
    std::optional<Value> root = xml ? parsePlist(*xml) : std::nullopt;
    // A root of another kind has an empty asDict(), so it counts as damaged, as does an empty
    // dictionary.
    if (root && !root->asDict().empty()) return root;
    log::contentError("{} property list: {}", xml ? "damaged" : "missing", file);
    return std::nullopt;
}

}  // namespace engine

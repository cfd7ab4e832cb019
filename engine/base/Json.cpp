/*
 * Parses text into a rapidjson document and hands out handles to the values inside it. Each handle
 * points at one value but shares ownership of the whole document, so a member stays valid after
 * the handle it came from is gone. The accessors read through view(), which shows a missing value
 * as JSON null, so their kind checks fail and the miss travels down a chain of look-ups.
 */
#include "engine/base/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace engine {
namespace {

using rapidjson::Value;

// Null here serves only the kind checks. exists() still tells a missing value from a null that
// stands in the text.
const Value& view(const std::shared_ptr<const void>& value) {
    static const Value null;
    return value ? *static_cast<const Value*>(value.get()) : null;
}

// Checked before parsing, because the parser recurses.
bool nestsTooDeep(std::string_view text) {
    // Counts open brackets outside strings: 64 pass, the 65th fails. Mismatched brackets are left
    // to the parser, which stops at the first one and so never recurses into what follows.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Steps over the escaped character, so that in "a\"[" the inner quote does not end the
            // string and the bracket is not counted.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > Json::kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

std::string write(const Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace

std::string Json::quote(std::string_view text) {
    // An empty view may have a null data(), so a literal takes its place. The Value only borrows
    // the bytes, which is enough because it is written out before this returns.
    return write(Value(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size())));
}

std::string Json::writeObject(const std::map<std::string, std::string>& members) {
    std::string text = "{";
    for (const auto& [name, value] : members) {
        // A length above 1 means that a member already follows the opening brace.
        if (text.size() > 1) text += ',';
        text += quote(name) + ':' + quote(value);
    }
    return text + '}';
}

Json Json::parse(std::string_view text) {
    if (text.empty() || nestsTooDeep(text)) return {};
    const auto document = std::make_shared<rapidjson::Document>();
    if (document->Parse(text.data(), text.size()).HasParseError()) return {};
    // Points at the root, owns the document. The cast to Value comes before the type is erased,
    // because view() casts the untyped pointer straight back to Value.
    return Json({document, static_cast<const Value*>(document.get())});
}

bool Json::isObject() const {
    return view(value_).IsObject();
}

bool Json::isArray() const {
    return view(value_).IsArray();
}

// A linear search. When a name occurs twice the first one wins, while members() lists both.
Json Json::operator[](std::string_view member) const {
    if (!isObject()) return {};
    for (const auto& [name, value] : view(value_).GetObject()) {
        if (std::string_view(name.GetString(), name.GetStringLength()) == member) return Json({value_, &value});
    }
    return {};
}

Json Json::operator[](size_t index) const {
    // size() is 0 for anything but an array, so Begin() is not reached on another kind.
    return index < size() ? Json({value_, view(value_).Begin() + index}) : Json();
}

size_t Json::size() const {
    return isArray() ? view(value_).Size() : 0;
}

std::vector<Json> Json::elements() const {
    std::vector<Json> all(size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = (*this)[i];
    return all;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
    std::vector<std::pair<std::string, Json>> all;
    if (!isObject()) return all;
    for (const auto& [name, value] : view(value_).GetObject()) {
        all.emplace_back(std::string(name.GetString(), name.GetStringLength()), Json({value_, &value}));
    }
    return all;
}

std::string Json::text() const {
    return write(view(value_));
}

std::optional<bool> Json::toBool() const {
    const Value& value = view(value_);
    return value.IsBool() ? std::optional(value.GetBool()) : std::nullopt;
}

std::optional<int> Json::toInt() const {
    const Value& value = view(value_);
    // 3000000000 does not fit and gives nothing here, though toInt64() returns it. 1.0 is no
    // integer to either.
    return value.IsInt() ? std::optional(value.GetInt()) : std::nullopt;
}

std::optional<int64_t> Json::toInt64() const {
    const Value& value = view(value_);
    return value.IsInt64() ? std::optional(value.GetInt64()) : std::nullopt;
}

std::optional<double> Json::toDouble() const {
    const Value& value = view(value_);
    // Integers count too, but those beyond 2^53 may be rounded.
    return value.IsNumber() ? std::optional(value.GetDouble()) : std::nullopt;
}

std::optional<std::string> Json::toString() const {
    const Value& value = view(value_);
    if (!value.IsString()) return std::nullopt;
    return std::string(value.GetString(), value.GetStringLength());
}

}  // namespace engine

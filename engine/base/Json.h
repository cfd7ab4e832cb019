// Read-only JSON that is safe on any input. Asking for what is not there gives a missing value, so look-ups chain:
//
//     const int status = Json::parse(body)["reply"][0]["status"].toInt().value_or(0);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Cheap to copy. Every value keeps its document alive.
class Json {
public:
    static constexpr int kMaxDepth = 64;

    Json() = default;

    // A missing value when the text is not JSON, or nests deeper than kMaxDepth.
    static Json parse(std::string_view text);

    // The text as a JSON string, quotes included.
    static std::string quote(std::string_view text);
    // An object of string members, in key order, as compact JSON.
    static std::string writeObject(const std::map<std::string, std::string>& members);

    bool exists() const { return value_ != nullptr; }
    bool isObject() const;
    bool isArray() const;

    Json operator[](std::string_view member) const;
    Json operator[](size_t index) const;

    // Of an array; anything else has no elements.
    size_t size() const;
    std::vector<Json> elements() const;

    // Of an object, in its own order; anything else has no members.
    std::vector<std::pair<std::string, Json>> members() const;

    // The value as compact JSON; "null" for a missing one.
    std::string text() const;

    // Nothing is converted: each is empty unless the value is of that kind and fits.
    std::optional<bool> toBool() const;
    std::optional<int> toInt() const;
    std::optional<int64_t> toInt64() const;
    std::optional<double> toDouble() const;  // any number
    std::optional<std::string> toString() const;

private:
    explicit Json(std::shared_ptr<const void> value) : value_(std::move(value)) {}

    std::shared_ptr<const void> value_;  // untyped, to keep the parser out of this header
};

}  // namespace engine

// XML property lists, the format of sheets and particle descriptions, read into a small tree of values.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Asking a value for what it is not gives the fallback or something empty, so look-ups chain without checks.
class Value {
public:
    using Array = std::vector<Value>;
    using Dict = std::map<std::string, Value, std::less<>>;
    using Content = std::variant<std::monostate, bool, double, std::string, Array, Dict>;

    Value() = default;
    explicit Value(Content content) : content_(std::move(content)) {}

    // False for the value of a missing key.
    explicit operator bool() const { return !std::holds_alternative<std::monostate>(content_); }

    // Numbers, booleans and strings that spell a finite number all convert.
    float asFloat(float fallback = 0) const;
    int asInt(int fallback = 0) const;
    bool asBool(bool fallback = false) const;

    const std::string& asString() const;
    const Array& asArray() const;
    const Dict& asDict() const;

    const Value& operator[](std::string_view key) const;

private:
    std::optional<double> number() const;

    Content content_;
};

// Nothing for malformed or absurdly nested text. <data> and <date> are kept as strings.
std::optional<Value> parsePlist(std::string_view xml);

// A resource whose root is a dictionary. Nothing, and a content error, when it is missing or damaged.
std::optional<Value> readPlist(std::string_view file);

}  // namespace engine

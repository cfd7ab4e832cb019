// XML property lists, the format of sheets and particle descriptions, read into a small tree of values.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Asking a value for what it is not gives the fallback or something empty, so look-ups chain without checks.
class Value {
public:
    using Array = std::vector<Value>;
    using Dict = std::map<std::string, Value, std::less<>>;

    Value() = default;
    explicit Value(double number) : present_(true), number_(number) {}
    explicit Value(std::string text);
    explicit Value(Array array) : present_(true), array_(std::move(array)) {}
    explicit Value(Dict dict) : present_(true), dict_(std::move(dict)) {}

    // False for the value of a missing key.
    explicit operator bool() const { return present_; }

    // Numbers, booleans and strings that spell a finite number all convert.
    float asFloat(float fallback = 0) const;
    int asInt(int fallback = 0) const;
    bool asBool(bool fallback = false) const;

    const std::string& asString() const { return text_; }
    const Array& asArray() const { return array_; }
    const Dict& asDict() const { return dict_; }

    const Value& operator[](std::string_view key) const;

private:
    bool present_ = false;
    std::optional<double> number_;
    std::string text_;
    Array array_;
    Dict dict_;
};

// Nothing for malformed or absurdly nested text. <data> and <date> are kept as strings.
std::optional<Value> parsePlist(std::string_view xml);

// A resource whose root is a dictionary. Nothing, and a content error, when it is missing or damaged.
std::optional<Value> readPlist(std::string_view file);

}  // namespace engine

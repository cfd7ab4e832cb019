// The values of the node language, and the scopes that name them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace content::nodes {

// A number, a text or a list. It is read as whichever its user needs; a reading that makes no sense throws Mistake.
class Value {
public:
    using List = std::vector<Value>;

    Value(double number = 0) : data_(number) {}
    Value(std::string text, bool quoted = false) : data_(std::move(text)), quoted_(quoted) {}
    Value(List list) : data_(std::move(list)) {}

    // It was written in quotes, so it is never a name, a flag or a list.
    bool isQuoted() const { return quoted_; }

    std::string text() const;
    std::optional<double> tryNumber() const;
    double number() const;
    double number(double low, double high) const;
    int rounded(int low, int high) const;
    bool isTrue() const;
    // A text splits at its commas. Anything else is a list of one.
    List list() const;
    engine::Vec2 pair() const;
    engine::Color color() const;

    bool operator==(const Value& other) const;

private:
    std::variant<double, std::string, List> data_;
    bool quoted_ = false;
};

// A word of a line, with its expressions worked out.
struct Argument {
    // The word, if it has neither a key nor quotes; else "".
    std::string bareWord() const { return key.empty() && !value.isQuoted() ? value.text() : ""; }

    std::string key;
    Value value;
};

class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}

    void set(const std::string& name, Value value) { values_.insert_or_assign(name, std::move(value)); }
    bool hasOwn(std::string_view name) const { return values_.contains(name); }
    const Value& get(std::string_view name) const;

private:
    const Scope* outer_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace content::nodes

/*
 * Converts between the three forms a value can hold, and looks names up through nested scopes. The
 * readings build on one another: number() and isTrue() start from tryNumber(), which falls back on
 * text(), so a number and a text that spells it behave alike.
 */
#include "tools/content/nodes/Value.h"

#include <charconv>
#include <cmath>

#include "engine/timeline/NodeFormat.h"
#include "tools/content/nodes/Mistake.h"

namespace content::nodes {

using engine::nodefile::kMaxNumber;

std::string Value::text() const {
    if (const auto* text = std::get_if<std::string>(&data_)) return *text;
    if (const auto* number = std::get_if<double>(&data_)) {
        // Six decimals hide the last bits, in which maths libraries differ. Adding 0 turns -0 into 0.
        return fmt::format("{}", std::round(*number * 1e6) / 1e6 + 0.0);
    }
    std::vector<std::string> items;
    for (const Value& item : std::get<List>(data_)) items.push_back(item.text());
    return fmt::format("{}", fmt::join(items, ","));
}

std::optional<double> Value::tryNumber() const {
    if (const auto* number = std::get_if<double>(&data_)) return *number;
    const std::string written = text();
    const char* const end = written.data() + written.size();
    double number = 0;
    // from_chars accepts no leading plus, so it is skipped, and takes `inf` and `nan`, which
    // isfinite turns away. Text left over, as in `5px` or `1,2`, makes it no number.
    const auto [stop, error] = std::from_chars(written.data() + written.starts_with('+'), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

double Value::number() const {
    if (const auto number = tryNumber()) return *number;
    throw Mistake("'{}' is not a number", text());
}

double Value::number(double low, double high) const {
    const double result = number();
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(result >= low && result <= high)) throw Mistake("{} is not between {} and {}", text(), low, high);
    return result;
}

int Value::rounded(int low, int high) const {
    return static_cast<int>(std::lround(number(low, high)));
}

bool Value::isTrue() const {
    if (const auto number = tryNumber()) return *number != 0;
    const std::string written = text();
    return !written.empty() && written != "false";
}

Value::List Value::list() const {
    if (const auto* list = std::get_if<List>(&data_)) return *list;
    const auto* text = std::get_if<std::string>(&data_);
    if (!text || quoted_) return List(1, *this);
    List items;
    // The `<=` keeps empty items: `a,` gives `a` and an empty text, and an empty text gives one
    // empty item.
    for (size_t start = 0; start <= text->size();) {
        const size_t end = std::min(text->find(',', start), text->size());
        items.emplace_back(text->substr(start, end - start));
        start = end + 1;
    }
    return items;
}

engine::Vec2 Value::pair() const {
    const List items = list();
    if (items.size() != 2) throw Mistake("'{}' is not a pair of numbers", text());
    return {items[0].number(-kMaxNumber, kMaxNumber), items[1].number(-kMaxNumber, kMaxNumber)};
}

engine::Color Value::color() const {
    const std::string written = text();
    const char* const end = written.data() + written.size();
    uint32_t rgb = 0;
    // Stopping short of the end means a character that is no hex digit. `#ffcc00` gives 255, 204
    // and 0.
    if (written.size() != 7 || written[0] != '#' || std::from_chars(written.data() + 1, end, rgb, 16).ptr != end) {
        throw Mistake("'{}' is not a colour, #rrggbb", written);
    }
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
}

bool Value::operator==(const Value& other) const {
    const auto left = tryNumber();
    const auto right = other.tryNumber();
    // Numbers compare by value, so `1.0` equals `1`; if either side is no number, the texts
    // decide.
    return left && right ? *left == *right : text() == other.text();
}

// The innermost scope wins. The reference points into the scope that has the name, so it lasts no
// longer than that scope.
const Value& Scope::get(std::string_view name) const {
    if (const auto found = values_.find(name); found != values_.end()) return found->second;
    if (!outer_) throw Mistake("unknown value '{}'", name);
    return outer_->get(name);
}

}  // namespace content::nodes

/*
 * Replaces each hole in a text, either by a variable's text or by the result of a small
 * calculation. The calculation consumes its text from the front, through one function per level of
 * precedence: sums call products, products call factors, and a bracket leads back to sums. Faults
 * are thrown as std::invalid_argument quoting the hole, and the caller adds the place in the
 * source.
 */
#include "tools/content/pictures/Variables.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace content::pictures {
namespace {

// Takes the number at the front of `text`, if there is one.
bool takeNumber(std::string_view& text, double& number) {
    // from_chars accepts neither leading spaces nor a plus sign, and stops at the first character
    // that can't belong to the number: "2-1" yields 2 and leaves "-1".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(end - text.data());
    return error == std::errc();
}

// Evaluates + - * / % and brackets by recursive descent.
class Arithmetic {
public:
    Arithmetic(std::string_view text, const Variables& variables) : whole_(text), rest_(text), variables_(variables) {}

    double evaluate() {
        const double value = sum();
        // Text left over, as the 3 in "2 3", means that an operator was missing. Division by zero
        // isn't caught where it happens; it shows here as an infinite or undefined result.
        if (!rest_.empty() || !std::isfinite(value)) fail("cannot be worked out");
        return value;
    }

private:
    double sum() {
        double value = product();
        while (const char sign = take("+-")) value += sign == '+' ? product() : -product();
        // Adding up in a loop makes it group from the left: 7-2-1 is 4, not 6.
        return value;
    }

    double product() {
        double value = factor();
        while (const char sign = take("*/%")) {
            const double right = factor();
            // These three rank equally and also group from the left: 7%4*2 is 3*2 = 6. fmod keeps
            // the sign of its left side, so -7%4 is -3.
            value = sign == '*' ? value * right : sign == '/' ? value / right : std::fmod(value, right);
        }
        return value;
    }

    double factor() {
        // A minus binds to its factor alone and may be repeated, as in 2*--3. This call also skips
        // the spaces that takeNumber would refuse.
        if (take("-")) return -factor();
        double value = 0;
        if (take("(")) {
            value = sum();
            if (!take(")")) fail("lacks a )");
        } else if (!rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_.front()))) {
            value = variable();
        } else if (!takeNumber(rest_, value)) {
            fail("cannot be worked out");
        }
        return value;
    }

    double variable() {
        // A name ends at a space, operator or bracket. A variable called "row-height" can thus
        // fill a hole by itself, but within arithmetic it reads as row minus height.
        const std::string_view name = rest_.substr(0, rest_.find_first_of(" +-*/%()"));
        rest_.remove_prefix(name.size());
        const auto found = variables_.find(name);
        if (found == variables_.end()) fail(fmt::format("uses '{}', which is not a variable here", name));
        std::string_view text = found->second;
        double value = 0;
        // The whole text must be a number: "12px" can fill a hole as it is but can't be calculated
        // with.
        if (!takeNumber(text, value) || !text.empty()) fail(fmt::format("uses '{}', which is not a number", name));
        return value;
    }

    // Takes the next character if it is one of `signs`; else gives 0.
    char take(std::string_view signs) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (rest_.empty() || signs.find(rest_.front()) == signs.npos) return 0;
        const char sign = rest_.front();
        rest_.remove_prefix(1);
        return sign;
    }

    [[noreturn]] void fail(std::string_view reason) const {
        throw std::invalid_argument(fmt::format("{{{}}} {}", whole_, reason));
    }

    const std::string_view whole_;
    std::string_view rest_;
    const Variables& variables_;
};

}  // namespace

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (size_t open; (open = text.find('{')) != text.npos;) {
        const size_t close = text.find('}', open);
        if (close == text.npos) throw std::invalid_argument("a { is not closed");
        const std::string_view hole = text.substr(open + 1, close - open - 1);
        // Looked up as a whole before any arithmetic, so that variables can hold plain text and
        // have names with spaces or signs in them.
        const auto found = variables.find(hole);
        result += text.substr(0, open);
        // Six significant digits, without trailing zeros: {n/4} gives 0.75 when n is 3, and
        // 1234567 would come out as 1.23457e+06.
        result +=
            found != variables.end() ? found->second : fmt::format("{:g}", Arithmetic(hole, variables).evaluate());
        // Moves past the hole without scanning what was put in, so a brace within a variable's
        // text stays as it is.
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace content::pictures

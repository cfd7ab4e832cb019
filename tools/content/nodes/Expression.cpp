/*
 * Parses and works out expressions in a single pass, without building a tree. An Evaluator keeps
 * the unread text in rest_, and its reading methods call one another from the loosest binding, the
 * conditional, down to single values, each taking its part off the front. While live_ is false the
 * text is still parsed, but names, functions and operators are not applied. evaluate() wants one
 * expression to fill the text, while substitute() runs an Evaluator at each brace and goes on
 * where it stopped.
 */
#include "tools/content/nodes/Expression.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

#include "tools/content/nodes/Mistake.h"

namespace content::nodes {
namespace {

using List = Value::List;

// Angles are in degrees in the language: sin(30) gives 0.5, and atan2(1, 1) gives 45.
constexpr double kDegree = std::numbers::pi / 180;

struct Function {
    std::string_view name;
    size_t arity;
    // Reads `arity` numbers from x, so the count must be checked before the call.
    double (*apply)(const double* x);
};

constexpr Function kFunctions[] = {
    {"sin", 1, [](const double* x) { return std::sin(x[0] * kDegree); }},
    {"cos", 1, [](const double* x) { return std::cos(x[0] * kDegree); }},
    {"atan2", 2, [](const double* x) { return std::atan2(x[0], x[1]) / kDegree; }},
    {"sqrt", 1, [](const double* x) { return std::sqrt(x[0]); }},
    {"pow", 2, [](const double* x) { return std::pow(x[0], x[1]); }},
    {"abs", 1, [](const double* x) { return std::abs(x[0]); }},
    {"floor", 1, [](const double* x) { return std::floor(x[0]); }},
    {"ceil", 1, [](const double* x) { return std::ceil(x[0]); }},
    {"round", 1, [](const double* x) { return std::round(x[0]); }},
    {"min", 2, [](const double* x) { return std::min(x[0], x[1]); }},
    {"max", 2, [](const double* x) { return std::max(x[0], x[1]); }},
    {"mix", 3, [](const double* x) { return std::lerp(x[0], x[1], x[2]); }},
};

struct Operator {
    std::string_view sign;
    int level;  // The higher binds the tighter.
    // Takes whole values because == and != compare them as they are, while the others ask for
    // numbers. A comparison gives 1 or 0. For "%", -1 % 3 is -1 - 3 * floor(-1 / 3) = 2.
    double (*apply)(const Value& a, const Value& b);
};

// A sign comes before any that it starts with.
constexpr Operator kOperators[] = {
    {"==", 0, [](const Value& a, const Value& b) -> double { return a == b; }},
    {"!=", 0, [](const Value& a, const Value& b) -> double { return a != b; }},
    {"<=", 0, [](const Value& a, const Value& b) -> double { return a.number() <= b.number(); }},
    {">=", 0, [](const Value& a, const Value& b) -> double { return a.number() >= b.number(); }},
    {"<", 0, [](const Value& a, const Value& b) -> double { return a.number() < b.number(); }},
    {">", 0, [](const Value& a, const Value& b) -> double { return a.number() > b.number(); }},
    {"+", 1, [](const Value& a, const Value& b) { return a.number() + b.number(); }},
    {"-", 1, [](const Value& a, const Value& b) { return a.number() - b.number(); }},
    {"*", 2, [](const Value& a, const Value& b) { return a.number() * b.number(); }},
    {"/", 2, [](const Value& a, const Value& b) { return a.number() / b.number(); }},
    // Never negative for a positive divisor, so that it can index a list.
    {"%", 2,
     [](const Value& a, const Value& b) { return a.number() - b.number() * std::floor(a.number() / b.number()); }},
};

// Turns infinities and NaN into a Mistake at the operation that made them, such as 1 / 0 or
// sqrt(-1), before they can spread into a node.
Value finite(double result, std::string_view operation) {
    if (!std::isfinite(result)) throw Mistake("'{}' gives no number here", operation);
    return result;
}

Value itemAt(const List& list, double index) {
    // Checked before the cast below, which is undefined for a negative or huge double. A list of 3
    // takes 0, 1 and 2; 1.5 is refused, and so is NaN, which is unequal to itself.
    if (index < 0 || index >= static_cast<double>(list.size()) || index != std::floor(index)) {
        throw Mistake("a list of {} has no item {}", list.size(), index);
    }
    return list[static_cast<size_t>(index)];
}

// Recursive descent that works out the value as it reads. It reads a branch that is not taken without working it out.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope, engine::Random& random)
        : rest_(text), scope_(scope), random_(random) {}

    Value whole() {
        Value value = conditional();
        skipSpaces();
        if (!rest_.empty()) throw Mistake("unexpected '{}' in an expression", rest_);
        return value;
    }

    // Reads "{expression}", and moves `text` past it.
    Value braced(std::string_view& text) {
        // The text must start with "{", which makes primary() read up to the matching "}". Since
        // the parser finds the end, nested braces and a "}" inside quotes do no harm.
        Value value = primary();
        text = rest_;
        return value;
    }

private:
    // Both branches are read whatever the condition, since the text has to be passed either way.
    // The last part is a conditional again, so "a ? 1 : b ? 2 : 3" tests b only when a is false.
    Value conditional() {
        Value condition = either();
        if (!accept("?")) return condition;
        const bool taken = condition.isTrue();
        Value yes = branch(taken, &Evaluator::conditional);
        expect(":");
        Value no = branch(!taken, &Evaluator::conditional);
        return taken ? yes : no;
    }

    // Gives the operand that decided and not a plain 1 or 0, so "or" can supply a fallback value.
    // The right side is worked out only if the left is false.
    Value either() {
        Value value = both();
        while (acceptWord("or")) {
            Value other = branch(!value.isTrue(), &Evaluator::both);
            if (!value.isTrue()) value = other;
        }
        return value;
    }

    // The mirror image of either(): the right side counts only while the left is true. It binds
    // tighter than "or", as either() reads its operands through here.
    Value both() {
        Value value = negation();
        while (acceptWord("and")) {
            Value other = branch(value.isTrue(), &Evaluator::negation);
            if (value.isTrue()) value = other;
        }
        return value;
    }

    // Binds looser than the comparisons, so "not a == b" means "not (a == b)".
    Value negation() { return acceptWord("not") ? Value(negation().isTrue() ? 0 : 1) : binary(0); }

    // Precedence climbing: takes only operators of at least `lowestLevel`. In "1 + 2 * 3" the
    // right side of "+" is read at level 2 and takes in "2 * 3", which gives 7.
    Value binary(int lowestLevel) {
        Value left = unary();
        while (true) {
            // The level is tested before accept(), because accept() consumes the sign. An operator
            // that is too loose must stay in rest_ for the caller.
            const Operator* const found = std::ranges::find_if(
                kOperators, [&](const Operator& each) { return each.level >= lowestLevel && accept(each.sign); });
            if (found == std::end(kOperators)) return left;
            // One level higher makes equal operators group to the left: in "10 - 4 - 3" the right
            // side stops after 4, so the result is 6 - 3 = 3.
            const Value right = binary(found->level + 1);
            if (live_) left = finite(found->apply(left, right), found->sign);
        }
    }

    Value unary() {
        if (accept("-")) {
            const Value operand = unary();
            // In a branch that is not taken the operand is a mere placeholder, so it is not asked
            // for a number.
            return live_ ? -operand.number() : 0;
        }
        Value value = primary();
        // Indexing repeats, so "grid[1][2]" takes item 2 of item 1. It binds tighter than the
        // minus above: "-list[0]" negates the item.
        while (accept("[")) {
            const Value index = enclosed("]");
            if (live_) value = itemAt(value.list(), index.number());
        }
        return value;
    }

    Value primary() {
        if (accept("(")) return enclosed(")");
        if (accept("{")) return enclosed("}");
        if (accept("[")) return items("]");
        if (accept("\"")) return literalText();
        // The accept() calls above have skipped the spaces already, so a name would start right
        // here.
        const std::string_view name = take(identifierLength(rest_));
        if (name.empty()) return literalNumber();
        // A name is a function only if "(" follows. Otherwise it is looked up in the scope, but
        // not in a branch that is not taken, where it may be undefined.
        if (!accept("(")) return live_ ? scope_.get(name) : Value();
        const List arguments = items(")");
        return live_ ? call(name, arguments) : Value();
    }

    Value literalText() {
        // There are no escapes: the text ends at the next quote. With none left, take() swallows
        // the rest and expect() then throws.
        Value text(std::string(take(rest_.find('"'))));
        expect("\"");
        return text;
    }

    Value literalNumber() {
        double number = 0;
        // Numbers out of a double's range end in the same Mistake as text that is no number.
        const auto [stop, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (error != std::errc()) throw Mistake("expected a value at '{}'", rest_);
        take(stop - rest_.data());
        return number;
    }

    Value enclosed(std::string_view closer) {
        Value value = conditional();
        expect(closer);
        return value;
    }

    List items(std::string_view closer) {
        List list;
        while (!accept(closer)) {
            // Wanted before each item but the first. So "[]" is an empty list, and "[1,]" fails
            // because a value must follow the comma.
            if (!list.empty()) expect(",");
            list.push_back(conditional());
        }
        return list;
    }

    Value call(std::string_view name, const List& arguments) {
        // Compares the name, and throws if it matches with the wrong number of arguments. Calls
        // with a wrong count therefore never reach the argument accesses below.
        const auto is = [&](std::string_view wanted, size_t arity) {
            if (name == wanted && arguments.size() != arity) throw Mistake("{}() takes {} argument(s)", name, arity);
            return name == wanted;
        };
        if (is("len", 1)) return static_cast<double>(arguments[0].list().size());
        // Interpolates between the two bounds: if unit() gives 0.5, random(2, 6) is 4.
        if (is("random", 2)) return std::lerp(arguments[0].number(), arguments[1].number(), double{random_.unit()});
        if (is("pick", 1)) {
            const List list = arguments[0].list();
            return itemAt(list, random_.below(static_cast<int>(list.size())));
        }
        for (const Function& function : kFunctions) {
            if (!is(function.name, function.arity)) continue;
            std::vector<double> numbers;
            for (const Value& argument : arguments) numbers.push_back(argument.number());
            return finite(function.apply(numbers.data()), name);
        }
        throw Mistake("unknown function '{}'", name);
    }

    // Reads with `read`, and works the value out only if the branch is taken and the surrounding
    // text is live as well. A dead branch thus stays dead through all its nesting, and draws
    // nothing from the random numbers.
    Value branch(bool taken, Value (Evaluator::*read)()) {
        const bool wasLive = std::exchange(live_, live_ && taken);
        Value value = (this->*read)();
        live_ = wasLive;
        return value;
    }

    std::string_view take(size_t length) {
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    // With only spaces left, or nothing, the search gives npos and take() empties the rest.
    void skipSpaces() { take(rest_.find_first_not_of(' ')); }

    bool accept(std::string_view sign) {
        skipSpaces();
        // take() runs only after a match, and its result is not empty for a real sign, so a match
        // both consumes the sign and gives true.
        return rest_.starts_with(sign) && !take(sign.size()).empty();
    }

    bool acceptWord(std::string_view word) {
        skipSpaces();
        // The whole identifier must have the word's length, so that "or" does not match the start
        // of "order".
        return identifierLength(rest_) == word.size() && accept(word);
    }

    void expect(std::string_view sign) {
        if (!accept(sign)) throw Mistake("expected '{}' at '{}'", sign, rest_);
    }

    std::string_view rest_;
    const Scope& scope_;
    engine::Random& random_;
    bool live_ = true;
};

}  // namespace

Value evaluate(std::string_view expression, const Scope& scope, engine::Random& random) {
    return Evaluator(expression, scope, random).whole();
}

// Replaces from left to right, with `rest` as the part of the word still to be read.
Value substitute(const Word& word, const Scope& scope, engine::Random& random) {
    std::string result;
    std::string_view rest = word.text;
    for (size_t brace; (brace = rest.find('{')) != std::string_view::npos;) {
        // True only for a brace at the very start of the word: `rest` shrinks with each
        // replacement, so equal sizes mean the first round.
        const bool startsWord = brace == 0 && rest.size() == word.text.size();
        result += rest.substr(0, brace);
        const Value value = Evaluator(rest.substr(brace), scope, random).braced(rest);
        // "{n}" gives the value of n as it is, be it a list or a number. "a{n}", "{n}{m}" and
        // quoted words go on and become text.
        if (startsWord && rest.empty() && !word.quoted) return value;
        result += value.text();
    }
    return Value(result.append(rest), word.quoted);
}

}  // namespace content::nodes

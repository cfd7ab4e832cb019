/*
 * Reads a script line by line, splits each line into words, finds the command by its first word
 * and runs it with the rest. Bad input at any stage throws a Failure, to which runScript adds the
 * line's number and text.
 */
#include "tools/drive/Script.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include "engine/base/Log.h"

namespace drive {
namespace {

// The whole word must be the number: "12px" stops at the "p" and is refused, as are an empty word,
// a leading "+" and a value out of range. The finite check turns away "inf" and "nan", which
// from_chars accepts for a double.
template <class Number>
Number parse(const std::string& word, std::string_view what) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || *end != '\0' || !std::isfinite(value)) throw Failure("\"{}\" is not {}", word, what);
    return value;
}

// Quotes keep spaces and "#" in a word.
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; (in >> std::ws).peek() != '#' && in >> std::quoted(word);) words.push_back(word);
    return words;
}

void runLine(Driver& driver, const std::string& line) {
    const std::vector<std::string> words = wordsOf(line);
    if (words.empty()) return;
    const auto command = std::ranges::find(commands(), words.front(), &Command::name);
    if (command == commands().end()) throw Failure("there is no such command");

    const Arguments args({words.begin() + 1, words.end()});
    // Only a surplus is caught here; a missing argument shows when the command asks for it.
    // kAnyNumber is the largest size_t, so it never refuses.
    if (args.size() > command->maxArguments) throw Failure("expected: {} {}", command->name, command->usage);
    command->run(driver, args);
    driver.out().flush();
}

}  // namespace

const std::string& Arguments::operator[](size_t index) const {
    if (index >= size()) throw Failure("an argument is missing");
    return words_[index];
}

int Arguments::integer(size_t index) const {
    return parse<int>((*this)[index], "a whole number");
}

int Arguments::count(size_t index) const {
    const int value = integer(index);
    if (value < 0) throw Failure("{} is below 0", value);
    return value;
}

double Arguments::number(size_t index) const {
    return parse<double>((*this)[index], "a number");
}

// Words are joined by one space, however many stood between them outside quotes.
std::string Arguments::text(size_t index) const {
    std::string joined = (*this)[index];
    while (++index < size()) joined += " " + words_[index];
    return joined;
}

void runScript(Driver& driver, std::istream& script) {
    std::string firstContentError = engine::log::contentErrorCount() > 0 ? "at launch" : "";
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        const std::string place = fmt::format("line {}: {}", number, line);
        try {
            runLine(driver, line);
        } catch (const Failure& failure) {
            throw Failure("{}: {}", place, failure.what());
        }
        // Keeps the first place only; an error from before the script counts as "at launch".
        if (firstContentError.empty() && engine::log::contentErrorCount() > 0) firstContentError = place;
    }
    if (!firstContentError.empty()) throw Failure("{}: a content error was logged", firstContentError);
}

void runScript(Driver& driver, std::string_view script) {
    std::istringstream in{std::string(script)};
    runScript(driver, in);
}

}  // namespace drive

// The driver's scripts: one command a line, and "#" for comments. Commands.cpp has the commands.
#pragma once

#include <iosfwd>
#include <span>

#include "tools/drive/Driver.h"

namespace drive {

// The words after a command's name. One that is not what is asked for throws a Failure.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    size_t size() const { return words_.size(); }
    const std::string& operator[](size_t index) const;

    int integer(size_t index) const;
    // 0 or more.
    int count(size_t index) const;
    double number(size_t index) const;
    // Two words.
    engine::Vec2 point(size_t index) const { return {number(index), number(index + 1)}; }
    // From there to the end of the line.
    std::string text(size_t index) const;

private:
    std::vector<std::string> words_;
};

struct Command {
    static constexpr size_t kAnyNumber = ~size_t{0};

    std::string_view name;
    std::string_view usage;
    size_t maxArguments;
    std::string_view summary;
    void (*run)(Driver& driver, const Arguments& args);
};

std::span<const Command> commands();

// Stops at the first command that fails. A content error lets the script run on, so that its pictures show the damage,
// and fails it at the end. The Failure names the line.
void runScript(Driver& driver, std::istream& script);
void runScript(Driver& driver, std::string_view script);

}  // namespace drive

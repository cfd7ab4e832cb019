// The text of a node source, split into a tree of lines, and each line into words.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content::nodes {

struct Word {
    std::string key;   // What stands before a "=", if anything does.
    std::string text;  // Without quotes; {expressions} are still in it.
    bool quoted = false;
};

struct Line {
    // The first word, unless it is a key=value or in quotes.
    std::string_view keyword() const;

    int number = 0;
    std::vector<Word> words;  // At least one.
    std::string tail;         // All that follows the first word, as it was written.
    std::vector<Line> children;
};

// `path` is for the messages. Throws SourceError.
std::vector<Line> parseLines(const std::filesystem::path& path, std::string_view text);

// How many characters at the start of `text` could be a name: letters, digits and "_", starting with no digit.
size_t identifierLength(std::string_view text);
bool isIdentifier(std::string_view text);

}  // namespace content::nodes

/*
 * Turns indented text into a tree of lines by taking one logical line at a time, cutting it into
 * words and hanging it under its parent. The helpers shorten a string_view from the front as they
 * read, so what is left in it is what is still to be parsed. They report faults as Mistake,
 * without a place; parseLines adds the path and the line number.
 */
#include "tools/content/nodes/Source.h"

#include <algorithm>
#include <cctype>

#include "tools/content/Job.h"
#include "tools/content/nodes/Mistake.h"

namespace content::nodes {
namespace {

void skipSpaces(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
}

// "#ffcc00" is a colour, and "# " a comment.
bool isOver(std::string_view text) {
    return text.empty() || text == "#" || text.starts_with("# ");
}

char take(std::string_view& text) {
    const char first = text.front();
    text.remove_prefix(1);
    return first;
}

// Expects `text` to start with something other than a space, or nothing is consumed. Spaces end
// the word only outside quotes and braces, so `x={a + 1}` gives the key `x` and the text `{a +
// 1}`.
Word takeWord(std::string_view& text) {
    Word word;
    // `a==b` is a comparison, not a key, and stays whole in the text.
    if (const size_t length = identifierLength(text);
        length > 0 && text.substr(length).starts_with('=') && !text.substr(length).starts_with("==")) {
        word.key = text.substr(0, length);
        text.remove_prefix(length + 1);
    }
    bool inQuotes = false;
    int braces = 0;
    while (!text.empty() && (inQuotes || braces > 0 || text.front() != ' ')) {
        const char c = take(text);
        braces += (c == '{') - (c == '}');
        if (braces < 0) throw Mistake("a }} has no {{");
        // Inside braces a quote belongs to the expression and is kept; only one outside them opens
        // or closes quoting.
        if (braces == 0 && c == '"') {
            inQuotes = !inQuotes;
            word.quoted = true;
        } else if (inQuotes && c == '\\' && !text.empty()) {
            const char escaped = take(text);
            word.text += escaped == 'n' ? '\n' : escaped;
        } else {
            word.text += c;
        }
    }
    if (braces > 0) throw Mistake("a {{ is not closed");
    if (inQuotes) throw Mistake("a quote is not closed");
    return word;
}

Line splitIntoWords(std::string_view text, int number) {
    Line line;
    line.number = number;
    std::string_view tail;
    for (skipSpaces(text); !isOver(text); skipSpaces(text)) {
        if (line.words.size() == 1) tail = text;
        line.words.push_back(takeWord(text));
    }
    // What remains in `text` is the comment, if there is one, so its length is cut off the tail.
    if (!tail.empty()) line.tail = tail.substr(0, tail.size() - text.size());
    return line;
}

// One line, joined with those that continue it.
std::string takeLine(std::string_view& text, int& linesTaken) {
    std::string line;
    while (!text.empty()) {
        const size_t length = std::min(text.find('\n'), text.size());
        line += text.substr(0, length);
        text.remove_prefix(std::min(length + 1, text.size()));
        ++linesTaken;
        line.erase(line.find_last_not_of(" \r") + 1);
        if (!line.ends_with('\\')) break;
        // A space replaces the backslash, so the words on both sides stay apart.
        line.back() = ' ';
    }
    return line;
}

// Puts each line under the nearest one above it that is indented less.
class Outline {
public:
    // Levels hold pointers into the tree. A list grows only after the deeper levels are popped, so
    // no pointer to a child list outlives a reallocation of its parent. After indents 0 and 4, an
    // indent of 2 pops back to 0 and throws.
    void add(Line line, size_t indent) {
        if (levels_.empty()) {
            levels_.push_back({indent, &lines});
        } else if (indent > levels_.back().indent) {
            levels_.push_back({indent, &levels_.back().lines->back().children});
        }
        while (levels_.size() > 1 && indent < levels_.back().indent) levels_.pop_back();
        if (indent != levels_.back().indent) throw Mistake("the indentation matches no line above");
        levels_.back().lines->push_back(std::move(line));
    }

    std::vector<Line> lines;

private:
    struct Level {
        size_t indent;
        std::vector<Line>* lines;
    };

    std::vector<Level> levels_;
};

}  // namespace

std::string_view Line::keyword() const {
    const Word& first = words.front();
    return first.key.empty() && !first.quoted ? std::string_view(first.text) : std::string_view();
}

std::vector<Line> parseLines(const std::filesystem::path& path, std::string_view text) {
    Outline outline;
    for (int linesTaken = 0; !text.empty();) {
        // Joined lines are reported at the first of them.
        const int number = linesTaken + 1;
        const std::string written = takeLine(text, linesTaken);
        try {
            if (written.find('\t') != std::string::npos) throw Mistake("use spaces, not tabs");
            Line line = splitIntoWords(written, number);
            if (!line.words.empty()) outline.add(std::move(line), written.find_first_not_of(' '));
        } catch (const Mistake& mistake) {
            throw SourceError(path, number, mistake.what());
        }
    }
    return std::move(outline.lines);
}

size_t identifierLength(std::string_view text) {
    // The cast matters because isdigit is undefined for negative char values.
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front()))) return 0;
    return std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; }) - text.begin();
}

bool isIdentifier(std::string_view text) {
    return !text.empty() && identifierLength(text) == text.size();
}

}  // namespace content::nodes

/*
 * Parses an SVG source and reads its attributes, turning what goes wrong into a SourceError with
 * file and line. An Element is a light handle on a node and its SourceFile, so the file must stay
 * alive and in place while its elements are in use. Positions come from byte offsets into the
 * text, which is kept for that purpose.
 */
#include "tools/content/pictures/SourceFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "tools/content/Job.h"
#include "tools/content/Sources.h"

namespace content::pictures {

SourceFile::SourceFile(const std::filesystem::path& path) : path_(path), text_(readFile(path)) {
    // load_buffer parses a copy of its own, so text_ keeps its line breaks for lineAt to count.
    const pugi::xml_parse_result result = document_.load_buffer(text_.data(), text_.size());
    if (!result) throw SourceError(path, lineAt(result.offset), result.description());
    // A document with no element at all has failed above, since pugixml reports that as a parse
    // error.
    if (!root().is("svg")) root().fail("the outermost element must be <svg>");
}

int SourceFile::lineAt(ptrdiff_t offset) const {
    const auto end = text_.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text_));
    return 1 + static_cast<int>(std::count(text_.begin(), end, '\n'));
}

int Element::line() const {
    return file->lineAt(node.offset_debug());
}

std::vector<Element> Element::children() const {
    std::vector<Element> result;
    for (const pugi::xml_node child : node) result.push_back({file, child});
    return result;
}

void Element::fail(const std::string& reason) const {
    throw SourceError(file->path(), line(), reason);
}

std::string Element::fill(std::string_view text, const Variables& variables) const {
    try {
        return substitute(text, variables);
    } catch (const std::invalid_argument& fault) {
        fail(fault.what());
    }
}

// A missing attribute reads as an empty one, because pugixml gives "" for it.
std::string Element::attribute(const char* name, const Variables& variables) const {
    return fill(node.attribute(name).value(), variables);
}

std::vector<float> Element::numbers(const char* name, const Variables& variables, size_t fewest, size_t most) const {
    std::istringstream in(attribute(name, variables));
    std::vector<float> result;
    for (float number; in >> number;) result.push_back(number);
    // Reading must have stopped at the end of the text. "1 2" passes, but "1,2" stops at the
    // comma, short of the end, and fails even if one number would do.
    if (!in.eof() || result.size() < fewest || result.size() > most) {
        fail(fmt::format("{} takes {} numbers", name,
                         fewest == most ? std::to_string(most) : fmt::format("{} to {}", fewest, most)));
    }
    return result;
}

}  // namespace content::pictures

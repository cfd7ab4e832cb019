// A parsed picture source, whose elements know where they were written.
#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "tools/content/pictures/Variables.h"

namespace content::pictures {

class SourceFile;

struct Element {
    const SourceFile* file = nullptr;
    pugi::xml_node node;

    bool is(std::string_view tag) const { return node.name() == tag; }
    int line() const;
    std::vector<Element> children() const;  // Runs of text too.
    [[noreturn]] void fail(const std::string& reason) const;

    // `text` with its holes filled; a bad hole is this element's fault.
    std::string fill(std::string_view text, const Variables& variables) const;
    std::string attribute(const char* name, const Variables& variables) const;
    // An attribute that holds `fewest` to `most` numbers.
    std::vector<float> numbers(const char* name, const Variables& variables, size_t fewest, size_t most) const;
};

class SourceFile {
public:
    explicit SourceFile(const std::filesystem::path& path);

    const std::filesystem::path& path() const { return path_; }
    Element root() const { return {this, document_.document_element()}; }
    int lineAt(ptrdiff_t offset) const;

private:
    const std::filesystem::path path_;
    const std::string text_;
    pugi::xml_document document_;
};

}  // namespace content::pictures

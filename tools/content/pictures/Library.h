// The tables, shapes and defs that a picture source can draw on, and the expansion of its elements into plain SVG.
#pragma once

#include <memory>
#include <set>

#include "tools/content/pictures/SourceFile.h"

namespace content::pictures {

// Plain SVG elements, with the ids that they define and those that they refer to.
struct Fragment {
    std::string svg;
    std::set<std::string> ids;
    std::map<std::string, Element> references;
};

class Library {
public:
    // Takes in the files' <table>, <shape> and <defs> elements. What they lack is looked up in `outer`.
    explicit Library(const std::vector<std::filesystem::path>& files, const Library* outer = nullptr);

    // The files' other top-level elements.
    const std::vector<Element>& drawings() const { return drawings_; }

    // The rows of one of its own tables.
    const std::vector<Variables>& table(const std::string& name) const { return tables_.at(name); }

    // One set of variables for each repetition that the element's "each" asks for.
    std::vector<Variables> repetitions(const Element& element, const Variables& variables) const;

    // Appends the expansion of the element's children.
    void expandChildren(const Element& parent, const Variables& variables, Fragment& out) const;

    // The fragment's SVG, preceded by every definition that it needs.
    std::string withDefinitions(Fragment fragment) const;

private:
    struct Scope;
    using Table = std::vector<Variables>;  // Its rows. The first column is also kept under the empty name.
    template <class T>
    using Index = std::map<std::string, T, std::less<>>;

    template <class T>
    const T* find(Index<T> Library::*index, std::string_view name) const;
    void addTable(const Element& table);
    void addShape(const Element& shape);
    void addDefinition(const Element& element);
    Table rowsOf(const Element& element, const std::string& term) const;
    void expand(const Element& element, const Scope& scope, Fragment& out) const;
    void expandOnce(const Element& element, const Scope& scope, Fragment& out) const;
    void expandShape(const Element& shape, const Element& call, const Scope& scope, Fragment& out) const;

    const Library* outer_;
    std::vector<std::unique_ptr<SourceFile>> files_;
    std::vector<Element> drawings_;
    Index<Table> tables_;
    Index<Element> shapes_;
    Index<std::shared_ptr<const Fragment>> definitions_;  // By each id within.
};

}  // namespace content::pictures

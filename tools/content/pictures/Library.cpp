/*
 * Reads tables, shapes and definitions, and expands elements into plain SVG text. Expansion is
 * recursive: an element is first repeated for its "each", then written as SVG, replaced by the
 * children of a call, or opened as a shape with variables of its own. On the way the output
 * fragment gathers the ids that it holds and those that it refers to. References are resolved
 * last, when the definitions that a drawing needs are put in front of it.
 */
#include "tools/content/pictures/Library.h"

#include <fmt/format.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace content::pictures {
namespace {

// The outermost call has depth 0, so 32 nested calls work and the next one fails, before endless
// recursion can use up the stack.
constexpr int kDeepestShape = 32;

// The renderer skips, without a word, whatever it does not know. So we let through only what it draws.
constexpr std::string_view kSvgElements =
    " circle clipPath defs ellipse g line linearGradient marker mask path pattern polygon polyline radialGradient rect"
    " stop symbol text tspan use filter feBlend feColorMatrix feComponentTransfer feComposite feConvolveMatrix"
    " feDiffuseLighting feDisplacementMap feDistantLight feFlood feFuncA feFuncB feFuncG feFuncR feGaussianBlur feMerge"
    " feMergeNode feMorphology feOffset fePointLight feSpecularLighting feSpotLight feTile feTurbulence ";

bool isSvgElement(std::string_view tag) {
    // The spaces make it match whole words: feFunc is not found, though the list holds feFuncA.
    return kSvgElements.find(fmt::format(" {} ", tag)) != kSvgElements.npos;
}

std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '<' || c == '&' || c == '"') {
            result += fmt::format("&#{};", int{c});
        } else {
            result += c;
        }
    }
    return result;
}

// Splits at spaces; a word in double quotes may hold spaces, or nothing.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> result;
    for (std::string word; in >> std::quoted(word);) result.push_back(word);
    return result;
}

// "a,b,c", where an item may be a range of whole numbers such as "1..5".
std::vector<std::string> listItems(const std::string& list) {
    std::istringstream in(list);
    std::vector<std::string> items;
    for (std::string item; std::getline(in, item, ',');) {
        // "1..3,x" gives 1, 2, 3 and x. A falling range such as "5..1" gives nothing, and leading
        // zeros are lost: "01..02" gives 1 and 2.
        if (int first, last; std::sscanf(item.c_str(), "%d..%d", &first, &last) == 2) {
            for (int i = first; i <= last; ++i) items.push_back(std::to_string(i));
        } else {
            items.push_back(item);
        }
    }
    return items;
}

// at="x y [scale [degrees]]", followed by the element's own transform.
std::string transformOf(const Element& element, const Variables& variables) {
    std::string transform;
    if (element.node.attribute("at")) {
        const std::vector<float> at = element.numbers("at", variables, 2, 4);
        // SVG applies the last step first: at="10 20 2 90" scales (1, 0) to (2, 0), turns it to
        // (0, 2) and moves it to (10, 22). The element's own transform, at the end, works before
        // these.
        transform = fmt::format("translate({} {}) rotate({}) scale({}) ", at[0], at[1], at.size() > 3 ? at[3] : 0,
                                at.size() > 2 ? at[2] : 1);
    }
    return transform + element.attribute("transform", variables);
}

void noteIds(const Element& element, std::string_view name, const std::string& value, Fragment& out) {
    constexpr std::string_view kUrl = "url(#";
    if (name == "id") {
        out.ids.insert(value);
    } else if (name == "href") {
        if (!value.starts_with('#')) element.fail("href must be \"#id\"");
        // The first element that refers to an id is kept, and a missing id is reported there.
        out.references.emplace(value.substr(1), element);
    }
    for (size_t at = 0; (at = value.find(kUrl, at)) != value.npos;) {
        at += kUrl.size();
        out.references.emplace(value.substr(at, value.find(')', at) - at), element);
    }
}

// Writes an opening tag with the element's attributes, but for those that `shape` takes as parameters.
void openTag(std::string_view tag, const Element& element, const Variables& variables, pugi::xml_node shape,
             Fragment& out) {
    out.svg += fmt::format("<{}", tag);
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        const std::string_view name = attribute.name();
        // Lookup by name gives the first attribute of that name, so a different one here is a
        // repeat.
        if (element.node.attribute(attribute.name()) != attribute) element.fail(fmt::format("{} is given twice", name));
        // "each" is used up by repetitions, and the next two go into the transform below. For a
        // plain element the shape is a null node without attributes, so nothing more is skipped.
        if (name == "each" || name == "at" || name == "transform" || shape.attribute(attribute.name())) continue;
        const std::string value = element.fill(attribute.value(), variables);
        noteIds(element, name, value, out);
        out.svg += fmt::format(" {}=\"{}\"", name, escaped(value));
    }
    const std::string transform = transformOf(element, variables);
    out.svg += transform.empty() ? ">" : fmt::format(" transform=\"{}\">", escaped(transform));
}

}  // namespace

// What an element sees while it is expanded. The pointers lead to scopes and elements of calls
// that are still running, so a scope must not be kept.
struct Library::Scope {
    Variables variables;
    // Within a shape: the element that called it, whose children <content/> stands for, and that element's scope.
    const Element* call = nullptr;
    const Scope* caller = nullptr;
    int depth = 0;
};

Library::Library(const std::vector<std::filesystem::path>& files, const Library* outer) : outer_(outer) {
    std::vector<Element> definitions;
    for (const auto& path : files) {
        // Elements point to their file, so each file is held by pointer and stays put while the
        // vector grows.
        files_.push_back(std::make_unique<SourceFile>(path));
        for (const Element& element : files_.back()->root().children()) {
            if (element.is("table")) {
                addTable(element);
            } else if (element.is("shape")) {
                addShape(element);
            } else if (element.is("defs")) {
                std::ranges::copy(element.children(), std::back_inserter(definitions));
            } else {
                drawings_.push_back(element);
            }
        }
    }
    // Definitions are expanded at once, so this waits until the tables and shapes of the files are
    // known, wherever they stand.
    for (const Element& element : definitions) addDefinition(element);
}

template <class T>
const T* Library::find(Index<T> Library::*index, std::string_view name) const {
    const auto found = (this->*index).find(name);
    if (found != (this->*index).end()) return &found->second;
    // The outer library comes second, so a source's own table or shape hides a shared one of the
    // same name.
    return outer_ ? outer_->find(index, name) : nullptr;
}

void Library::addTable(const Element& table) {
    const auto [entry, isNew] = tables_.try_emplace(table.attribute("name", {}));
    if (!isNew) table.fail("there is already a table " + entry->first);
    std::istringstream in(table.node.child_value());
    std::vector<std::string> columns;
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> cells = words(line);
        if (columns.empty()) {
            columns = cells;
        } else if (cells.size() == columns.size()) {
            // The first cell is also stored under the empty name, as the row's key: columns "id
            // price" and a line "sword 30" give "" = sword, id = sword and price = 30.
            Variables& row = entry->second.emplace_back(Variables{{"", cells[0]}});
            for (size_t i = 0; i < cells.size(); ++i) row[columns[i]] = cells[i];
        } else if (!cells.empty()) {
            table.fail(fmt::format("row '{}' has {} cells for {} columns", cells[0], cells.size(), columns.size()));
        }
    }
}

void Library::addShape(const Element& shape) {
    const std::string name = shape.attribute("name", {});
    // Expansion tests for SVG elements before shapes, so a shape with such a name could not be
    // called.
    if (isSvgElement(name) || !shapes_.emplace(name, shape).second) shape.fail("there is already a <" + name + ">");
}

void Library::addDefinition(const Element& element) {
    for (Variables& variables : repetitions(element, {})) {
        const auto fragment = std::make_shared<Fragment>();
        expandOnce(element, {std::move(variables)}, *fragment);
        for (const std::string& id : fragment->ids) {
            // The fragment is stored under each id in it, so a reference to an inner id brings in
            // the whole definition. Without an id it is not stored.
            if (!definitions_.emplace(id, fragment).second) element.fail("there is already a #" + id);
        }
    }
}

// A term of "each" is "variable=items", "table" or "table:items".
Library::Table Library::rowsOf(const Element& element, const std::string& term) const {
    // The first of the two signs decides, so "n=a:b" is a variable with the item a:b, not a table.
    const size_t split = term.find_first_of("=:");
    const std::string name = term.substr(0, split);
    Table rows;
    if (split != term.npos && term[split] == '=') {
        for (const std::string& item : listItems(term.substr(split + 1))) rows.push_back({{name, item}});
        return rows;
    }
    const Table* table = find(&Library::tables_, name);
    if (!table) element.fail("there is no table " + name);
    if (split == term.npos) return *table;
    for (const std::string& key : listItems(term.substr(split + 1))) {
        const auto row = std::ranges::find(*table, key, [](const Variables& cells) { return cells.at(""); });
        if (row == table->end()) element.fail(fmt::format("table {} has no row '{}'", name, key));
        rows.push_back(*row);
    }
    return rows;
}

std::vector<Variables> Library::repetitions(const Element& element, const Variables& variables) const {
    // Starting with one set means that an element without "each" is expanded once. A term without
    // rows leaves no repetitions.
    std::vector<Variables> result = {variables};
    for (const std::string& term : words(element.node.attribute("each").value())) {
        std::vector<Variables> product;
        for (const Variables& outer : result) {
            // Filled from the terms before it, so a term may use their variables. The last term
            // changes fastest: "n=1..2 c=a,b" gives 1a, 1b, 2a, 2b.
            for (Variables& row : rowsOf(element, element.fill(term, outer))) {
                // insert keeps what the row already has, so an inner variable hides an outer one
                // of the same name.
                row.insert(outer.begin(), outer.end());
                product.push_back(std::move(row));
            }
        }
        result = std::move(product);
    }
    return result;
}

void Library::expandChildren(const Element& parent, const Variables& variables, Fragment& out) const {
    for (const Element& child : parent.children()) expand(child, {variables}, out);
}

void Library::expand(const Element& element, const Scope& scope, Fragment& out) const {
    for (Variables& variables : repetitions(element, scope.variables)) {
        expandOnce(element, {std::move(variables), scope.call, scope.caller, scope.depth}, out);
    }
}

void Library::expandOnce(const Element& element, const Scope& scope, Fragment& out) const {
    const std::string_view tag = element.node.name();
    if (element.node.type() != pugi::node_element) {
        out.svg += escaped(element.fill(element.node.value(), scope.variables));
    } else if (isSvgElement(tag)) {
        openTag(tag, element, scope.variables, {}, out);
        for (const Element& child : element.children()) expand(child, scope, out);
        out.svg += fmt::format("</{}>", tag);
    } else if (tag == "content" && scope.call) {
        // The children were written by the caller, so they see its variables and not the shape's.
        // A content element among them stands for the children of the call one level further out.
        for (const Element& child : scope.call->children()) expand(child, *scope.caller, out);
    } else if (const Element* shape = find(&Library::shapes_, tag)) {
        expandShape(*shape, element, scope, out);
    } else if (tag == "feDropShadow") {
        element.fail("feDropShadow is not drawn; use filter=\"url(#shadow)\"");
    } else {
        element.fail(fmt::format("<{}> is neither a shape nor an SVG element that we draw", tag));
    }
}

void Library::expandShape(const Element& shape, const Element& call, const Scope& scope, Fragment& out) const {
    if (scope.depth == kDeepestShape) call.fail("this shape draws itself");
    Scope inner{{}, &call, &scope, scope.depth + 1};
    for (const pugi::xml_attribute parameter : shape.node.attributes()) {
        const char* name = parameter.name();
        // The shape sees its parameters alone, not the caller's variables. A value from the call
        // is filled in the caller's scope; a default is filled from the parameters before it. With
        // w="10" h="{w}" on the shape, a call with w="20" also gets h = 20.
        inner.variables[name] =
            call.node.attribute(name) ? call.attribute(name, scope.variables) : shape.attribute(name, inner.variables);
    }
    // Attributes of the call that are not parameters, such as opacity, go on the group.
    openTag("g", call, scope.variables, shape.node, out);
    for (const Element& child : shape.children()) expand(child, inner, out);
    out.svg += "</g>";
}

std::string Library::withDefinitions(Fragment fragment) const {
    std::string definitions;
    while (!fragment.references.empty()) {
        const auto reference = fragment.references.extract(fragment.references.begin());
        // An id in the drawing itself goes before a definition of the same name.
        if (fragment.ids.contains(reference.key())) continue;
        const auto* found = find(&Library::definitions_, reference.key());
        if (!found) reference.mapped().fail("nothing has the id #" + reference.key());
        const Fragment& definition = **found;
        definitions += definition.svg;
        // These ids now count as present, so a definition goes in once and circles end: if a
        // refers to b and b to a, the second a is skipped above.
        fragment.ids.insert(definition.ids.begin(), definition.ids.end());
        fragment.references.insert(definition.references.begin(), definition.references.end());
    }
    return fmt::format("<defs>{}</defs>{}", definitions, fragment.svg);
}

}  // namespace content::pictures

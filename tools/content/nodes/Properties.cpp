/*
 * Maps the words of a node line to fields of NodeData by means of two tables, one of node kinds
 * and one of properties. describeNode() first gives keyless arguments the keys that the node's
 * kind implies, then hands over to setProperties(), which finds the row for each key and kind. The
 * row's function converts the value through the read() overload for the field's type. Text goes
 * through the draft, which stores each string once.
 */
#include "tools/content/nodes/Properties.h"

#include <algorithm>
#include <array>
#include <limits>

#include "tools/content/nodes/Mistake.h"

namespace content::nodes {
namespace {

using engine::Color;
using engine::Vec2;
using format::Kind;
using format::kMaxNumber;
using format::NodeData;

struct KindRow {
    std::string_view name;
    // The properties that may be given without a key, in the order in which keyless arguments fill
    // them. An empty name ends the list.
    std::array<std::string_view, 2> arguments{};
    int required = 0;  // How many of those must be given.
};

// In the order of Kind.
constexpr KindRow kKinds[] = {
    {"node"},
    {"sprite", {"picture"}},
    {"rect", {"color"}},
    {"button", {"picture"}},
    {"panel"},
    {"text", {"text", "font_size"}, 1},
    {"digits", {"text", "picture"}, 2},
    {"letters", {"text", "font"}, 2},
    {"field", {"text", "font_size"}},
    {"bar", {"picture"}, 1},
    {"scroll"},
    {"pages"},
    {"particles", {"file"}, 1},
    {"instance", {"file"}, 1},
};
// The tables are indexed by the kind's number, so a kind without a row must not compile.
static_assert(std::size(kKinds) == static_cast<size_t>(Kind::Count));

// A set of kinds as bits, one for each kind's number: Sprite is 1 and Button is 3, so on(Sprite,
// Button) is 2 | 8 = 10. Kinds must stay fewer than the bits of an unsigned.
template <class... Kinds>
constexpr unsigned on(Kinds... kinds) {
    return ((1u << static_cast<int>(kinds)) | ...);
}

constexpr unsigned kAll = ~0u;
constexpr unsigned kPanels = on(Kind::Panel, Kind::Scroll, Kind::Pages);
constexpr unsigned kLabels = on(Kind::Text, Kind::Digits, Kind::Letters);
constexpr unsigned kLettered = on(Kind::Text, Kind::Field);

// What a property's function needs, in one parameter, so that all of them fit the same function
// pointer type.
struct Setting {
    Draft& draft;
    NodeData& node;
    const Value& value;
};

// Turns a word into the enum value at its place in `names`, so the names must follow the enum's
// order: "center", second of the alignments, becomes 1.
template <class Choice>
Choice choose(const Value& value, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, value.text());
    if (found == names.end()) throw Mistake("'{}' is none of {}", value.text(), fmt::join(names, ", "));
    return static_cast<Choice>(found - names.begin());
}

// How each type of field is written.
void read(const Setting& s, float& field) {
    field = static_cast<float>(s.value.number(-kMaxNumber, kMaxNumber));
}
void read(const Setting& s, int& field) {
    field = s.value.rounded(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}
void read(const Setting& s, uint8_t& field) {
    field = static_cast<uint8_t>(s.value.rounded(0, 255));
}
void read(const Setting& s, bool& field) {
    // A flag written alone arrives as 1, and "hidden=0" switches it off.
    field = s.value.rounded(0, 1);
}
void read(const Setting& s, Vec2& field) {
    field = s.value.pair();
}
void read(const Setting& s, Color& field) {
    const auto [r, g, b] = s.value.color();
    field = {r, g, b};
}
void read(const Setting& s, format::Text& field) {
    field = s.draft.intern(s.value.text());
}
void read(const Setting& s, format::Align& field) {
    field = choose<format::Align>(s.value, {"left", "center", "right"});
}
void read(const Setting& s, format::Axes& field) {
    field = choose<format::Axes>(s.value, {"vertical", "horizontal", "both"});
}
void read(const Setting& s, format::Fill& field) {
    field = choose<format::Fill>(s.value, {"right", "left", "up", "down"});
}
// emplace() makes the field present before it is read, so an optional that no line mentions stays
// empty.
template <class T>
void read(const Setting& s, std::optional<T>& field) {
    read(s, field.emplace());
}

// Makes one plain function for each member pointer, which the table can hold. The member's type
// picks the overload of read().
template <auto field>
void set(const Setting& s) {
    read(s, s.node.*field);
}

// For numbers with a narrower range than read() allows, such as percent from 0 to 100.
template <auto field, int low, int high>
void setWithin(const Setting& s) {
    s.node.*field = static_cast<float>(s.value.number(low, high));
}

void setScale(const Setting& s) {
    // A single number is doubled into a list, so "scale=2" means 2 on both axes.
    s.node.scale = s.value.tryNumber() ? Value(Value::List(2, s.value)).pair() : s.value.pair();
}

// A flag, or the name of a clip.
void setPlay(const Setting& s) {
    s.node.plays = s.value.isTrue();
    // A number is only a switch, so it also clears a clip name set earlier.
    s.node.text = s.value.tryNumber() ? format::Text::None : s.draft.intern(s.value.text());
}

struct Property {
    std::string_view name;
    // The bits of the kinds that take this property, as on() makes them.
    unsigned kinds;
    void (*apply)(const Setting&);
    // Whether the name may stand alone, without a value.
    bool isFlag = false;
};

constexpr bool kFlag = true;

// A name may have several rows if their kinds do not overlap: "direction" sets the axes of a
// scroll but the fill of a bar. The search takes the first row that fits.
constexpr Property kProperties[] = {
    {"name", kAll, set<&NodeData::name>},
    {"at", kAll, set<&NodeData::position>},
    {"x", kAll, [](const Setting& s) { read(s, s.node.position.x); }},
    {"y", kAll, [](const Setting& s) { read(s, s.node.position.y); }},
    {"scale", kAll, setScale},
    {"rotation", kAll, set<&NodeData::rotation>},
    {"anchor", kAll, set<&NodeData::anchor>},
    {"size", ~kLabels, set<&NodeData::size>},
    {"color", kAll, set<&NodeData::color>},
    {"opacity", kAll, set<&NodeData::opacity>},
    {"z", kAll, set<&NodeData::zOrder>},
    {"tag", kAll, set<&NodeData::tag>},
    {"hidden", kAll, set<&NodeData::hidden>, kFlag},

    {"picture", on(Kind::Sprite, Kind::Button, Kind::Bar, Kind::Digits), set<&NodeData::resource>},
    {"flip_x", on(Kind::Sprite), set<&NodeData::flipX>, kFlag},
    {"flip_y", on(Kind::Sprite), set<&NodeData::flipY>, kFlag},
    {"additive", on(Kind::Sprite), set<&NodeData::additive>, kFlag},
    {"file", on(Kind::Particles, Kind::Instance), set<&NodeData::resource>},
    {"play", on(Kind::Instance), setPlay, kFlag},

    {"touch", kPanels | on(Kind::Button, Kind::Field), set<&NodeData::touchable>, kFlag},
    {"pressed", on(Kind::Button), set<&NodeData::pressedPicture>},
    {"disabled", on(Kind::Button), set<&NodeData::disabledPicture>},
    {"fill", kPanels | kLettered, set<&NodeData::fill>},
    {"fill_opacity", kPanels, set<&NodeData::fillOpacity>},
    {"clip", kPanels, set<&NodeData::clips>, kFlag},
    {"inner", on(Kind::Scroll), set<&NodeData::innerSize>},
    {"direction", on(Kind::Scroll), set<&NodeData::axes>},
    {"direction", on(Kind::Bar), set<&NodeData::barFill>},
    {"percent", on(Kind::Bar), setWithin<&NodeData::percent, 0, 100>},

    {"text", kLabels | kLettered, set<&NodeData::text>},
    {"font", on(Kind::Letters), set<&NodeData::resource>},
    {"font_size", kLettered, setWithin<&NodeData::fontSize, 1, format::kMaxFontSize>},
    {"outline", kLettered, setWithin<&NodeData::outlineWidth, 0, format::kMaxOutline>},
    {"outline_color", kLettered, set<&NodeData::outlineColor>},
    {"align", kLabels | kLettered, set<&NodeData::align>},
    {"wrap", kLabels, set<&NodeData::wrapWidth>},
    {"fit", kLabels, set<&NodeData::maxWidth>},
    {"max_length", on(Kind::Field), set<&NodeData::maxLength>},
    {"advance", on(Kind::Digits), set<&NodeData::advance>},
    {"dot_advance", on(Kind::Digits), set<&NodeData::dotAdvance>},
    {"slash_advance", on(Kind::Digits), set<&NodeData::slashAdvance>},
};

void setProperty(std::string_view name, const Setting& setting) {
    // Matches name and kind together, so a property of some other kind is reported as unknown for
    // this one.
    const Property* const property = std::ranges::find_if(
        kProperties, [&](const Property& each) { return each.name == name && (each.kinds & on(setting.node.kind)); });
    if (property == std::end(kProperties)) {
        throw Mistake("unknown property '{}' for {}", name, kindName(setting.node.kind));
    }
    property->apply(setting);
}

}  // namespace

std::optional<Kind> findKind(std::string_view word) {
    const KindRow* const row = std::ranges::find(kKinds, word, &KindRow::name);
    // The row's position is the kind's number, as the table keeps the order of Kind.
    return row == std::end(kKinds) ? std::nullopt : std::optional(static_cast<Kind>(row - kKinds));
}

std::string_view kindName(Kind kind) {
    return kKinds[static_cast<size_t>(kind)].name;
}

// Asks whether the word is a flag of any kind at all. One that does not fit the node, such as
// "flip_x" on a rect, is refused later by setProperty().
bool isFlag(std::string_view word) {
    return std::ranges::any_of(kProperties, [&](const Property& each) { return each.isFlag && each.name == word; });
}

void setProperties(Draft& draft, NodeData& node, std::span<const Argument> arguments) {
    // Applied in the order written, so the later wins: "x" after "at" replaces one coordinate,
    // while "at" after "x" overwrites both.
    for (const Argument& argument : arguments) {
        if (!argument.key.empty()) {
            setProperty(argument.key, {draft, node, argument.value});
        } else if (isFlag(argument.bareWord())) {
            setProperty(argument.bareWord(), {draft, node, Value(1)});
        } else {
            throw Mistake("unexpected '{}'", argument.value.text());
        }
    }
}

// Takes the arguments by value, because it writes the implied keys into them.
void describeNode(Draft& draft, NodeData& node, std::vector<Argument> arguments) {
    const KindRow& kind = kKinds[static_cast<size_t>(node.kind)];
    // For a text node, "Hi" and then 24 get the keys "text" and "font_size". With text="Hi" given
    // by key, the first round is skipped and a keyless 24 still becomes the font size.
    for (int i = 0; i < std::ssize(kind.arguments) && !kind.arguments[i].empty(); ++i) {
        if (std::ranges::count(arguments, kind.arguments[i], &Argument::key) > 0) continue;
        // Flags are passed over, so in "sprite hidden hero" the picture is "hero".
        const auto keyless = std::ranges::find_if(
            arguments, [](const Argument& each) { return each.key.empty() && !isFlag(each.bareWord()); });
        if (keyless != arguments.end()) {
            // With its key filled in, the argument is no longer keyless, and the next round finds
            // the one after it.
            keyless->key = kind.arguments[i];
        } else if (i < kind.required) {
            throw Mistake("this {} node needs its {}", kind.name, kind.arguments[i]);
        }
    }
    // A keyless argument that is left over and is no flag makes this throw.
    setProperties(draft, node, arguments);
}

}  // namespace content::nodes

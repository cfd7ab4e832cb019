// What a compiled node file holds, and the order of its bytes. The content builder shares this header, so it needs
// nothing that has to be linked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/actions/Ease.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine::nodefile {

inline constexpr std::string_view kSignature = "PWN1";
inline constexpr int kFramesPerSecond = 60;

inline constexpr int kMaxNodes = 50'000;  // In one file, and in one tree with the files nested in it.
inline constexpr int kMaxDepth = 64;
inline constexpr int kMaxFrames = 1'000'000;
inline constexpr float kMaxNumber = 1e6f;
inline constexpr int kMaxFontSize = 400;
inline constexpr int kMaxOutline = 40;

// An index into the file's strings. The first of them is empty.
enum class Text : uint32_t { None };

// Each of these enums ends in Count, by which the reader checks it.
enum class Kind : uint8_t {
    // clang-format off
    Node, Sprite, Rect, Button, Panel, Text, Digits, Letters, Field, Bar, Scroll, Pages, Particles, Instance,
    // clang-format on
    Count
};
enum class Align : uint8_t { Left, Center, Right, Count };
enum class Axes : uint8_t { Vertical, Horizontal, Both, Count };
enum class Fill : uint8_t { Right, Left, Up, Down, Count };

// One number of a node that a track can key.
enum class Channel : uint8_t {
    // clang-format off
    X, Y, ScaleX, ScaleY, Rotation, Opacity, Red, Green, Blue, Visible, Picture, Percent,
    // clang-format on
    Count
};

// Only the fields that differ from these defaults are stored. An empty optional leaves the kind's own default.
struct NodeData {
    Kind kind = Kind::Node;
    int childCount = 0;
    Text name{};
    Vec2 position;    // From the parent's anchor.
    Text resource{};  // The picture, font, particle description or nested file.
    std::optional<Vec2> scale;
    Text text{};  // A label's text, a field's placeholder, or the clip that an instance plays.
    bool hidden = false;
    std::optional<float> rotation;
    std::optional<Vec2> anchor;
    std::optional<Vec2> size;
    std::optional<Color> color;
    std::optional<uint8_t> opacity;
    int zOrder = 0;
    std::optional<int> tag;

    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    bool plays = false;

    std::optional<bool> touchable;
    Text pressedPicture{};
    Text disabledPicture{};
    std::optional<Color> fill;
    uint8_t fillOpacity = 255;
    std::optional<bool> clips;
    std::optional<Vec2> innerSize;
    Axes axes = Axes::Vertical;
    Fill barFill = Fill::Right;
    float percent = 100;

    float fontSize = 32;
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    std::optional<Align> align;
    float wrapWidth = 0;
    float maxWidth = 0;
    int maxLength = 0;
    float advance = 0;
    float dotAdvance = 0;
    float slashAdvance = 0;
};

// The common ones come first, which keeps most nodes' masks to a byte.
inline constexpr std::tuple kNodeFields{
    &NodeData::kind,           &NodeData::childCount,      &NodeData::name,         &NodeData::position,
    &NodeData::resource,       &NodeData::scale,           &NodeData::text,         &NodeData::hidden,
    &NodeData::rotation,       &NodeData::anchor,          &NodeData::size,         &NodeData::color,
    &NodeData::opacity,        &NodeData::zOrder,          &NodeData::tag,          &NodeData::flipX,
    &NodeData::flipY,          &NodeData::additive,        &NodeData::plays,        &NodeData::touchable,
    &NodeData::pressedPicture, &NodeData::disabledPicture, &NodeData::fill,         &NodeData::fillOpacity,
    &NodeData::clips,          &NodeData::innerSize,       &NodeData::axes,         &NodeData::barFill,
    &NodeData::percent,        &NodeData::fontSize,        &NodeData::outlineWidth, &NodeData::outlineColor,
    &NodeData::align,          &NodeData::wrapWidth,       &NodeData::maxWidth,     &NodeData::maxLength,
    &NodeData::advance,        &NodeData::dotAdvance,      &NodeData::slashAdvance,
};

struct Key {
    int frame = 0;    // From the start of its clip or loop.
    float value = 0;  // A picture is the index of its name.
    // The way here from the key before; without an easing the value jumps at this key.
    std::optional<Ease> ease;
};

struct Track {
    int part = 0;  // An index into File::parts.
    Channel channel = Channel::X;
    std::vector<Key> keys;  // At least one, by rising frame.
};

// It has a track for everything that any clip of the file keys, so it never shows what another left behind.
struct Clip {
    Text name{};
    int start = 0;  // On the file's frame line, where the clip before it ends.
    int end = 0;
    int firstEvent = 0;  // Its range of File::events.
    int endEvent = 0;
    std::vector<Track> tracks;
};

struct Event {
    int frame = 0;  // On the file's frame line.
    Text name{};
};

// A track that repeats by itself, whatever clip plays.
struct Loop {
    int period = 1;
    int phase = 0;  // The frame at which it starts.
    Track track;
};

struct File {
    const std::string& string(Text text) const { return strings[static_cast<size_t>(text)]; }

    std::vector<std::string> strings{""};
    std::vector<NodeData> nodes;  // Depth first, from the root. None in a file that could not be read.
    std::vector<int> parts;       // The nodes that tracks move, as rising indices.
    std::vector<Clip> clips;
    std::vector<Event> events;
    std::vector<Loop> loops;
    std::string name;  // Not stored.
};

// The layout, said once for both directions: `io` reads or writes each of its arguments in turn.

void transfer(auto& io, Vec2& v) {
    io(v.x, v.y);
}
void transfer(auto& io, Color& color) {
    io(color.r, color.g, color.b);
}
void transfer(auto& io, Key& key) {
    io(key.frame, key.value, key.ease);
}
void transfer(auto& io, Track& track) {
    io(track.part, track.channel, track.keys);
}
void transfer(auto& io, Clip& clip) {
    io(clip.name, clip.start, clip.end, clip.firstEvent, clip.endEvent, clip.tracks);
}
void transfer(auto& io, Event& event) {
    io(event.frame, event.name);
}
void transfer(auto& io, Loop& loop) {
    io(loop.period, loop.phase, loop.track);
}
void transfer(auto& io, File& file) {
    io(file.strings, file.nodes, file.parts, file.clips, file.events, file.loops);
}

// A mask with a bit for each field that differs from its default, then those fields.
void transfer(auto& io, NodeData& node) {
    const auto eachField = [](auto visit) {
        int bit = 0;
        std::apply([&](auto... fields) { (visit(fields, uint64_t{1} << bit++), ...); }, kNodeFields);
    };
    static constexpr NodeData kDefaults;
    uint64_t mask = 0;
    eachField([&](auto field, uint64_t bit) { mask |= node.*field != kDefaults.*field ? bit : 0; });
    io(mask);
    eachField([&](auto field, uint64_t bit) {
        if (mask & bit) io(node.*field);
    });
}

}  // namespace engine::nodefile

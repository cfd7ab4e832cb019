/*
 * Translates the words of one track into a list of keys for each channel that the property drives.
 * A table gives the property's first channel and how many there are; each key word is split at its
 * colon into a moment and a value, and the value into one item per channel. Neither the clip's
 * length nor the rest pose is needed here: keys keep both as factors, which Moment::in and
 * restValue can settle once those are known.
 */
#include "tools/content/nodes/Tracks.h"

#include <algorithm>
#include <cmath>

#include "tools/content/nodes/Mistake.h"
#include "tools/content/nodes/Properties.h"

namespace content::nodes {
namespace {

using engine::Ease;
using format::Channel;
using format::Kind;
using format::kMaxFrames;
using format::kMaxNumber;

// The channels are `first` and those that follow it in the enum, so the table relies on the enum's
// order: `color` needs Green and Blue right after Red.
struct TrackProperty {
    std::string_view name;
    Channel first;
    size_t channels = 1;
};

constexpr TrackProperty kTrackProperties[] = {
    {"at", Channel::X, 2},
    {"x", Channel::X},
    {"y", Channel::Y},
    {"scale", Channel::ScaleX, 2},
    {"scale_x", Channel::ScaleX},
    {"scale_y", Channel::ScaleY},
    {"rotation", Channel::Rotation},
    {"opacity", Channel::Opacity},
    {"color", Channel::Red, 3},
    {"visible", Channel::Visible},
    {"picture", Channel::Picture},
    {"percent", Channel::Percent},
};

// Each family is listed with its `_in` form; parseEase reaches the `_out` and `_in_out` forms by
// adding 1 and 2, so the three must stay adjacent in Ease.
constexpr std::pair<std::string_view, Ease> kEaseFamilies[] = {
    {"sine", Ease::SineIn},       {"quad", Ease::QuadIn},     {"cubic", Ease::CubicIn},   {"quart", Ease::QuartIn},
    {"quint", Ease::QuintIn},     {"expo", Ease::ExpoIn},     {"circle", Ease::CircleIn}, {"back", Ease::BackIn},
    {"elastic", Ease::ElasticIn}, {"bounce", Ease::BounceIn},
};

const TrackProperty* findProperty(std::string_view name) {
    const TrackProperty* const found = std::ranges::find(kTrackProperties, name, &TrackProperty::name);
    return found == std::end(kTrackProperties) ? nullptr : found;
}

std::optional<Ease> parseEase(std::string_view word) {
    if (word == "step") return std::nullopt;
    if (word == "linear") return Ease::Linear;
    for (const auto& [family, easeIn] : kEaseFamilies) {
        if (!word.starts_with(family)) continue;
        const std::string_view way = word.substr(family.size());
        const int in = static_cast<int>(easeIn);
        if (way == "_in") return easeIn;
        if (way == "_out") return static_cast<Ease>(in + 1);
        // The bare family name means both ways: `quad` is the same as `quad_in_out`.
        if (way == "" || way == "_in_out") return static_cast<Ease>(in + 2);
    }
    throw Mistake("unknown easing '{}'", word);
}

void checkTarget(Draft& draft, const DraftNode& target, const TrackProperty& property) {
    const Kind kind = target.data.kind;
    if ((property.first == Channel::Picture && kind != Kind::Sprite && kind != Kind::Button) ||
        (property.first == Channel::Percent && kind != Kind::Bar)) {
        throw Mistake("'{}' cannot be keyed for {}", property.name, kindName(kind));
    }
    // Compares addresses, so `target` must be the draft's own node and not a copy.
    if (&target == &draft.root() && (property.first == Channel::X || property.first == Channel::Y)) {
        throw Mistake("the root's position cannot be keyed");
    }
}

// One item for each of the property's channels.
Value::List splitValue(Draft& draft, const TrackProperty& property, const std::string& text) {
    // Tested first so that a lone `~`, the rest value, works for pictures and colours too, whose
    // text would otherwise be interned or parsed as #rrggbb.
    if (text == "~") return Value::List(property.channels, Value(text));
    if (property.first == Channel::Picture) return Value::List(1, static_cast<double>(draft.intern(text)));
    if (property.first == Channel::Red) {
        const engine::Color color = Value(text).color();
        return {Value(color.r), Value(color.g), Value(color.b)};
    }
    Value::List items = Value(text).list();
    // Only `scale` has this shorthand: `2` becomes `2,2`.
    if (property.name == "scale" && items.size() == 1) items.push_back(items.front());
    if (items.size() != property.channels) {
        throw Mistake("'{}' takes {} number(s), not '{}'", property.name, property.channels, text);
    }
    return items;
}

// `*1.5` gives factor 1.5 and offset 0, `~10` gives 1 and 10, `~` gives 1 and 0, and a plain `10`
// gives 0 and 10.
DraftKey makeKey(Moment moment, const std::string& value, std::optional<Ease> ease) {
    const auto numberFrom = [&](size_t start) {
        return static_cast<float>(Value(value.substr(start)).number(-kMaxNumber, kMaxNumber));
    };
    if (value.starts_with('*')) return {moment, numberFrom(1), 0, ease};
    if (value.starts_with('~')) return {moment, 1, value.size() > 1 ? numberFrom(1) : 0, ease};
    return {moment, 0, numberFrom(0), ease};
}

}  // namespace

// Fills either the frames or the share and leaves the other 0: `30` is 30 frames, `50%` a share of
// 0.5.
Moment Moment::parse(const std::string& text) {
    if (text == "end") return {0, 1};
    if (text.ends_with('%')) return {0, Value(text.substr(0, text.size() - 1)).number(0, 100) / 100};
    return {Value(text).number(0, kMaxFrames), 0};
}

int Moment::in(int length) const {
    // At most one term is nonzero for a parsed moment. Halves round away from zero: 25% of 90
    // frames is 22.5 and becomes 23.
    return static_cast<int>(std::lround(frames + share * length));
}

bool isTrackProperty(std::string_view word) {
    return findProperty(word);
}

std::vector<DraftTrack> parseTracks(Draft& draft, const DraftNode& target, std::span<const Argument> arguments) {
    const std::string name = arguments.empty() ? "" : arguments.front().bareWord();
    const TrackProperty* const property = findProperty(name);
    // This also stops an empty `arguments`, which the subspan(1) below could not take.
    if (!property) throw Mistake("unknown track property '{}'", name);
    checkTarget(draft, target, *property);

    std::vector<DraftTrack> tracks;
    for (size_t i = 0; i < property->channels; ++i) {
        tracks.push_back({static_cast<Channel>(static_cast<size_t>(property->first) + i), 0, {}});
    }
    // Keys of these channels never get an easing, though easing words among them are still
    // checked.
    const bool jumps = property->first == Channel::Visible || property->first == Channel::Picture;
    std::optional<Ease> ease = Ease::Linear;
    for (const Argument& argument : arguments.subspan(1)) {
        const std::string word = argument.value.text();
        const size_t colon = word.find(':');
        if (argument.key == "delay") {
            for (DraftTrack& track : tracks) track.delay = argument.value.rounded(0, kMaxFrames);
        } else if (!argument.key.empty()) {
            throw Mistake("unknown track option '{}'", argument.key);
        } else if (colon == std::string::npos) {
            // Holds for the keys after it, until the next easing word.
            ease = parseEase(word);
        } else {
            const Moment moment = Moment::parse(word.substr(0, colon));
            const Value::List values = splitValue(draft, *property, word.substr(colon + 1));
            // splitValue gives exactly one item for each track, so the tracks have equally many
            // keys, and checking the first for emptiness is enough.
            for (size_t i = 0; i < tracks.size(); ++i) {
                tracks[i].keys.push_back(makeKey(moment, values[i].text(), jumps ? std::nullopt : ease));
            }
        }
    }
    if (tracks.front().keys.empty()) throw Mistake("the track has no keys");
    return tracks;
}

float restValue(const format::NodeData& node, Channel channel) {
    // What a node leaves unset rests at scale 1, white, no rotation and full opacity, 255.
    const engine::Vec2 scale = node.scale.value_or(engine::Vec2{1, 1});
    const engine::Color color = node.color.value_or(engine::kWhite);
    switch (channel) {
        case Channel::X: return node.position.x;
        case Channel::Y: return node.position.y;
        case Channel::ScaleX: return scale.x;
        case Channel::ScaleY: return scale.y;
        case Channel::Rotation: return node.rotation.value_or(0);
        case Channel::Opacity: return node.opacity.value_or(255);
        case Channel::Red: return color.r;
        case Channel::Green: return color.g;
        case Channel::Blue: return color.b;
        case Channel::Visible: return node.hidden ? 0 : 1;
        case Channel::Picture: return static_cast<float>(node.resource);
        case Channel::Percent: return node.percent;
        case Channel::Count: break;
    }
    return 0;
}

}  // namespace content::nodes

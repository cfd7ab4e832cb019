// Reads one line of a clip: a property and its keys.
#pragma once

#include <span>

#include "tools/content/nodes/Draft.h"
#include "tools/content/nodes/Value.h"

namespace content::nodes {

// A frame as it is written. The clip's length is known only when the whole file has been read.
struct Moment {
    static Moment parse(const std::string& text);

    int in(int length) const;

    double frames = 0;
    double share = 0;  // Of the length.
};

// Its value is `rest * restFactor + offset`: a node's rest pose, too, can change until the file ends.
struct DraftKey {
    Moment moment;
    float restFactor = 0;
    float offset = 0;
    std::optional<engine::Ease> ease;
};

struct DraftTrack {
    format::Channel channel;
    int delay = 0;
    std::vector<DraftKey> keys;
};

bool isTrackProperty(std::string_view word);

// `arguments` are the property and what follows it. Gives a track for each channel of the property. Throws Mistake.
std::vector<DraftTrack> parseTracks(Draft& draft, const DraftNode& target, std::span<const Argument> arguments);

float restValue(const format::NodeData& node, format::Channel channel);

}  // namespace content::nodes

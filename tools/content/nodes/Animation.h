// Gathers a file's `clip` and `always` blocks, and lays them out as its timeline.
#pragma once

#include <deque>

#include "tools/content/Job.h"
#include "tools/content/nodes/Tracks.h"

namespace content::nodes {

// Makes the error for a line that has already been read.
using Blame = std::function<SourceError(const std::string& reason)>;

struct Block {
    struct PlacedTrack : DraftTrack {
        const DraftNode* target;
        Blame blame;
    };
    struct Event {
        Moment moment;
        format::Text name;
        Blame blame;
    };

    bool isLoop() const { return clip == format::Text::None; }

    format::Text clip{};
    std::optional<int> length;
    std::vector<PlacedTrack> tracks;
    std::vector<Event> events;
};

// Fills in the file's parts, clips, events and loops. The nodes must have their indices. Throws SourceError and
// Mistake.
void layOutTimeline(const std::deque<Block>& blocks, format::File& file);

}  // namespace content::nodes

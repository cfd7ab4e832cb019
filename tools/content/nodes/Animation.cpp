/*
 * Turns the gathered blocks into the parts, clips, events and loops of one file. Layout first goes
 * through all blocks to learn which nodes move and which lanes the clips key, because the steps
 * after it need both sets complete. Clips then lie end to end on one timeline, while each loop
 * keeps a period of its own. Errors that belong to a track or an event go through the blame stored
 * with it, since its line was read long before.
 */
#include "tools/content/nodes/Animation.h"

#include <algorithm>
#include <set>

#include "tools/content/nodes/Mistake.h"

namespace content::nodes {
namespace {

// A node's index, and one of its channels.
using Lane = std::pair<int, format::Channel>;
using KeysByFrame = std::map<int, format::Key>;

Lane laneOf(const Block::PlacedTrack& track) {
    return {track.target->index, track.channel};
}

// In a loop a delay shifts the whole cycle, and not the keys within it.
int keyDelay(const Block& block, const DraftTrack& track) {
    return block.isLoop() ? 0 : track.delay;
}

// Without a length of its own, a block lasts until its latest key or event. Keys at 10 and 25 with
// a delay of 5 make 30 frames in a clip, but 25 in a loop.
int lengthOf(const Block& block) {
    if (block.length) return *block.length;
    int length = 0;
    for (const auto& track : block.tracks) {
        for (const DraftKey& key : track.keys) length = std::max(length, key.moment.in(0) + keyDelay(block, track));
    }
    for (const Block::Event& event : block.events) length = std::max(length, event.moment.in(0));
    return length;
}

int frameWithin(int length, Moment moment, int delay, const Blame& blame) {
    if (length == 0 && moment.share > 0) throw blame("'end' and '%' need a block with a length");
    const int frame = moment.in(length) + delay;
    // The end itself is still allowed: in 20 frames, a key at 18 can be delayed by 2 but not by 3.
    if (frame > length) throw blame(fmt::format("frame {} lies beyond the end, at {}", frame, length));
    return frame;
}

// Of two keys on one frame, the later holds.
void gatherKeys(const Block& block, int length, std::map<Lane, KeysByFrame>& lanes) {
    for (const auto& track : block.tracks) {
        const float rest = restValue(track.target->data, track.channel);
        for (const DraftKey& key : track.keys) {
            // For a clip, `length` is that of its longest block, so 'end' in a shorter block means
            // the end of the whole clip.
            const int frame = frameWithin(length, key.moment, keyDelay(block, track), track.blame);
            const float value = rest * key.restFactor + key.offset;
            if (std::abs(value) > format::kMaxNumber) throw track.blame(fmt::format("{} is too large", value));
            lanes[laneOf(track)][frame] = {frame, value, key.ease};
        }
    }
}

class Layout {
public:
    Layout(const std::deque<Block>& blocks, format::File& file) : blocks_(blocks), file_(file) {
        std::set<int> parts;
        for (const Block& block : blocks) {
            for (const auto& track : block.tracks) {
                parts.insert(track.target->index);
                if (!block.isLoop()) clipLanes_.insert(laneOf(track));
            }
        }
        // The set leaves these sorted and without repeats, which the binary search in makeTrack
        // relies on.
        file.parts.assign(parts.begin(), parts.end());
    }

    void addClip(format::Text name) {
        std::vector<const Block*> blocks;
        int length = 0;
        for (const Block& block : blocks_) {
            if (block.clip != name) continue;
            blocks.push_back(&block);
            length = std::max(length, lengthOf(block));
        }

        format::Clip clip;
        clip.name = name;
        // Neighbours share a frame: clips of 20 and 30 frames span 0 to 20 and 20 to 50. Events
        // count on this common timeline, but keys count from their clip's start.
        clip.start = file_.clips.empty() ? 0 : file_.clips.back().end;
        clip.end = clip.start + length;
        if (clip.end > format::kMaxFrames) throw Mistake("the clips are over {} frames long", format::kMaxFrames);

        std::map<Lane, KeysByFrame> lanes;
        for (const Block* block : blocks) gatherKeys(*block, length, lanes);
        for (const Lane& lane : clipLanes_) {
            KeysByFrame& keys = lanes[lane];
            // A lane that only other clips key still gets a key with the node's rest value, so all
            // clips have tracks for the same lanes.
            if (keys.empty()) keys[0].value = restValue(file_.nodes[lane.first], lane.second);
            clip.tracks.push_back(makeTrack(lane, keys));
        }
        addEvents(blocks, clip);
        file_.clips.push_back(std::move(clip));
    }

    void addLoops(const Block& block) {
        const int period = lengthOf(block);
        std::map<Lane, KeysByFrame> lanes;
        gatherKeys(block, period, lanes);
        if (period == 0) {
            if (!block.tracks.empty()) throw block.tracks.front().blame("an 'always' block needs a length");
            return;
        }

        std::map<Lane, int> delays;
        for (const auto& track : block.tracks) {
            // The block's own lanes join loopLanes_ only further down, so two tracks of one block
            // can share a lane. The delay of the later one then holds for both.
            if (clipLanes_.contains(laneOf(track)) || loopLanes_.contains(laneOf(track))) {
                throw track.blame("a clip or another 'always' block keys this too");
            }
            delays[laneOf(track)] = track.delay % period;
        }
        for (const auto& [lane, keys] : lanes) {
            loopLanes_.insert(lane);
            // A delay becomes the point at which the cycle starts: with a period of 30, a delay of
            // 10 starts it at frame 20, and so does one of 40. The last remainder turns 30 back
            // into 0 when there is no delay.
            file_.loops.push_back({period, (period - delays[lane]) % period, makeTrack(lane, keys)});
        }
    }

private:
    format::Track makeTrack(Lane lane, const KeysByFrame& keys) const {
        format::Track track;
        track.part = static_cast<int>(std::ranges::lower_bound(file_.parts, lane.first) - file_.parts.begin());
        track.channel = lane.second;
        for (const auto& [frame, key] : keys) track.keys.push_back(key);
        return track;
    }

    void addEvents(const std::vector<const Block*>& blocks, format::Clip& clip) {
        std::vector<format::Event>& events = file_.events;
        clip.firstEvent = static_cast<int>(events.size());
        for (const Block* block : blocks) {
            for (const Block::Event& event : block->events) {
                events.push_back(
                    {clip.start + frameWithin(clip.end - clip.start, event.moment, 0, event.blame), event.name});
            }
        }
        clip.endEvent = static_cast<int>(events.size());
        // Stable, so an event at the end of one clip stays ahead of one at the start of the next,
        // though both have the same frame. The index ranges of the clips depend on that order.
        std::ranges::stable_sort(events, {}, &format::Event::frame);
    }

    const std::deque<Block>& blocks_;
    format::File& file_;
    std::set<Lane> clipLanes_;
    std::set<Lane> loopLanes_;
};

}  // namespace

void layOutTimeline(const std::deque<Block>& blocks, format::File& file) {
    Layout layout(blocks, file);
    std::set<format::Text> clips;
    for (const Block& block : blocks) {
        if (block.isLoop()) {
            layout.addLoops(block);
        } else if (clips.insert(block.clip).second) {
            // The first block of a name brings in all the others, so clips stand in the order in
            // which their names first appear.
            layout.addClip(block.clip);
        }
    }
}

}  // namespace content::nodes

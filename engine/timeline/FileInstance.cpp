/*
 * Ties a file's tracks to live nodes. While the tree is built, offerPart() fills parts_ in step
 * with the file's part list, so a track's part number indexes both; update() then runs the loops
 * through those parts, and findParts() hands them to whoever plays the file.
 */
#include "engine/timeline/FileInstance.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/timeline/Timeline.h"

namespace engine {

using namespace nodefile;

std::vector<Part> FileInstance::findParts(Node& root, const File& file) {
    auto* const instance = dynamic_cast<FileInstance*>(&root);
    // Files are compared by address, so this relies on one File object for each file.
    if (instance && &instance->file_ == &file) return instance->parts_;

    std::vector<Part> parts;
    for (const int index : file.parts) {
        const std::string& name = file.string(file.nodes[index].name);
        Node* node = index == 0 ? &root : nullptr;
        if (!node && !name.empty()) node = root.find(name);
        if (!node && name.empty() && instance) node = instance->nodeLike(file, index);
        if (!node)
            log::contentError("the timeline of {} finds no node \"{}\" in \"{}\"", file.name, name, root.getName());
        // A node that was not found still takes its place, or the later parts would shift against
        // the tracks' indices.
        parts.emplace_back(node, root);
    }
    return parts;
}

// Files made from one template have their unnamed nodes in the same places.
Node* FileInstance::nodeLike(const File& file, int index) {
    const auto found = std::ranges::find(file_.parts, index);
    if (found == file_.parts.end() || file_.nodes[index].kind != file.nodes[index].kind) return nullptr;
    return parts_[found - file_.parts.begin()].node;
}

void FileInstance::offerPart(Node& node, int index) {
    // Indices arrive rising, so comparing with the next awaited one is enough: for parts 0, 3, 8,
    // nodes 1 and 2 pass by and 3 takes the second place.
    if (parts_.size() < file_.parts.size() && file_.parts[parts_.size()] == index) parts_.emplace_back(&node, *this);
}

// Timelines never end by themselves, so those that the game starts and forgets would otherwise pile up.
void FileInstance::addTimeline(Timeline& timeline) {
    // Backwards, because a timeline that stops is erased from this list, which moves those after
    // it.
    for (size_t i = timelines_.size(); i-- > 0;) {
        if (timelines_[i]->isAbandoned()) stopAction(timelines_[i]);
    }
    timelines_.push_back(&timeline);
}

void FileInstance::onEnter() {
    if (ownClip_ && timelines_.empty()) startOwnTimeline(*ownClip_);
    if (!file_.loops.empty()) {
        scheduleUpdate();
        // Shows the loops' current frame at once, without waiting for the next update.
        update(0);
    }
}

void FileInstance::update(float dt) {
    loopFrame_ += dt * kFramesPerSecond;
    for (const Loop& loop : file_.loops) {
        // With a period of 40 and a phase of 10, loop frame 95 shows frame 25, as 105 leaves 25.
        const auto frame = static_cast<float>(std::fmod(loopFrame_ + loop.phase, loop.period));
        parts_[loop.track.part].show(file_, loop.track, frame);
    }
}

void FileInstance::startOwnTimeline(std::string_view clip) {
    // Without clips there is nothing to play as a whole.
    if (clip.empty() && file_.clips.empty()) return;
    auto* const timeline = create<Timeline>(file_);
    timeline->yields_ = true;
    runAction(timeline);
    if (clip.empty()) {
        timeline->playFrom(0, true);
    } else {
        timeline->play(clip, true);
    }
}

}  // namespace engine

// The root of a tree made from a node file. It knows the nodes that the file's tracks move, wherever the game has put
// them since, and it runs the file's `always` tracks.
#pragma once

#include "engine/timeline/Part.h"

namespace engine {

class Timeline;

class FileInstance : public Node {
public:
    explicit FileInstance(const nodefile::File& file) : file_(file) {}

    // One for each of `file`'s parts. In a tree that was made from another file they are found by name.
    static std::vector<nodefile::Part> findParts(Node& root, const nodefile::File& file);

    // The loader offers each node of the file, in order, once it stands in its place.
    void offerPart(Node& node, int index);
    // Loops the clip ("" for the whole file) on entering a scene, unless the game runs a timeline of its own here.
    void playByItself(std::string_view clip) { ownClip_ = clip; }

    // Timelines report their start and their stop.
    void addTimeline(Timeline& timeline);
    void removeTimeline(Timeline& timeline) { std::erase(timelines_, &timeline); }

    void onEnter() override;
    void update(float dt) override;

private:
    Node* nodeLike(const nodefile::File& file, int index);
    void startOwnTimeline(std::string_view clip);

    const nodefile::File& file_;
    std::vector<nodefile::Part> parts_;
    std::vector<Timeline*> timelines_;
    std::optional<std::string_view> ownClip_;  // Points into a cached file.
    double loopFrame_ = 0;
};

}  // namespace engine

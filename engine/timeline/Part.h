// A node that tracks move.
#pragma once

#include "engine/scene/Node.h"
#include "engine/timeline/NodeFormat.h"

namespace engine::nodefile {

// Where the node's positions in the file are counted from: its parent's anchor.
Vec2 originOf(const Node& node);

struct Part {
    // `node` may be null. `root` will own the part, so it is the one node that a part does not keep alive.
    Part(Node* node, const Node& root);

    // Gives the node the track's value at `frame`, counted as the track's keys are.
    void show(const File& file, const Track& track, float frame);

    Node* node;
    RefPtr<Node> hold;
    Vec2 origin;                  // As it was in the file's tree; the game may move the node elsewhere.
    std::optional<Text> picture;  // The last that a track gave it.
};

}  // namespace engine::nodefile

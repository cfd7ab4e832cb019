// Animates a node that exists already, such as a file nested in a screen. A plain value, which must not be used once
// its node is gone.
#pragma once

#include "shell/animation/ObjAni.h"

class ObjToolAni : public ClipPlayer {
public:
    // Both begin by looping `clip`.
    static ObjToolAni create(engine::Node& node, std::string_view file, std::string_view clip) {
        return {node, file, clip};
    }
    static ObjToolAni create(engine::Node& node, AniKind kind, int variant, std::string_view clip) {
        return {node, kind, variant, clip};
    }
    ObjToolAni(engine::Node& node, std::string_view file, std::string_view clip) { init(node, file, clip); }
    ObjToolAni(engine::Node& node, AniKind kind, int variant, std::string_view clip)
        : ObjToolAni(node, ObjAni::getFilename(kind, variant), clip) {}

    // Runs the file's timeline on the node, looping `clip`.
    void init(engine::Node& node, std::string_view file, std::string_view clip) {
        startTimeline(node, file);
        setAnimation(clip, true);
    }
};

// A node that shows one of the game's animations: create<ObjAni>(AniKind::Frog, colour).
// It loops through its whole file until it is given a clip to play.
#pragma once

#include "shell/animation/AniKind.h"
#include "shell/animation/ClipPlayer.h"

class ObjAni : public engine::Node, public ClipPlayer {
public:
    // Empty for a value that is no kind.
    static std::string getFilename(AniKind kind, int variant);

    using Node::init;
    // With `removeSelf` it leaves at its first last frame, unless something else is set to wait for that.
    bool init(AniKind kind, int variant = 0, bool removeSelf = false);

    AniKind getKind() const { return kind_; }
    // Holds the file's nodes.
    engine::Node& getRoot() const { return *root_; }

private:
    AniKind kind_{};
    int variant_ = 0;
    engine::RefPtr<engine::Node> root_;
};

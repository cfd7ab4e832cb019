// A picture that fills up with progress. The track behind it is a node of its own.
#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

// Anchored at its centre, and full at first. It takes the size of its picture; setContentSize() then sets the size of
// the full bar. A plain picture is cut off where the progress ends; one with slices keeps both its ends.
class LoadingBar : public Node {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    LoadingBar();
    explicit LoadingBar(std::string_view picture);

    // A picture that cannot be loaded leaves the old one in place.
    bool setPicture(std::string_view name);
    void setDirection(Direction direction) { direction_ = direction; }

    float getPercent() const { return percent_; }
    // Clamps to 0..100; not a number counts as 0.
    void setPercent(float percent);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Picture picture_;
    Direction direction_ = Direction::LeftToRight;
    float percent_ = 100;
};

}  // namespace engine

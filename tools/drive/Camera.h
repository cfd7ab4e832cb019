// Draws the game off-screen.
#pragma once

#include <span>

#include "engine/platform/Surface.h"
#include "engine/render/Renderer.h"

namespace drive {

class Camera {
public:
    // Opens a GL context of the director's screen size, or fails.
    Camera();

    // Returns once the frame is drawn, with the draw calls that it took. As in the game, the first frames are only
    // cleared until the first screen's pictures are handed to GL.
    int draw();
    // A frame drawn whole, whatever is not yet handed over.
    engine::Image shoot();

private:
    std::unique_ptr<engine::Surface> surface_;
    engine::Renderer renderer_;
};

// The pixels of a shot that show a rectangle of design points.
engine::Image cropped(const engine::Image& shot, const engine::Rect& area);
// Frames of one size in rows, shrunk until the whole can be taken in at a glance.
engine::Image tiled(std::span<const engine::Image> frames);
// As a .png, or fails.
void writePicture(const engine::Image& image, const std::string& file);

}  // namespace drive

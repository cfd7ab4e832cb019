// Draws the running scene off-screen, at the director's screen size, for tests that look at pixels.
#pragma once

#include <gtest/gtest.h>

#include "engine/platform/Surface.h"
#include "engine/render/Renderer.h"

namespace test {

struct Shot {
    // The pixel at a design point.
    engine::Color at(engine::Vec2 point) const;
    // Whether that pixel has the colour, give or take rounding.
    testing::AssertionResult shows(engine::Vec2 point, engine::Color color) const;
    void save(const std::filesystem::path& png) const;

    engine::Image image;
    engine::Size visible;
    int drawCalls = 0;
};

// The process's one renderer, on an off-screen surface that is opened by the first call.
engine::Renderer& renderer();
engine::Surface& surface();

Shot shoot();

}  // namespace test

// The floor: the least that a frame of a game can cost on this machine. It is one full-screen picture and 150 sprites
// in a single GL call, with no engine. Frame times mean most as multiples of it.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/render/Renderer.h"

namespace bench {

inline constexpr engine::Size kScreen{720, 1280};

// The program's one renderer, on an off-screen surface of that size.
engine::Renderer& renderer();

struct PlacedPicture {
    engine::Picture picture;
    engine::Rect area;
};

// What the floor draws, back to front, all from one texture. The first is the full-screen picture.
const std::vector<PlacedPicture>& floorPictures();

void drawFloor();

// Runs `frame` and the floor by turns, so that a busy machine slows both alike, and waits for GL after each. Reports
// the medians, "frame_ms" and "floor_ms", and their "ratio"; and "cpu_ratio" for the processor time of all threads.
void compareWithFloor(benchmark::State& state, const std::function<void()>& frame);

}  // namespace bench

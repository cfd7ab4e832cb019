// Sprout, a small character whose poses can be worked out by hand, and its files.
#pragma once

#include "engine/skeleton/SkeletonFile.h"
#include "tests/engine/render/Canvas.h"

namespace test {

// "stripes" is blue then green, left to right, packed on its side; "dot" is the right half of a trimmed picture.
inline constexpr std::string_view kSproutAtlas = R"(
sprout.png
size: 60,20
format: RGBA8888
red
  rotate: false
  xy: 2, 2
  size: 6, 6
blue
  xy: 22, 2
  size: 6, 6
stripes
  rotate: true
  xy: 42, 0
  size: 20, 6
dot
  xy: 12, 2
  size: 5, 6
  orig: 10, 6
  offset: 5, 0
)";

// A red body 30 wide and a blue hat 10 wide, both from the origin, and an arm with a hand.
inline constexpr std::string_view kSprout = R"({
"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "y": 5},
          {"name": "hand", "parent": "arm", "x": 20}],
"slots": [{"name": "window", "bone": "root"}, {"name": "body", "bone": "root", "attachment": "red"},
          {"name": "hat", "bone": "root", "attachment": "blue"}, {"name": "grip", "bone": "hand"}],
"skins": [
  {"name": "default", "attachments": {
    "window": {"notch": {"type": "clipping", "end": "body", "vertexCount": 8,
                         "vertices": [0,0, 0,20, 30,20, 30,0, 20,0, 20,8, 10,8, 10,0]}},
    "body": {"red": {"x": 15, "y": 5, "width": 30, "height": 10},
             "leaf": {"type": "mesh", "path": "stripes", "uvs": [0,1, 1,1, 1,0, 0,0], "triangles": [0,1,2, 0,2,3],
                      "vertices": [1, 0,0,0,1,  2, 0,40,0,0.5, 2,10,-5,0.5,  1, 2,10,5,1,  1, 0,0,10,1]}},
    "hat": {"blue": {"x": 5, "y": 5, "width": 10, "height": 10}}}},
  {"name": "spring", "attachments": {"hat": {"blue": {"path": "dot", "x": 40, "y": 5, "width": 20, "height": 10}}}}],
"events": {"step": {"int": 7}, "chirp": {"audio": "chirp.wav", "volume": 0.5}},
"animations": {
  "wave": {"bones": {"arm": {"rotate": [{}, {"time": 1, "angle": 90}]}},
           "events": [{"name": "step"}, {"time": 0.5, "name": "step", "int": 8}]},
  "reach": {"bones": {"arm": {"translate": [{"x": 40}, {"time": 1, "x": 40}]}}},
  "curves": {"bones": {"arm": {
               "translate": [{"curve": 0.5, "c3": 0.5}, {"time": 1, "x": 64}],
               "rotate": [{"angle": 350}, {"time": 1, "angle": 10}],
               "scale": [{"x": 2, "curve": "stepped"}, {"time": 1, "x": 3}]}},
             "slots": {"grip": {"color": [{"color": "ff0000ff"}, {"time": 1, "color": "ff000000"}]}}},
  "unfurl": {"slots": {"body": {"attachment": [{"name": "leaf"}]}, "hat": {"attachment": [{"name": null}]}},
             "deform": {"default": {"body": {"leaf": [{}, {"time": 1, "offset": 2, "vertices": [8, 0, 4]}]}}}},
  "duck": {"drawOrder": [{"offsets": [{"slot": "hat", "offset": -1}]}]},
  "peek": {"slots": {"window": {"attachment": [{"name": "notch"}]}}},
  "sing": {"events": [{"name": "chirp"}, {"time": 0.5, "name": "chirp", "volume": 0}]}}
})";

inline void writeSprout(std::string_view json = kSprout) {
    engine::savePng(paint({"rgb.g.", "rgb.b."}), writeResource("EFFECT/sprout.png", ""));
    writeResource("EFFECT/sprout.atlas", kSproutAtlas);
    writeResource("EFFECT/sprout.json", json);
}

inline std::shared_ptr<const engine::skeleton::SkeletonData> readSprout() {
    const auto atlas = engine::skeleton::Atlas::load("EFFECT/sprout.atlas");
    return atlas ? engine::skeleton::readSkeleton("EFFECT/sprout.json", *atlas) : nullptr;
}

}  // namespace test

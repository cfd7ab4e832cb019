// A small character, written as the files that the framework loads.
#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/render/Image.h"
#include "tests/support/Support.h"

namespace test {

// The left half of its page is red, and the right half blue.
inline constexpr std::string_view kAtlas = R"(
page.png
size: 32,16
red
  rotate: false
  xy: 2, 2
  size: 12, 12
blue
  rotate: true
  xy: 18, 2
  size: 12, 12
)";

// An arm 100 to the right of the root, and a hand 50 further. A large red body stands behind a small blue face. The
// cape's first vertex hangs half on the root and half on the hand.
inline constexpr std::string_view kSkeleton = R"({
"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100}, {"name": "hand", "parent": "arm", "x": 50}],
"slots": [{"name": "mask", "bone": "root"}, {"name": "body", "bone": "root", "attachment": "red"},
          {"name": "face", "bone": "root", "attachment": "blue"}, {"name": "cape", "bone": "root", "attachment": "cape"},
          {"name": "fist", "bone": "hand", "attachment": "hit"}, {"name": "foot", "bone": "root", "attachment": "kick"}],
"ik": [{"name": "reach"}],
"skins": [{"name": "default", "attachments": {
    "mask": {"left": {"type": "clipping", "end": "body", "vertexCount": 4, "vertices": [-99,-99, 0,-99, 0,99, -99,99]}},
    "body": {"red": {"width": 200, "height": 200}},
    "face": {"blue": {"width": 40, "height": 40}},
    "cape": {"cape": {"type": "mesh", "path": "red", "uvs": [0,0, 1,0, 0,1], "triangles": [0,1,2],
                      "vertices": [2, 0,150,0,0.5, 2,0,0,0.5,  1, 0,160,0,1,  1, 0,150,10,1]}},
    "fist": {"hit": {"type": "boundingbox", "vertexCount": 3, "vertices": [15,4, 0,0, 1,1]}},
    "foot": {"kick": {"type": "boundingbox", "vertexCount": 3, "vertices": [0,0, 2,0, 0,2]}}}},
  {"name": "blush", "attachments": {"face": {"blue": {"path": "red", "width": 40, "height": 40}}}}],
"events": {"step": {"int": 7}, "chirp": {"audio": "sound/click.mp3"}},
"animations": {
  "wave": {"bones": {"arm": {"rotate": [{"angle": 0}, {"time": 1, "angle": 90}]}},
           "events": [{"time": 0.25, "name": "chirp", "volume": 0.5}, {"time": 0.5, "name": "step"}]},
  "hop": {"bones": {"root": {"translate": [{"y": 40, "curve": "stepped"}, {"time": 0.5, "y": 80}]}}},
  "ease": {"bones": {"root": {"translate": [{"curve": 0.5, "c2": 0, "c3": 0.5, "c4": 1}, {"time": 1, "x": 100}]}}},
  "flap": {"deform": {"default": {"cape": {"cape": [{}, {"time": 1, "offset": 4, "vertices": [20, 0]}]}}},
           "slots": {"body": {"color": [{"color": "ffffffff"}, {"time": 1, "color": "ffffff00"}]}}},
  "hide": {"slots": {"mask": {"attachment": [{"name": "left"}]}}},
  "turn": {"drawOrder": [{"offsets": [{"slot": "face", "offset": -1}]}]}}
})";

inline void writeCharacter(std::string_view name, std::string_view atlasName) {
    engine::Image page{32, 16, {}};
    for (int pixel = 0; pixel < page.width * page.height; ++pixel) {
        const uint8_t red = pixel % page.width < page.width / 2 ? 255 : 0;
        page.pixels.insert(page.pixels.end(), {red, 0, static_cast<uint8_t>(255 - red), 255});
    }
    savePng(page, writeResource("EFFECT/page.png", ""));
    writeResource(fmt::format("EFFECT/{}.atlas", atlasName), kAtlas);
    writeResource(fmt::format("EFFECT/{}.json", name), kSkeleton);
}

}  // namespace test

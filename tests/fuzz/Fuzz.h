// What the fuzzing harnesses share. Each harness is one LLVMFuzzerTestOneInput that hands the bytes to a real reader:
// under libFuzzer it is fuzzed, and in the ordinary build Replay.cpp runs it on every file of its seed corpus.
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

namespace fuzz {

// The first call makes a scratch folder, the only resource root and the writable directory, starts the stage, and
// silences the log: readers log every fault that they find, and a fuzzer finds many.
void begin();

// Writes the file plainly: a harness has no need of the engine's safe replacement, which waits for the disk.
void write(const std::filesystem::path& file, std::string_view bytes);

// Writes a file that the engine then finds under `name`, as it would a resource. Gives its full path.
std::filesystem::path put(std::string_view name, std::string_view bytes);

// Puts a white picture of 4 by 4 pixels there, for the pictures that the files under test name.
void putPicture(std::string_view name);

// A running scene, for what starts only there. Frames pass by engine::Director::get().update().
engine::Scene& stage();

// Draws the running scene once, on a small off-screen surface, so that what only drawing computes is run too.
void draw();

// One input that stands for several files: they are joined by this line.
inline constexpr std::string_view kSeparator = "\n--next file--\n";
// The pieces of `bytes`, always `count` of them: missing ones are empty, and the last takes the rest.
std::vector<std::string_view> split(std::string_view bytes, size_t count);

// An input whose first byte chooses among `count` readers, and whose rest is for that reader.
struct Choice {
    size_t reader;
    std::string_view bytes;
};
Choice choose(const uint8_t* data, size_t size, size_t count);

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

/*
 * Gives a harness what it needs to run a reader: a scratch folder, a live scene and an off-screen
 * surface, made once and shared by all later inputs of the process. begin has to come first,
 * because put writes into the folder that it makes. Inputs reach a reader as files through put, or
 * as slices of the caller's buffer through split and choose, which copy nothing and so must not
 * outlive that buffer.
 */
#include "tests/fuzz/Fuzz.h"

#include <stdlib.h>

#include <fstream>

#include "engine/base/Files.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/platform/Surface.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

fs::path scratch;

// Every pixel is drawn by the processor, so the fewer the better.
constexpr engine::Size kSurfaceSize{36, 64};

struct Screen {
    static std::unique_ptr<engine::Surface> open() {
        auto surface = engine::Surface::open({.size = kSurfaceSize, .offscreen = true});
        if (!surface) {
            fmt::print(stderr, "there is no off-screen GL\n");
            abort();
        }
        return surface;
    }

    // Has to stay above the renderer: members are built in this order, so the surface is open
    // before the renderer is made.
    std::unique_ptr<engine::Surface> surface = open();
    engine::Renderer renderer;
};

}  // namespace

void begin() {
    if (!scratch.empty()) return;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string pattern = fs::temp_directory_path() / "pipwick-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) abort();
    scratch = pattern;
    engine::files::setResourceRoot(scratch / "resources");
    if (engine::files::setWritablePath(scratch / "data")) abort();
    engine::log::setSink([](engine::log::Level, std::string_view) {});
    // Every run of a harness makes a folder of its own; this one goes when the process ends.
    atexit([] { fs::remove_all(scratch); });
    // Its first frame would free what the caller has made and not yet placed.
    stage();
}

void write(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so its buffer is written out
    // before a reader opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

fs::path put(std::string_view name, std::string_view bytes) {
    const fs::path file = scratch / "resources" / name;
    write(file, bytes);
    return file;
}

void putPicture(std::string_view name) {
    static constexpr char kWhitePng[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00\x00\x04\x08\x06"
        "\x00\x00\x00\xa9\xf1\x9e\x7e\x00\x00\x00\x0f\x49\x44\x41\x54\x78\x9c\x63\xf8\x8f\x06\x18\x48\x17\x00"
        "\x00\x78\x3c\x3f\xc1\x58\xee\x29\xa8\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    // The length is given because the bytes hold zeros, at which a plain C string would end; the 1
    // taken off is the literal's own closing zero.
    put(name, {kWhitePng, sizeof kWhitePng - 1});
}

engine::Scene& stage() {
    static engine::Scene* const running = [] {
        engine::Scene* const scene = engine::create<engine::Scene>();
        engine::Director::get().replaceScene(scene);
        engine::Director::get().update();
        return scene;
    }();
    return *running;
}

void draw() {
    engine::lasting<Screen>().renderer.drawScreen(kSurfaceSize);
}

std::vector<std::string_view> split(std::string_view bytes, size_t count) {
    std::vector<std::string_view> pieces;
    while (pieces.size() + 1 < count) {
        const size_t end = bytes.find(kSeparator);
        pieces.push_back(bytes.substr(0, end));
        // With a count of 3 and no separator in "ab", the first turn takes "ab" and leaves
        // nothing, so the pieces are "ab", "" and "".
        bytes = end == bytes.npos ? std::string_view() : bytes.substr(end + kSeparator.size());
    }
    pieces.push_back(bytes);
    return pieces;
}

Choice choose(const uint8_t* data, size_t size, size_t count) {
    if (size == 0) return {0, {}};
    // With 4 readers, a first byte of 6 picks reader 2.
    return {data[0] % count, {reinterpret_cast<const char*>(data) + 1, size - 1}};
}

}  // namespace fuzz

/*
 * Draws a fixed scene with bare GL calls and times a caller's frame against it. The Floor
 * constructor paints one texture and lays out the quads in advance, so drawFloor only sets state
 * and sends the finished lists. The surface and renderer that Floor holds also serve other
 * benchmarks through renderer(). compareWithFloor alternates the two frames, Timings collects wall
 * and processor times, and their medians become the counters.
 */
#include "benchmarks/Floor.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "engine/base/Lasting.h"
#include "engine/base/Random.h"
#include "engine/platform/Surface.h"
#include "engine/render/Program.h"

using namespace engine;

namespace bench {
namespace {

constexpr int kSpriteCount = 150;
constexpr Size kSprite{80, 80};
constexpr Size kSheet{kScreen.width + kSprite.width, kScreen.height};

// The opaque backdrop, and a disc at the top of the strip beside it.
Image paintSheet() {
    Image image{static_cast<int>(kSheet.width), static_cast<int>(kSheet.height)};
    const Vec2 discCenter = Vec2(kScreen.width, 0) + kSprite.center();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const bool painted = x < kScreen.width || discCenter.distanceTo({x, y}) < kSprite.width / 2;
            // Unpainted pixels are zero in alpha too, so under drawFloor's blending they leave the
            // backdrop as it was.
            for (const int channel : {x, y, x + y, 255}) image.pixels.push_back(painted ? channel & 255 : 0);
        }
    }
    return image;
}

std::unique_ptr<Surface> openSurface() {
    auto surface = Surface::open({.size = kScreen, .offscreen = true});
    if (!surface) std::exit(EXIT_FAILURE);
    return surface;
}

struct Floor {
    Floor() {
        Texture* sheet = create<Texture>(paintSheet());
        // The split is at u = 720 / 800 = 0.9 and v = 80 / 1280 = 0.0625.
        const Vec2 split(kScreen.width / kSheet.width, kSprite.height / kSheet.height);
        add({sheet, {0, 0}, {split.x, 1}, kScreen}, {});
        Random random;
        for (int i = 0; i < kSpriteCount; ++i) {
            add({sheet, {split.x, 0}, {1, split.y}, kSprite},
                {random.below(kScreen.width - kSprite.width), random.below(kScreen.height - kSprite.height)});
        }
    }

    void add(const Picture& picture, Vec2 origin) {
        const Rect area{origin, picture.size};
        pictures.push_back({picture, area});
        // Indices go in before the vertices, while vertices.size() is still the number of this
        // quad's first corner. The corners run bottom left, bottom right, top left, top right. 151
        // quads take 604 vertices, which fits uint16_t.
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<uint16_t>(vertices.size() + corner));
        for (const bool top : {false, true}) {
            for (const bool right : {false, true}) {
                vertices.push_back(
                    {{right ? area.right() : area.left(), top ? area.top() : area.bottom()},
                     {right ? picture.uvMax.x : picture.uvMin.x, top ? picture.uvMin.y : picture.uvMax.y},
                     VertexColor::from({})});
            }
        }
    }

    // Members are built in this order, before the constructor body, so the surface is open before
    // the program and the texture are made.
    std::unique_ptr<Surface> surface = openSurface();
    Renderer renderer;
    Program program{"void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_color; }"};
    std::vector<PlacedPicture> pictures;
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
};

// Works on a copy, since nth_element reorders it. Needs at least one value; four values give the
// third smallest.
double median(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

// Milliseconds.
struct Timings {
    void measure(const std::function<void()>& frame) {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        frame();
        // Without this the clocks would stop once the calls are queued, and leftover drawing would
        // count against the next measurement.
        glFinish();
        cpu.push_back(1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    std::vector<double> wall;
    std::vector<double> cpu;
};

}  // namespace

Renderer& renderer() {
    return lasting<Floor>().renderer;
}

const std::vector<PlacedPicture>& floorPictures() {
    return lasting<Floor>().pictures;
}

void drawFloor() {
    const Floor& floor = lasting<Floor>();
    glViewport(0, 0, kScreen.width, kScreen.height);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    floor.program.use(kScreen);
    Program::readVerticesFrom(floor.vertices.data());
    glBindTexture(GL_TEXTURE_2D, floor.pictures.front().picture.texture->upload());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(floor.indices.size()), GL_UNSIGNED_SHORT, floor.indices.data());
}

void compareWithFloor(benchmark::State& state, const std::function<void()>& frame) {
    Timings floor;
    Timings measured;
    for (auto _ : state) {
        floor.measure(drawFloor);
        measured.measure(frame);
    }
    state.counters["floor_ms"] = median(floor.wall);
    state.counters["frame_ms"] = median(measured.wall);
    // A ratio of two medians, so a few slow passes hardly move it.
    state.counters["ratio"] = median(measured.wall) / median(floor.wall);
    state.counters["cpu_ratio"] = median(measured.cpu) / median(floor.cpu);
}

}  // namespace bench

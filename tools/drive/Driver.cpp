#include "tools/drive/Driver.h"

#include <fmt/ranges.h>
#include <array>
#include <chrono>

#include "engine/base/Log.h"
#include "engine/input/InputDispatcher.h"
#include "engine/platform/Links.h"
#include "engine/scene/Director.h"
#include "online/LeaderBoard.h"
#include "shell/RandomSource.h"
#include "shell/save/RecordStore.h"
#include "shell/time/Clock.h"
#include "tools/drive/Reports.h"

using namespace engine;

namespace drive {
namespace {

constexpr int kDragFrames = 12;
constexpr int kEntranceFrames = 2 * kFramesPerSecond;
// A level makes about 26 host calls, of some 140 bytes each: this keeps the last 190 levels' worth or so, under 1 MB,
// for a script that asks for them seldom or never.
constexpr size_t kKeptCalls = 5000;

// Tells two saves apart, within one build of the driver. A missing file is "-".
std::string digestOf(std::string_view main, std::string_view levels) {
    const auto digest = [](std::string_view file) {
        return file.empty() ? std::string("-") : fmt::format("{:016x}", std::hash<std::string_view>()(file));
    };
    return digest(main) + ":" + digest(levels);
}

// A save that is reported has been written, or is about to be, so a line must leave at once.
void reportSaves(std::ostream& out) {
    RecordStore::watch([&out](RecordStore::Event event, std::string_view main, std::string_view levels) {
        static constexpr std::array kEventNames = {"loaded", "writing", "written"};
        printObject(out, {{"save", std::string(kEventNames.at(static_cast<size_t>(event)))},
                          {"digest", digestOf(main, levels)}});
        out.flush();
    });
}

// The visible layers at and below the node, in drawing order.
void listLayers(const Node& node, std::vector<std::string>& names) {
    for (const RefPtr<Node>& child : node.getChildren()) {
        if (!child->isVisible()) continue;
        if (dynamic_cast<const Layer*>(child.get())) names.push_back(classOf(*child));
        listLayers(*child, names);
    }
}

}  // namespace

Driver::Driver(Options options) : options_(std::move(options)), host_(options_.hostConfig), random_(options_.seed) {
    if (!Clock::simulate(options_.now)) throw Failure("\"{}\" is no time like {}", options_.now, Options().now);
    RandomSource::setRunSeed(options_.seed);
    // Nothing leaves the process.
    zel::LeaderBoard::setURL("");
    setLinkOpener([this](const std::string& address) {
        log::info("link: {}", address);
        openedLinks_.push_back(address);
    });

    if (options_.reportSaves) reportSaves(*options_.out);
    host_.keptCalls = kKeptCalls;

    Director::get().setScreenSize(options_.screen);
    if (!game_.applicationDidFinishLaunching()) throw Failure("the game did not launch");
    // Brings in the first scene.
    Director::get().update();
}

Driver::~Driver() {
    Director::get().shutDown();
    setLinkOpener({});
    RecordStore::watch({});
}

Camera& Driver::camera() {
    return camera_ ? *camera_ : camera_.emplace();
}

// --- Time

void Driver::runFrame() {
    Camera* drawer = options_.drawEveryFrame ? &camera() : nullptr;
    const auto start = std::chrono::steady_clock::now();
    const auto elapsedMs = [start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };

    const Texture::Uploads uploadsBefore = Texture::uploadsSoFar();
    Clock::advance(1.0 / kFramesPerSecond);
    Director::get().update();
    times_.updateMs.push_back(elapsedMs());
    if (drawer) times_.drawCallsMax = std::max(times_.drawCallsMax, drawer->draw());
    times_.frameMs.push_back(elapsedMs());
    if (options_.slowFrameMs > 0 && times_.frameMs.back() >= options_.slowFrameMs) {
        reportSlowFrame(times_.updateMs.back(), times_.frameMs.back(), uploadsBefore);
    }
}

// "slow frame 812: 23.4 ms, update 0.3, draw 23.1, 2 pictures handed to GL in 9.5; SceneMap: LayerMap, LayerTaskDaily
// (changing scene)"
void Driver::reportSlowFrame(double updateMs, double frameMs, const Texture::Uploads& uploadsBefore) const {
    const Director& director = Director::get();
    std::string scene = "no scene";
    if (const Scene* running = director.getRunningScene()) {
        std::vector<std::string> layers;
        listLayers(*running, layers);
        scene = fmt::format("{}: {}", classOf(*running), fmt::join(layers, ", "));
    }
    const Texture::Uploads uploads = Texture::uploadsSoFar();
    log::info("slow frame {}: {:.1f} ms, update {:.1f}, draw {:.1f}, {} pictures handed to GL in {:.1f}; {}{}",
              director.getFrameCount(), frameMs, updateMs, frameMs - updateMs, uploads.count - uploadsBefore.count,
              uploads.ms - uploadsBefore.ms, scene, director.isChangingScene() ? " (changing scene)" : "");
}

void Driver::runFrames(int count) {
    for (int i = 0; i < count; ++i) runFrame();
}

bool Driver::runUntil(const std::function<bool()>& isDone, int frames) {
    for (; !isDone(); runFrame()) {
        if (frames-- <= 0) return false;
    }
    return true;
}

Node& Driver::waitFor(std::string_view path, int frames) {
    if (!runUntil([path] { return !Director::get().isChangingScene() && findNode(path); }, frames)) {
        throw Failure("{} has not come after {} frames", path, frames);
    }
    return get(path);
}

void Driver::waitUntilGone(std::string_view path, int frames) {
    if (!runUntil([path] { return !findNode(path); }, frames)) {
        throw Failure("{} is still there after {} frames", path, frames);
    }
}

Node& Driver::get(std::string_view path) const {
    Node* node = findNode(path);
    if (!node) throw Failure("there is no {}", path);
    return *node;
}

// --- Input

void Driver::press(const std::function<Vec2()>& where) {
    InputDispatcher::get().touchBegan(where());
    runFrame();
    InputDispatcher::get().touchEnded(where());
    runFrame();
}

void Driver::tap(Vec2 point) {
    press([point] { return point; });
}

void Driver::tap(Node& node) {
    const RefPtr<Node> held = &node;
    if (!runUntil([&] { return isInReach(node); }, kEntranceFrames)) throw Failure("{} is out of reach", pathOf(node));
    press([&] { return worldRectOf(node).center(); });
}

void Driver::drag(Vec2 from, Vec2 to) {
    InputDispatcher& input = InputDispatcher::get();
    input.touchBegan(from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        runFrame();
        input.touchMoved(mix(from, to, static_cast<float>(frame) / kDragFrames));
    }
    runFrame();
    input.touchEnded(to);
    runFrame();
}

void Driver::pressBack() {
    InputDispatcher::get().keyReleased(Key::Back);
    runFrame();
}

void Driver::type(std::string_view text) {
    TextTarget* target = InputDispatcher::get().getTextTarget();
    if (!target) throw Failure("no text field is open");
    target->insertText(text);
    runFrame();
}

void Driver::visitBackground(double seconds) {
    InputDispatcher::get().touchCancelled();
    game_.applicationDidEnterBackground();
    Clock::advance(seconds);
    game_.applicationWillEnterForeground();
    runFrame();
}

}  // namespace drive

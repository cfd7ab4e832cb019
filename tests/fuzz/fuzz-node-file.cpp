// A compiled node file: decoded, made into a tree in a running scene, and played through every clip.
#include <map>

#include "engine/base/Lasting.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/NodeFiles.h"
#include "engine/timeline/Reader.h"
#include "engine/timeline/Timeline.h"
#include "tests/fuzz/Fuzz.h"

using namespace engine;

namespace {

constexpr std::string_view kName = "fuzz.csb";
constexpr float kFrame = 1.0f / 60;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin();
    Scene& stage = fuzz::stage();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz::put(kName, bytes);
    // The reader keeps what it has read, by name, for good.
    lasting<std::map<std::string, nodefile::File, std::less<>>>().clear();
    if (!nodefile::decode(bytes)) return 0;

    Node* const root = loadNode(kName);
    Timeline* const timeline = loadTimeline(kName);
    stage.addChild(root);
    root->runAction(timeline);
    const nodefile::File& file = nodefile::load(kName);
    timeline->playFrom(0, true);
    for (const nodefile::Clip& clip : file.clips) {
        timeline->play(file.string(clip.name), false);
        for (int frame = 0; frame < 3; ++frame) timeline->step(kFrame);
        timeline->step(1);
        timeline->pauseAt(clip.end);
    }
    for (int frame = 0; frame < 3; ++frame) Director::get().update();
    root->removeFromParent();
    Director::get().update();
    return 0;
}

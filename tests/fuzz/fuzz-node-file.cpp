// A compiled node file: decoded, made into a tree in a running scene, played through every clip, and drawn. What
// decodes also encodes again, as the content builder would, into bytes that decode to the same.
#include <map>

#include "engine/base/Lasting.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/NodeFiles.h"
#include "engine/timeline/Reader.h"
#include "engine/timeline/Timeline.h"
#include "tests/fuzz/Fuzz.h"
#include "tools/content/nodes/Writer.h"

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
    const std::optional<nodefile::File> decoded = nodefile::decode(bytes);
    if (!decoded) return 0;
    const std::string encoded = content::nodes::encode(*decoded);
    const std::optional<nodefile::File> again = nodefile::decode(encoded);
    if (!again || content::nodes::encode(*again) != encoded) abort();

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
    fuzz::draw();
    root->removeFromParent();
    Director::get().update();
    return 0;
}

// A skeletal character: the atlas list, a shared atlas, the skeleton and its action-data file, read as the game
// reads them, and then played.
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/fuzz/Fuzz.h"
#include "zelCore/component/editorData/SpineAnimationData.h"

using namespace engine;

namespace {

// The character "hero" has no atlas of its own name, so the list has to lead to one. Every atlas names this page.
constexpr std::string_view kCharacter = "hero";
constexpr std::string_view kPage = "EFFECT/page.png";

void play(const std::shared_ptr<const skeleton::SkeletonData>& data) {
    auto* const node = create<skeleton::SkeletonNode>(data);
    node->setPosition(Director::get().getVisibleSize().center());
    fuzz::stage().addChild(node);
    for (const auto& animation : data->animations) {
        node->getState().setAnimation(0, animation.name, true);
        node->getState().addAnimation(1, animation.name, false, 0.1f);
        for (int frame = 0; frame < 5; ++frame) node->update(0.1f);
        fuzz::draw();
    }
    node->removeFromParent();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin();
    static const bool pageIsThere = (fuzz::putPicture(kPage), true);
    (void)pageIsThere;

    const auto pieces = fuzz::split({reinterpret_cast<const char*>(data), size}, 4);
    fuzz::put("EFFECT/atlas.map", pieces[0]);
    fuzz::put("EFFECT/shared.atlas", pieces[1]);
    fuzz::put(fmt::format("EFFECT/{}.json", kCharacter), pieces[2]);
    fuzz::put(fmt::format("ANIMATION/{}.sp", kCharacter), pieces[3]);

    cc::SpineAnimationData::ATLAS_MAP.clear();
    const auto character = cc::SpineAnimationData::createWithFileName(kCharacter);
    if (!character) return 0;
    for (int action = -1; action < 4; ++action) {
        character->getActionIndexByName(character->getActionNameByIndex(action));
        character->getAttackBox(action, 0);
    }
    play(character->getSkeletonData());
    drainFramePool();
    return 0;
}

/*
 * Plays a sample dialog over a white layer on three screen shapes and judges by pixels whether its
 * dimming reaches the corners when open and is gone after closing.
 */
#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "engine/timeline/NodeFiles.h"
#include "engine/timeline/Timeline.h"
#include "tests/support/Screen.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

TEST(Kit, ADialogDimsAScreenOfAnyShapeAndLeavesNothingBehind) {
    for (const Size size : {Size{720, 1280}, Size{960, 1280}, Size{720, 1600}}) {
        Director::get().setScreenSize(size);
        Scene& scene = test::startScene();
        test::addTo<ColorLayer>(scene, kWhite);
        Node* root = loadNode("Kit_Sample.csb");
        Timeline* timeline = loadTimeline("Kit_Sample.csb");
        root->runAction(timeline);
        // As the game's dialogs do, so that moving or shrinking the root leaves the dimming alone.
        const RefPtr<Node> dimming = root->getChildByName("Panel_bg");
        // The RefPtr above keeps the node alive while it has no parent. It is then added before
        // the root, so that it is drawn behind it.
        dimming->removeFromParent();
        Node& layer = test::addTo(scene);
        layer.addChild(dimming);
        layer.addChild(root);

        timeline->play("animation0", false);
        test::runFrames(60);
        const test::Shot open = test::shoot();
        // White is 255, so a value under 128 in two opposite corners means that the dimming spans
        // the screen.
        EXPECT_LT(open.at({1, 1}).r, 128);
        EXPECT_LT(open.at({size.width - 1, size.height - 1}).r, 128);

        timeline->play("animation2", false);
        test::runFrames(60);
        EXPECT_TRUE(test::shoot().shows({360, 640}, kWhite));
    }
}

}  // namespace
}  // namespace engine

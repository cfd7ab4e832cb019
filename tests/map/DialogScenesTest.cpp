// Each map dialog can also stand as a scene of its own.
#include <gmock/gmock.h>

#include "map/LayerLevelRequstFirst.h"
#include "map/LayerMapBoxCompelet.h"
#include "map/LayerMapBoxCropMaster.h"
#include "map/LayerMapBoxPress.h"
#include "map/LayerMapBoxUpgrade.h"
#include "map/LayerMapCrop.h"
#include "map/LayerRate.h"
#include "map/events/LayerMapLoop.h"
#include "map/house/LayerBirdDress.h"
#include "map/house/LayerBirdHouse.h"
#include "tests/play/dialogs/DialogTest.h"

using namespace engine;

namespace {

class DialogScenes : public test::DialogTest {};

TEST_F(DialogScenes, EachMakesARunningSceneOfItsDialog) {
    struct Case {
        // Both the name of the scene's only child and the path by which isShown() finds it.
        std::string_view dialog;
        // One pointer type fits all the dialogs because each createScene is a static function
        // without arguments.
        Scene* (*createScene)();
    };
    const Case kCases[] = {
        {"LayerMapBoxPress", &LayerMapBoxPress::createScene},
        {"LayerMapBoxUpgrade", &LayerMapBoxUpgrade::createScene},
        {"LayerMapBoxCompelet", &LayerMapBoxCompelet::createScene},
        {"LayerMapCrop", &LayerMapCrop::createScene},
        {"LayerMapBoxCropMaster", &LayerMapBoxCropMaster::createScene},
        {"LayerRate", &LayerRate::createScene},
        {"LayerLevelRequstFirst", &LayerLevelRequstFirst::createScene},
        {"LayerBirdHouse", &LayerBirdHouse::createScene},
        {"LayerBirdDress", &LayerBirdDress::createScene},
        {"LayerMapLoop", &LayerMapLoop::createScene},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.dialog);
        Scene* scene = c.createScene();
        ASSERT_TRUE(scene);
        // The dialog is judged only after the scene has run for 40 frames, so one that closes
        // itself or changes the scene on opening would fail here.
        Director::get().replaceScene(scene);
        test::runFrames(40);
        EXPECT_EQ(Director::get().getRunningScene(), scene);
        // Ends the test on a mismatch because front() below needs a child. It also shows that the
        // scene holds nothing beside the dialog.
        ASSERT_EQ(scene->getChildren().size(), 1u);
        EXPECT_TRUE(isShown(c.dialog));
        // Being shown is not enough: the dialog must have been entered along with its scene for
        // its actions and updates to run.
        EXPECT_TRUE(scene->getChildren().front()->isRunning());
    }
}

}  // namespace

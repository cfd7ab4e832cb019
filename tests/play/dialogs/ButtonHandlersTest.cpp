#include <functional>

#include "play/dialogs/LayerExitLevel.h"
#include "play/dialogs/LayerLevelLose.h"
#include "play/dialogs/LayerLevelPause.h"
#include "play/dialogs/LayerLevelRequst.h"
#include "play/dialogs/LayerLevelShop.h"
#include "play/dialogs/LayerLevelWin.h"
#include "play/dialogs/LayerTeach.h"
#include "tests/play/dialogs/DialogTest.h"

using namespace test;

namespace {

using ButtonHandlers = DialogTest;

// Each dialog's handler acts on the lift of one of its own buttons, by the button's number, and on nothing else.
TEST_F(ButtonHandlers, ActOnTheLiftOfTheirOwnButtonsOnly) {
    using engine::TouchEvent;
    struct Case {
        std::string_view name;
        std::function<LayerBase&()> open;
        std::string_view button;  // below the dialog
        // Whether the button's work was done, once the handler has heard its lift.
        std::function<bool(LayerBase&)> acted = [](LayerBase& dialog) { return dialog.isClosing(); };
    };
    const auto leftFor = [](int outcome) {
        return
            [outcome](LayerBase&) { return takeDestination() == SceneId::WorldMap && uiData::winMapState == outcome; };
    };
    const Case cases[] = {
        {"pre-level close", [&]() -> LayerBase& { return open<LayerLevelRequst>(9); }, "Button_0"},
        {"pause close", [&]() -> LayerBase& { return open<LayerLevelPause>(); }, "Button_0"},
        {"quit stay", [&]() -> LayerBase& { return open<LayerExitLevel>(); }, "Button_1"},
        {"shop close", [&]() -> LayerBase& { return open<LayerLevelShop>(); }, "Button_0"},
        {"lost retry", [&]() -> LayerBase& { return open<LayerLevelLose>(); }, "Button_2",
         leftFor(MapReturnMode::LostRetry)},
        {"won next", [&]() -> LayerBase& { return open<LayerLevelWin>(); }, "Button_1",
         leftFor(MapReturnMode::WonGoOn)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uiData::winMapState = -1;
        LayerBase& dialog = c.open();
        engine::Node* button = drive::findNode(c.button);
        ASSERT_TRUE(button);

        for (const TouchEvent type : {TouchEvent::Began, TouchEvent::Moved, TouchEvent::Cancelled}) {
            dialog.menuItemsCallback(button, type);
        }
        dialog.menuItemsCallback(&scene(), TouchEvent::Ended);
        runFrames(5);
        EXPECT_FALSE(dialog.isClosing());
        EXPECT_FALSE(isShown("LayerLoading"));

        dialog.menuItemsCallback(button, TouchEvent::Ended);
        EXPECT_TRUE(c.acted(dialog));
        startScene();
    }
}

// A lift that comes after the dialog has begun to leave finds it deaf, and its prizes are handed out once.
TEST_F(ButtonHandlers, ALateLiftFindsTheDialogDeaf) {
    LayerLevelWin& dialog = open<LayerLevelWin>();
    engine::Node* next = drive::findNode("Button_1");
    ASSERT_TRUE(next);
    dialog.menuItemsCallback(next, engine::TouchEvent::Ended);
    dialog.menuItemsCallback(next, engine::TouchEvent::Ended);
    dialog.menuItemsCallback(drive::findNode("Button_0"), engine::TouchEvent::Ended);
    EXPECT_EQ(takeDestination(), SceneId::WorldMap);
    EXPECT_EQ(uiData::winMapState, MapReturnMode::WonGoOn);
    EXPECT_EQ(uiData::skillsNum[SkillId::Undo], 1);
}

// The tutorial's own handler takes the step away without moving the chain on; the continue handler moves it on.
TEST_F(ButtonHandlers, TheTutorialsHandlersRemoveTheStepAndOnlyTheContinueHandlerMovesTheChain) {
    using Handler = void (LayerTeach::*)(engine::Ref*, engine::TouchEvent);
    const struct {
        std::string_view name;
        Handler handler;
        int indexAfter;
    } cases[] = {
        {"items", &LayerTeach::menuItemsCallback, TeachStep::Undo},
        {"continue", &LayerTeach::menuContinueCallback, TeachStep::Undo + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uiData::teachIndex = TeachStep::Undo;
        LayerTeach* step = LayerTeach::create(TeachStep::Undo);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->getStep(), TeachStep::Undo);
        scene().addChild(step);
        (step->*c.handler)(step, engine::TouchEvent::Began);
        runFrames(1);
        EXPECT_EQ(step->getParent(), &scene());
        (step->*c.handler)(step, engine::TouchEvent::Ended);
        runFrames(1);
        EXPECT_FALSE(drive::findNode("LayerTeach"));
        EXPECT_EQ(uiData::teachIndex, c.indexAfter);
    }
}

}  // namespace

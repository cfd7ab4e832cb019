/*
 * Opens a popup over a scene that listens for keys and touches, and writes what either of them
 * hears into one ordered list. Comparing that whole list shows both what arrived and what the
 * popup held back.
 */
#include "online/Popup.h"

#include <gmock/gmock.h>

#include "tests/support/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class PopupOverAScene : public testing::Test {
protected:
    static constexpr int kSlideFrames = 15;

    PopupOverAScene() {
        scene.setKeyListener([this](Key) { heard.push_back("scene key"); });
        scene.setTouchListener({.began = [this](const Touch&) {
            heard.push_back("scene touch");
            return true;
        }});
        popup->showCallback = [this] { heard.push_back("shown"); };
        // A popup that still has its parent is logged differently, so "closed" also proves that it
        // was detached before the callback ran.
        popup->closeCallback = [this] { heard.push_back(popup->getParent() ? "still there" : "closed"); };
        popup->passThroughCallback = [this] { heard.push_back("passed"); };
        popup->show(scene, 1);
        test::runFrames(kSlideFrames);
    }

    Scene& scene = test::startScene();
    Popup* popup = Popup::create();
    std::vector<std::string> heard;
};

TEST_F(PopupOverAScene, TakesTheBackKeyAndClosesOnlyIfAskedTo) {
    const auto pressBack = [] { InputDispatcher::get().keyReleased(Key::Back); };
    // Without closeOnBack the key is swallowed: the popup stays in place and the scene hears
    // nothing.
    pressBack();
    test::runFrames(kSlideFrames);
    EXPECT_EQ(popup->getPosition(), Vec2());

    popup->closeOnBack = true;
    pressBack();
    // Pressed again during the slide out, the key neither closes twice nor reaches the scene.
    pressBack();
    test::runFrames(kSlideFrames);
    pressBack();
    EXPECT_THAT(heard, ElementsAre("shown", "closed", "scene key"));
}

TEST_F(PopupOverAScene, ClosesOnBackspaceToo) {
    popup->closeOnBack = true;
    InputDispatcher::get().keyReleased(Key::Backspace);
    test::runFrames(kSlideFrames);
    EXPECT_THAT(heard, ElementsAre("shown", "closed"));
}

TEST_F(PopupOverAScene, GivesWhatLiesBelowItsListenersBackAsItCloses) {
    // The scene's listeners are paused once more while the popup is up, and closing must still
    // wake them.
    InputDispatcher::get().pauseEventListenersForTarget(scene, true);
    popup->close();
    test::runFrames(kSlideFrames);
    InputDispatcher::get().keyReleased(Key::Back);
    test::tapAt({120, 120});
    EXPECT_THAT(heard, ElementsAre("shown", "closed", "scene key", "scene touch"));
}

TEST_F(PopupOverAScene, LetsTouchesThroughOnlyInItsOpenRectangle) {
    popup->passThroughRect = {{100, 100}, {50, 50}};
    // Inside the rectangle, which spans 100 to 150 both ways, but not yet enabled, so nothing is
    // heard.
    test::tapAt({120, 120});
    popup->passThroughEnabled = true;
    test::tapAt({90, 120});
    test::tapAt({120, 120});
    EXPECT_THAT(heard, ElementsAre("shown", "passed", "scene touch"));
}

}  // namespace

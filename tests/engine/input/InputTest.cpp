#include <gmock/gmock.h>

#include "tests/support/Stage.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

struct Input : testing::Test {
    enum Manner { Declines, Claims, Swallows };

    Scene& scene = startScene();
    InputDispatcher& input = InputDispatcher::get();
    std::vector<std::string> heard;

    Node& listener(Node& parent, int z, const std::string& name, Manner manner) {
        Node& node = addTo(parent);
        node.setZOrder(z);
        node.setTouchListener({.began =
                                   [=, this](const Touch&) {
                                       heard.push_back(name);
                                       return manner != Declines;
                                   },
                               .ended = [=, this](const Touch&) { heard.push_back(name + " ended"); },
                               .cancelled = [=, this](const Touch&) { heard.push_back(name + " cancelled"); },
                               .swallows = manner != Claims});
        return node;
    }
};

}  // namespace

TEST_F(Input, GoesFrontToBackUntilSwallowed) {
    listener(scene, 0, "map", Claims);
    Node& dialog = listener(scene, 9, "dialog", Swallows);
    listener(dialog, -1, "backdrop", Claims);
    listener(dialog, 0, "first", Claims).setVisible(false);
    listener(dialog, 0, "second", Declines);
    tapAt({1, 1});
    EXPECT_THAT(heard, ElementsAre("second", "first", "dialog", "first ended", "dialog ended"));
}

TEST_F(Input, AListenerMayRemoveItsParentAndItself) {
    Node& dialog = listener(scene, 0, "dialog", Claims);
    Node& button = addTo(dialog);
    button.setTouchListener({.began = [](const Touch&) { return true; },
                             .ended =
                                 [&, text = std::string("a text too long to be stored in place")](const Touch&) {
                                     dialog.removeFromParent();
                                     button.removeTouchListener();
                                     drainFramePool();
                                     heard.push_back(text.substr(0, 6));
                                 }});
    runFrames(1);
    tapAt({1, 1});
    EXPECT_THAT(heard, ElementsAre("dialog", "a text"));
}

TEST_F(Input, AChangeOfSceneCancelsTheTouch) {
    listener(scene, 0, "button", Swallows);
    input.touchBegan({1, 1});
    Director::get().replaceScene(create<Scene>());
    input.touchEnded({1, 1});
    EXPECT_THAT(heard, ElementsAre("button", "button cancelled"));
}

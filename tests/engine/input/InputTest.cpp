/*
 * Sends touches and keys through InputDispatcher and checks which listeners hear them, and in what
 * order. Nodes made by listener append their name to heard when a touch begins, ends or is
 * cancelled, so one list shows the whole route. A touch goes from the front of the scene to the
 * back until a listener claims and swallows it; those that claimed it hear its end or its
 * cancelling.
 */
#include <gmock/gmock.h>

#include "tests/support/Stage.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

struct Input : testing::Test {
    // Claims takes a touch but lets it pass on to those behind; Swallows takes it and stops it
    // there. Declines also sets swallows, which must have no effect as the touch is not taken.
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
    // At -1 the backdrop lies behind its parent, so the dialog swallows the touch before it gets
    // there. Among the children at 0 the later one is in front, and the hidden first still hears.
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
                                     // The parent, the button and this listener are removed while
                                     // the listener runs, yet text is read afterwards, so the
                                     // closure must be kept alive until it returns. The removed
                                     // dialog hears no end.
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
    // Cancels the touch still held by the old scene's button; the end that follows then reaches no
    // listener.
    Director::get().replaceScene(create<Scene>());
    input.touchEnded({1, 1});
    EXPECT_THAT(heard, ElementsAre("button", "button cancelled"));
}

TEST_F(Input, PausedListenersHearNothingUntilResumed) {
    listener(scene, 0, "map", Claims);
    Node& dialog = listener(scene, 9, "dialog", Swallows);
    Node& button = listener(dialog, 0, "button", Claims);
    button.setKeyListener([this](Key) { heard.push_back("button key"); });
    // The steps build on each other, as each change acts on what the one before left paused. With
    // the dialog paused alone, nothing swallows the touch, so the map hears it behind the button.
    const struct {
        const char* step;
        std::function<void()> change;
        std::vector<std::string> heard;
    } steps[] = {
        {"the dialog alone",
         [&] { input.pauseEventListenersForTarget(dialog); },
         {"button", "map", "button ended", "map ended", "button key"}},
        {"the dialog and all below it",
         [&] { input.pauseEventListenersForTarget(dialog, true); },
         {"map", "map ended"}},
        {"the dialog resumed alone", [&] { input.resumeEventListenersForTarget(dialog); }, {"dialog", "dialog ended"}},
        {"all resumed",
         [&] { input.resumeEventListenersForTarget(dialog, true); },
         {"button", "dialog", "button ended", "dialog ended", "button key"}},
    };
    for (const auto& [step, change, expected] : steps) {
        change();
        heard.clear();
        tapAt({1, 1});
        input.keyReleased(Key::Back);
        EXPECT_EQ(heard, expected) << step;
    }
}

TEST_F(Input, AClaimedTouchEndsThoughItsListenerIsPaused) {
    Node& button = listener(scene, 0, "button", Swallows);
    input.touchBegan({1, 1});
    // Pausing keeps out new touches, while one already claimed is still followed to its end.
    input.pauseEventListenersForTarget(button);
    input.touchEnded({1, 1});
    EXPECT_THAT(heard, ElementsAre("button", "button ended"));
}

TEST_F(Input, KeysReachListenersUnlessTextIsBeingTyped) {
    struct Typing : TextTarget {
        std::vector<std::string>& heard;
        explicit Typing(std::vector<std::string>& heard) : heard(heard) {}
        void insertText(std::string_view) override {}
        void deleteBackward() override { heard.emplace_back("deleted"); }
        void endEditing() override { heard.emplace_back("ended editing"); }
    } typing(heard);
    scene.setKeyListener([this](Key key) { heard.emplace_back(key == Key::Back ? "back" : "backspace"); });
    const struct {
        bool typing;
        Key key;
        std::vector<std::string> heard;
    } cases[] = {
        {false, Key::Back, {"back"}},
        {false, Key::Backspace, {"backspace"}},
        {true, Key::Back, {"ended editing"}},
        // The text field deletes as the key goes down; its release is no key event.
        {true, Key::Backspace, {}},
    };
    for (const auto& [typed, key, expected] : cases) {
        heard.clear();
        input.setTextTarget(typed ? &typing : nullptr);
        input.keyReleased(key);
        EXPECT_EQ(heard, expected) << typed << " " << static_cast<int>(key);
    }
    // typing is a local, so the dispatcher must not go on pointing to it after the test.
    input.setTextTarget(nullptr);
}

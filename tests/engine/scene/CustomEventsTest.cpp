/*
 * Checks who hears a custom event, and in what order. The listeners made by note() append their
 * names to a shared list, which is compared after each dispatch, while nodes are paused, detached
 * or freed and listeners are removed.
 */
#include "engine/scene/CustomEvents.h"

#include <gmock/gmock.h>

#include "tests/support/Stage.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

struct CustomEventsTest : testing::Test {
    Scene& scene = startScene();
    CustomEvents& events = CustomEvents::get();
    std::vector<std::string> heard;

    std::function<void()> note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }
};

}  // namespace

TEST_F(CustomEventsTest, NodesHearWhileInTheSceneAndUnpausedAndGoWithTheirNode) {
    Node& running = addTo(scene);
    Node& paused = addTo(running);
    // The reference keeps the node alive once it is detached, so its listener still exists but
    // stays silent.
    RefPtr<Node> detached = &addTo(scene);
    detached->detach();
    Node* gone = &addTo(scene);
    events.addListener("e", running, note("running"));
    events.addListener("e", paused, note("paused"));
    events.addListener("e", *detached, note("detached"));
    events.addListener("e", *gone, note("gone"));
    events.addListener("other", running, note("other event"));
    InputDispatcher::get().pauseEventListenersForTarget(paused);
    gone->removeFromParent();
    // Frees the removed node before the listeners are counted, so the later drop by one is due to
    // the detached node alone.
    drainFramePool();

    const int listeners = events.listenerCount();
    events.dispatch("e");
    EXPECT_THAT(heard, ElementsAre("running"));
    detached = nullptr;
    EXPECT_EQ(events.listenerCount(), listeners - 1);
}

TEST_F(CustomEventsTest, LowerPrioritiesHearFirstAndAListenerMayRemoveOthers) {
    Node& node = addTo(scene);
    CustomEvents::Id later = 0;
    const CustomEvents::Id fixed = events.addListener("e", [&] {
        heard.emplace_back("fixed");
        // Reads the variable when the event arrives, by when it holds the id of the listener added
        // next. That one is still waiting in the same dispatch and must be skipped.
        events.removeListener(later);
    });
    later = events.addListener("e", note("removed before its turn"));
    events.addListener("e", node, note("node"));
    events.addListener("e", note("engine"), CustomEvents::kEngineFirst);

    events.dispatch("e");
    EXPECT_THAT(heard, ElementsAre("engine", "node", "fixed"));
    events.removeListener(fixed);
    heard.clear();
    events.dispatch("e");
    EXPECT_THAT(heard, ElementsAre("engine", "node"));
}

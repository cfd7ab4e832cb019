/*
 * Checks how nodes, the scheduler and the director behave over a node's life: placing, ordering,
 * entering, updating and leaving. Helper types record or run something when the engine calls them,
 * and runFrames() moves time on by whole frames. Several tests change the tree from inside a
 * callback, where the engine must neither run work of a node that has left nor free what is still
 * executing.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "tests/support/Stage.h"
#include "tests/support/Support.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

// Filled by the Noisy nodes and not tied to one test, so later tests clear it before the calls
// they want to check.
std::vector<std::string> events;

template <class Base>
struct Noisy : Base {
    // The base depends on the template parameter, so setName is found only through `this`.
    explicit Noisy(std::string_view name) { this->setName(name); }
    void onEnter() override { events.push_back(this->getName() + " enters"); }
    void onEnterTransitionDidFinish() override { events.push_back(this->getName() + " is in"); }
    void onExit() override { events.push_back(this->getName() + " leaves"); }
};

struct Updating : Node {
    // Asks for updates before the node is in a scene; they must not start until it is.
    explicit Updating(std::function<void()> work) : work(std::move(work)) { scheduleUpdate(); }
    void update(float) override { work(); }
    std::function<void()> work;
};

// Draws nothing; only the time it takes matters here.
struct Cut : Transition {
    using Transition::Transition;
    void draw(Renderer&, Scene&, Scene&, float) override {}
};

}  // namespace

TEST(Node, ConvertsThroughRotationAndMirroringWhileDetached) {
    Node& parent = *create<Node>();
    parent.setPosition({100, 200});
    parent.setRotation(90);
    Node& child = addTo(parent);
    child.setContentSize({20, 10});
    child.setAnchorPoint({0.5f, 0.5f});
    child.setPosition({0, 50});
    child.setScale({-2, 1});

    // From the anchor at (10, 5) the corner is (10, 5) away, or (-20, 5) when scaled, and (-20,
    // 55) in the parent. A clockwise quarter turn makes that (55, 20), and the parent's position
    // brings it to (155, 220).
    const Vec2 corner = child.convertToWorldSpace({20, 10});
    EXPECT_LT(corner.distanceTo({155, 220}), 1e-3f);
    EXPECT_LT(child.convertToNodeSpace(corner).distanceTo({20, 10}), 1e-3f);
    // In the world the child covers x 145 to 155 and y 180 to 220.
    EXPECT_TRUE(child.hitTest({150, 218}));
    EXPECT_FALSE(child.hitTest({158, 200}));
    // A scale of zero cannot be inverted, so even the child's own centre must miss.
    child.setScale(0);
    EXPECT_FALSE(child.hitTest({150, 200}));
}

TEST(Node, KeepsChildrenInDrawingOrder) {
    Node& parent = *create<Node>();
    for (const auto& [tag, z] : {std::pair{1, 0}, {2, -1}, {3, 5}, {4, 0}}) parent.addChild(create<Node>(), z, tag);
    // Coming down from 5, it goes behind the children already at 0, so it is drawn after tag 4.
    parent.getChildByTag(3)->setZOrder(0);
    // Setting the z it already has must not move it to the end of its equals.
    parent.getChildByTag(1)->setZOrder(0);
    std::vector<int> tags;
    for (const auto& child : parent.getChildren()) tags.push_back(child->getTag());
    EXPECT_THAT(tags, ElementsAre(2, 1, 4, 3));
}

TEST(Node, ARequiredNodeThatIsMissingIsAContentErrorOnce) {
    Node& root = *create<Node>();
    addTo(addTo(root)).setName("deep");
    EXPECT_EQ(&root.require("deep"), root.find("deep"));
    // Both calls must return the same node, and the second adds no further error.
    EXPECT_EQ(&root.require("absent"), &root.require("absent"));
    EXPECT_THAT(takeContentErrors(), SizeIs(1));
}

TEST(Scheduler, WorkWaitsOutsideTheSceneAndWhilePaused) {
    Scene& scene = startScene();
    int parentUpdates = 0, childUpdates = 0, ticks = 0;
    const RefPtr parent = create<Updating>([&] { ++parentUpdates; });
    addTo<Updating>(*parent, [&] { ++childUpdates; }).schedule("tick", 0.05f, [&] { ++ticks; });
    runFrames(5);
    scene.addChild(parent);
    runFrames(3);
    // Stops the parent alone: it updates in 3 + 3 frames, while its child goes on and reaches 3 +
    // 3 + 3. Those 9 frames of a sixtieth hold three ticks of 0.05 seconds. Frames spent detached
    // count for neither.
    parent->pause();
    runFrames(3);
    parent->detach();
    runFrames(5);
    parent->resume();
    scene.addChild(parent);
    runFrames(3);
    EXPECT_EQ(parentUpdates, 6);
    EXPECT_EQ(childUpdates, 9);
    EXPECT_EQ(ticks, 3);
}

TEST(Scheduler, RemovalStopsEverythingBelowWithinTheFrame) {
    Scene& scene = startScene();
    const int nodesBefore = Node::liveCount();
    Node& parent = addTo(scene);
    Node& first = addTo(parent);
    Node& second = addTo<Updating>(parent, [] { ADD_FAILURE() << "updated after removal"; });
    const auto never = [] { ADD_FAILURE() << "ran after removal"; };
    std::string survivor;

    // `second` was enlisted first, but all actions come before any update.
    second.runAction(act::sequence(act::call([&, text = std::string(100, 'x')] {
                                       parent.removeFromParent();
                                       // Runs after its own node has left the tree. The long
                                       // string lives inside the running callback, so the callback
                                       // must outlive the removal, and so must `first`.
                                       survivor = text + first.getName();
                                   }),
                                   act::call(never)));
    second.runAction(act::call(never));
    first.runAction(act::call(never));
    first.schedule("timer", 0, never);
    runFrames(2);
    EXPECT_THAT(survivor, SizeIs(100));
    EXPECT_EQ(Node::liveCount(), nodesBefore);
}

TEST(Scheduler, ANodeMayPoolAndRespawnItselfFromItsCallback) {
    Scene& scene = startScene();
    // This reference keeps the node alive between its removal and its return.
    const RefPtr node = &addTo(scene);
    node->runAction(act::sequence(act::call([&] {
                                      node->removeFromParent();
                                      scene.addChild(node);
                                      // Belongs to the node's new stay, so it runs, but not in
                                      // this frame. The rest of the old sequence, the jump by 100,
                                      // must be dropped although the node is back in the scene.
                                      node->runAction(act::moveBy(kFrameSeconds, {1, 0}));
                                  }),
                                  act::moveBy(0, {100, 0})));
    runFrames(1);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    runFrames(5);
    EXPECT_EQ(node->getPosition(), Vec2(1, 0));
}

TEST(Director, SwapsScenesAtTheEndOfTheFrameAndFreesTheOld) {
    Director& director = Director::get();
    director.replaceScene(create<Noisy<Scene>>("a"));
    runFrames(1);
    const RefPtr kept = &addTo<Noisy<Node>>(*director.getRunningScene(), "kept");
    // Counts scene a and the kept node. Afterwards b has taken the place of a, and the overruled
    // scene must be gone too, so the number is the same.
    const int nodesBefore = Node::liveCount();
    director.replaceScene(create<Noisy<Scene>>("overruled"));
    // The last request in a frame wins; the scene it displaces never enters.
    director.replaceScene(create<Noisy<Scene>>("b"));
    EXPECT_EQ(director.getRunningScene()->getName(), "a");
    runFrames(1);
    EXPECT_THAT(events, ElementsAre("a enters", "a is in", "kept enters", "kept is in", "kept leaves", "a leaves",
                                    "b enters", "b is in"));
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_EQ(Node::liveCount(), nodesBefore);
}

TEST(Director, TakesNoInputFromTheRequestUntilTheTransitionEnds) {
    int touches = 0;
    const TouchListener counting{.began = [&](const Touch&) { return ++touches > 0; }};
    startScene().setTouchListener(counting);
    auto* next = create<Noisy<Scene>>("next");
    next->setTouchListener(counting);
    Director::get().replaceScene(next, create<Cut>(0.5f));
    // Half a second is 30 frames, and the 31st sees the transition end. The first tap comes right
    // after the request, before any frame, so the old scene must already be deaf.
    for (int frame = 0; frame < 31; ++frame) {
        tapAt({1, 1});
        // Keeps only the last frame's events, which shows that the new scene is told it is in at
        // the very end.
        events.clear();
        runFrames(1);
    }
    EXPECT_EQ(touches, 0);
    EXPECT_THAT(events, ElementsAre("next is in"));
    tapAt({1, 1});
    EXPECT_EQ(touches, 1);
}

TEST(Director, TellsNodesAsTheyBeginToLeave) {
    struct Leaving : Noisy<Node> {
        using Noisy::Noisy;
        void onExitTransitionDidStart() override { events.push_back(getName() + " goes"); }
    };
    const struct {
        const char* how;
        std::function<void(Node& parent)> leave;
        // What is heard in the first frame, and what in the 31 frames after it. Only the
        // transition splits the two: the nodes are told at once that they are going, but leave
        // when it ends. Children come before their parent in both.
        std::vector<std::string> first, afterHalfASecond;
    } cases[] = {
        {"taken out",
         [](Node& parent) { parent.removeFromParent(); },
         {"child goes", "parent goes", "child leaves", "parent leaves"},
         {}},
        {"by a cut",
         [](Node&) { Director::get().replaceScene(create<Scene>()); },
         {"child goes", "parent goes", "child leaves", "parent leaves"},
         {}},
        {"by a transition",
         [](Node&) { Director::get().replaceScene(create<Scene>(), create<Cut>(0.5f)); },
         {"child goes", "parent goes"},
         {"child leaves", "parent leaves"}},
    };
    for (const auto& [how, leave, first, afterHalfASecond] : cases) {
        Scene& scene = startScene();
        auto& parent = addTo<Leaving>(scene, "parent");
        addTo<Leaving>(parent, "child");
        runFrames(1);
        // Drops the calls made on entering.
        events.clear();
        leave(parent);
        runFrames(1);
        EXPECT_EQ(events, first) << how;
        events.clear();
        runFrames(31);
        EXPECT_EQ(events, afterHalfASecond) << how;
        events.clear();
    }
}

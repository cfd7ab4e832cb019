/*
 * Drives buttons, panels, scroll views, pages and text fields through the input dispatcher and
 * checks what they report and where they come to rest. Touches, wheel turns and text are handed
 * over directly, while frames are run by hand to let scrolling move on. Buttons made by the
 * fixture add their events to one shared list, which takeEvents empties between the parts of a
 * test. A drag gives a move and then a frame, in turn, so the number of moves sets the speed from
 * which a fling follows.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TextField.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

using test::addTo;
using test::runFrames;
using test::tapAt;
using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchEvent;

class WidgetTest : public testing::Test {
protected:
    // With the anchor at zero, the area's origin is the widget's bottom left corner.
    template <class T>
    T& place(Node& parent, Rect area) {
        T& widget = addTo<T>(parent);
        widget.setAnchorPoint({});
        widget.setPosition(area.origin);
        widget.setContentSize(area.size);
        return widget;
    }

    // The default area runs from 100 to 200 both ways, with kOnButton at its centre. All such
    // buttons write to the same list, so events do not tell which one was touched.
    Button& addButton(Node& parent, Rect area = {{100, 100}, {100, 100}}) {
        Button& button = place<Button>(parent, area);
        button.setTouchCallback([this](Widget&, TouchEvent event) { events.push_back(event); });
        return button;
    }

    // Starts with the container's bottom showing, at y = 0. Scrolling towards the top lowers y,
    // down to 500 - 5000 = -4500.
    ScrollView& addScrollView() {
        ScrollView& view = place<ScrollView>(scene, {{}, {400, 500}});
        view.setInnerSize({400, 5000});
        view.jumpToBottom();
        return view;
    }

    // One move a frame. A finger that rests before it lifts flings nothing.
    void drag(Vec2 from, Vec2 to, int moves, int restingFrames = 0) {
        input.touchBegan(from);
        for (int i = 1; i <= moves; ++i) {
            // Evenly spaced points, the last of them exactly at the end: from 300 to 250 in 5
            // moves is 10 points a frame.
            input.touchMoved(mix(from, to, static_cast<float>(i) / moves));
            runFrames(1);
        }
        runFrames(restingFrames);
        input.touchEnded(to);
    }

    std::vector<TouchEvent> takeEvents() { return std::exchange(events, {}); }

    static constexpr Vec2 kOnButton{150, 150};
    static constexpr int kRest = 30;

    InputDispatcher& input = InputDispatcher::get();
    Scene& scene = test::startScene();
    std::vector<TouchEvent> events;
};

TEST_F(WidgetTest, ClicksOnlyWhenTheFingerLiftsInside) {
    Button& button = addButton(scene);
    // Within the button a finger may wander, and the touch still ends as a click.
    drag(kOnButton, {190, 190}, 1);
    EXPECT_THAT(takeEvents(), ElementsAre(Began, Moved, Ended));
    drag(kOnButton, {300, 150}, 1);
    EXPECT_THAT(takeEvents(), ElementsAre(Began, Moved, Cancelled));

    input.touchBegan(kOnButton);
    input.touchMoved({300, 150});
    EXPECT_FALSE(button.isPressed());
    input.touchMoved(kOnButton);
    EXPECT_TRUE(button.isPressed());
    // The finger is back inside here, yet a touch that the system cancels is no click.
    input.touchCancelled();
    EXPECT_FALSE(button.isPressed());
    EXPECT_EQ(takeEvents().back(), Cancelled);
}

TEST_F(WidgetTest, ATapOnTheEdgeSurvivesThePressEffect) {
    Button& button = addButton(scene);
    input.touchBegan({198, 150});
    // The corner at 100 stays put, so the button now reaches to 190 and the finger at 198 is off
    // it. The touch must still end as a click.
    button.setScale(0.9f);
    input.touchEnded({198, 150});
    EXPECT_THAT(events, ElementsAre(Began, Ended));
}

TEST_F(WidgetTest, WhatKeepsAButtonFromBeingPressed) {
    struct Case {
        const char* name;
        // The lambdas capture nothing, so they fit a plain function pointer.
        void (*change)(Layout&, Button&);
        bool clicks;
    };
    const Case cases[] = {
        {"not bright", [](Layout&, Button& button) { button.setBright(false); }, true},
        {"not touchable", [](Layout&, Button& button) { button.setTouchEnabled(false); }, false},
        {"disabled", [](Layout&, Button& button) { button.setEnabled(false); }, false},
        {"in a disabled panel", [](Layout& panel, Button&) { panel.setEnabled(false); }, false},
        {"in a hidden panel", [](Layout& panel, Button&) { panel.setVisible(false); }, false},
        {"clipped away", [](Layout& panel, Button&) { panel.setClipping(true); }, false},
    };
    for (const Case& each : cases) {
        // The panel ends at 120, short of the finger at 150, while the button reaches to 200. That
        // matters to the clipping case alone; elsewhere a child can be touched outside its panel.
        Layout& panel = place<Layout>(scene, {{}, {120, 120}});
        each.change(panel, addButton(panel));
        tapAt(kOnButton);
        // A click is two events, Began and Ended. Not being bright changes the looks and not the
        // touches.
        EXPECT_EQ(takeEvents().size(), each.clicks ? 2u : 0u) << each.name;
        // A panel left in place could take part in the next case.
        panel.removeFromParent();
    }
}

TEST_F(WidgetTest, AButtonSwitchedOffUnderTheFingerDoesNotClick) {
    Button& button = addButton(scene);
    input.touchBegan(kOnButton);
    // The change alone reports nothing; the lifted finger then brings Cancelled in place of Ended.
    button.setTouchEnabled(false);
    input.touchEnded(kOnButton);
    EXPECT_THAT(events, ElementsAre(Began, Cancelled));
}

TEST_F(WidgetTest, APanelCoversWhatIsBehindOnlyWhenTouchable) {
    addButton(scene);
    // Added after the button, so it lies in front of it.
    Layout& panel = place<Layout>(scene, {{}, {720, 1280}});
    tapAt(kOnButton);
    EXPECT_THAT(takeEvents(), ElementsAre(Began, Ended));
    panel.setTouchEnabled(true);
    tapAt(kOnButton);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(WidgetTest, ACallbackMayClearItselfAndRemoveItsView) {
    ScrollView& view = addScrollView();
    std::string heard;
    // The closure drops itself and removes the view that holds its button, then still reads word,
    // which is too long for a string's inline storage. It has to be kept alive until it returns.
    addButton(view).setTouchCallback([&, word = std::string(40, 'x')](Widget& button, TouchEvent) {
        button.setTouchCallback({});
        view.removeFromParent();
        heard += word;
    });
    // The moves and the lift go on after the button is gone. The callback was cleared at the first
    // event, so the word is heard once.
    drag(kOnButton, {150, 50}, 4);
    EXPECT_EQ(heard, std::string(40, 'x'));
}

TEST_F(WidgetTest, ADragOnAButtonScrollsOnceAndIsNoClick) {
    for (const bool swallows : {true, false}) {
        SCOPED_TRACE(swallows);
        int layerMoves = 0;
        // The scene claims the touch by returning true, or it would be sent no moves to count.
        scene.setTouchListener({.began = [](auto&) { return true; }, .moved = [&](auto&) { ++layerMoves; }});
        ScrollView& view = addScrollView();
        int beginnings = 0;
        view.setScrollBeganCallback([&] { ++beginnings; });
        // With the view letting touches through, the button's setting alone decides what the scene
        // hears.
        view.setSwallowTouches(false);
        addButton(view).setSwallowTouches(swallows);

        // About 5 points is too short to be a scroll, so the button keeps the touch and clicks.
        drag(kOnButton, {152, 145}, 1);
        EXPECT_THAT(takeEvents(), ElementsAre(Began, Moved, Ended));

        layerMoves = 0;
        // The view takes this touch over, and the button hears Cancelled. After the rest nothing
        // coasts, so the container has moved by the full 100 points and no more.
        drag(kOnButton, {150, 50}, 2, kRest);
        runFrames(10);
        EXPECT_THAT(takeEvents(), ElementsAre(Began, Moved, Moved, Cancelled));
        EXPECT_EQ(view.getInnerContainer().getPosition(), Vec2(0, -100));
        EXPECT_EQ(beginnings, 1);
        // Two moves reach the scene unless the button swallows them.
        EXPECT_EQ(layerMoves, swallows ? 0 : 2);
        view.removeFromParent();
    }
}

TEST_F(WidgetTest, AViewLetsGoWhenTheDraggedButtonIsRemoved) {
    ScrollView& view = addScrollView();
    Button& button = addButton(view);
    input.touchBegan(kOnButton);
    input.touchMoved({150, 50});
    button.removeFromParent();
    input.touchEnded({150, 50});
    // The lift could not reach the view through the removed button. If the view still took itself
    // to be dragged, the wheel would not start it.
    input.wheelTurned(kOnButton, 1);
    EXPECT_TRUE(view.isAutoScrolling());
}

TEST_F(WidgetTest, AFlingCoastsUntilItIsStoppedOrSpentOrAtTheEnd) {
    ScrollView& view = addScrollView();
    const auto y = [&] { return view.getInnerContainer().getPosition().y; };

    drag({50, 400}, {50, 200}, 10);
    runFrames(5);
    // The drag itself gives -200, so 50 points or more have come from coasting.
    EXPECT_LT(y(), -250);
    view.stopAutoScroll();
    const float stoppedAt = y();
    runFrames(5);
    EXPECT_EQ(y(), stoppedAt);

    drag({50, 400}, {50, 200}, 10);
    runFrames(200);
    EXPECT_FALSE(view.isAutoScrolling());

    // y is below -450 by now, so 400 points of dragging do not reach the end. The fling has to
    // cover the rest and stop at exactly 0.
    drag({50, 50}, {50, 450}, 4);
    runFrames(30);
    EXPECT_EQ(y(), 0);
    EXPECT_FALSE(view.isAutoScrolling());
}

TEST_F(WidgetTest, TheWheelScrollsOverButtonsAndStopsAtTheEnds) {
    ScrollView& view = addScrollView();
    addButton(view);
    // Each turn starts where the last one ended. Two notches are 320 points; fifty would be 8000
    // and are held at the ends, 0 and -4500.
    for (const auto& [notches, y] : {std::pair{2, -320}, {-50, 0}, {50, -4500}}) {
        input.wheelTurned(kOnButton, notches);
        runFrames(60);
        EXPECT_NEAR(view.getInnerContainer().getPosition().y, y, 0.01);
    }
}

TEST_F(WidgetTest, TheInnerContainerHoldsTheChildrenAndKeepsItsPlace) {
    ScrollView& view = place<ScrollView>(scene, {{}, {400, 500}});
    Node& inner = view.getInnerContainer();
    Node* row = create<Node>();
    row->setName("row");
    // Children given to the view go into the inner container, and lookups by tag or name find them
    // there.
    view.addChild(row, 0, 7);
    EXPECT_EQ(row->getParent(), &inner);
    EXPECT_EQ(view.getChildByTag(7), row);
    EXPECT_EQ(view.getChildByName("row"), row);

    view.setInnerSize({400, 2000});
    EXPECT_EQ(inner.getPosition().y, -1500) << "a new view shows its top";
    view.setContentSize({400, 600});
    // 600 - 2000 = -1400, which is the top again.
    EXPECT_EQ(inner.getPosition().y, -1400);
    inner.setPositionY(-300);
    view.setContentSize({400, 700});
    // -300 lies between 700 - 2000 = -1300 and 0, so the new height has no reason to move it.
    EXPECT_EQ(inner.getPosition().y, -300);

    inner.runAction(act::moveTo(0.2f, {0, -900}));
    runFrames(30);
    EXPECT_EQ(inner.getPosition().y, -900);

    // This clears the content but must leave the inner container itself in the view.
    view.removeAllChildren();
    view.setInnerSize({10, 10});
    EXPECT_EQ(inner.getParent(), &view);
    // The inner size may not be smaller than the view, so 10 by 10 becomes 400 by 700.
    EXPECT_EQ(inner.getBoundingBox(), Rect({}, {400, 700}));
}

TEST_F(WidgetTest, PagesAlwaysComeToRestOnAWholePage) {
    PageView& view = place<PageView>(scene, {{}, {400, 500}});
    // The buttons fill their pages, so each drag below begins on one.
    for (int i = 0; i < 3; ++i) addButton(addTo<Layout>(view, view.getContentSize()), {{}, {400, 500}});
    const auto expectAtRestOn = [&](int page) {
        // The page is known as soon as the finger lifts, before the movement towards it has run.
        EXPECT_EQ(view.getCurrentPage(), page);
        runFrames(60);
        EXPECT_NEAR(view.getPage(page)->getWorldPosition().x, 0, 0.01);
    };

    // 50 of 400 points, with a rest before lifting, fall back. The same 50 at speed turn the page,
    // and so do 150 with a rest.
    drag({300, 100}, {250, 100}, 5, kRest);
    expectAtRestOn(0);
    drag({300, 100}, {250, 100}, 3);
    expectAtRestOn(1);
    drag({350, 100}, {200, 100}, 5, kRest);
    expectAtRestOn(2);
    // There is no fourth page, so even a fast drag stays on the last.
    drag({350, 100}, {50, 100}, 3);
    expectAtRestOn(2);
    EXPECT_THAT(events, testing::Not(testing::Contains(Ended)));

    view.scrollToPage(-4);
    runFrames(2);
    // A tap while the page is moving must not leave it halfway. The page number is held at 0
    // before that, as -4 does not exist.
    tapAt(kOnButton);
    expectAtRestOn(0);
    input.wheelTurned(kOnButton, -1);
    expectAtRestOn(1);
}

TEST_F(WidgetTest, ATextFieldEditsWholeCharactersUpToItsLimit) {
    using enum TextFieldEvent;
    TextField& field = place<TextField>(scene, {{100, 400}, {300, 60}});
    std::vector<TextFieldEvent> heard;
    field.setEventCallback([&](TextField&, TextFieldEvent event) { heard.push_back(event); });
    field.setPlaceholder("Name");
    field.setMaxLength(4);
    // The field shows its text through its first child, and this reference follows it through the
    // changes below.
    const auto& label = dynamic_cast<Label&>(*field.getChildren().front());
    EXPECT_EQ(label.getString(), "Name");

    tapAt({150, 420});
    ASSERT_EQ(input.getTextTarget(), &field);
    // There is nothing to delete yet, so no event is expected for it.
    field.deleteBackward();
    // The line break and the stray byte are dropped before the limit counts characters, not bytes.
    // The field is then full, and the further "!" changes nothing and reports nothing.
    field.insertText("Z\n\xFFoë😀 too long");
    field.insertText("!");
    EXPECT_EQ(field.getString(), "Zoë😀");
    // One call removes all four bytes of the emoji.
    field.deleteBackward();
    EXPECT_EQ(label.getString(), "Zoë");
    field.setPassword(true);
    EXPECT_EQ(label.getString(), "•••");

    addButton(scene);
    // Touching another widget ends the editing.
    input.touchBegan(kOnButton);
    EXPECT_THAT(heard, ElementsAre(Opened, Inserted, DeletedBackward, Closed));

    field.beginEditing();
    // Removal has to report the end too and let go of the keyboard's target, which would otherwise
    // point to a field that has left the scene.
    field.removeFromParent();
    EXPECT_EQ(input.getTextTarget(), nullptr);
    EXPECT_EQ(heard.back(), Closed);
}

}  // namespace
}  // namespace engine

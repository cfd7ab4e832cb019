#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "tests/support/Screen.h"
#include "tests/zelCore/ui/ActionFile.h"
#include "tests/zelCore/ui/Forms.h"
#include "zelCore/ui/UIButton.h"

namespace {

using namespace engine;
using namespace test;
using cc::UIBase;
using cc::UIBlock;

TEST(UIBase, LaysOutByScaleAndByTheScreensEdges) {
    Director::get().setScreenSize({1000, 600});
    startScene();
    ui().formScale = {1.5, 2};
    const Rect rect{{307, 180}, {40, 20}};
    ui().addForm("f", {element("fixed", rect), element("scaled", rect, {}, {{UIBlock::LayoutMode, 1}}),
                       element("middle", rect, {}, {{UIBlock::AlignFlags, UIBase::CenterX | UIBase::CenterY}}),
                       element("corner", rect, {}, {{UIBlock::AlignFlags, UIBase::Right | UIBase::Top}})});
    ui().runWithFormByName("f");
    EXPECT_EQ(worldOf(shown("f", "fixed")), Vec2(327, 290));
    EXPECT_EQ(worldOf(shown("f", "scaled")), Vec2(490, 100));
    EXPECT_EQ(shown("f", "scaled").getContentSize(), (Size{60, 40}));
    EXPECT_EQ(worldOf(shown("f", "middle")), Vec2(400, 350));
    EXPECT_EQ(worldOf(shown("f", "corner")), Vec2(473, 410));

    UIBase& fixed = shown("f", "fixed");
    fixed.setAnchorType(UIBase::UIAnchorType::TopRight);
    fixed.setContentSize({100, 40});
    EXPECT_EQ(fixed.getTouchRectInWorldTransform(), Rect({227, 250}, {100, 40}));
    EXPECT_TRUE(fixed.isInScreen());
    fixed.shift({600, 0});
    EXPECT_FALSE(fixed.isInScreen());
}

TEST(UIBase, ColourAndOpacityReachWhatIsInsideOnlyWhileTheyCascade) {
    const struct {
        bool cascades;
        uint8_t opacity;
        Color inside;
    } cases[] = {{true, 255, {255, 0, 0}}, {true, 0, {0, 0, 0}}, {false, 255, kWhite}, {false, 0, kWhite}};
    for (const auto& [cascades, opacity, inside] : cases) {
        SCOPED_TRACE(testing::Message() << cascades << " " << int{opacity});
        auto& element = addTo<UIBase>(startScene());
        element.setColor({255, 0, 0});
        element.setOpacity(opacity);
        element.setCascadeColorAndOpacityEnabled(cascades);
        addTo<ColorLayer>(element, kWhite, uint8_t{255}, Size{100, 100});
        EXPECT_TRUE(shoot().shows({50, 50}, inside));
        // Initialising an element turns both cascades back on.
        ASSERT_TRUE(element.init());
        EXPECT_TRUE(element.isCascadeColorEnabled() && element.isCascadeOpacityEnabled());
    }
}

TEST(UIBase, AlignsBetweenTwoOthers) {
    startDesignScreen();
    ui().addForm("f", {element("a", {{80, 0}, {40, 20}}), element("b", {{270, 100}, {60, 20}}), element("c", {})});
    ui().runWithFormByName("f");
    UIBase& c = shown("f", "c");
    c.alignWith(false, shown("f", "a"), shown("f", "b"));
    c.alignWith(true, shown("f", "a"), shown("f", "b"));
    EXPECT_EQ(worldOf(c), Vec2(205, 420));
    EXPECT_EQ(c.getContentSize(), (Size{250, 80}));
}

TEST(UIBase, EnterAndOutActionsReplaceEachOtherAndHonourSkips) {
    startDesignScreen();
    loadActions({{5, {1.0, Vec2(60, 0)}}, {5, {1.0, Vec2(0, 60)}}});
    ui().addForm("f", {element("a", {}, {{0, 0}, {1, 1}})});
    ui().runWithFormByName("f");
    UIBase& form = shown("f", "f");
    UIBase& a = shown("f", "a");
    const auto movedIn = [&](int frames) {
        runFrames(frames);
        return a.getPosition() - a.homePosition;
    };
    EXPECT_EQ(movedIn(30), Vec2(30, 0));
    form.runOutAction();
    EXPECT_EQ(movedIn(60), Vec2(30, 60));

    ui().registerSkipEnterActionElement("f", "f");
    form.runEnterAction();
    EXPECT_EQ(movedIn(60), Vec2(30, 60));
    ui().unRegisterSkipEnterActionElement("f", "f");

    std::string order;
    form.enterActionDelegate.setKey(2);
    form.enterActionDelegate.add([&](UIBase&) { order += "late"; });
    form.enterActionDelegate.setKey(1);
    form.enterActionDelegate.add([&](UIBase&) { order += "early "; });
    form.runEnterActionBy([](Action* none) { return none; });
    EXPECT_EQ(form.getActionCount(), 0);
    EXPECT_EQ(movedIn(60), Vec2(60, 0));
    EXPECT_EQ(order, "early late");
}

TEST(UIBase, EaseTypesHaveTheirOwnOrder) {
    Node& node = addTo(startScene());
    for (const auto& [type, curve] : std::map<int, Ease>{{0, Ease::BackIn},
                                                         {14, Ease::ElasticInOut},
                                                         {28, Ease::SineOut},
                                                         {30, Ease::Linear},
                                                         {-1, Ease::Linear}}) {
        node.setPosition({});
        node.stopAllActions();
        node.runAction(UIBase::createUIEaseAction(UIBase::UIEaseType(type), act::moveBy(1, {1, 0})));
        runFrames(24);
        EXPECT_NEAR(node.getPosition().x, eased(curve, 0.4f), 1e-4) << type;
    }
}

TEST(UIBase, TheCoverBlocksTouchesUntilAFrameAfterItsRelease) {
    startDesignScreen();
    ui().addForm("f", {element<cc::UIButton>("b", {{0, 0}, {100, 100}})});
    ui().runWithFormByName("f");
    UIBase& form = shown("f", "f");
    int clicks = 0;
    shown("f", "b").setTouchEndCallback([&](UIBase&) { ++clicks; });
    form.setTouchEnable(false);
    form.setTouchEnable(false);
    tapAt({50, 430});
    form.setTouchEnable(true);
    EXPECT_EQ(clicks, 0);
    runFrames(1);
    tapAt({50, 430});
    EXPECT_EQ(clicks, 1);
}

TEST(UIBase, AClosedFormIsFreedWithItsRefreshFunctions) {
    startDesignScreen();
    ui().addForm("f", {element("a", {})});
    const int before = Node::liveCount();
    ui().popUpFormByName("f");
    int refreshes = 0;
    ui().addUIRefreshFunction(&shown("f", "a"), [&] { refreshes += 1; });
    ui().addUIRefreshFunction(
        &shown("f", "a"), [&] { refreshes += 10; }, "coins");
    ui().refreshUI();
    ui().refreshUI("coins");
    shown("f", "a").setTouchEnable(false);
    shown("f", "a").setTouchEnable(true);
    ui().removePopUpForm();
    drainFramePool();
    runFrames(2);
    ui().refreshUI("coins");
    EXPECT_EQ(refreshes, 12);
    EXPECT_EQ(Node::liveCount(), before);
}

}  // namespace

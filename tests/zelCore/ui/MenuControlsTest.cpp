#include <gmock/gmock.h>

#include "tests/zelCore/ui/Forms.h"
#include "zelCore/component/editorData/EditorDataManager.h"
#include "zelCore/ui/UIShrinkGroup.h"
#include "zelCore/ui/UISkillButton.h"

namespace {

using namespace engine;
using namespace test;
using cc::UIBase;
using cc::UIShrinkGroup;
using cc::UISkillButton;

constexpr int kLevelVariable = 3;
constexpr Vec2 kBox{100, 240};
constexpr Vec2 kFold{700, 80};
constexpr Vec2 kSlots[] = {{220, 240}, {340, 240}, {460, 240}};
constexpr int kFlight = 35;  // Frames, with some to spare.

Rect squareAt(Vec2 world) {
    return Rect::around({world.x, 480 - world.y}, {100, 100});
}

void setLevel(int level) {
    cc::EditorDataManager::getInstance().setSystemVariateValue(kLevelVariable, level);
}

UIBase& entry(const char* name) {
    return shown("f", name);
}

void showMenu(const char* list) {
    using enum UIShrinkGroup::Setting;
    startDesignScreen();
    ui().addForm(
        "f",
        {element<UIShrinkGroup>("menu", {{10, 10}, {20, 20}},
                                {{ToggleName, "box"},
                                 {EntryList, list},
                                 {LevelVariable, kLevelVariable},
                                 {FlyDuration, 0.5f},
                                 {FoldElement, "fold"}}),
         element("fold", squareAt(kFold)), element<cc::UIButton>("B", squareAt(kSlots[0]), {{2, "kit/square_red.png"}}),
         element<cc::UIButton>("A", squareAt(kSlots[1]), {{2, "kit/square_green.png"}}),
         element<cc::UIButton>("C", squareAt(kSlots[2]), {{2, "kit/square_blue.png"}}),
         element<cc::UICheckBox>("box", squareAt(kBox), {{2, "kit/round_grey.png"}, {3, "kit/close.png"}})});
    ui().popUpFormByName("f");
}

TEST(ShrinkGroup, OpensClosesRanksAndFoldsAway) {
    showMenu("A|0|2|B|5|1|C|0|3|incomplete|0");
    runFrames(kFlight);
    EXPECT_FALSE(entry("A").isVisible());

    tapAt(kBox);
    EXPECT_EQ(worldOf(entry("A")), kBox);
    runFrames(10);
    EXPECT_FALSE(entry("A").getEnableUserTouch());
    tapAt(kBox);  // Locked.
    runFrames(kFlight);
    EXPECT_EQ(worldOf(entry("A")), kSlots[0]);
    EXPECT_EQ(worldOf(entry("C")), kSlots[1]);
    EXPECT_FALSE(entry("B").isVisible());

    setLevel(5);
    runFrames(1);
    EXPECT_EQ(worldOf(entry("B")), kFold);
    runFrames(kFlight);
    EXPECT_EQ(worldOf(entry("B")), kSlots[0]);
    EXPECT_EQ(worldOf(entry("C")), kSlots[2]);
    EXPECT_TRUE(entry("B").getEnableUserTouch());

    auto& menu = shown<UIShrinkGroup>("f", "menu");
    menu.removeSpecifyChildByName("nobody");
    menu.removeSpecifyChildByName("A");
    runFrames(2);
    EXPECT_EQ(entry("f").findChildByName("f", "A"), nullptr);
    menu.showChildInUpdate(true);
    runFrames(2 * kFlight);
    EXPECT_EQ(worldOf(entry("C")), kSlots[1]);

    tapAt(kBox);
    runFrames(kFlight);
    EXPECT_EQ(worldOf(entry("C")), kBox);
    EXPECT_FALSE(entry("C").isVisible());
}

TEST(ShrinkGroup, AMissingEntryLeavesItInert) {
    showMenu("A|-1|1|nobody|0|2");
    runFrames(kFlight);
    tapAt(kBox);
    runFrames(kFlight);
    EXPECT_FALSE(entry("A").isVisible());
}

TEST(ShrinkGroup, ItsPostedWorkAndHandlerOutliveItHarmlessly) {
    showMenu("A|0|1");
    ui().removePopUpForm();
    drainFramePool();
    ui().popUpFormByName("f");
    runFrames(kFlight);

    shown<UIShrinkGroup>("f", "menu").removeSpecifyChildByName("A");
    entry("menu").unscheduleUpdate();
    entry("menu").removeFromParent();
    runFrames(3);
    tapAt(kBox);
    runFrames(kFlight);
    EXPECT_TRUE((shown<cc::UICheckBox>("f", "box").isOn()));
}

TEST(SkillButton, ShowsWhatItsCallbackWantsAndPassesTouchesOn) {
    using enum UISkillButton::Setting;
    startDesignScreen();
    cc::AnimationData coin;
    coin.actions.push_back({{"kit/coin.png", {}}});
    cc::EditorDataManager::getInstance().addAnimationData(4, coin);
    ui().addForm("f", {element<UISkillButton>("skill", squareAt(kBox),
                                              {{ButtonPicture, "kit/booster.png"},
                                               {CoverPicture, "kit/round_grey.png"},
                                               {SkillId, 7},
                                               {CountPos, 40},
                                               {CountPos + 1, -36}})});
    ui().runWithFormByName("f");
    auto& skill = shown<UISkillButton>("f", "skill");
    const auto& label = skill.require<TextLabel>("count");
    int used = 0;
    int doubled = 0;
    skill.setTouchEndCallback([&](UIBase&) { used += 7; });
    skill.setTouchDoubleCallback([&](UIBase&) { ++doubled; });
    skill.refreshCallback = [&](UISkillButton&, UISkillButton::Wanted& wanted, int id) {
        wanted = {{.animationId = 4, .actionId = 0}, used == 0, id - used};
    };
    const int nodes = Node::liveCount();
    runFrames(2);
    EXPECT_GT(Node::liveCount(), nodes);
    EXPECT_EQ(label.getString(), "7");
    EXPECT_TRUE(label.isVisible());
    EXPECT_FALSE(skill.require("cover").isVisible());

    skill.setEnableUserTouch(false);
    tapAt(kBox);
    skill.setEnableUserTouch(true);
    tapAt(kBox + Vec2(60, 0));
    EXPECT_EQ(used, 0);
    tapAt(kBox + Vec2(40, 0));
    runFrames(1);
    EXPECT_FALSE(label.isVisible());
    EXPECT_TRUE(skill.require("cover").isVisible());
    tapAt(kBox);
    EXPECT_EQ(doubled, 1);
}

}  // namespace

#include <gmock/gmock.h>

#include "tests/zelCore/ui/ActionFile.h"
#include "tests/zelCore/ui/Forms.h"
#include "zelCore/component/editorData/EditorDataManager.h"
#include "zelCore/ui/MultiLanguageManager.h"
#include "zelCore/ui/UIButton.h"
#include "zelCore/ui/UIDynamicCheckBoxGroup.h"

namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;
using Strip = cc::UIDynamicCheckBoxGroup;
using enum Strip::Setting;

constexpr float kStripY = 50;
constexpr Vec2 kScreenCenter{427, 240};

// Five entries along the bottom of the screen, 800 wide from x = 20: one of 320, and four of 120.
Strip& showStrip(Settings settings, const Blocks& blocks = {}) {
    startDesignScreen();
    settings.insert({{EntryCount, 5},
                     {NormalTexture, "kit/square_blue.png"},
                     {SelectedTexture, "kit/button_orange.png"},
                     {UnopenedTexture, "kit/square_grey.png"},
                     {SelectedWidthPercent, 40},
                     {MoveDuration, 0.25f},
                     {SelectActionId, -1}});
    for (const char* page : {"p0", "p1", "p2", "p3", "p4"}) {
        ui().addForm(page, {element<cc::UIButton>("card", {{277, 60}, {300, 260}}, {{2, "kit/card.png"}})});
    }
    ui().addForm("f", {element<Strip>("strip", {{20, 380}, {800, 100}}, settings, blocks)});
    ui().runWithFormByName("f");
    return shown<Strip>("f", "strip");
}

std::vector<float> centers(const Strip& strip) {
    std::vector<float> xs;
    for (int i = 0; strip.getEntry(i); ++i) xs.push_back(strip.getEntry(i)->getPosition().x);
    return xs;
}

void tapEntry(const Strip& strip, int index) {
    tapAt(worldOf(*strip.getEntry(index)));
}

TEST(Strip, ATouchSelectsAndLocksUntilTheEntriesHaveMoved) {
    cc::AnimationData icons;
    for (const char* picture : {"kit/leaf.png", "kit/coin.png", "kit/close.png"})
        icons.actions.push_back({{picture, {}}});
    cc::EditorDataManager::getInstance().addAnimationData(0, icons);
    cc::MultiLanguageManager::getInstance().translations["tabs"] = "Shop|Birds|Home|Team";
    ui().addForm("styles", {element("tab", {}, {{2, 26}, {3, 0xFFFFFF}, {4, 3}, {5, 0x5D3314}})});
    Strip& strip = showStrip({{InitialIndex, 2},
                              {UnopenedEntries, "4"},
                              {AnimationIds, "0|1|2|0|1|2|0|1|2|0|1|2|0|1|2"},
                              {NormalPlayerPos + 1, 30},
                              {SelectedPlayerPos + 1, 50},
                              {LabelTexts, "tabs"},
                              {LabelStyle, "styles|tab"},
                              {LabelPos + 1, -8},
                              {LayerForms, "p0|p1|p2|p3|p4"}});
    std::vector<int> selected;
    std::vector<int> refused;
    strip.selectCallback = [&](int index) { selected.push_back(index); };
    strip.touchCallback = [&](int index) { refused.push_back(index); };
    EXPECT_THAT(centers(strip), ElementsAre(60, 180, 400, 620, 740));
    EXPECT_EQ(worldOf(*strip.getLayer(2)), kScreenCenter);

    tapEntry(strip, 2);
    tapEntry(strip, 4);
    tapAt({80, 300});
    tapEntry(strip, 1);
    runFrames(5);
    tapEntry(strip, 0);
    runFrames(30);
    EXPECT_THAT(refused, ElementsAre(2, 4));
    EXPECT_THAT(selected, ElementsAre(1));
    EXPECT_THAT(centers(strip), ElementsAre(60, 280, 500, 620, 740));
    EXPECT_EQ(worldOf(*strip.getLayer(1)), kScreenCenter);
    EXPECT_FLOAT_EQ(strip.getEntry(1)->sprite->getBoundingBox().size.width, 320);
    EXPECT_EQ(strip.getEntry(1)->label->getString(), "Birds");
    EXPECT_EQ(strip.getEntry(1)->player->getPlayer().getAnimationID().actionId, 1);
    EXPECT_EQ(strip.getEntry(1)->player->getPosition(), Vec2(0, 50));

    tapEntry(strip, 0);
    runFrames(1);
    for (const int ignored : {-1, 0, 5}) strip.setCurLayerIndex(ignored);
    runFrames(1);
    EXPECT_THAT(selected, ElementsAre(1, 0));
}

TEST(Strip, EachEntryKeepsTheScaleThatFitsThePictureOfEveryState) {
    const Strip& strip = showStrip({{UnopenedEntries, "3"}});
    const std::tuple<float Strip::DynamicControlNode::*, const char*, float> states[] = {
        {&Strip::DynamicControlNode::selectedScale, "kit/button_orange.png", 320},
        {&Strip::DynamicControlNode::normalScale, "kit/square_blue.png", 120},
        {&Strip::DynamicControlNode::unopenedScale, "kit/square_grey.png", 120},
    };
    for (int i = 0; i < 5; ++i) {
        for (const auto& [scale, picture, width] : states) {
            EXPECT_FLOAT_EQ(strip.getEntry(i)->*scale, width / Picture::find(picture).size.width) << i << picture;
        }
    }
    EXPECT_FLOAT_EQ(strip.getEntry(3)->sprite->getScale().x, strip.getEntry(3)->unopenedScale);
}

TEST(Strip, ClaimsATouchOnlyWhileUserTouchIsOn) {
    Strip& strip = showStrip({});
    int heardBehind = 0;
    Node& behind = addTo(*Director::get().getRunningScene());
    behind.setZOrder(-1);
    behind.setTouchListener({.began = [&](const Touch&) { return ++heardBehind > 0; }});
    std::vector<int> selected;
    strip.selectCallback = [&](int index) { selected.push_back(index); };

    // The first selection locks the strip until its entries have moved.
    tapEntry(strip, 1);
    runFrames(1);
    tapEntry(strip, 2);
    EXPECT_EQ(heardBehind, 1);
    runFrames(30);
    tapEntry(strip, 2);
    EXPECT_EQ(heardBehind, 1);
    runFrames(30);
    EXPECT_THAT(selected, ElementsAre(1, 2));

    strip.setEnableUserTouch(false);
    tapEntry(strip, 3);
    runFrames(30);
    EXPECT_EQ(heardBehind, 2);
    EXPECT_THAT(selected, ElementsAre(1, 2));
}

TEST(Strip, PagesLeaveAndRejoinTheListInOrderAndCanBeSwiped) {
    Strip& strip = showStrip({{UnopenedEntries, "2|3|4"}, {LayerForms, "p0|p1|p2|p3|p4"}});
    const auto place = [&](int page) {
        return (worldOf(*strip.getLayer(page)).x - kScreenCenter.x) / cc::designItemWidth;
    };
    strip.removeControlUnOpen(4);
    EXPECT_EQ(place(4), 2);
    strip.removeControlUnOpen(2);
    strip.setControlUnOpen(1);
    EXPECT_FALSE(strip.getLayer(1)->isRunning());
    EXPECT_EQ(place(2), 1);
    EXPECT_EQ(place(4), 2);

    InputDispatcher& input = InputDispatcher::get();
    for (const auto& [distance, page] : {std::pair{60, 0}, {200, 2}}) {
        input.touchBegan({800, 300});
        input.touchMoved({800 - distance, 300});
        input.touchEnded({800 - distance, 300});
        runFrames(40);
        EXPECT_EQ(strip.getCurLayerIndex(), page);
        EXPECT_EQ(place(page), 0);
    }
}

TEST(Strip, ShowsPagesOneAtATimeWithTheActionsOfEachDirection) {
    Strip::bTouchScroll = false;
    loadActions({{18, {0.0, 10}}, {18, {0.0, 11}}, {18, {0.0, 12}}, {18, {0.0, 13}}});
    Strip& strip = showStrip({{LayerForms, "p0|p1|unknown"},
                              {LayerZOrder, 5},
                              {OutgoingLayerBehind, 1},
                              {LayerSwitchActions, "00|01|02|03"}});
    const auto select = [&](int index) {
        strip.setCurLayerIndex(index);
        runFrames(2);
        return std::vector<int>{strip.getLayer(0)->getOpacity(), strip.getLayer(1)->getOpacity()};
    };
    EXPECT_EQ(worldOf(*strip.getLayer(0)), kScreenCenter);
    EXPECT_EQ(strip.getLayer(1), nullptr);
    EXPECT_THAT(select(1), ElementsAre(13, 12));
    EXPECT_EQ(strip.getLayer(0)->getZOrder(), -995);
    EXPECT_TRUE(ui().isSkipEnterActionElement("p0", "p0"));
    EXPECT_THAT(select(0), ElementsAre(10, 11));
    EXPECT_EQ(strip.getLayer(0)->getZOrder(), 5);
    EXPECT_THAT(select(2), ElementsAre(13, 11));
    EXPECT_THAT(select(4), ElementsAre(13, 11));
    strip.removeFromParent();
    EXPECT_FALSE(ui().isSkipEnterActionElement("p1", "p1"));
}

TEST(Strip, OneAtATimeEntriesOfOneFormShareItsPage) {
    Strip::bTouchScroll = false;
    Strip& strip = showStrip({{LayerForms, "p0|p1|p0"}});
    strip.setCurLayerIndex(1);
    runFrames(2);
    EXPECT_TRUE(ui().isSkipEnterActionElement("p0", "p0"));
    strip.setCurLayerIndex(2);
    runFrames(2);
    EXPECT_EQ(strip.getLayer(2), nullptr);
    EXPECT_FALSE(ui().isSkipEnterActionElement("p0", "p0"));
    EXPECT_TRUE(ui().isSkipEnterActionElement("p1", "p1"));
}

TEST(Strip, StretchesWithTheScreenAndCarriesItsTips) {
    ui().formScale = {1.25, 1};
    Strip& strip = showStrip({{InitialIndex, 2}}, {{cc::UIBlock::LayoutMode, 2}});
    EXPECT_THAT(centers(strip), ElementsAre(75, 225, 500, 775, 925));
    strip.setNodeTipIcon(create<cc::UIAniBox>("f", "tip", cc::UISourceControlData()), 3, 9,
                         Strip::TipNodePosType::RightTop);
    EXPECT_FALSE(strip.getTipIcon(3, 9)->isVisible());
    EXPECT_EQ(worldOf(*strip.getTipIcon(3, 9)), worldOf(*strip.getEntry(3)) + Vec2(50, 50));
    EXPECT_EQ(strip.getTipIcon(5, 9), nullptr);
}

TEST(Strip, OneEntryWithShortListsAndNoPagesIsSound) {
    Strip& strip = showStrip({{EntryCount, 1}, {InitialIndex, 3}, {AnimationIds, "0"}, {UnopenedTexture, "empty"}});
    strip.setControlUnOpen(0);
    strip.jumpToIndex(0);
    runFrames(30);
    strip.removeControlUnOpen(0);
    runFrames(30);
    EXPECT_THAT(centers(strip), ElementsAre(160));
    EXPECT_FLOAT_EQ(strip.getEntry(0)->sprite->getBoundingBox().size.width, 320);
}

TEST(Strip, TheDemonstrationAnswersOneTouchAfterAnother) {
    auto& strip = addTo<Strip>(startDesignScreen(), "kit/card.png", "kit/well.png", 4);
    strip.setPositionY(kStripY);
    for (const int index : {2, 1}) {
        tapEntry(strip, index);
        runFrames(2);
        EXPECT_EQ(strip.getCurLayerIndex(), index);
    }
    EXPECT_THAT(centers(strip), ElementsAre(150, 500, 850, 1150));
}

}  // namespace

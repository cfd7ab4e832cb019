// The small things of a map page: markers that open once, the dragon, and a gem.
#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "engine/timeline/NodeFiles.h"
#include "engine/ui/LoadingBar.h"
#include "map/MapWidgets.h"
#include "shell/animation/ObjEffectExp.h"
#include "shell/player/uiData.h"
#include "shell/time/DataFestival.h"
#include "shell/ui/uiTools.h"
#include "tests/play/dialogs/DialogTest.h"
#include "tools/drive/Tree.h"

using namespace engine;
using namespace test;

namespace {

using MapWidgets = DialogTest;

constexpr int kLevel = 12;

// The node has to be in the running scene for its clips to move on with runFrames().
Node& placed(std::string_view file) {
    Node* node = loadNode(file);
    Director::get().getRunningScene()->addChild(node);
    return *node;
}

// Each marker's cell reads 2 while it opens, and 100 once it has opened, when its callback runs once.
TEST_F(MapWidgets, MarkersOpenOnceAndMarkTheirCells) {
    struct Case {
        std::string_view name;
        // The cell is read again at several points of the opening, so it is given as a function.
        // The festival marker's cell is in DataFestival, the others are in uiData.
        std::function<int()> cell;
        // Starts the opening with the callback, and gives what ends it when no clip does.
        std::function<std::function<void()>(std::function<void()>)> open;
    };
    // The markers live outside the cases because their clips go on for many frames after `open`
    // has returned. Each is made only when its turn comes.
    std::optional<ObjMapLucky> wheel;
    std::optional<ObjMapItem> cup, gift;
    // The box has no node and therefore no clip that could end its opening. Its case hands back
    // the end step to be called by hand.
    ObjMapBox box{nullptr, 1, kLevel, 0, 5};
    const Case kCases[] = {
        {"wheel", [] { return uiData::mapControl[kLevel][MapControlKind::LuckyWheel]; },
         [&](std::function<void()> then) {
             wheel.emplace(kLevel, placed("Node_Level_Item_zhuanpan.csb"));
             wheel->UnlockLucky(std::move(then));
             return std::function<void()>{};
         }},
        {"world map marker", [] { return uiData::mapControl[kLevel][MapControlKind::RewardCup]; },
         [&](std::function<void()> then) {
             constexpr std::string_view kFile = "res/map_giftboxs/Node_giftbox_1.csb";
             cup.emplace(kLevel, placed(kFile), MapControlKind::RewardCup, kFile);
             cup->UnlockControl(std::move(then));
             return std::function<void()>{};
         }},
        {"festival marker", [] { return DataFestival::mapControl[kLevel]; },
         [&](std::function<void()> then) {
             constexpr std::string_view kFile = "res/map_giftboxs/Node_giftbox_2.csb";
             gift.emplace(kLevel, placed(kFile), ObjMapItem::kFestival, kFile);
             gift->UnlockControl(std::move(then));
             return std::function<void()>{};
         }},
        {"star box", [] { return uiData::mapControl[kLevel][MapControlKind::LuckyWheel]; },
         [&](std::function<void()> then) {
             box.UnlockLucky(std::move(then));
             return std::function<void()>{[&] { box.EndOfDisAni(); }};
         }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The wheel and the star box use the same cell. The wheel leaves it at Done, so the marks
        // are put back to Unlocked before each case.
        uiData::addMapControlData(kLevel, MapControlKind::LuckyWheel, Mark::Unlocked);
        uiData::setMapControl(kLevel, MapControlKind::LuckyWheel, Mark::Unlocked);
        uiData::addMapControlData(kLevel, MapControlKind::RewardCup, Mark::Unlocked);
        DataFestival::addMapControlData(kLevel, ObjMapItem::kFestival, Mark::Unlocked);
        int calls = 0;
        const auto end = c.open([&calls] { ++calls; });
        // The mark changes within the call, before any frame has run.
        EXPECT_EQ(c.cell(), Mark::Opening);
        runFrames(240);
        // Only the star box gives an end step. After 240 frames it must still be opening, with its
        // callback not run.
        if (end) {
            EXPECT_EQ(c.cell(), Mark::Opening);  // nothing of its own ends it
            EXPECT_EQ(calls, 0);
            end();
        }
        EXPECT_EQ(c.cell(), Mark::Done);
        EXPECT_EQ(calls, 1);
    }
}

// Spitting and its special turn each play once and end in the idle clip; the others play on.
TEST_F(MapWidgets, TheDragonGoesBackToIdleAfterItsTurns) {
    ObjMapDragon dragon(0, placed("Node_ui_map_dragon.csb"));
    EXPECT_TRUE(dragon.checkCanSpit());
    int spat = 0;
    // The state changes at once, so a second spit is refused from this moment until the clip has
    // ended.
    dragon.SpitGoldCoinAni(ObjMapDragon::Spitting, [&spat] { ++spat; });
    EXPECT_EQ(dragon.getState(), ObjMapDragon::Spitting);
    EXPECT_FALSE(dragon.checkCanSpit());
    runFrames(40);  // one spit
    EXPECT_EQ(dragon.getState(), ObjMapDragon::Idle);
    EXPECT_TRUE(dragon.checkCanSpit());
    // The idle clip loops on through these frames, and none of its passes may call the callback
    // again.
    runFrames(300);
    EXPECT_EQ(spat, 1) << "once, at the end of the spit";

    struct Case {
        ObjMapDragon::State clip;
        int frames;
        ObjMapDragon::State after;
    };
    for (const Case& c : {Case{ObjMapDragon::Playing, 80, ObjMapDragon::Idle},
                          {ObjMapDragon::Dozing, 400, ObjMapDragon::Dozing},
                          {ObjMapDragon::Idle, 400, ObjMapDragon::Idle}}) {
        SCOPED_TRACE(c.clip);
        // The second argument is the same for all three, so it is the clip that decides: the
        // special turn is back in idle within 80 frames, while dozing still goes on after 400.
        dragon.setAnimation(c.clip, true);
        EXPECT_EQ(dragon.getState(), c.clip);
        runFrames(c.frames);
        EXPECT_EQ(dragon.getState(), c.after);
    }

    // The end steps by themselves: a spit without a callback, and the special turn.
    dragon.setAnimation(ObjMapDragon::Playing, true);
    // No frames run between the start and the end step, so the return to idle is the work of the
    // step alone.
    dragon.EndOfPlayAni();
    EXPECT_EQ(dragon.getState(), ObjMapDragon::Idle);
    dragon.SpitGoldCoinAni(ObjMapDragon::Spitting, {});
    dragon.EndOfSpitAni();
    EXPECT_EQ(dragon.getState(), ObjMapDragon::Idle);
    // The second spit had an empty callback. The count staying at 1 shows that the callback of the
    // first was not kept and called again.
    EXPECT_EQ(spat, 1);
}

// A harvested crop plays that once and grows again; the callback runs at the end of every pass, whatever the mode.
TEST_F(MapWidgets, ACropPictureFallsBackToGrowingAfterItsHarvest) {
    constexpr std::string_view kFile = "res/map_crops_0/Node_crop_1.csb";
    ObjMapCrop crop(4, placed(kFile), kFile, 0);
    EXPECT_EQ(crop.cropId, 4);
    int passes = 0;
    // The callback is handed over once, with the harvest, and stays in place when the clip changes
    // to growing.
    crop.setAniAction(ObjMapCrop::Harvested, [&passes] { ++passes; });
    EXPECT_EQ(crop.getState(), ObjMapCrop::Harvested);
    runFrames(600);
    EXPECT_EQ(crop.getState(), ObjMapCrop::Growing);
    EXPECT_GE(passes, 2) << "it goes on calling as the growing clip loops";
    // Unlike the harvest, the ripe clip does not fall back to growing, however long it plays.
    crop.setAniAction(ObjMapCrop::Ripe);
    runFrames(600);
    EXPECT_EQ(crop.getState(), ObjMapCrop::Ripe);
    EXPECT_TRUE(crop.node.isVisible());
}

// Pictures may share one texture, so the texture alone does not tell them apart; the part of it
// that is shown has to match too.
bool shows(const Sprite& sprite, std::string_view picture) {
    const Picture wanted = Picture::find(picture);
    const Picture& shown = sprite.getPicture();
    return shown.texture == wanted.texture && shown.uvMin == wanted.uvMin && shown.uvMax == wanted.uvMax;
}

// The bubble of the star box's progress keeps to the side away from the screen's edge, comes in, and goes.
TEST_F(MapWidgets, TheBoxProgressBubbleShowsOneSideAndComesAndGoes) {
    auto* press = ObjBoxPress::create(3);
    ASSERT_TRUE(press);
    scene().addChild(press);
    EXPECT_EQ(press->getBoxKind(), 3);
    // A new bubble is on the right side and hidden until it is told to appear.
    EXPECT_EQ(press->getSide(), ObjBoxPress::Right);
    EXPECT_FALSE(press->isVisible());
    Node& left = *uiTools::seekNodeByName(press, "Node_box_left");
    Node& right = *uiTools::seekNodeByName(press, "Node_box_right");

    struct Case {
        float x;
        ObjBoxPress::Side side;
    };
    // The limit is 460, which itself still belongs to the right side. The last row leaves the
    // bubble on the left, and the checks that follow depend on that.
    for (const Case& c : {Case{460.5f, ObjBoxPress::Left},
                          {460, ObjBoxPress::Right},
                          {0, ObjBoxPress::Right},
                          {700, ObjBoxPress::Left}}) {
        SCOPED_TRACE(c.x);
        press->setShowLeft({c.x, 300});
        EXPECT_EQ(press->getSide(), c.side);
        EXPECT_EQ(left.isVisible(), c.side == ObjBoxPress::Left);
        EXPECT_EQ(right.isVisible(), c.side == ObjBoxPress::Right);
    }

    // What the side shows, and a side that does not change keeps what it was given.
    press->updateShowPercent(2, 90, 4, 8);
    Node& shown = left;
    EXPECT_EQ(*drive::textOf(shown.require("AtlasLabel_num")), "4/8");
    EXPECT_FLOAT_EQ(shown.require<LoadingBar>("LoadingBar_press").getPercent(), 50);
    EXPECT_TRUE(shows(shown.require<Sprite>("Box_Pic"), "res/map/pic_box/btBoxType_2.png"));
    // The side is already the left one, so loading it again must not replace 4/8 with the player's
    // own numbers.
    press->loadDirRes(ObjBoxPress::Left);
    EXPECT_EQ(*drive::textOf(shown.require("AtlasLabel_num")), "4/8");
    // The player's own box, on the other side.
    uiData::curBoxType = 1;
    uiData::curBoxStarNum = 8;
    // A change of side does load the player's box: type 1 with 8 stars out of 32, which fills the
    // bar to 25 percent.
    press->loadDirRes(ObjBoxPress::Right);
    EXPECT_EQ(*drive::textOf(right.require("AtlasLabel_num")), "8/32");
    EXPECT_FLOAT_EQ(right.require<LoadingBar>("LoadingBar_press").getPercent(), 25);
    EXPECT_TRUE(shows(right.require<Sprite>("Box_Pic"), "res/map/pic_box/btBoxType_1.png"));

    press->StartAppearAni();
    EXPECT_TRUE(press->isVisible());
    runFrames(20);  // past the coming in, to the shown bubble's clip
    EXPECT_FLOAT_EQ(right.getScale().x, 1);
    press->StartOutAni();
    // The bubble goes gradually: it is still visible after 6 frames and hidden after 16.
    runFrames(6);
    EXPECT_TRUE(press->isVisible());
    runFrames(10);
    EXPECT_FALSE(press->isVisible());
    press->StartAppearAni();
    // The end steps are called without running a frame, and the last of them must hide the bubble
    // by itself.
    press->EndOfAppearAni();
    press->EndOfOutAni();
    EXPECT_FALSE(press->isVisible());
}

TEST_F(MapWidgets, AGemShowsItsKindAndLeavesWithAnEffect) {
    // The effect is added beside the gem, under the same parent, so it is looked for among the
    // parent's children by its type.
    const auto effectsIn = [](Node& parent) {
        std::vector<ObjEffectExp*> effects;
        for (Node* child : parent.getChildren()) {
            if (auto* effect = dynamic_cast<ObjEffectExp*>(child)) effects.push_back(effect);
        }
        return effects;
    };

    ObjJewel gem;
    ASSERT_TRUE(gem.node);
    EXPECT_EQ(gem.id, 1);
    EXPECT_EQ(gem.shadowId, -1);
    // The clip has five frames for each kind: id 1 is at frame 5 and id 3 at 15.
    EXPECT_EQ(gem.timeline->getCurrentFrame(), 5);
    gem.setExpAniStart(static_cast<int>(EffectKind::PrintStar1));  // not placed: shows nothing, and is harmless

    Node& parent = addTo(scene());
    parent.addChild(gem.node);
    gem.setXY(120, 340);
    EXPECT_EQ(gem.getCenterX(), 120);
    EXPECT_EQ(gem.getCenterY(), 340);
    EXPECT_EQ(gem.node->getPosition(), (Vec2{120, 340}));
    // The gem is made small first, to show that a new id brings it back to full size within a few
    // frames.
    gem.node->setScale(0.5f);
    gem.setID(3);
    EXPECT_EQ(gem.timeline->getCurrentFrame(), 15);
    runFrames(6);
    EXPECT_FLOAT_EQ(gem.node->getScale().x, 1);
    gem.setShadowID(2);
    // The shadow's id now sets the frame, 2 * 5 = 10, although the gem's own id is still 3.
    EXPECT_EQ(gem.timeline->getCurrentFrame(), 10);

    struct Case {
        int id, shadowId;
        EffectKind effect;
    };
    // The rows differ in whether there is a shadow id other than 0. In both, leaving must clear
    // the two ids, go back to frame 0 and add exactly one effect at the gem's place.
    for (const Case& c : {Case{3, 2, EffectKind::PrintStar2}, {4, 0, EffectKind::FlyingStar}}) {
        SCOPED_TRACE(c.shadowId);
        gem.setID(c.id);
        gem.setShadowID(c.shadowId);
        gem.setDisExp();
        EXPECT_EQ(gem.id, 0);
        EXPECT_EQ(gem.shadowId, 0);
        EXPECT_EQ(gem.timeline->getCurrentFrame(), 0);
        const auto effects = effectsIn(parent);
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_EQ(effects.front()->getPosition(), gem.node->getPosition());
        EXPECT_EQ(effects.front()->getZOrder(), 2);
        // The effect is removed so that the next row again counts only its own.
        effects.front()->removeFromParent();
    }
    EXPECT_TRUE(effectsIn(parent).empty());
}

}  // namespace

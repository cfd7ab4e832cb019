/*
 * Checks two ways of building a dialog apart from the openers used in play. The first test walks
 * kScenes, lets each class create its own scene, makes it the running one and inspects the single
 * dialog inside. The second builds dialogs bare, calls init on them, adds them to the current
 * scene and reads back one text or state that depends on the arguments. Both rely on the fixture
 * having prepared the shared data that the dialogs read.
 */
#include <typeinfo>

#include "dialogs/LayerAchieve.h"
#include "dialogs/LayerDays28.h"
#include "dialogs/LayerExitGame.h"
#include "dialogs/LayerGiftRewards.h"
#include "dialogs/LayerMapSet.h"
#include "dialogs/LayerRate.h"
#include "dialogs/LayerTaskDaily.h"
#include "dialogs/LayerWeeklyReward.h"
#include "dialogs/LayerWelcomBackGift.h"
#include "dialogs/spare/LayerAward.h"
#include "dialogs/spare/LayerContinueLive.h"
#include "dialogs/spare/LayerDemo.h"
#include "dialogs/spare/LayerLogin.h"
#include "dialogs/spare/LayerMission.h"
#include "map/LayerLevelRequstFirst.h"
#include "map/LayerLuckyDraw.h"
#include "map/LayerMapReward.h"
#include "map/events/LayerFatherDay.h"
#include "map/events/LayerFestivalInfo.h"
#include "map/events/LayerMapLoop.h"
#include "map/harvest/LayerMapCrop.h"
#include "map/harvest/LayerMapHarvest.h"
#include "map/house/LayerBirdDress.h"
#include "map/house/LayerBirdHouse.h"
#include "map/house/LayerBirdNews.h"
#include "map/starbox/LayerMapBoxCompelet.h"
#include "map/starbox/LayerMapBoxCropMaster.h"
#include "map/starbox/LayerMapBoxLock.h"
#include "map/starbox/LayerMapBoxPress.h"
#include "map/starbox/LayerMapBoxStar.h"
#include "map/starbox/LayerMapBoxUpgrade.h"
#include "online/LayerRankList.h"
#include "online/LayerRankSubmit.h"
#include "online/LayerTop.h"
#include "online/LayerTopInfo.h"
#include "online/LayerUpdateName.h"
#include "online/LeaderBoard.h"
#include "shell/tables/DataTask.h"
#include "shell/time/DataWContest.h"
#include "tests/play/dialogs/DialogTest.h"

using namespace engine;
using namespace test;

namespace {

// One row of the table: plain function pointers stand in for the dialog's type, so classes with
// nothing but a node base in common can share one loop.
struct SceneCase {
    const char* name;
    Scene* (*createScene)();
    bool (*isOfClass)(const Node&);
    bool hasView = true;  // false for those that set up their base alone
};

// Also accepts a class derived from Dialog, as dynamic_cast does, but not a mere base of it.
template <class Dialog>
bool isA(const Node& node) {
    return dynamic_cast<const Dialog*>(&node) != nullptr;
}

// Naming Dialog::createScene compiles even when the function is inherited, and the scene would
// then hold the base class. Pairing it with isA of the same Dialog makes the test notice that.
template <class Dialog>
SceneCase sceneOf(const char* name, bool hasView = true) {
    return {name, &Dialog::createScene, &isA<Dialog>, hasView};
}

const SceneCase kScenes[] = {
    sceneOf<LayerGiftRewards>("gift", false),
    sceneOf<LayerTaskDaily>("task board"),
    sceneOf<LayerWelcomBackGift>("welcome-back gift"),
    sceneOf<LayerLuckyDraw>("lucky wheel"),
    sceneOf<LayerMapHarvest>("harvest"),
    sceneOf<LayerMapSet>("settings"),
    sceneOf<LayerExitGame>("quit"),
    sceneOf<LayerAchieve>("achievements"),
    sceneOf<LayerBirdNews>("bird news"),
    sceneOf<LayerMapReward>("level reward"),
    sceneOf<LayerMapBoxStar>("star box"),
    sceneOf<LayerMapBoxLock>("locked box"),
    sceneOf<LayerFestivalInfo>("festival info"),
    sceneOf<LayerWeeklyReward>("weekly reward"),
    sceneOf<LayerMission>("mission board"),
    sceneOf<LayerMissionReward>("mission gift"),
    sceneOf<LayerFatherDay>("festival progress"),
    sceneOf<LayerLogin>("seven-day calendar", false),
    sceneOf<LayerAward>("prize board"),
    sceneOf<LayerDemo>("template"),
    sceneOf<LayerContinueLive>("continue offer"),
    sceneOf<LayerTop>("weekly board"),
    sceneOf<LayerTopInfo>("contest info"),
    sceneOf<LayerUpdateName>("name change"),
    sceneOf<LayerRankList>("rank list"),
    sceneOf<LayerRankSubmit>("avatar and name"),
    sceneOf<LayerMapBoxPress>("star box progress"),
    sceneOf<LayerMapBoxUpgrade>("star box upgrade"),
    sceneOf<LayerMapBoxCompelet>("star box complete"),
    sceneOf<LayerMapCrop>("crop"),
    sceneOf<LayerMapBoxCropMaster>("crop master"),
    sceneOf<LayerRate>("rate"),
    sceneOf<LayerLevelRequstFirst>("first level", false),
    sceneOf<LayerBirdHouse>("bird house"),
    sceneOf<LayerBirdDress>("bird suits"),
    sceneOf<LayerMapLoop>("festival map"),
};

class DialogScenes : public DialogTest {
protected:
    // Sets the static state before any scene is made: a first mission, so that the mission dialogs
    // have something to show, and a leaderboard address on this machine, so that the online
    // dialogs ask no outside server.
    DialogScenes() {
        DataTask::ResetTaskID(0);
        DataWContest::isShowWeeklyInfo = 2;
        uiData::submitNameState = 1;
        zel::LeaderBoard::setURL("http://127.0.0.1:1");
    }
};

TEST_F(DialogScenes, EachDialogRunsAsASceneOfItsOwn) {
    for (const SceneCase& each : kScenes) {
        SCOPED_TRACE(each.name);
        Scene* scene = each.createScene();
        ASSERT_TRUE(scene);
        Director::get().replaceScene(scene);
        // Gives the replacement time to take effect and the dialog time to run its first steps, so
        // errors in its early frames show up here too.
        runFrames(30);
        ASSERT_EQ(Director::get().getRunningScene(), scene);
        // Asserted before front(), which has no defined result on an empty list.
        ASSERT_EQ(scene->getChildren().size(), 1u);
        const Node& dialog = *scene->getChildren().front();
        // The reference is to a polymorphic class, so typeid names the class that was really
        // built.
        EXPECT_TRUE(each.isOfClass(dialog)) << typeid(dialog).name();
        EXPECT_TRUE(dialog.isRunning());
        // Works in both directions: a dialog with a view must have children, and one marked false
        // in the table must still be empty.
        EXPECT_EQ(dialog.getChildren().empty(), !each.hasView);
    }
}

// A dialog that its scene builds bare takes what it shows from the init that the openers' create calls.
TEST_F(DialogScenes, EachDialogInitialisedLaterShowsWhatItsInitWasGiven) {
    // Looks up each name from the node found before it. This matters for the 28 days, where a
    // Node_num stands under the dog's box and another under the day's present.
    const auto textIn = [](Node& dialog, std::initializer_list<std::string_view> path) {
        Node* node = &dialog;
        for (const std::string_view name : path) node = &node->require(name);
        // A node without text gives an empty string, which then fails the comparison and names the
        // case.
        return drive::textOf(*node).value_or("");
    };
    struct Case {
        const char* name;
        // Does the whole case: builds the dialog, calls init with known arguments, adds it to the
        // scene and returns what it reads as one string, so that all cases compare alike.
        std::function<std::string(Node& scene)> initAndRead;
        std::string shown;
    };
    const Case kCases[] = {
        {"gift",
         [](Node& scene) {
             const RefPtr gift(create<LayerGiftRewards>());
             gift->init(GoodsPairs{SkillId::Bomb, 2, GoodType::Coins, 700});
             scene.addChild(gift);
             // Joins the visibility and the count into one string: a visible two-good layout gives
             // 1 and the coins give 700, hence 1700.
             return std::to_string(gift->require("Node_Goods_size_2").isVisible()) +
                    drive::textOf(gift->require("Node_Goods_size_2").require("Node_good_2").require("AtlasLabel_num"))
                        .value_or("");
         },
         "1700"},
        {"seven days",
         [&](Node& scene) {
             const RefPtr calendar(create<LayerLogin>());
             calendar->init(3);
             scene.addChild(calendar);
             const Node& cursor = calendar->require("ProjectNode_eff_cur");
             // Compares positions, since the day given to init shows in where the cursor stands:
             // on the mark of day 3.
             return std::to_string(cursor.getPosition() == calendar->require("yilingqu_3").getPosition());
         },
         "1"},
        {"28 days",
         [&](Node& scene) {
             const RefPtr calendar(new LayerDays28);
             calendar->init(7);
             scene.addChild(calendar);
             return textIn(*calendar, {"ProjectNode_dogbox", "Node_num", "AtlasLabel_num"});
         },
         "7"},
        {"first level",
         [&](Node& scene) {
             const RefPtr story(create<LayerLevelRequstFirst>());
             // Must be read before init, which is what fills the dialog.
             const bool wasBare = story->getChildren().empty();
             story->init(0);
             scene.addChild(story);
             // Two flags side by side: 11 means that the dialog was empty before init and that its
             // button is visible after it.
             return std::to_string(wasBare) + std::to_string(story->require<Button>("Button_0").isVisible());
         },
         "11"},
        {"level reward",
         [&](Node& scene) {
             const RefPtr reward(new LayerMapReward);
             // The first argument counts levels from 0, so 4 is shown as level 5.
             reward->init(4, 2);
             scene.addChild(reward);
             return textIn(*reward, {"AtlasLabel_lv"});
         },
         "5"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.initAndRead(scene()), c.shown);
        runFrames(2);
        // Starts the next case on a fresh scene, without the dialog just added.
        startScene();
    }
}

}  // namespace

/*
 * Plays the daily task dialog as a user would, by tapping named nodes and running frames, and
 * checks what it shows, pays and records. The tests write pages, task boxes and install days
 * straight into the statics of Tasks and uiDataTime, mostly before the dialog is opened. For a
 * claim, finish fills up the task's count, a tap on the row's Button_get starts it, frames let the
 * gift come up, and the saved purse is compared with the awards that addAward has summed.
 */
#include "dialogs/LayerTaskDaily.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "tests/dialogs/Purse.h"

using namespace engine;
using namespace test;

namespace {

using Tasks = DataTaskDaily;

constexpr int kClaimFrames = 190;  // Until its gift, if there is one, has come to rest.
// On the newbie page. Both are worth 20 points.
constexpr int kWinLevelsSlot = 1;
constexpr int kVideoSlot = 3;

class TaskDialog : public RewardTest {
protected:
    // Statics outlive a test, so the page and the contents of the boxes are put back here before
    // each one. The tests rely on what this reset puts in the newbie rows: WinLevels in row 1 and
    // WatchVideos in row 3.
    TaskDialog() {
        Tasks::curTaskDailyShow = 1;
        Tasks::curTaskType = TaskBoxId::Newbie;
        for (int box = 0; box < TaskBoxId::Count; ++box) Tasks::ResetAllTaskBoxIDs(box);
    }

    static std::string inRow(int slot, std::string_view name) {
        return fmt::format("ProjectNode_Item_{}/{}", slot, name);
    }
    static void finish(int task) { Tasks::alterTaksCount(task, 1'000'000); }

    static void addAward(Purse& purse, int task) {
        for (int k = 0; k < 3; ++k)
            purse.add({Tasks::getTaskAwardGoodType(task, k), Tasks::getTaskAwardGoodNum(task, k)});
    }
};

TEST_F(TaskDialog, PaysAGiftForEveryTwentyPointsOnEveryPage) {
    for (int task = 0; task < DailyTaskId::Count; ++task) finish(task);
    EXPECT_EQ(LayerTaskDaily::getAlllTaskCompleteNum(), 14);

    // The order is that in which getCompeletPageType offers pages that still have something to
    // claim. On day 6 it gives the newbie page, then, once that is claimed, the weekly one; on day
    // 7 the daily page takes the newbie page's place.
    for (const int page : {TaskBoxId::Newbie, TaskBoxId::Weekly, TaskBoxId::Daily}) {
        SCOPED_TRACE(page);
        uiDataTime::installDays = page == TaskBoxId::Daily ? 7 : 6;
        EXPECT_FALSE(LayerTaskDaily::checkAllTaskClaim());
        Tasks::curTaskType = LayerTaskDaily::getCompeletPageType();
        ASSERT_EQ(Tasks::curTaskType, page);
        auto& list = open<LayerTaskDaily>().require<ScrollView>("ScrollView_task");

        Purse::empty();
        Purse promised;
        int gifts = 0;
        for (int slot = 0; slot < Tasks::kSlotCount; ++slot) {
            if (slot == 4) list.jumpToBottom();
            tap(inRow(slot, "Button_get"));
            // A second tap and one on the dialog's own Button_0 fall into the running claim.
            // Neither may pay again or close the dialog, as the loop goes on tapping its rows and
            // using list.
            tap(inRow(slot, "Button_get"));
            tap("LayerTaskDaily/Button_0");
            runFrames(kClaimFrames);
            if (!isShown("LayerGiftRewards")) continue;
            ++gifts;
            // A row's award is paid when its claim brings up a gift, so a row without one adds
            // nothing to the promise. With 100 points in the end and a gift for every 20, five
            // rows do.
            addAward(promised, Tasks::getTaskID(page, slot));
            tap("LayerGiftRewards/Button_0");
            runFrames(30);
        }
        EXPECT_EQ(gifts, 5);
        EXPECT_EQ(textAt("AtlasLabel_apoint"), "100");
        EXPECT_TRUE(isShown("Button_8/Tick"));
        tap("LayerTaskDaily/Button_0");
        EXPECT_EQ(Purse::saved(), promised);
    }
    EXPECT_TRUE(LayerTaskDaily::checkAllTaskClaim());
    EXPECT_THAT(host.events(), testing::IsSupersetOf({"mission_newbie_task missions,taskid_2",
                                                      "mission_weekly_gift weekly_gift,gift_5"}));
}

TEST_F(TaskDialog, PaysAClaimOnceWhereverTheGameIsLeft) {
    Purse promised;
    addAward(promised, DailyTaskId::WinLevels);
    // Leaves right after the tap, in the middle of the claim, and with the gift at rest, with and
    // without coming back first: six runs, and the award has to be saved exactly once in each.
    for (const int frames : {0, 100, kClaimFrames}) {
        for (const bool comesBack : {false, true}) {
            Tasks::ResetAllTaskBoxIDs(TaskBoxId::Newbie);
            Purse::empty();
            finish(DailyTaskId::WinLevels);
            open<LayerTaskDaily>();
            tap(inRow(kWinLevelsSlot, "Button_get"));
            runFrames(frames);
            if (comesBack) {
                // The award is due at once on coming back. Running the rest of the claim and
                // closing the gift must then add nothing, which the comparison after startScene
                // shows.
                payAllOwed();
                EXPECT_EQ(uiData::getCoins(), promised.coins);
                runFrames(kClaimFrames);
                tap("LayerGiftRewards/Button_0");
                runFrames(30);
            }
            startScene();
            EXPECT_EQ(Purse::saved(), promised) << frames << " frames, comes back " << comesBack;
            EXPECT_EQ(Tasks::taskActivePoints[TaskBoxId::Newbie], 20);
        }
    }
}

TEST_F(TaskDialog, CountsOnlyTheVideosThatAreWatched) {
    open<LayerTaskDaily>();
    tapForBadVideos(inRow(kVideoSlot, "Button_play"));
    for (int watched = 0; watched < 4; ++watched) {
        EXPECT_EQ(textAt(inRow(kVideoSlot, "AtlasLabel_num_press")), fmt::format("{}/4", watched));
        tap(inRow(kVideoSlot, "Button_play"));
    }
    EXPECT_TRUE(isShown(inRow(kVideoSlot, "Button_get")));
}

// On the Go button of its row, and over the row, which would hide it.
TEST_F(TaskDialog, TellsOnTheGoButtonThatThereIsNoVideo) {
    open<LayerTaskDaily>();
    host.config.rewardedVideo = HostConfig::Video::Unavailable;
    tap(inRow(kVideoSlot, "Button_play"));
    const Node* notice = drive::findNode("ObjEffectExp");
    ASSERT_TRUE(notice);
    // Z order ranks a node among its siblings alone. A high order for the notice inside the button
    // is thus not enough: the button itself must lie above the other parts of the row.
    const Node& go = *drive::findNode(inRow(kVideoSlot, "Button_play"));
    EXPECT_EQ(notice->getParent(), &go);
    EXPECT_EQ(notice->getZOrder(), kDialogZ);
    for (const auto& part : go.getParent()->getChildren()) {
        if (part.get() != &go) {
            EXPECT_LT(part->getZOrder(), go.getZOrder());
        }
    }
}

TEST_F(TaskDialog, FollowsARenewalWhileItIsOpen) {
    finish(DailyTaskId::WinLevels);
    finish(DailyTaskId::WatchVideos);
    open<LayerTaskDaily>();
    // The claim is under way when the clock moves on. The renewal takes away the finished video
    // task and the points, but the gift already claimed must still appear.
    tap(inRow(kWinLevelsSlot, "Button_get"));
    setClock("2026-03-10T10:00:00");
    uiDataTime::enterGameModifyTimeData();
    runFrames(kClaimFrames);

    EXPECT_FALSE(isShown(inRow(kVideoSlot, "Button_get")));
    EXPECT_EQ(textAt("AtlasLabel_apoint"), "0");
    EXPECT_TRUE(isShown("LayerGiftRewards"));
}

TEST_F(TaskDialog, LeavesTheNewbiePageAfterAWeekAndShowsEachPagesTime) {
    uiDataTime::installDays = 7;
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. 90000 seconds are 1 day and 3600 seconds,
    // so the weekly page shows a 1 for the day and a 1 for the hour.
    Tasks::taskOnLineSecond = {3725, 0, 90000};
    Tasks::curTaskType = LayerTaskDaily::getCompeletPageType();
    open<LayerTaskDaily>();
    EXPECT_EQ(textAt("AtlasLabel_time"), "01/02/05");
    tap("Button_2");
    EXPECT_EQ(textAt("AtlasLabel_time_days"), "1");
    EXPECT_EQ(textAt("AtlasLabel_time"), "1");
}

// The first tab is the newbie page's for a week, then the daily page's; the tab of the page shown is lit.
TEST_F(TaskDialog, DrawsEachPageWithItsOwnPictures) {
    // Pictures may share a texture, so uvMin is compared as well to tell them apart. A missing
    // node, or one that is neither button nor sprite, leaves shown null and gives false.
    const auto shows = [](std::string_view path, std::string_view picture) {
        const engine::Node* node = drive::findNode(path);
        const Picture* shown = nullptr;
        if (const auto* button = dynamic_cast<const Button*>(node)) shown = &button->getPicture();
        if (const auto* sprite = dynamic_cast<const Sprite*>(node)) shown = &sprite->getPicture();
        const Picture wanted = Picture::find(picture);
        return shown && shown->texture == wanted.texture && shown->uvMin == wanted.uvMin;
    };
    struct Case {
        int installDays, page;
        std::string_view firstTab, weeklyTab, openRow, points;
    };
    for (const Case& c : {Case{6, TaskBoxId::Newbie, "biao_1", "biao_3_1", "ck_2", "jiangli"},
                          {7, TaskBoxId::Daily, "biao_2", "biao_3_1", "ck_2", "jiangli"},
                          {7, TaskBoxId::Weekly, "biao_2_1", "biao_3", "ck_4", "jiangli_week"}}) {
        SCOPED_TRACE(c.page);
        uiDataTime::installDays = c.installDays;
        Tasks::curTaskType = c.page;
        for (int slot = 0; slot < Tasks::kSlotCount; ++slot) Tasks::taskBox[c.page][slot] = slot;
        Tasks::taskBox[c.page][0] = DailyTaskId::WatchVideos;
        open<LayerTaskDaily>();
        const auto file = [](std::string_view stem) { return fmt::format("res/ui_task_daily/{}.png", stem); };
        EXPECT_TRUE(shows("LayerTaskDaily/Button_1", file(c.firstTab)));
        EXPECT_TRUE(shows("LayerTaskDaily/Button_2", file(c.weeklyTab)));
        EXPECT_TRUE(shows(inRow(1, "Sprite_complete_bg"), file(c.openRow)));
        EXPECT_TRUE(shows(inRow(1, "Sprite_pic_lock"), file(c.points)));
        EXPECT_TRUE(shows(inRow(0, "Button_play"), file("watch")));
        EXPECT_TRUE(shows(inRow(1, "Button_play"), file("play")));
        startScene();
    }
}

TEST_F(TaskDialog, HasANameForEveryTask) {
    open<LayerTaskDaily>();
    std::set<std::string> names;
    for (int task = 0; task < DailyTaskId::Count; ++task) {
        Tasks::taskBox[TaskBoxId::Newbie][0] = task;
        runFrames(1);
        names.insert(textAt(inRow(0, "Text_name")));
    }
    EXPECT_EQ(names.size(), size_t{DailyTaskId::Count});
}

TEST_F(TaskDialog, ItsPageCountAndVideoStepsDoWhatItsButtonsDo) {
    Tasks::alterTaksCount(DailyTaskId::WinLevels, 1);
    auto& board = open<LayerTaskDaily>();
    const auto& bar = dynamic_cast<const LoadingBar&>(*drive::findNode(inRow(kWinLevelsSlot, "LoadingBar_num")));
    const float full = bar.getPercent();
    ASSERT_GT(full, 0);
    // Starts the bar's fill anew: after one frame it is short of its value, and 30 frames later it
    // is back there.
    board.resetShowData();
    runFrames(1);
    EXPECT_LT(bar.getPercent(), full);
    runFrames(30);
    EXPECT_FLOAT_EQ(bar.getPercent(), full);

    for (const int page : {TaskBoxId::Weekly, TaskBoxId::Newbie}) {
        board.btGotoPageType(page);
        for (int each = 0; each < TaskBoxId::Count; ++each) {
            EXPECT_EQ(isShown(fmt::format("Sprite_type_name_{}", each)), each == page) << page;
        }
    }

    finish(DailyTaskId::WatchVideos);
    board.BtWatchVideoSuccess();
    EXPECT_TRUE(isShown(inRow(kVideoSlot, "Button_get")));
    EXPECT_FALSE(isShown(inRow(kVideoSlot, "Button_play")));
}

}  // namespace

/*
 * Opens small dialogs built on LayerBase, lets frames pass, taps fixed points and compares what
 * the dialogs wrote down with what was expected. Dialog appends words to notes and SenderDialog
 * appends button numbers to heard, so the checks cover order and number as well as occurrence. Ads
 * are steered through host.config, and the requests they cause are read back as text by
 * takeCalls(). Some of the ad state sits in static fields of uiData, which outlive a single
 * dialog.
 */
#include "shell/ui/LayerBase.h"

#include "bridge/ZelSDK.h"
#include "screens/LayerHome.h"
#include "shell/animation/ObjEffectExp.h"
#include "shell/time/uiDataTime.h"
#include "tests/shell/ShellTest.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kFirstButton{200, 600};
constexpr Vec2 kSecondButton{500, 600};

struct Dialog : LayerBase {
    explicit Dialog(std::string_view file = "Test_Dialog.csb") : file(file) {}

    bool init() override {
        LayerBase::init();
        LoadRootFile(file);
        bindButtons(*rootNode, {[this] { note("first"); }, [this] { note("second"); }});
        onVideoWatched(RewardVideoId::WheelSpin, [this] { note("granted"); });
        return true;
    }

    void AniActionInEndLogic() override { note("in"); }
    void AniActionHoldEndLogic() override { note("idle"); }
    void note(const char* what) { notes.emplace_back(what); }

    using LayerBase::afterInterstitial;
    using LayerBase::button;
    using LayerBase::requestVideo;

    std::string_view file;
    std::vector<std::string> notes;
};

// Answers both its buttons in one handler, by the number of the button lifted; the second closes it.
struct SenderDialog : LayerBase {
    bool init() override {
        LayerBase::init();
        LoadRootFile("Test_Dialog.csb");
        bindButtonsToHandler(*rootNode, 2);
        return true;
    }

    void menuItemsCallback(Ref* sender, TouchEvent type) override {
        const int lifted = liftedButton(sender, type);
        heard.push_back(lifted);
        if (lifted == 1) close();
    }

    using LayerBase::button;

    std::vector<int> heard;
};

class Dialogs : public ShellTest {
protected:
    // The returned RefPtr keeps the dialog alive after it has left the scene, so its notes can
    // still be read. The callback gets a raw pointer, since a RefPtr in it would make the dialog
    // hold a reference to itself.
    RefPtr<Dialog> open() {
        RefPtr dialog = openDialog<Dialog>(scene);
        dialog->setEndAniCallFunc([raw = dialog.get()] { raw->note("closed"); });
        return dialog;
    }

    static int count(const Dialog& dialog, const char* note) {
        return static_cast<int>(std::ranges::count(dialog.notes, note));
    }
};

TEST_F(Dialogs, ComeInOnceThenIdle) {
    const auto dialog = open();
    runFrames(10 + 2 * 20 + 2);
    EXPECT_THAT(dialog->notes, ElementsAre("in", "idle", "idle"));
}

TEST_F(Dialogs, TakeEveryTouchAndActWhenAButtonIsReleased) {
    const auto behind = open();
    const auto front = open();
    InputDispatcher::get().touchBegan(kSecondButton);
    // The second button rests mirrored at (-1, 1). The press scales that by 0.9 to (-0.9, 0.9);
    // setting a plain 0.9 would flip the button.
    EXPECT_EQ(front->button(1).getScale(), Vec2(-0.9f, 0.9f));
    EXPECT_THAT(front->notes, IsEmpty());
    InputDispatcher::get().touchEnded(kSecondButton);
    EXPECT_THAT(front->notes, ElementsAre("second"));

    // With its first button hidden, the front dialog has nothing to press at that point, while the
    // one behind still has its button there. The tap must stop at the front all the same.
    front->button(0).setVisible(false);
    tapAt(kFirstButton);
    EXPECT_THAT(behind->notes, IsEmpty());

    runFrames(20);
    EXPECT_EQ(front->button(1).getScale(), Vec2(-1, 1));
}

TEST_F(Dialogs, HearTheirButtonsBySenderAndTellThemApartByNumber) {
    const RefPtr dialog = openDialog<SenderDialog>(scene);
    InputDispatcher::get().touchBegan(kFirstButton);
    EXPECT_EQ(dialog->button(0).getScale(), Vec2(0.9f, 0.9f)) << "the button answers the press itself";
    EXPECT_THAT(dialog->heard, IsEmpty()) << "a handler hears lifts only";
    InputDispatcher::get().touchEnded(kFirstButton);
    // Once the second button has closed the dialog, its buttons are deaf.
    tapAt(kSecondButton);
    tapAt(kFirstButton);
    EXPECT_THAT(dialog->heard, ElementsAre(0, 1));
    EXPECT_EQ(dialog->getParent(), nullptr);
}

// Each way of closing goes first once, then all three are called again: four calls, of which the
// first alone may count. The tap and the video result that follow must leave no note.
TEST_F(Dialogs, CloseOnceWhicheverWayAndAreDeafMeanwhile) {
    using Way = void (LayerBase::*)(LayerBase::Callback);
    const Way ways[] = {&LayerBase::close, &LayerBase::closeWithExitEffect, &LayerBase::AniActionOut};
    for (const Way first : ways) {
        const auto dialog = open();
        runFrames(11);
        dialog->notes.clear();
        // Tells whether the callback runs before the dialog is taken out of the scene, as it must.
        // Capturing by reference leaves the reference count checked below alone.
        const auto lastly = [&] { dialog->note(dialog->getParent() ? "lastly" : "too late"); };

        (*dialog.*first)(lastly);
        for (const Way again : ways) (*dialog.*again)(lastly);
        tapAt(kFirstButton);
        LayerHome::onRewardVideoAdResult(true, RewardVideoId::WheelSpin);
        runFrames(60);

        std::erase(dialog->notes, "idle");
        EXPECT_THAT(dialog->notes, ElementsAre("lastly", "closed"));
        EXPECT_EQ(dialog->referenceCount(), 1) << "something still holds it";
        // uiData is static, so a result left set here could be paid out in the next round.
        uiData::RewardResult = false;
    }
}

TEST_F(Dialogs, SurviveAndLeaveWhenTheirFileLacksEverything) {
    writeNodeFiles("file Test_Bare.csb\n    node Nothing\n");
    // The first file loads but holds neither node; the second is never written. Either way the
    // dialog must be gone within two frames.
    for (const std::string_view file : {"Test_Bare.csb", "Test_Absent.csb"}) {
        const RefPtr dialog = openDialog<Dialog>(scene, file);
        dialog->AniActionOut();
        runFrames(2);
        EXPECT_EQ(dialog->getParent(), nullptr);
        // Taking the errors matters as much as checking them: any left would fail the test at its
        // end. Further messages are allowed.
        EXPECT_THAT(takeContentErrors(), testing::IsSupersetOf({testing::HasSubstr("Panel_bg"),  //
                                                                testing::HasSubstr("Button_1")}));
    }
}

TEST_F(Dialogs, GrantEachWatchedVideoOfTheirOwnOnce) {
    ZelSDK::rewardAdCallback_ = LayerHome::onRewardVideoAdResult;
    const auto dialog = open();
    // Returns what requestVideo answers at once, which tells only that a video was asked for: one
    // that fails later still gives true. The 10 frames let the result arrive.
    const auto watch = [&](RewardVideoId id, HostConfig::Video video) {
        host.config.rewardedVideo = video;
        const bool asked = dialog->requestVideo(id, "VideoOnceMore");
        runFrames(10);
        return asked;
    };

    EXPECT_TRUE(watch(RewardVideoId::WheelSpin, HostConfig::Video::Succeeds));
    EXPECT_TRUE(watch(RewardVideoId::WheelSpin, HostConfig::Video::Fails));
    EXPECT_EQ(static_cast<RewardVideoId>(uiData::RewardVideID), RewardVideoId::None);
    EXPECT_TRUE(watch(RewardVideoId::Undo, HostConfig::Video::Succeeds));
    // The dialog listens for WheelSpin, so the Undo result stays in uiData unclaimed and the count
    // remains 1 after three videos.
    EXPECT_EQ(static_cast<RewardVideoId>(uiData::RewardVideID), RewardVideoId::Undo);
    EXPECT_EQ(count(*dialog, "granted"), 1);

    host.takeCalls();
    EXPECT_FALSE(watch(RewardVideoId::WheelSpin, HostConfig::Video::Unavailable));
    EXPECT_THAT(takeCalls(), ElementsAre("hasRewardAd()"));
    EXPECT_TRUE(dynamic_cast<ObjEffectExp*>(dialog->getChildren().back().get()));
}

TEST_F(Dialogs, AreOnlyPaidForTheirOwnVideoAndOnlyWhileTheyAreOpen) {
    ZelSDK::rewardAdCallback_ = LayerHome::onRewardVideoAdResult;
    // With videos of 30 frames, a wait of 5 opens the next dialog while 25 are left, and a wait of
    // 60 opens it when the result has long come.
    host.videoFrames = 30;
    // The asker closes as soon as it has asked; the next dialog of its kind opens before or after the video ends.
    for (const int framesBeforeTheNext : {5, 60}) {
        SCOPED_TRACE(framesBeforeTheNext);
        const auto asker = open();
        asker->requestVideo(RewardVideoId::WheelSpin);
        asker->close();
        runFrames(framesBeforeTheNext);
        const auto next = open();
        runFrames(60);
        EXPECT_EQ(count(*asker, "granted") + count(*next, "granted"), 0);
        next->close();
        runFrames(1);
    }

    // Of two dialogs that could be paid, only the one that asked is.
    const auto behind = open();
    const auto front = open();
    front->requestVideo(RewardVideoId::WheelSpin);
    runFrames(60);
    EXPECT_EQ(count(*front, "granted"), 1);
    behind->requestVideo(RewardVideoId::WheelSpin);
    runFrames(60);
    EXPECT_EQ(count(*front, "granted"), 1);
    EXPECT_EQ(count(*behind, "granted"), 1);
}

TEST_F(Dialogs, ActAfterTheInterstitialWhichCoversThem) {
    host.config.interstitials = true;
    const auto dialog = open();
    // The action is held back until the ad has been shown; the tap further down falls into that
    // wait and must do nothing.
    dialog->afterInterstitial(ExitAd::Shop, [&] { dialog->close(); });
    EXPECT_THAT(takeCalls(), ElementsAre("hasFull(passlevel)", "loadFullAd(passlevel)", "closeBanner()"));

    tapAt(kFirstButton);
    while (host.calls().empty()) runFrames(1);
    EXPECT_THAT(takeCalls(), ElementsAre("showFullAd(passlevel)"));
    EXPECT_FALSE(dialog->isClosing());

    runFrames(5);
    EXPECT_THAT(takeCalls(), ElementsAre("closeBanner()", "showBanner(default, 4)"));
    EXPECT_EQ(count(*dialog, "first"), 0);
    EXPECT_THAT(scene.getChildren(), IsEmpty());
}

TEST_F(Dialogs, TryEachKindOfInterstitialUnderItsOwnSwitchAndDailyLimit) {
    const struct {
        ExitAd kind;
        bool& isOn;
        // Null for the kinds without a daily limit, which the last three entries get by leaving it
        // out.
        int* today;
    } kinds[] = {
        {ExitAd::Settings, uiData::inter_setting_exit, &uiDataTime::inter_setting_exit_count},
        {ExitAd::Achievements, uiData::inter_achievement_exit, &uiDataTime::inter_achievement_exit_count},
        {ExitAd::Harvest, uiData::inter_harvest_reward, &uiDataTime::inter_harvest_reward_count},
        {ExitAd::ChallengeMap, uiData::inter_golden_exit, &uiDataTime::inter_golden_exit_count},
        {ExitAd::Shop, uiData::inter_shop_exit, &uiDataTime::inter_shop_exit_count},
        {ExitAd::TaskBoard, uiData::inter_task_exit, &uiDataTime::inter_task_exit_count},
        {ExitAd::LuckyWheel, uiData::inter_turntable_reward},
        {ExitAd::Calendar, uiData::inter_daily_reward},
        {ExitAd::ChallengeBox, uiData::inter_box_reward},
    };
    const auto dialog = open();
    for (const auto& [kind, isOn, today] : kinds) {
        int actions = 0;
        for (const bool on : {false, true, true, true, true}) {
            // Writes uiData's own switch, as isOn is a reference even though the table is const.
            // The first of the five calls finds it off and asks the host for nothing. Of the other
            // four, a limited kind lets three through, giving 3 host calls, and an unlimited kind
            // gives 4. The action runs all 5 times, ad or no ad.
            isOn = on;
            dialog->afterInterstitial(kind, [&] { ++actions; });
        }
        EXPECT_EQ(actions, 5);
        EXPECT_EQ(takeCalls().size(), today ? 3u : 4u);
        EXPECT_TRUE(!today || *today == 3);
    }
}

}  // namespace

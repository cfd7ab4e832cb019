/*
 * Shows one page of tasks at a time and keeps it in step with DataTaskDaily, which holds the
 * counts, marks and points. btGotoPageType() rebuilds the page; update() calls it again once the
 * rows no longer match the table, and otherwise just moves the counters. A claim marks its task as
 * done at once and then flies the points to the label, where they are added in shares. If the
 * claim reaches a further multiple of twenty points, a gift dialog opens after a delay.
 */
#include "dialogs/LayerTaskDaily.h"

#include <fmt/format.h>

#include "bridge/HostBridge.h"
#include "dialogs/LayerGiftRewards.h"
#include "engine/render/Sprite.h"
#include "engine/timeline/NodeFiles.h"
#include "shell/ads/RewardVideoPoll.h"
#include "shell/player/Marks.h"
#include "shell/time/uiDataTime.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

using Tasks = DataTaskDaily;

constexpr int kFirstTabButton = 1;
constexpr int kWeeklyTabButton = 2;
// With five gifts, the boxes sit in Button_4 to Button_8.
constexpr int kFirstGiftButton = 4;
// Marks a row's name node, so that showName() can find the one to replace.
constexpr int kNameTag = 979;

// Five gifts of 20 make 100 points, which is a full bar.
constexpr int kPointsPerGift = 20;
// How long the buttons stay blocked after a claim, and also the wait before its gift opens.
constexpr float kClaimSeconds = 2.5f;
constexpr float kCountUpStarts = 0.3f;
constexpr int kCountUpSteps = 20;

// Entry 0 is the newbie tab, 1 the daily tab and 2 the weekly tab.
constexpr std::array<std::string_view, TaskBoxId::Count> PIC_TASK_BTS_ON = {
    "res/ui_task_daily/biao_1.png", "res/ui_task_daily/biao_2.png", "res/ui_task_daily/biao_3.png"};
constexpr std::array<std::string_view, TaskBoxId::Count> PIC_TASK_BTS_OFF = {
    "res/ui_task_daily/biao_1_1.png", "res/ui_task_daily/biao_2_1.png", "res/ui_task_daily/biao_3_1.png"};
// Play, and watch a video.
constexpr std::array<std::string_view, 2> PIC_TASK_BTS_Go = {"res/ui_task_daily/play.png",
                                                             "res/ui_task_daily/watch.png"};
// By page: the row of a task that is finished or claimed, then of one that is open.
constexpr Tasks::PerBox<std::array<std::string_view, 2>> pic_bg_name = {{
    {"res/ui_task_daily/ck_1.png", "res/ui_task_daily/ck_2.png"},
    {"res/ui_task_daily/ck_1.png", "res/ui_task_daily/ck_2.png"},
    {"res/ui_task_daily/ck_3.png", "res/ui_task_daily/ck_4.png"},
}};
constexpr Tasks::PerBox<std::string_view> pic_points_name = {
    "res/ui_task_daily/jiangli.png", "res/ui_task_daily/jiangli.png", "res/ui_task_daily/jiangli_week.png"};

// The tab pictures' entry of a page.
int tabOf(int page) {
    // Pages run daily, newbie, weekly, while the pictures run newbie, daily, weekly. So page 0
    // takes entry 1 and page 1 takes entry 0.
    constexpr Tasks::PerBox<int> kTabs = {1, 0, 2};
    return kTabs[page];
}

// For analytics.
struct Page {
    std::string_view name, taskDetail;
};

constexpr Tasks::PerBox<Page> kPages = {{{"daily", "daily"}, {"newbie", "missions"}, {"weekly", "weekly"}}};

int shownPage() {
    // The page is kept in the table and not in the dialog, so getCompeletPageType() can read it
    // with no board open, and init() opens whichever page was set last.
    return Tasks::curTaskType;
}

bool hasTaskToClaim(int page) {
    return std::ranges::any_of(Tasks::taskBox[page],
                               [page](int task) { return Tasks::getTaskCompleteData(page, task) == Mark::Ready; });
}

// Collects the task's good and count pairs without the unused places, so the result can be empty.
GoodsPairs awardOf(int task) {
    GoodsPairs goods;
    for (int pair = 0; pair < Table::kRewardPairs; ++pair) {
        const Reward reward{Tasks::getTaskAwardGoodType(task, pair), Tasks::getTaskAwardGoodNum(task, pair)};
        if (!reward.isEmpty()) goods.insert(goods.end(), {reward.good, reward.count});
    }
    return goods;
}

void report(const Page& page, std::string_view what, std::string_view detail) {
    const std::string event = fmt::format("mission_{}_{}", page.name, what);
    // The event goes out twice, first bare and then with its detail. A claim on the daily page
    // sends "mission_daily_task".
    HostBridge::trackEvent(event);
    HostBridge::trackEvent(event, detail);
}

void showName(Node& row, int task) {
    Node& old = *row.getChildByTag(kNameTag);
    // Each task has a name file of its own, so the node is replaced rather than changed. The new
    // one takes over the position and the tag; without the tag the next call would find nothing to
    // replace.
    Node* name = loadNode(fmt::format("res/ui_task_daily/Node_task_name_{}.csb", task));
    name->require("Sprite_text")
        .require<AtlasLabel>("AtlasLabel_num")
        .setString(std::to_string(Tasks::getTaskMaxCount(shownPage(), task)));
    name->setPosition(old.getPosition());
    old.removeFromParent();
    row.addChild(name, 0, kNameTag);
}

}  // namespace

int LayerTaskDaily::getCompeletPageType() {
    // The order is the preference: a page that still has something to claim stays open before
    // another tab is tried.
    for (const int page : {shownPage(), Tasks::firstPage(), int{TaskBoxId::Weekly}}) {
        if (hasTaskToClaim(page)) return page;
    }
    // The first tab changes its page when the first week is over.
    return shownPage() == TaskBoxId::Weekly ? shownPage() : Tasks::firstPage();
}

int LayerTaskDaily::getAlllTaskCompleteNum() {
    return Tasks::getTaskCompleteNum(Tasks::firstPage()) + Tasks::getTaskCompleteNum(TaskBoxId::Weekly);
}

bool LayerTaskDaily::checkAllTaskClaim() {
    return !hasTaskToClaim(Tasks::firstPage()) && !hasTaskToClaim(TaskBoxId::Weekly);
}

bool LayerTaskDaily::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_taskdaily.csb");
    rootNode->shift(spare::half());
    bindButtons(*rootNode, {[this] { afterInterstitial(ExitAd::TaskBoard, [this] { closeWithExitEffect(); }); },
                            [this] { btGotoPageType(Tasks::firstPage()); },
                            [this] { btGotoPageType(TaskBoxId::Weekly); },
                            {}});
    RewardVideoLogic();

    pointsLabel_ = &rootNode->require<AtlasLabel>("AtlasLabel_apoint");
    pointsBar_ = &rootNode->require("Node_gifts").require<LoadingBar>("LoadingBar_points");
    for (int k = 0; k < kGiftCount; ++k) {
        Node& gift = rootNode->require(fmt::format("Button_{}", kFirstGiftButton + k)).require("ProjectNode_box");
        giftTimelines_[k] =
            &uiTools::playTimeLineAni(gift, fmt::format("res/ui_task_daily/Node_task_box_{}.csb", k), 0);
    }
    for (int slot = 0; slot < Tasks::kSlotCount; ++slot) bindRow(slot);
    // Comes after the binding above, because it fills the page through the stored labels, rows and
    // timelines.
    btGotoPageType(shownPage());

    uiTools::uiOpenEffect(*rootNode);
    scheduleUpdate();
    return true;
}

void LayerTaskDaily::bindRow(int slot) {
    Node& node = rootNode->require("ScrollView_task").require(fmt::format("ProjectNode_Item_{}", slot));
    // The row's task, mark and counters go back to their defaults here; showRow() sets the first
    // two.
    rows_[slot] = {&node, &node.require<AtlasLabel>("AtlasLabel_num_press"),
                   &node.require<LoadingBar>("LoadingBar_num")};
    // Tags the placeholder from the scene, so that the first showName() finds it like any later
    // name.
    node.require("ProjectNode_name").setTag(kNameTag);
    auto& go = node.require<Button>("Button_play");
    go.setZOrder(1);  // over the row, for the notice that it may carry
    // Both handlers hold the slot and not a task, since the task in a slot changes with the page.
    bindButton(go, [this, slot] { menuItemsTaskCallback(slot); });
    bindButton(node.require<Button>("Button_get"), [this, slot] { menuItemsGetCallback(slot); });
}

// The video is counted elsewhere: the board only shows it.
void LayerTaskDaily::RewardVideoLogic() {
    onVideoWatched(RewardVideoId::TaskBoard, [this] { BtWatchVideoSuccess(); });
}

void LayerTaskDaily::update(float dt) {
    // Checked before the counters move, so that they do not run on for rows that have been
    // replaced in the table.
    if (isOutOfDate()) btGotoPageType(shownPage());
    // Counts from the opening of the board and is not reset by a tab, so the 0.3 second wait
    // applies once.
    secondsOpen_ += dt;
    if (secondsOpen_ >= kCountUpStarts) updateShowData();
}

// A task may be finished, or the whole page renewed, while the board is open.
bool LayerTaskDaily::isOutOfDate() const {
    // Compares task and mark place by place. Counts and points are left out, since
    // updateShowData() reads them afresh and needs no rebuild.
    return !std::ranges::equal(rows_, Tasks::taskBox[shownPage()], [](const Row& row, int task) {
        return row.task == task && row.mark == Tasks::getTaskCompleteData(shownPage(), task);
    });
}

// --- The page

void LayerTaskDaily::btGotoPageType(int page) {
    // Must be set first, because the steps below read it through shownPage(). The last step also
    // relies on two others: modifyNameShow() picks the title that holds the timer, and
    // modifyTaskMapShow() gives each row the task whose count is shown.
    Tasks::curTaskType = page;
    modifyBtsPic();
    modifyNameShow();
    modifyGiftBoxShow();
    resetShowData();
    modifyTaskMapShow();
    updateShowData();
}

void LayerTaskDaily::resetShowData() {
    for (Row& row : rows_) {
        row.shownCount = 0;
        row.shownPercent = 0;
    }
}

void LayerTaskDaily::modifyTaskMapShow() {
    for (int slot = 0; slot < Tasks::kSlotCount; ++slot) showRow(slot);
}

void LayerTaskDaily::modifyBtsPic() {
    const auto showTab = [](Button& tab, int page, bool on) {
        tab.setNormalPicture((on ? PIC_TASK_BTS_ON : PIC_TASK_BTS_OFF)[tabOf(page)]);
        // The pressed picture is that of the opposite state.
        tab.setPressedPicture((on ? PIC_TASK_BTS_OFF : PIC_TASK_BTS_ON)[tabOf(page)]);
    };
    const bool weekly = shownPage() == TaskBoxId::Weekly;
    // The first tab is lit for the daily and the newbie page alike.
    showTab(button(kFirstTabButton), Tasks::firstPage(), !weekly);
    showTab(button(kWeeklyTabButton), TaskBoxId::Weekly, weekly);
}

void LayerTaskDaily::modifyNameShow() {
    for (int page = 0; page < TaskBoxId::Count; ++page) {
        Node& title = rootNode->require(fmt::format("Sprite_type_name_{}", page));
        title.setVisible(page == shownPage());
        // Remembered for showTimeLeft(), which writes into the visible title.
        if (title.isVisible()) title_ = &title;
    }
}

void LayerTaskDaily::modifyGiftBoxShow() {
    // The opened boxes follow the active points and the earned ones the complete points. With 45
    // active and 65 complete, opened is 2 and earned is 3: boxes 0 and 1 play "animation2", box 2
    // plays "animation1", and the last two play "animation0".
    const int opened = Tasks::taskActivePoints[shownPage()] / kPointsPerGift;
    const int earned = Tasks::getTaskCompleteAllPoins(shownPage()) / kPointsPerGift;
    for (int k = 0; k < kGiftCount; ++k) {
        giftTimelines_[k]->play(k < opened ? "animation2" : k < earned ? "animation1" : "animation0", true);
    }
}

void LayerTaskDaily::showRow(int slot) {
    Row& row = rows_[slot];
    // Task and mark are stored as shown, which is what isOutOfDate() later compares with the
    // table.
    row.task = Tasks::getTaskID(shownPage(), slot);
    row.mark = Tasks::getTaskCompleteData(shownPage(), row.task);
    const bool finished = Mark::isEarned(row.mark);

    Node& node = *row.node;
    showName(node, row.task);
    node.require<Sprite>("Sprite_complete_bg").setPicture(pic_bg_name[shownPage()][finished ? 0 : 1]);
    node.require<Sprite>("Sprite_pic_lock").setPicture(pic_points_name[shownPage()]);
    showNumber(node, "AtlasLabel_num_gift", Tasks::getTaskPoints(row.task));
    node.require("Sprite_complete").setVisible(finished);
    row.countLabel->setVisible(!finished);

    auto& go = node.require<Button>("Button_play");
    const std::string_view goPicture = PIC_TASK_BTS_Go[row.task == DailyTaskId::WatchVideos ? 1 : 0];
    go.setNormalPicture(goPicture);
    go.setPressedPicture(goPicture);
    go.setVisible(!finished);

    auto& get = node.require<Button>("Button_get");
    // The button stays visible after the claim, but it takes touches and looks bright only while
    // the mark is Ready.
    get.setVisible(finished);
    get.setTouchEnabled(row.mark == Mark::Ready);
    get.setBright(row.mark == Mark::Ready);
}

// --- The counters

void LayerTaskDaily::updateShowData() {
    showTimeLeft();
    for (Row& row : rows_) countUp(row);
    const int points = Tasks::taskActivePoints[shownPage()];
    pointsLabel_->setString(std::to_string(points));
    pointsBar_->setPercent(100.0f * static_cast<float>(points) / (kGiftCount * kPointsPerGift));
}

void LayerTaskDaily::showTimeLeft() {
    const int seconds = Tasks::taskOnLineSecond[shownPage()];
    auto& time = title_->require<AtlasLabel>("AtlasLabel_time");
    if (shownPage() == TaskBoxId::Daily) {
        time.setString(clockText(seconds));
    } else {
        // Pages other than the daily one show whole days and the hours left over: 200000 seconds
        // give 2 days, and the remaining 27200 seconds give 7 hours.
        showNumber(*title_, "AtlasLabel_time_days", seconds / kSecondsPerDay);
        time.setString(std::to_string(seconds % kSecondsPerDay / kSecondsPerHour));
    }
}

void LayerTaskDaily::countUp(Row& row) {
    const int count = Tasks::getTaskCurCount(shownPage(), row.task);
    const int target = Tasks::getTaskMaxCount(shownPage(), row.task);
    // A target of zero gives an empty bar instead of a division by zero.
    const float percent = target > 0 ? 100 * static_cast<float>(count) / static_cast<float>(target) : 0;
    // The bar takes about 20 updates whatever its value: 60 percent climbs by 3 each time. The
    // min() stops it at the real value, and also pulls it down at once if that value falls.
    row.shownPercent = std::min(row.shownPercent + percent / kCountUpSteps, percent);
    // Integer division would give a step of 0 for counts below 20, hence the minimum of 1. A count
    // of 50 climbs by 2 and arrives after 25 updates; a count of 0 stays at 0, because min() cuts
    // the step off.
    row.shownCount = std::min(row.shownCount + std::max(count / kCountUpSteps, 1), count);
    row.countLabel->setString(fmt::format("{}/{}", row.shownCount, target));
    row.bar->setPercent(row.shownPercent);
}

// --- A row's buttons

void LayerTaskDaily::menuItemsTaskCallback(int slot) {
    if (rows_[slot].task == DailyTaskId::WatchVideos) {
        BtWatchVideo(slot);
    } else {
        mapActions().openCursorLevel();
    }
}

void LayerTaskDaily::BtWatchVideo(int slot) {
    // On the button, across the middle of the row, where the list does not cut it off.
    auto& go = rows_[slot].node->require<Button>("Button_play");
    const float rowY = go.convertToWorldSpace(go.getContentSize().center()).y;
    // The button is the parent, so the point is turned back from world space into the button's
    // own. A watched video is answered through the handler set in RewardVideoLogic().
    requestVideo(RewardVideoId::TaskBoard, {},
                 {.parent = &go, .position = go.convertToNodeSpace({kScreenCenter.x, rowY})});
}

void LayerTaskDaily::menuItemsGetCallback(int slot) {
    // The table can change between two updates. A tap on a row that no longer matches it would
    // otherwise claim whatever task now holds the slot.
    if (isOutOfDate()) return;
    // Refers to a static table, so the delayed callback below can capture it by reference.
    const Page& page = kPages[shownPage()];
    const int task = rows_[slot].task;
    const int pointsBefore = Tasks::taskActivePoints[shownPage()];
    // Counts the gifts reached once the points have landed. From 35 points, a task worth 10 gives
    // 45 / 20 = 2 against 1 before, so the second gift is due; from 45, another 10 gives 55 / 20 =
    // 2, and nothing opens.
    const int gifts = (pointsBefore + Tasks::getTaskPoints(task)) / kPointsPerGift;

    // Done before the flight starts, since the landing points are added only to a task whose mark
    // is Done.
    Tasks::setTaskMarkType(shownPage(), slot, Mark::Done);
    // Also stores the new mark in the row. Otherwise the next update would find the row out of
    // date, rebuild the page and start its counters again from zero.
    showRow(slot);
    report(page, "task", fmt::format("{},taskid_{}", page.taskDetail, task + 1));
    AddPointFlyEffect(task, rows_[slot].node->require("Button_get").getWorldPosition());
    // Holds back the board's buttons through acceptsButtons() until the timer clears it.
    busy_ = true;
    runAfter(kClaimSeconds, [this] { busy_ = false; });
    if (gifts == pointsBefore / kPointsPerGift) return;

    const GoodsPairs goods = awardOf(task);
    // The debt is made now and not when the gift opens: the task already counts as claimed, so a
    // player who leaves during the wait must still get the goods.
    runAfter(kClaimSeconds, [this, &page, gifts, goods, debt = owe(rewardsIn(goods))] {
        report(page, "gift", fmt::format("{}_gift,gift_{}", page.name, gifts));
        // The gift opens on the board's parent, and its callback holds a reference that keeps the
        // board alive until the boxes are redrawn.
        openDialog<LayerGiftRewards>(*getParent(), mapActions(), goods, debt)->setEndAniCallFunc([self = RefPtr(this)] {
            self->modifyGiftBoxShow();
        });
    });
}

void LayerTaskDaily::AddPointFlyEffect(int task, Vec2 from) {
    // Fixed at the start, because the points belong to the page of the claim even if another page
    // is shown when they land.
    const int page = shownPage();
    // The label is sized by its scale, so its holder jumps.
    const FlightPath path{*this, pointsLabel_->getParent(), from, pointsLabel_->getWorldPosition()};
    const FlightStyle style{.piece = AniKind::Points, .variant = page, .maxPieces = 5, .flySeconds = 0.9f};
    flyPieces(style, Tasks::getTaskPoints(task), path, [page, task](int share) {
        return payOwed([page, task, share] {
            // A page that was renewed meanwhile starts from nothing.
            if (Tasks::getTaskCompleteData(page, task) == Mark::Done) Tasks::taskActivePoints[page] += share;
        });
    });
}

engine::Scene* LayerTaskDaily::createScene() {
    return engine::sceneWith(engine::create<LayerTaskDaily>());
}

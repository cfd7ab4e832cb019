/*
 * Loads the prize ring and drives two actions on it: a run, in which the cursor steps from cell to
 * cell and slows down, and a reset, in which the cells flip in turn. Each uses up its free turn
 * before it asks for payment, and isRunning_ keeps either from starting during the other. A run
 * draws its final cell before the first step, so the timer only plays out a result that is already
 * fixed. A reset deals the prizes first and then reveals them cell by cell.
 */
#include "dialogs/spare/LayerAward.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AtlasLabel.h"
#include "shell/Tools.h"
#include "shell/player/uiData.h"
#include "shell/ui/uiTools.h"
#include "zelCore/component/action/NodeActions.h"

using namespace engine;

namespace {

constexpr int kRunCoins = 500;
constexpr int kResetGems = 1;

constexpr std::string_view kRunTimer = "run";
constexpr float kTickSeconds = 0.01f;
constexpr int kLaps = 2;
constexpr int kFirstSpeed = 60, kBraking = 2, kLastSpeed = 8;
constexpr int kTicksAtSpeedOne = 150;

constexpr float kFlipBeat = 0.1f;  // Seconds.

}  // namespace

bool LayerAward::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_Award.csb");
    rootNode->shift(spare::halfHeight());
    onClick(
        rootNode->require<Button>("Button_Close"), [this] { menuCloseCallback(); }, Press::Quiet);

    const auto bindBoth = [this](std::string_view name, const Callback& action) {
        // Each action has a paid and a free button, such as Button_choujiang and
        // Button_free_choujiang. updateShowData shows one of the two at a time, so both need the
        // same callback.
        for (const std::string_view kind : {"", "free_"}) {
            bindButton(rootNode->require<Button>(fmt::format("Button_{}{}", kind, name)), action, Press::Quiet);
        }
    };
    bindBoth("choujiang", [this] { menuGoCallback(); });
    bindBoth("shuaxin", [this] { menuResetCallback(); });

    cursor_ = &rootNode->require("ProjectNode_select");
    cursor_->setVisible(false);
    uiTools::playTimeLineAni(*cursor_, "Node_award_box.csb", true);
    current_ = Tools::getRandomInt(kCells);
    moveCursor();
    // Fills the prizes and thresholds, which must come before the loop below reads the prizes.
    initBoxInfo();
    for (int index = 0; index < kCells; ++index) updateShowGoodPic(index);
    updateShowData();
    return true;
}

int LayerAward::getRand(int n) {
    const int percent = Tools::getRandomInt(100);
    if (n == 0) return percent;
    return n > 0 ? percent % n : 0;
}

// Draws again until it hits an entry that is not taken, so it would never return if all were -1.
// The span must not be empty either, since getRand(0) gives a bare percent and not an index.
int LayerAward::getRandRegin(std::span<int> values) {
    for (;;) {
        int& picked = values[static_cast<size_t>(getRand(static_cast<int>(values.size())))];
        if (picked != -1) return std::exchange(picked, -1);
    }
}

void LayerAward::menuGoCallback() {
    if (isRunning_) return;
    // The free turn is tested first and cleared in the same step, so addCoins is not reached while
    // one is left. After that the run starts only if addCoins returns true.
    if (std::exchange(uiData::isFirtFreeAwardGo, false) || uiData::addCoins(-kRunCoins)) setMovingStart();
    updateShowData();
}

void LayerAward::menuResetCallback() {
    if (isRunning_) return;
    if (std::exchange(uiData::isFirtFreeAwardReset, false) || uiData::addZuans(-kResetGems)) setResetStart();
    updateShowData();
}

Node& LayerAward::cell(int index) const {
    return rootNode->require(fmt::format("Panel_G_ID_{}", index));
}

void LayerAward::initBoxInfo() {
    int threshold = 0;
    for (int index = 0; index < kCells; ++index) {
        prizes_[index] = {index, index + 1};
        // Stores the running sum, so weights of 10 each give 10, 20, 30 and so on up to 100.
        thresholds_[index] = threshold += boxsRand[index];
    }
}

// The first cell whose threshold reaches a percent drawn afresh, or the first cell.
int LayerAward::drawCell() const {
    const int draw = getRand(100);
    // With weights of 10 each, a draw of 25 passes 10 and 20 and stops at 30, which is index 2.
    // The search relies on thresholds that never fall, so the weights must not be negative.
    const auto reached = std::ranges::find_if(thresholds_, [draw](int threshold) { return threshold >= draw; });
    return reached == thresholds_.end() ? 0 : static_cast<int>(reached - thresholds_.begin());
}

void LayerAward::updateShowGoodPic(int index) {
    const Prize prize = prizes_[index];
    cell(index).require<Sprite>("Sprite_G_Pic").setPicture(fmt::format("res/uiaward/cj_good_{}.png", prize.picture));
    cell(index).require<AtlasLabel>("AtlasLabel_G_Count").setString(fmt::format(".{}", prize.count));
}

void LayerAward::updateShowData() {
    showNumber(*rootNode, "AtlasLabel_cur_coin", uiData::getCoins());
    showNumber(*rootNode, "AtlasLabel_cur_zuan", uiData::getZuans());
    for (const auto& [name, isFree] :
         {std::pair("choujiang", uiData::isFirtFreeAwardGo), std::pair("shuaxin", uiData::isFirtFreeAwardReset)}) {
        rootNode->require(fmt::format("Button_{}", name)).setVisible(!isFree);
        rootNode->require(fmt::format("Button_free_{}", name)).setVisible(isFree);
    }
}

void LayerAward::setMovingStart() {
    isRunning_ = true;
    cursor_->setVisible(true);
    // Two full laps plus the forward distance to the drawn cell. From cell 7 to cell 2 that is 20
    // + (2 - 7 + 10) % 10 = 25 steps. Adding kCells keeps the remainder from going negative.
    stepsLeft_ = kLaps * kCells + (drawCell() - current_ + kCells) % kCells;
    speed_ = kFirstSpeed;
    wait_ = kTicksAtSpeedOne / speed_;
    schedule(kRunTimer, kTickSeconds, [this] { updatemMoveLogic(kTickSeconds); });
}

void LayerAward::updatemMoveLogic(float /*dt*/) {
    // A wait of w lets w ticks pass and steps on the next one. At speed 60 the wait is 150 / 60 =
    // 2, a step every third tick; at speed 8 it is 18, a step every nineteenth.
    if (wait_-- > 0) return;
    // The floor keeps the division below from reaching zero or a negative speed. It is met after
    // 26 steps, so only the longer runs, of up to 29, get there.
    speed_ = std::max(speed_ - kBraking, kLastSpeed);
    wait_ = kTicksAtSpeedOne / speed_;
    current_ = getNextID();
    moveCursor();
    if (--stepsLeft_ > 0) return;

    isRunning_ = false;
    unschedule(kRunTimer);
    constexpr float kJumpSeconds = 0.3f;
    uiTools::NodeJumpAction(*cursor_, kJumpSeconds, 1.3f);
    runAfter(2 * kJumpSeconds, [this] { moveEnd(); });
}

void LayerAward::moveCursor() {
    uiTools::moveNodeToNodeChild(*cursor_, cell(current_), 1);
    // The current cell is raised over its neighbours and the rest are put back to 0, which also
    // lowers the cell that the cursor has just left.
    for (int index = 0; index < kCells; ++index) cell(index).setZOrder(index == current_ ? 1 : 0);
}

// The cells turn over like cards, one after another.
void LayerAward::setResetStart() {
    if (isRunning_) return;
    isRunning_ = true;
    cursor_->setVisible(false);
    initBoxInfo();
    StartResetOneAction(0);
}

void LayerAward::StartResetOneAction(int index) {
    // The turn to -120 degrees takes 0.2 seconds. Half way through, the next cell starts, so cell
    // 3 sets off about 0.3 seconds after cell 0, and at the end this cell gets its new picture.
    cell(index).runAction(
        act::together(cc::orbitCamera(2 * kFlipBeat, 1, 0, 0, -120, 0, 0),
                      act::sequence(act::delay(kFlipBeat), act::call([this, index] { NextResetOneAction(index); }),
                                    act::delay(kFlipBeat), act::call([this, index] { EndResetOneAction(index); }))));
}

void LayerAward::NextResetOneAction(int index) {
    if (index < kCells - 1) StartResetOneAction(index + 1);
}

void LayerAward::EndResetOneAction(int index) {
    updateShowGoodPic(index);
    // The last cell to start is also the last to end, so its turn frees the buttons for the whole
    // ring.
    if (index == kCells - 1) isRunning_ = false;
    // Picks up at -300, half a turn on from -120, so the slant stays the same but the front shows.
    // The last 60 degrees bring the cell flat again.
    cell(index).runAction(cc::orbitCamera(kFlipBeat, 1, 0, -300, -60, 0, 0));
}

engine::Scene* LayerAward::createScene() {
    return engine::sceneWith(engine::create<LayerAward>());
}

#include "dialogs/spare/LayerAward.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AtlasLabel.h"
#include "shell/Tools.h"
#include "shell/player/uiData.h"
#include "shell/ui/uiTools.h"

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

int drawCell() {
    int draw = LayerAward::getRand(100);
    for (int index = 0; index < LayerAward::kCells; ++index) {
        draw -= LayerAward::boxsRand[index];
        if (draw <= 0) return index;
    }
    return 0;
}

}  // namespace

bool LayerAward::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_Award.csb");
    rootNode->shift(spare::halfHeight());
    onClick(
        rootNode->require<Button>("Button_Close"), [this] { menuCloseCallback(); }, Press::Quiet);

    const auto bindBoth = [this](std::string_view name, const Callback& action) {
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
    for (int index = 0; index < kCells; ++index) updateShowGoodPic(index);
    updateShowData();
    return true;
}

int LayerAward::getRand(int n) {
    const int percent = Tools::getRandomInt(100);
    if (n == 0) return percent;
    return n > 0 ? percent % n : 0;
}

int LayerAward::getRandRegin(std::span<int> values) {
    for (;;) {
        int& picked = values[static_cast<size_t>(getRand(static_cast<int>(values.size())))];
        if (picked != -1) return std::exchange(picked, -1);
    }
}

void LayerAward::menuGoCallback() {
    if (std::exchange(uiData::isFirtFreeAwardGo, false) || uiData::addCoins(-kRunCoins)) setMovingStart();
    updateShowData();
}

void LayerAward::menuResetCallback() {
    if (std::exchange(uiData::isFirtFreeAwardReset, false) || uiData::addZuans(-kResetGems)) setResetStart();
    updateShowData();
}

Node& LayerAward::cell(int index) const {
    return rootNode->require(fmt::format("Panel_G_ID_{}", index));
}

void LayerAward::updateShowGoodPic(int index) {
    cell(index).require<Sprite>("Sprite_G_Pic").setPicture(fmt::format("res/uiaward/cj_good_{}.png", index));
    cell(index).require<AtlasLabel>("AtlasLabel_G_Count").setString(fmt::format(".{}", index + 1));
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
    stepsLeft_ = kLaps * kCells + (drawCell() - current_ + kCells) % kCells;
    speed_ = kFirstSpeed;
    wait_ = kTicksAtSpeedOne / speed_;
    schedule(kRunTimer, kTickSeconds, [this] { updatemMoveLogic(kTickSeconds); });
}

void LayerAward::updatemMoveLogic(float /*dt*/) {
    if (wait_-- > 0) return;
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
    for (int index = 0; index < kCells; ++index) cell(index).setZOrder(index == current_ ? 1 : 0);
}

// The cells turn over like cards, one after another.
void LayerAward::setResetStart() {
    isRunning_ = true;
    cursor_->setVisible(false);
    for (int index = 0; index < kCells; ++index) StartResetOneAction(index);
}

// Each a beat after the one before.
void LayerAward::StartResetOneAction(int index) {
    cell(index).runAction(
        act::sequence(act::delay(kFlipBeat * static_cast<float>(index)), act::rotate3DBy(2 * kFlipBeat, {0, -120, 0}),
                      act::call([this, index] { EndResetOneAction(index); }), act::rotate3DBy(kFlipBeat, {0, -60, 0})));
}

void LayerAward::EndResetOneAction(int index) {
    updateShowGoodPic(index);
    cell(index).setRotation3D({0, 60, 0});
    if (index == kCells - 1) isRunning_ = false;
}

engine::Scene* LayerAward::createScene() {
    return engine::sceneWith(engine::create<LayerAward>());
}

/*
 * Animates uiData::curBoxStarNum up to newBoxStarNum. init() writes the fixed numbers and the
 * starting bar, AniActionInEndLogic() starts the count once the entrance is over, and update()
 * then runs one step() at a time and redraws. The running count lives in uiData, so playing the
 * layer changes shared state.
 */
#include "map/starbox/LayerMapBoxPress.h"

#include "engine/scene/Scene.h"
#include "engine/ui/LoadingBar.h"
#include "map/starbox/StarBox.h"
#include "shell/CommonTables.h"
#include "shell/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr float kPauseSeconds = 0.3f;
constexpr float kStepSeconds = 0.01f;

int tierStart() {
    return uiData::boxOpenStarNum[boxTier()];
}

// Reads the entry after the tier's own, so boxOpenStarNum needs one entry more than there are
// tiers.
int tierEnd() {
    return uiData::boxOpenStarNum[boxTier() + 1];
}

// How far through its tier the stars counted so far take the box.
int countedPercent() {
    // The clamp keeps the result within 0 to 100. In a tier from 20 to 60 stars, 30 stars give 10
    // * 100 / 40 = 25, and 70 stars count as 60 and give 100.
    const int stars = std::clamp(uiData::curBoxStarNum, tierStart(), tierEnd());
    return (stars - tierStart()) * 100 / (tierEnd() - tierStart());
}

}  // namespace

Scene* LayerMapBoxPress::createScene() {
    return sceneWith(create<LayerMapBoxPress>());
}

bool LayerMapBoxPress::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_map_boxpress.csb");
    rootNode->shift(spare::halfHeight());
    rootNode->require<Sprite>("Sprite_Box_Pre").setPicture(CommonTables::BoxTypeButtonPictures[boxTier()]);
    rootNode->require<Sprite>("Sprite_Box_Next").setPicture(CommonTables::BoxTypeButtonPictures[boxTier(1)]);
    showNumber(*rootNode, "AtlasLabel_num_pre", tierStart());
    showNumber(*rootNode, "AtlasLabel_num_next", tierEnd());
    showNumber(*rootNode, "AtlasLabel_num_need", std::max(tierEnd() - uiData::newBoxStarNum, 0));

    shownPercent_ = countedPercent();
    updateShowData();
    playSound(SoundEffect::DialogOpen);
    scheduleUpdate();
    return true;
}

void LayerMapBoxPress::setItemBoxPress(ObjBoxPress* widget) {
    widget_ = widget;
    if (widget_) widget_->StartAppearAni();
    updateShowData();
}

void LayerMapBoxPress::AniActionInEndLogic() {
    counting_ = true;
    secondsToStep_ = kPauseSeconds;
}

void LayerMapBoxPress::update(float dt) {
    if (!counting_) return;
    secondsToStep_ -= dt;
    if (secondsToStep_ > 0) return;
    // A frame runs one step at most, however large dt was; the time left over is dropped.
    secondsToStep_ = kStepSeconds;
    step();
    updateShowData();
}

// The bar catches up with each star before the next is counted.
void LayerMapBoxPress::step() {
    // In a tier 40 stars wide, going from 10 to 11 stars raises the target from 25 to 27, so two
    // steps move the bar before star 12 is counted.
    if (shownPercent_ < countedPercent()) {
        ++shownPercent_;
    } else if (uiData::curBoxStarNum < uiData::newBoxStarNum) {
        ++uiData::curBoxStarNum;
    } else {
        // Also brings the count back down if it began above newBoxStarNum.
        uiData::curBoxStarNum = uiData::newBoxStarNum;
        counting_ = false;
        if (widget_) widget_->StartOutAni();
        AniActionOut();
    }
}

void LayerMapBoxPress::updateShowData() {
    const auto percent = static_cast<float>(shownPercent_);
    auto& bar = rootNode->require<LoadingBar>("LoadingBar_press");
    bar.setPercent(percent);

    Node& star = rootNode->require("Sprite_star");
    star.setPosition(bar.getPosition() + Vec2{bar.getContentSize().width * percent / 100, 0});
    showNumber(star, "AtlasLabel_num_cur", uiData::curBoxStarNum);
    if (widget_) widget_->updateShowPercent();
}

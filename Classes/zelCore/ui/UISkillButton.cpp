/*
 * Combines an inner button, a cover and a count label, and sets them from what refreshCallback
 * writes into wanted_. Each update runs the callback first and then touches the cover and the
 * label only where a value has changed. Size and visibility are passed on to the parts.
 */
#include "zelCore/ui/UISkillButton.h"

#include "engine/base/Post.h"
#include "zelCore/Tools.h"
#include "zelCore/ui/UILabelT.h"
#include "zelCore/ui/UIManager.h"

namespace cc {

using namespace engine;

UISkillButton::UISkillButton(std::string_view form, std::string_view element, const UISourceControlData& source)
    : innerButton(create<UIButton>(form, "", source)), skillId_(source.intAt(SkillId)) {
    innerButton->setPosition({});
    addChild(innerButton);

    if (const std::string picture = source.textAt(CoverPicture); !picture.empty()) cover->setPicture(picture);
    cover->setName("cover");
    cover->setVisible(false);
    addChild(cover);

    const std::vector<std::string> style = source.listAt(CountStyle);
    countLabel = UILabelT::CreateLabelTTFWithUISourceControlData(
        UIManager::getInstance().getUISourceControlData(itemOr(style, 0), itemOr(style, 1)));
    countLabel->setName("count");
    countLabel->setPosition(source.pointAt(CountPos));
    countLabel->setVisible(false);
    addChild(countLabel);

    // The overridden setContentSize and setVisible use the parts, so these are made before the
    // element is set up.
    initElement(form, element, source);
    scheduleUpdate();
}

void UISkillButton::setContentSize(Size size) {
    UIBase::setContentSize(size);
    innerButton->setContentSize(size);
    cover->setContentSize(size);
}

void UISkillButton::setVisible(bool visible) {
    UIBase::setVisible(visible);
    innerButton->setVisible(visible);
}

void UISkillButton::update(float) {
    const Wanted shown = wanted_;
    // The callback runs from a copy, so it may replace refreshCallback while it runs.
    if (const auto callback = refreshCallback) callback(*this, wanted_, skillId_);
    showAnimation();
    if (wanted_.coverHidden != shown.coverHidden) cover->setVisible(!wanted_.coverHidden);
    if (wanted_.count != shown.count) {
        countLabel->setString(Tools::toString(wanted_.count));
        countLabel->setVisible(wanted_.count > 0);
    }
}

void UISkillButton::showAnimation() {
    const AnimationID& wanted = wanted_.wantedAnimation;
    // An id that was already tried returns here, so the player is not created anew every frame.
    if (wanted.animationId < 0 || wanted.actionId < 0 || wanted == currentAnimation) return;
    currentAnimation = wanted;
    // Once a player exists, a new id is only noted and does not change what plays.
    if (player) return;
    player = AniPlayer::create(currentAnimation);
    post(selfWatcher.guard([this] { innerButton->addChild(player); }));
}

}  // namespace cc

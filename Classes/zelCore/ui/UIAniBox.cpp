/*
 * Loops one animation inside an element, taking its file and offset from the element's data
 * blocks.
 */
#include "zelCore/ui/UIAniBox.h"

#include "zelCore/ui/UIManager.h"

namespace cc {

AniPlayer* createUIAniPlayer(int fileId, int actionId) {
    return AniPlayer::create(UIManager::getInstance().getAniFileNameByUIAniID(fileId),
                             {.animationId = fileId, .actionId = actionId, .playType = AniPlayType::Loop});
}

UIAniBox::UIAniBox(std::string_view form, std::string_view element, const UISourceControlData& source)
    : UIBase(form, element, source) {
    // A setting of 10 and an offset of 3 play action 13.
    addChild(createUIAniPlayer(block(UIBlock::AnimationFile), source.intAt(2) + block(UIBlock::AnimationOffset)));
}

}  // namespace cc

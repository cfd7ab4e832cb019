// An element that loops an animation of its animation file.
#pragma once

#include "zelCore/component/animation/AniPlayer.h"
#include "zelCore/ui/UIBase.h"

namespace cc {

// A looping player for a file of UIManager's list, or else for the frame animation of that id. May be null.
AniPlayer* createUIAniPlayer(int fileId, int actionId);

// Settings: 2 the animation id, to which the element's offset is added.
class UIAniBox : public UIBase {
public:
    UIAniBox(std::string_view form, std::string_view element, const UISourceControlData& source);
};

}  // namespace cc

// A button with an animation, a cover and a count, all of which a callback supplies every frame.
#pragma once

#include "engine/ui/TextLabel.h"
#include "zelCore/component/animation/AniPlayer.h"
#include "zelCore/ui/UIButton.h"

namespace cc {

class UISkillButton : public UIBase {
public:
    // The positions of the source data.
    enum Setting {
        ButtonPicture = 2,
        CoverPicture,
        SkillId,     // Passed to the refresh callback.
        CountStyle,  // A form and one of its elements, joined by "|".
        CountPos,    // Takes two positions.
    };

    struct Wanted {
        AnimationID wantedAnimation;  // The first that can be played stays for good.
        bool coverHidden = true;
        int count = 0;  // Shown while above 0.
    };

    UISkillButton(std::string_view form, std::string_view element, const UISourceControlData& source);

    // These go to the inner button.
    void setTouchEnterCallback(Callback callback) override { innerButton->setTouchEnterCallback(callback); }
    void setTouchingCallback(Callback callback) override { innerButton->setTouchingCallback(callback); }
    void setTouchEndCallback(Callback callback) override { innerButton->setTouchEndCallback(callback); }
    void setTouchDoubleCallback(Callback callback) override { innerButton->setTouchDoubleCallback(callback); }
    void setTouchCancelCallback(Callback callback) override { innerButton->setTouchCancelCallback(callback); }
    void setTouchEnable(bool enable) override { innerButton->setTouchEnable(enable); }
    bool isTouchEnable() const override { return innerButton->isTouchEnable(); }
    void setEnableUserTouch(bool enable) override { innerButton->setEnableUserTouch(enable); }
    bool getEnableUserTouch() const override { return innerButton->getEnableUserTouch(); }

    void setContentSize(engine::Size size) override;
    void setVisible(bool visible) override;
    void update(float dt) override;

    std::function<void(UISkillButton&, Wanted&, int skillId)> refreshCallback;

private:
    void showAnimation();

    engine::RefPtr<UIButton> innerButton;
    engine::RefPtr<AniPlayer> player;
    engine::RefPtr<engine::Sprite> cover = engine::create<engine::Sprite>();
    engine::RefPtr<engine::TextLabel> countLabel;
    AnimationID currentAnimation;
    Wanted wanted_;
    int skillId_;
};

}  // namespace cc

// A picture that can be pressed, and the check box that is built on it.
#pragma once

#include "engine/render/Sprite.h"
#include "zelCore/ui/UIBase.h"

namespace cc {

// Settings: 2 its picture, which is stretched to the element.
class UIButton : public UIBase {
public:
    UIButton(std::string_view form, std::string_view element, const UISourceControlData& source);

    void setContentSize(engine::Size size) override;
    engine::Shader* getBaseGLProgramState() const override { return sprite_->getShader(); }
    engine::Sprite& getSprite() const { return *sprite_; }

protected:
    // Runs before the end callback.
    virtual void onClick();
    // An empty name keeps the picture that shows.
    void showPicture(std::string_view name);

private:
    bool covers(engine::Vec2 world) const;
    bool press(engine::Vec2 world);
    void release(bool clicked);
    void report(Callback callback);

    engine::RefPtr<engine::Sprite> sprite_ = engine::create<engine::Sprite>();
};

// Settings: 2 its picture while off, as it is at first, and 3 while on.
class UICheckBox : public UIButton {
public:
    UICheckBox(std::string_view form, std::string_view element, const UISourceControlData& source)
        : UIButton(form, element, source), offPicture_(source.textAt(2)), onPicture_(source.textAt(3)) {}

    bool isOn() const { return on_; }
    void setOn(bool on);

    Delegate<UIBase&> changeDelegate;

protected:
    void onClick() override { setOn(!on_); }

private:
    std::string offPicture_;
    std::string onPicture_;
    bool on_ = false;
};

}  // namespace cc

// A widget with a picture for each state. Titles and icons are plain children.
#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

// Touchable, and anchored at its centre. It has the size of its normal picture until setContentSize() gives it one of
// its own; the pictures then stretch to that, keeping the borders of those that have slices.
class Button : public Widget {
public:
    Button();
    explicit Button(std::string_view normalPicture);

    // A picture that cannot be loaded leaves the old one in place.
    bool setNormalPicture(std::string_view name);
    // Without one, the normal picture darkens a little.
    bool setPressedPicture(std::string_view name);
    // Shown while the button is not bright. Without one, the button is dimmed.
    bool setDisabledPicture(std::string_view name);

    // The picture for the present state.
    const Picture& getPicture() const;

    void setContentSize(Size size) override;

protected:
    bool isDimmed() const override { return !isBright() && !disabledPicture_; }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Picture normalPicture_;
    Picture pressedPicture_;
    Picture disabledPicture_;
    bool hasOwnSize_ = false;
};

}  // namespace engine

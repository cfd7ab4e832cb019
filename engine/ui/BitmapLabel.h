// Text in a font of pictures, described by a text-format ".fnt" file.
#pragma once

#include <memory>

#include "engine/render/Picture.h"
#include "engine/ui/Label.h"

namespace engine {

struct BitmapFont;

// A character that the font lacks is a content error, and is left out.
class BitmapLabel : public Label {
public:
    BitmapLabel() = default;
    explicit BitmapLabel(std::string_view fontFile, std::string_view text = {});

    // A font that cannot be loaded is a content error, and leaves the old one in place.
    bool setFont(std::string_view file);

protected:
    float advance(char32_t code, char32_t next) const override;
    float lineHeight() const override;
    void reportMissingLetters() const override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::shared_ptr<const BitmapFont> font_;
    Picture page_;
};

}  // namespace engine

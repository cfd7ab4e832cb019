// Numbers drawn from one picture: a row of equal cells that stand for consecutive characters.
#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Label.h"

namespace engine {

struct DigitAtlas {
    Picture picture;
    char first = '.';
    int cells = 12;  // '.', '/' and the ten digits.

    // From one character to the next, in points; each cell is drawn centred in that room. 0 is the cell's width.
    float advance = 0;
    // The same for the two signs, which are often narrower. 0 is `advance`.
    float dotAdvance = 0;
    float slashAdvance = 0;
};

// A character that the atlas lacks is a content error, and is left out; a space is an empty cell.
class AtlasLabel : public Label {
public:
    AtlasLabel() = default;
    explicit AtlasLabel(DigitAtlas atlas, std::string_view text = {});

    const DigitAtlas& getAtlas() const { return atlas_; }
    void setAtlas(DigitAtlas atlas);

protected:
    float advance(char32_t code, char32_t next) const override;
    float lineHeight() const override { return atlas_.picture.size.height; }
    void reportMissingLetters() const override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    bool hasCell(char32_t code) const;
    float cellWidth() const { return atlas_.picture.size.width / atlas_.cells; }

    DigitAtlas atlas_;
};

}  // namespace engine

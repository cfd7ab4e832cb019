// Any text, in the game's outline font, drawn sharp at the size at which it lands on the screen.
#pragma once

#include "engine/ui/Label.h"

namespace engine {

struct TextStyle {
    float size = 32;  // Points to the em.
    Color fill = kWhite;
    Color outline = kBlack;
    float outlineWidth = 0;  // Points beyond the letters' edge. It does not count towards the content size.
};

// Any bytes are harmless: a character that no font has shows as a box, and control characters do not show at all.
// Words in scripts whose letters join or stack are shaped whole, and what reads right to left does so.
class TextLabel : public Label {
public:
    TextLabel() = default;
    explicit TextLabel(std::string_view text, const TextStyle& style = {});

    const TextStyle& getStyle() const { return style_; }
    void setStyle(const TextStyle& style);

protected:
    float advance(char32_t code, char32_t next) const override;
    float lineHeight() const override;
    Paragraph split(std::u32string_view paragraph) const override;
    void reorder(std::u32string_view line, std::span<Piece> pieces, bool rightToLeft) const override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    TextStyle style_;
};

}  // namespace engine

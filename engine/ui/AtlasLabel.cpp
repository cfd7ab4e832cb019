/*
 * Supplies Label with measures taken from a row of equal cells, and draws each placed letter by
 * cutting its cell out of the picture. Changing the atlas changes those measures, so it lays the
 * text out again.
 */
#include "engine/ui/AtlasLabel.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

AtlasLabel::AtlasLabel(DigitAtlas atlas, std::string_view text) {
    setAtlas(std::move(atlas));
    setString(text);
}

void AtlasLabel::setAtlas(DigitAtlas atlas) {
    atlas_ = std::move(atlas);
    // The order matters: cellWidth() divides by `cells`, and the two signs fall back on the
    // finished `advance`. A picture 120 wide with 12 cells gives 10 for all three.
    atlas_.cells = std::max(atlas_.cells, 1);
    if (atlas_.advance <= 0) atlas_.advance = cellWidth();
    if (atlas_.dotAdvance <= 0) atlas_.dotAdvance = atlas_.advance;
    if (atlas_.slashAdvance <= 0) atlas_.slashAdvance = atlas_.advance;
    layOut();
}

bool AtlasLabel::hasCell(char32_t code) const {
    // With '.' first, '/' is cell 1 and '9' is cell 11.
    const int cell = static_cast<int>(code) - atlas_.first;
    return cell >= 0 && cell < atlas_.cells;
}

float AtlasLabel::advance(char32_t code, char32_t /*next*/) const {
    if (code != ' ' && !hasCell(code)) return 0;
    return code == '.' ? atlas_.dotAdvance : code == '/' ? atlas_.slashAdvance : atlas_.advance;
}

void AtlasLabel::reportMissingLetters() const {
    const auto isMissing = [this](const Letter& letter) { return !hasCell(letter.code); };
    if (atlas_.picture && std::ranges::any_of(getLetters(), isMissing)) {
        log::contentError("the digit atlas of \"{}\" cannot show \"{}\"", getName(), getString());
    }
}

void AtlasLabel::draw(Renderer& renderer, const DrawState& state) {
    const DrawState letterState = shrunk(state);
    const Size cell{cellWidth(), lineHeight()};
    for (const auto& [code, pen] : getLetters()) {
        if (!hasCell(code)) continue;
        const Vec2 source{(code - atlas_.first) * cell.width, 0};
        // A cell 10 wide with an advance of 6 is moved 2 to the left, overlapping both neighbours
        // equally.
        const Vec2 centring{(advance(code, 0) - cell.width) / 2, 0};
        renderer.drawPicture(atlas_.picture.part({source, cell}), {pen + centring, cell}, letterState);
    }
}

}  // namespace engine

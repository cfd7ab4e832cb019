#include "shell/ui/TextInputAction.h"

#include <algorithm>
#include <bit>

using namespace engine;

namespace {

constexpr float kBlinkSeconds = 0.6f;

// A first byte says the length by its leading ones. A stray continuation byte stands alone.
size_t characterLength(char first) {
    return static_cast<size_t>(std::clamp(std::countl_one(static_cast<unsigned char>(first)), 1, 6));
}

}  // namespace

TextInputAction& TextInputAction::replace(TextField& plain) {
    auto& field = *create<TextInputAction>();
    field.takePlaceOf(plain);
    return field;
}

int TextInputAction::utf8_to_charset(std::string_view text, std::vector<std::string>& out, int limit) {
    while (!text.empty()) {
        const std::string_view character = text.substr(0, characterLength(text.front()));
        limit -= static_cast<int>(character.size());
        if (limit < 0) break;
        out.emplace_back(character);
        text.remove_prefix(character.size());
    }
    return static_cast<int>(out.size());
}

void TextInputAction::setString(std::string_view text) {
    // The limit counts characters, as the field does while the player types: a name that could be typed is kept.
    size_t kept = 0;
    for (int characters = 0; kept < text.size() && (getMaxLength() <= 0 || characters < getMaxLength()); ++characters) {
        kept = std::min(text.size(), kept + characterLength(text[kept]));
    }
    m_pInputText = text.substr(0, kept);
    showName(!isInsertIME);
}

const std::string& TextInputAction::getInsertString() {
    maxCharLength = getMaxLength();
    return TextField::getString();
}

void TextInputAction::blick(float dt) {
    if (isInsertIME) return;
    timeIntervalBlick += dt;
    if (timeIntervalBlick < kBlinkSeconds) return;
    timeIntervalBlick = 0;
    if (!m_pInputText.empty()) showName(std::exchange(m_blick, !m_blick));
}

void TextInputAction::showName(bool withCursor) {
    TextField::setString(withCursor && !isPassword() ? m_pInputText + "|" : m_pInputText);
}

// The translations of the UI data's texts. Whoever uses the controls fills it at start.
#pragma once

#include "engine/base/StringMap.h"
#include "zelCore/SingletonT.h"
#include "zelCore/component/editorData/LookUp.h"

namespace cc {

struct MultiLanguageManager : SingletonT<MultiLanguageManager> {
    // A text without a translation stands for itself.
    std::string getString(std::string_view text) const { return valueOr(translations, text, std::string(text)); }

    engine::StringMap<std::string> translations;
};

}  // namespace cc

/*
 * Reads settings in two steps: the position picks an index, and the index picks a value in
 * UIManager. A position beyond the end becomes index -1, which the manager answers with zero or
 * empty.
 */
#include "zelCore/ui/UISourceControlData.h"

#include "zelCore/Tools.h"
#include "zelCore/component/editorData/LookUp.h"
#include "zelCore/ui/UIManager.h"

namespace cc {

int UISourceControlData::intAt(int position) const {
    return UIManager::getInstance().getControlIntDataByFindIndex(itemOr(indices, position, -1));
}

int UISourceControlData::idAt(int position) const {
    // Tells a missing id from a stored 0: with three indices, position 2 gives its value and
    // position 3 gives -1.
    return hasIndex(indices, position) ? intAt(position) : -1;
}

float UISourceControlData::floatAt(int position) const {
    return UIManager::getInstance().getControlFloatDataByFindIndex(itemOr(indices, position, -1));
}

std::string UISourceControlData::textAt(int position) const {
    const std::string text = UIManager::getInstance().getControlStringDataByFindIndex(itemOr(indices, position, -1));
    // listAt and intsAt read through here, so "empty" also gives them no pieces.
    return text == "empty" ? "" : text;
}

std::vector<std::string> UISourceControlData::listAt(int position) const {
    return splitList(textAt(position));
}

std::vector<int> UISourceControlData::intsAt(int position) const {
    std::vector<int> numbers;
    for (const std::string& piece : listAt(position)) numbers.push_back(Tools::toInt(piece));
    return numbers;
}

std::vector<std::string> splitList(std::string_view text) {
    return text.empty() ? std::vector<std::string>() : Tools::split(text, "|");
}

}  // namespace cc

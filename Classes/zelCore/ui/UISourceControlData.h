// A control's settings, by position. What each position means is up to the control; the first two are always its
// enter and out actions.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace cc {

struct UISourceControlData {
    // A position beyond the end reads as zero or empty, and as an id it reads -1.
    int intAt(int position) const;
    int idAt(int position) const;
    float floatAt(int position) const;
    // This position and the next.
    engine::Vec2 pointAt(int position) const { return {floatAt(position), floatAt(position + 1)}; }
    // The text "empty" is empty too.
    std::string textAt(int position) const;
    std::vector<std::string> listAt(int position) const;
    std::vector<int> intsAt(int position) const;

    std::vector<int> indices;  // Into UIManager's control values.
};

// The pieces of a text between its "|". An empty text has none.
std::vector<std::string> splitList(std::string_view text);

}  // namespace cc

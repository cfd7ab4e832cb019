// The picture stage: each folder of content/pictures becomes a sheet.
#pragma once

#include "tools/content/Job.h"

namespace content {

// A folder NAME gives "NAME.plist" and "NAME.png", then "NAME-2.plist" and so on if it needs more pages.
// "sheets.txt" says on which page each picture is.
std::vector<Job> planPictures(const std::filesystem::path& root);

// Each picture of content/icons, alone in a PNG of its own name: for the desktop, outside the game.
std::vector<Job> planIcons(const std::filesystem::path& root);

// A labelled contact sheet of the pictures in one source, as a PNG. `zoom` is in pixels per point.
std::string previewPictures(const std::filesystem::path& root, const std::filesystem::path& source, float zoom);

}  // namespace content

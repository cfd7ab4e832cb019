// Reads the particle editor's binary files, versions 100 to 106.
#pragma once

#include <optional>

#include "zelCore/component/editorData/ParticleEditorData.h"

namespace cc {

// Nothing when the file is missing or damaged. Of two records with one name, the first is kept.
std::optional<ParticleEditorRecords> readParticleEditorFile(std::string_view path);

}  // namespace cc

// The layout of an action file.
#pragma once

#include <optional>

#include "zelCore/InputStream.h"
#include "zelCore/component/action/ActionData.h"

namespace cc {

// `tables` with the file's types, entries and values appended. Nothing when the file is damaged.
std::optional<ActionTables> readActionDataFile(InputStream& in, ActionTables tables);

}  // namespace cc

// Reads skeletons in the Spine format's JSON, version 3.8. docs/framework.md lists what is passed over.
#pragma once

#include <memory>
#include <string_view>

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

// Null when the file is missing or damaged, or names a picture that the atlas lacks; the debug log says which.
std::shared_ptr<const SkeletonData> readSkeleton(std::string_view file, const Atlas& atlas);

}  // namespace engine::skeleton

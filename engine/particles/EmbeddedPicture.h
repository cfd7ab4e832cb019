// Pictures that a particle description carries inside itself: a picture file, gzipped, in base64.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

// Nothing when the text is not base64, does not unpack, unpacks to more than kMostEmbeddedBytes or is no picture.
// Whitespace in the text is passed over. Unpacked bytes that were never gzipped are taken as they are.
std::optional<Image> decodeEmbeddedPicture(std::string_view base64);

inline constexpr size_t kMostEmbeddedBytes = size_t{16} << 20;

}  // namespace engine

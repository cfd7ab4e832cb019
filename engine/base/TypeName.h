// The plain class name of a type, for logs and tools: "LayerMapV" for a Classes type in any namespace.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

std::string plainTypeName(const std::type_info& type);

}  // namespace engine

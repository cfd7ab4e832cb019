/*
 * Demangles the type's name and keeps what follows the last colon; if demangling fails, the raw
 * name is used.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine {

std::string plainTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string_view name = full ? full.get() : type.name();
    // Without a colon, npos + 1 wraps to 0 and the whole name stays.
    return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace engine

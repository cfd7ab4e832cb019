// What the readers of a skeleton file share. Each checks what it reads and throws Damaged, which readSkeleton()
// catches, so every index in the data that comes out can be trusted.
#pragma once

#include <stdexcept>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton::reading {

struct Damaged : std::runtime_error {
    using runtime_error::runtime_error;
};

inline void require(bool sound, const char* otherwise) {
    if (!sound) throw Damaged(otherwise);
}

inline void passOver(std::string_view feature, std::string_view owner) {
    log::warning("skeleton: \"{}\" of \"{}\" is not supported, and is passed over", feature, owner);
}

template <class T>
int indexOf(const std::vector<T>& items, std::string_view name) {
    const T* item = findNamed(items, name);
    if (!item) throw Damaged(fmt::format("nothing is named \"{}\"", name));
    return static_cast<int>(item - items.data());
}

// These give the fallback for a value that is missing.
float number(const Json& value, float fallback = 0);
std::string text(const Json& value, std::string_view fallback = "");
Vec2 pair(const Json& object, std::string_view x, std::string_view y, float fallback = 0);
ColorF color(const Json& value);
EventValues eventValues(const Json& object, const EventValues& fallback);

std::vector<float> numbers(const Json& array);
// A whole number from 0 up to, and not including, `limit`.
size_t below(float value, size_t limit);

// `data` has everything but its animations.
Animation readAnimation(std::string name, const Json& json, const SkeletonData& data);

}  // namespace engine::skeleton::reading

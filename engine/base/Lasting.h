// Process-wide objects that are built on first use and never destroyed, so that nothing depends on the order in which
// statics die at exit.
#pragma once

namespace engine {

// The one T for this Tag.
template <class T, class Tag = T>
T& lasting() {
    static T* const object = new T();
    return *object;
}

}  // namespace engine

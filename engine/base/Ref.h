// Reference counting for everything that lives in a scene: Ref, the owning RefPtr, and create<T>().
// Engine thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

template <class T>
class RefPtr;

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) {}  // A copy starts with no owners of its own.
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    int referenceCount() const { return references_; }

private:
    template <class T>
    friend class RefPtr;

    void retain() const { ++references_; }
    void release() const {
        if (--references_ == 0) destroy();
    }
    void destroy() const;

    mutable int references_ = 0;
};

// Shares ownership of a Ref. It converts to and from a plain pointer, which never owns.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object) {
        if (object_) static_cast<const Ref*>(object_)->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <std::derived_from<T> U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (object_) static_cast<const Ref*>(object_)->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

// Holds a reference until the end of the current frame.
void keepUntilFrameEnd(Ref* object);

// Drops those references. The director calls this last in every frame.
void drainFramePool();

// Makes a T that lives to the end of the frame, and from then on for as long as a parent or a RefPtr holds it.
// The arguments go to the constructor if it takes them, and then init() runs if there is one; otherwise they go to
// init(args...). Gives null when init fails.
template <std::derived_from<Ref> T, class... Args>
T* create(Args&&... args) {
    RefPtr<T> object;
    if constexpr (std::constructible_from<T, Args...>) {
        object = new T(std::forward<Args>(args)...);
        if constexpr (requires { object->init(); }) {
            if (!object->init()) return nullptr;
        }
    } else {
        object = new T();
        if (!object->init(std::forward<Args>(args)...)) return nullptr;
    }
    keepUntilFrameEnd(object);
    return object;
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): when init fails, the RefPtr's release deletes the object

}  // namespace engine

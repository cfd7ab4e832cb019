// Texts between the game's UTF-8 and Java. JNI's own "UTF" calls will not do: they speak a variant that encodes
// characters beyond the Basic Multilingual Plane differently, and must not be given malformed bytes.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace jni {

// A local reference. Null, with no exception pending, when Java is out of memory.
jstring toJava(JNIEnv& env, std::string_view text);

// "" for a null string.
std::string fromJava(JNIEnv& env, jstring text);

// Frees the local references made during its life. A thread that never returns to Java would keep them for ever.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env) : env_(env), pushed_(env.PushLocalFrame(kCapacity) == JNI_OK) {
        env.ExceptionClear();
    }
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() {
        if (pushed_) env_.PopLocalFrame(nullptr);
    }

private:
    static constexpr jint kCapacity = 16;

    JNIEnv& env_;
    bool pushed_;
};

// Whether the last call into Java threw. Clears the exception, as must happen before any further call.
bool threw(JNIEnv& env);

}  // namespace jni

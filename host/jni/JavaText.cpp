/*
 * Carries text across as a byte array, and has Java's String convert it from and to UTF-8 by
 * charset name.
 */
#include "host/jni/JavaText.h"

namespace jni {

// Leaves its local references, four on success, to the caller's frame, because the returned one
// must outlive this call.
jstring toJava(JNIEnv& env, std::string_view text) {
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = env.NewByteArray(size);
    // Skipped after a failed allocation, whose exception is still pending.
    const jstring charset = bytes ? env.NewStringUTF("UTF-8") : nullptr;
    if (threw(env)) return nullptr;
    env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));

    // Taking the class from an existing string saves a lookup by name.
    const jclass stringClass = env.GetObjectClass(charset);
    const jobject made =
        env.NewObject(stringClass, env.GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V"), bytes, charset);
    return threw(env) ? nullptr : static_cast<jstring>(made);
}

std::string fromJava(JNIEnv& env, jstring text) {
    if (!text) return {};
    const LocalFrame frame(env);
    const jstring charset = env.NewStringUTF("UTF-8");
    if (threw(env)) return {};
    const jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, charset));
    if (threw(env)) return {};

    const jsize size = env.GetArrayLength(bytes);
    // The size counts bytes, not characters: "é" needs two.
    std::string copy(size, '\0');
    env.GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(copy.data()));
    return copy;
}

bool threw(JNIEnv& env) {
    if (!env.ExceptionCheck()) return false;
    env.ExceptionClear();
    return true;
}

}  // namespace jni

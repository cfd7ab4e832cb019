/*
 * Passes each operation to call, which gets an environment for the current thread, opens a frame
 * for local references, builds the Java signature from the C++ types and looks the method up.
 * invoke then makes the JNI call that fits the result type, and checks for an exception before
 * using what came back. When one of these steps fails, the operation gets false, 0 or nullopt, and
 * the Java exception is cleared.
 */
#include "host/jni/JniHost.h"

#include <type_traits>

#include "engine/base/Log.h"
#include "host/jni/JavaText.h"

namespace {

using Text = std::optional<std::string>;

// Attaches a native thread at its first call, and detaches it when it ends.
JNIEnv* currentEnv(JavaVM& vm) {
    // A thread that was already attached leaves vm null here, so this code does not detach it.
    struct Attachment {
        JavaVM* vm = nullptr;
        ~Attachment() {
            if (vm) vm->DetachCurrentThread();
        }
    };
    thread_local Attachment attachment;

    void* env = nullptr;
    // A daemon, so that Java can shut down without waiting for this thread.
    if (vm.GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED && vm.AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
        attachment.vm = &vm;
    }
    return static_cast<JNIEnv*>(env);
}

// A type not named here is taken for a string, so a new kind of argument, such as float, needs its
// own line.
template <class T>
constexpr const char* typeSignature() {
    if (std::is_void_v<T>) return "V";
    if (std::is_same_v<T, bool>) return "Z";
    if (std::is_same_v<T, int> || std::is_enum_v<T>) return "I";
    return "Ljava/lang/String;";
}

jstring toArgument(JNIEnv& env, std::string_view text) {
    return jni::toJava(env, text);
}

// An enumerator crosses as its number, so the Java side must use the same numbers.
jint toArgument(JNIEnv&, auto number) {
    return static_cast<jint>(number);
}

template <class Result, class... Args>
Result invoke(JNIEnv& env, jclass owner, jmethodID method, const char* name, Args... args) {
    // Must run before the next JNI call and before the result is used, which means nothing after
    // an exception.
    const auto returned = [&] {
        if (!jni::threw(env)) return true;
        engine::log::warning("The host's {} threw an exception", name);
        return false;
    };
    if constexpr (std::is_void_v<Result>) {
        env.CallStaticVoidMethod(owner, method, args...);
        returned();
    } else if constexpr (std::is_same_v<Result, bool>) {
        const jboolean flag = env.CallStaticBooleanMethod(owner, method, args...);
        return returned() && flag;
    } else if constexpr (std::is_same_v<Result, int>) {
        const jint number = env.CallStaticIntMethod(owner, method, args...);
        return returned() ? number : 0;
    } else {
        const auto text = static_cast<jstring>(env.CallStaticObjectMethod(owner, method, args...));
        return returned() && text ? Text(jni::fromJava(env, text)) : std::nullopt;
    }
}

}  // namespace

// The class reference passed in may end with the native call that received it, and a JNIEnv
// belongs to one thread, so a global reference and the JavaVM are kept instead.
JniHost::JniHost(JNIEnv& env, jclass bridgeClass) : bridgeClass_(static_cast<jclass>(env.NewGlobalRef(bridgeClass))) {
    env.GetJavaVM(&vm_);
}

JniHost::~JniHost() {
    if (JNIEnv* const env = currentEnv(*vm_)) env->DeleteGlobalRef(bridgeClass_);
}

template <class Result, class... Args>
Result JniHost::call(const char* method, Args... args) {
    JNIEnv* const env = currentEnv(*vm_);
    if (!env) return Result();
    const jni::LocalFrame frame(*env);

    // showBanner gives "(Ljava/lang/String;I)V" and closeBanner "()V". The match is exact: hasFull
    // does not find a method that returns a boxed Boolean.
    const std::string signature = (std::string("(") + ... + typeSignature<Args>()) + ')' + typeSignature<Result>();
    const jmethodID id = env->GetStaticMethodID(bridgeClass_, method, signature.c_str());
    if (jni::threw(*env)) {
        engine::log::warning("The host has no method {}{}", method, signature);
        return Result();
    }
    return invoke<Result>(*env, bridgeClass_, id, method, toArgument(*env, args)...);
}

void JniHost::trackEvent(std::string_view name, std::string_view detail) {
    call("trackEvent", name, detail);
}

void JniHost::showBanner(std::string_view placement, int position) {
    call("showBanner", placement, position);
}

void JniHost::closeBanner() {
    call("closeBanner");
}

bool JniHost::hasRewardAd() {
    return call<bool>("hasRewardAd");
}

void JniHost::showRewardAd(std::string_view placement, RewardVideoId id) {
    call("showRewardAd", placement, id);
}

bool JniHost::hasFull(std::string_view placement) {
    return call<bool>("hasFull", placement);
}

void JniHost::loadFullAd(std::string_view placement) {
    call("loadFullAd", placement);
}

void JniHost::showFullAd(std::string_view placement) {
    call("showFullAd", placement);
}

std::optional<std::string> JniHost::getConfig(HostConfigId id) {
    return call<Text>("getConfig", id);
}

int JniHost::getRemoteConfigInt(std::string_view key) {
    return call<int>("getRemoteConfigInt", key);
}

bool JniHost::getRemoteConfigBoolean(std::string_view key) {
    return call<bool>("getRemoteConfigBoolean", key);
}

std::string JniHost::getRemoteConfigString(std::string_view key) {
    // A null from Java and a failed call both become "".
    return call<Text>("getRemoteConfigString", key).value_or("");
}

void JniHost::rate() {
    call("rate");
}

void JniHost::onQuit() {
    call("onQuit");
}

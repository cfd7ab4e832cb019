// The entry points that a Java host calls, from any thread. Each copies its arguments and posts them to a slot.
// Java finds them by symbol name, so a host declares only those it uses.

#include <jni.h>

#include <memory>

#include "bridge/ChatSDK.h"
#include "bridge/PostResult.h"
#include "bridge/ZelSDK.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "host/jni/JavaText.h"
#include "host/jni/JniHost.h"
#include "zelCore/Tools.h"

// The build turns each class path into the prefix of its symbols.
#define PASTE(prefix, name) prefix##_##name
// The prefix goes through this second macro because ## pastes its arguments unexpanded. Here the
// class symbol is expanded first, so a prefix that stands for Java_a_B and the name rr give
// Java_a_B_rr.
#define NATIVE(prefix, name) extern "C" JNIEXPORT void JNICALL PASTE(prefix, name)
#define BRIDGE_NATIVE(name) NATIVE(PIPWICK_BRIDGE_SYMBOL, name)
#define CHAT_NATIVE(name) NATIVE(PIPWICK_CHAT_SYMBOL, name)
#define PVP_NATIVE(name) NATIVE(PIPWICK_PVP_SYMBOL, name)

namespace {

// The overloads of copy are chosen by the JNI type of each argument. A jstring is a local
// reference that ends with the native call, so its text must be taken out before anything is
// posted.
std::string copy(JNIEnv* env, jstring text) {
    return jni::fromJava(*env, text);
}

bool copy(JNIEnv*, jboolean flag) {
    return flag != JNI_FALSE;
}

int copy(JNIEnv*, jint number) {
    return number;
}

// Calls copy once for each argument, still on the calling thread, where env and the references are
// valid. The arguments must stand in the order of the slot's parameters.
template <class Slot, class... Args>
void deliver(JNIEnv* env, const Slot& slot, Args... args) {
    postResult(slot, copy(env, args)...);
}

// The two overloads let deliverCoded test a mixed payload in one fold. A number cannot be missing,
// so only texts can stop a delivery.
bool isNull(jstring text) {
    return !text;
}

bool isNull(jint) {
    return false;
}

// An error carries only its code, and a success that lacks a text is dropped.
template <class Slot, class... Args>
void deliverCoded(JNIEnv* env, const Slot& slot, jint code, Args... payload) {
    if (code != ChatSDK::kSuccess) {
        // Makes an empty value for each payload argument without looking at the argument itself: a
        // null const char* for a text, 0 for a number. A failed onGetUserCount thus posts nullptr,
        // 0 and the code.
        postResult(slot, std::conditional_t<std::is_same_v<Args, jstring>, const char*, int>()..., code);
    } else if (!(isNull(payload) || ...)) {
        deliver(env, slot, payload..., code);
    }
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    // Returning JNI_ERR makes the JVM refuse the library.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    const jclass bridgeClass = env->FindClass(PIPWICK_BRIDGE_CLASS);
    // FindClass leaves an exception pending when it finds no class, so this is tested before
    // bridgeClass is used. A missing class costs only the JniHost: the library still loads.
    if (jni::threw(*env)) {
        engine::log::warning("The host has no class " PIPWICK_BRIDGE_CLASS);
    } else if (auto& host = engine::lasting<std::unique_ptr<JniHost>>(); !host) {
        // A host that exists already is kept. bridgeClass is a local reference, which ends when
        // this function returns.
        host = std::make_unique<JniHost>(*env, bridgeClass);
    }
    return JNI_VERSION_1_6;
}

BRIDGE_NATIVE(rr)(JNIEnv*, jclass, jboolean success, jint videoId) {
    ZelSDK::postRewardAdResult(success != JNI_FALSE, static_cast<RewardVideoId>(videoId));
}

BRIDGE_NATIVE(sns)(JNIEnv* env, jclass, jint a, jboolean b, jint c) {
    deliver(env, ZelSDK::snsCallback_, a, b, c);
}

// The bridge calls carry no result code and do not go through isNull, so a null text reaches
// jni::fromJava.
BRIDGE_NATIVE(lb)(JNIEnv* env, jclass, jboolean a, jboolean b, jstring text1, jstring text2) {
    deliver(env, ZelSDK::leaderBoardCallback_, a, b, text1, text2);
}

BRIDGE_NATIVE(sr)(JNIEnv* env, jclass, jint a, jboolean b, jstring text) {
    deliver(env, ZelSDK::serverCallback_, a, b, text);
}

BRIDGE_NATIVE(url)(JNIEnv* env, jclass, jint a, jboolean b, jstring text) {
    deliver(env, ZelSDK::cacheCallback_, a, b, text);
}

BRIDGE_NATIVE(aws)(JNIEnv* env, jclass, jint a, jstring text) {
    deliver(env, ZelSDK::adshowdCallback_, a, text);
}

BRIDGE_NATIVE(awc)(JNIEnv* env, jclass, jint a, jstring text) {
    deliver(env, ZelSDK::adclickedCallback_, a, text);
}

BRIDGE_NATIVE(awd)(JNIEnv* env, jclass, jint a, jstring text) {
    deliver(env, ZelSDK::adclosedCallback_, a, text);
}

BRIDGE_NATIVE(lar)(JNIEnv* env, jclass, jstring text, jboolean b) {
    deliver(env, ZelSDK::adloadCallback_, text, b);
}

// A host may call these four, with whatever parameters it declares. The game has no use for them.
BRIDGE_NATIVE(pv)(JNIEnv*, jclass) {}
BRIDGE_NATIVE(hal)(JNIEnv*, jclass) {}
BRIDGE_NATIVE(gr)(JNIEnv*, jclass) {}
BRIDGE_NATIVE(nd)(JNIEnv*, jclass) {}

// The value is passed on whatever it is, without a comparison with kSuccess.
CHAT_NATIVE(onInit)(JNIEnv* env, jclass, jint value) {
    deliver(env, ChatSDK::_onInitResult, value);
}

CHAT_NATIVE(onJoinRoom)(JNIEnv* env, jclass, jstring text, jint code) {
    deliverCoded(env, ChatSDK::_onJoinRoomResult, code, text);
}

CHAT_NATIVE(onJoinAutoAddRoom)(JNIEnv* env, jclass, jstring text, jint code) {
    deliverCoded(env, ChatSDK::_onJoinAutoAddRoomResult, code, text);
}

CHAT_NATIVE(onLeaveRoom)(JNIEnv* env, jclass, jstring text, jint code) {
    deliverCoded(env, ChatSDK::_onLeaveRoomResult, code, text);
}

// Written out instead of using deliverCoded, because digits comes as text and leaves as uint64_t,
// and because a failure posts true for the flag. A success with any of the four texts missing
// posts nothing.
CHAT_NATIVE(onTalking)(JNIEnv* env, jclass, jstring a, jstring b, jboolean flag, jstring c, jstring digits, jint code) {
    if (code != ChatSDK::kSuccess) {
        postResult(ChatSDK::_onTalkingResult, nullptr, nullptr, true, nullptr, uint64_t{0}, code);
    } else if (a && b && c && digits) {
        postResult(ChatSDK::_onTalkingResult, copy(env, a), copy(env, b), copy(env, flag), copy(env, c),
                   cc::Tools::toUInt64(copy(env, digits)), code);
    }
}

CHAT_NATIVE(onGetUserList)(JNIEnv* env, jclass, jstring text, jint code) {
    deliverCoded(env, ChatSDK::_onGetUserListResult, code, text);
}

// The code comes last in the slot as well, so a success posts text, count, code.
CHAT_NATIVE(onGetUserCount)(JNIEnv* env, jclass, jstring text, jint count, jint code) {
    deliverCoded(env, ChatSDK::_onGetUserCountResult, code, text, count);
}

CHAT_NATIVE(onGetTalkHistories)(JNIEnv* env, jclass, jstring text, jint code) {
    deliverCoded(env, ChatSDK::_onGetTalkHistoriesResult, code, text);
}

CHAT_NATIVE(onGetRoomInfoByPrefix)(JNIEnv* env, jclass, jstring text, jint code) {
    deliverCoded(env, ChatSDK::_onGetRoomInfoByPrefixResult, code, text);
}

PVP_NATIVE(onSetCloudData)(JNIEnv* env, jclass, jstring a, jstring b, jint value, jint code) {
    deliverCoded(env, ChatSDK::_onSetCloudDataResult, code, a, b, value);
}

PVP_NATIVE(onGetCloudData)(JNIEnv* env, jclass, jstring a, jstring b, jint code) {
    deliverCoded(env, ChatSDK::_onGetCloudDataResult, code, a, b);
}

PVP_NATIVE(onGetSimpleId)(JNIEnv* env, jclass, jstring a, jstring b, jint code) {
    deliverCoded(env, ChatSDK::_onGetSimpleIdResult, code, a, b);
}

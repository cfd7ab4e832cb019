/*
 * Starts a real Java VM inside the test program and exercises the bridge in both directions.
 * HostBridge calls go out to a Java class that notes them down, and takeJavaCalls fetches the
 * notes. Results sent from Java land in the slots of ZelSDK and ChatSDK, but only once
 * engine::runPosted has run on this thread. The VM is shared by the whole process, while the list
 * of heard results belongs to one test's fixture.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

#include "bridge/ChatSDK.h"
#include "bridge/ZelSDK.h"
#include "engine/base/Post.h"
#include "host/jni/JavaText.h"
#include "host/jni/JniHost.h"
#include "tests/support/Support.h"

using namespace testing;

// With this symbol, System.loadLibrary("game") takes the running program for the library.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_game(JavaVM* vm, void* reserved) {
    // The VM accepts a library built into the program only if it reports at least JNI 1.8, so a
    // success is turned into that version and a failure is passed on.
    return JNI_OnLoad(vm, reserved) == JNI_ERR ? JNI_ERR : JNI_VERSION_1_8;
}

namespace {

JNIEnv& startJava() {
    // The VM itself checks how JNI is used here, and the 32 MB heap is small enough for leaked
    // references to exhaust it.
    std::string options[] = {"-Xcheck:jni", "-Xint", "-Xmx32m", "-XX:-UsePerfData",
                             "-Djava.class.path=" + std::string(PIPWICK_TEST_HOST_JAR)};
    std::vector<JavaVMOption> list;
    // The options hold pointers into the strings, so the array has to outlive JNI_CreateJavaVM.
    for (std::string& option : options) list.push_back({option.data()});
    JavaVMInitArgs args{JNI_VERSION_1_8, static_cast<jint>(list.size()), list.data()};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &args) != JNI_OK) std::abort();
    return *static_cast<JNIEnv*>(env);
}

// Quotes keep an empty text ('') and the word 'null' apart from a null pointer.
std::string show(const char* text) {
    return text ? fmt::format("'{}'", text) : "null";
}

std::string show(RewardVideoId id) {
    return fmt::to_string(static_cast<int>(id));
}

std::string show(auto value) {
    return fmt::to_string(value);
}

class Jni : public Test {
protected:
    Jni() { runInJava("load"); }

    // The VM starts on first use and then stays. A JNIEnv is valid only on its own thread, so
    // other threads must not call this.
    static JNIEnv& env() {
        static JNIEnv& env = startJava();
        return env;
    }

    void runInJava(const char* method) {
        env().CallStaticVoidMethod(hostClass_, env().GetStaticMethodID(hostClass_, method, "()V"));
        if (!env().ExceptionCheck()) return;
        // Printing the exception also clears it; with one pending, hardly any further JNI call is
        // allowed.
        env().ExceptionDescribe();
        FAIL() << method;
    }

    std::string takeJavaCalls() {
        const jobject text = env().CallStaticObjectMethod(
            hostClass_, env().GetStaticMethodID(hostClass_, "takeCalls", "()Ljava/lang/String;"));
        return jni::threw(env()) ? "" : jni::fromJava(env(), static_cast<jstring>(text));
    }

    template <class... Args>
    void listen(const char* name, std::function<void(Args...)>& slot) {
        // The fold appends one word per argument: "reward" with true and 12 becomes "reward true
        // 12".
        slot = [=, this](Args... args) { heard_.push_back((std::string(name) + ... + (' ' + show(args)))); };
    }

    // What reaches the slots, which must be nothing before the engine thread takes its turn.
    std::vector<std::string> resultsOf(const char* javaMethod) {
        runInJava(javaMethod);
        EXPECT_THAT(heard_, IsEmpty());
        engine::runPosted();
        // Empties the list as well, so that a second call in the same test starts afresh.
        return std::exchange(heard_, {});
    }

private:
    // With no Java caller on the stack, FindClass asks the system class loader, which is why the
    // jar must be on the class path. It runs before the constructor's body, which needs the class.
    jclass hostClass_ = env().FindClass("test_host/TestHost");
    std::vector<std::string> heard_;
};

void callEveryCommand() {
    // Two bytes, four bytes and a byte that is not UTF-8: Java must see E9, the single code point
    // 1F600 and the replacement character FFFD.
    HostBridge::trackEvent("é😀\xff");
    HostBridge::showBanner();
    HostBridge::closeBanner();
    HostBridge::showRewardAd(RewardVideoId::TaskBoard);
    HostBridge::loadFullAd();
    HostBridge::showFullAd();
    HostBridge::rate();
    HostBridge::onQuit();
}

TEST_F(Jni, EveryCallReachesJavaFromANativeThread) {
    std::jthread([] {
        callEveryCommand();
        EXPECT_TRUE(HostBridge::hasRewardAd());
        EXPECT_TRUE(HostBridge::hasFull());
        EXPECT_FALSE(HostBridge::hasFull("elsewhere"));
        EXPECT_EQ(HostBridge::getConfig(HostConfigId::CountryCode), "é😀7");
        EXPECT_EQ(HostBridge::getRemoteConfigInt("-42"), -42);
        EXPECT_TRUE(HostBridge::getRemoteConfigBoolean("1"));
        // The answer is two UTF-16 units shorter than the key: two emoji are four units, so one
        // whole emoji is left.
        EXPECT_EQ(HostBridge::getRemoteConfigString("😀😀"), "😀");
    }).join();
    EXPECT_EQ(takeJavaCalls(),
              "trackEvent <E9><1F600><FFFD> default,default\nshowBanner default 4\ncloseBanner\n"
              "showRewardAd default 19\nloadFullAd passlevel\nshowFullAd passlevel\nrate\nonQuit");
}

// This thread never returns to Java, which would free local references, so any that a call left
// behind would keep its strings alive. Forty keys of 1 MiB pass the 32 MB heap even without their
// answers.
TEST_F(Jni, CallsLeaveNoReferencesBehind) {
    // Together far more than Java's heap holds.
    const std::string key(1 << 20, 'k');
    for (int i = 0; i < 40; ++i) ASSERT_EQ(HostBridge::getRemoteConfigString(key).size(), key.size() - 2);
}

TEST_F(Jni, NullTextsAndExceptionsGiveTheDefaults) {
    EXPECT_EQ(HostBridge::getConfig(HostConfigId::UserId), "{}");
    EXPECT_EQ(HostBridge::getRemoteConfigString(""), "");
    EXPECT_EQ(HostBridge::getRemoteConfigString("x"), "");
    EXPECT_EQ(HostBridge::getRemoteConfigInt("x"), 0);
    EXPECT_FALSE(HostBridge::getRemoteConfigBoolean("x"));
    // Five calls but three lines: a null text gives the default quietly, while an exception is
    // logged too.
    EXPECT_THAT(test::takeLog(), AllOf(SizeIs(3), Each(HasSubstr("threw"))));
}

TEST_F(Jni, MissingMethodsAreSkipped) {
    // Object has none of the bridge's methods. The variable is not used again, but it has to live
    // through the calls below.
    const JniHost bare(env(), env().FindClass("java/lang/Object"));
    callEveryCommand();
    EXPECT_FALSE(HostBridge::hasRewardAd());
    EXPECT_FALSE(HostBridge::hasFull());
    EXPECT_EQ(HostBridge::getConfig(HostConfigId::CountryCode), "{}");
    EXPECT_EQ(HostBridge::getRemoteConfigInt("1"), 0);
    EXPECT_FALSE(HostBridge::getRemoteConfigBoolean("1"));
    EXPECT_EQ(HostBridge::getRemoteConfigString("key"), "");
    // Eight commands and six queries, with one line for each.
    EXPECT_THAT(test::takeLog(), AllOf(SizeIs(14), Each(HasSubstr("has no method"))));
}

TEST_F(Jni, BridgeResultsReachTheirSlotsOnceBound) {
    // With no slot bound yet, results must be dropped without harm.
    EXPECT_THAT(resultsOf("sendBridgeResults"), IsEmpty());
    listen("reward", ZelSDK::rewardAdCallback_);
    listen("sns", ZelSDK::snsCallback_);
    listen("board", ZelSDK::leaderBoardCallback_);
    listen("server", ZelSDK::serverCallback_);
    listen("cache", ZelSDK::cacheCallback_);
    listen("shown", ZelSDK::adshowdCallback_);
    listen("clicked", ZelSDK::adclickedCallback_);
    listen("closed", ZelSDK::adclosedCallback_);
    listen("loaded", ZelSDK::adloadCallback_);
    EXPECT_THAT(
        resultsOf("sendBridgeResults"),
        ElementsAre("reward true 12", "sns 1 false 2", "board true false 'é😀' ''", "server 3 true 'sr'",
                    "cache 4 false 'url'", "shown 5 'aws'", "clicked 6 'awc'", "closed 7 'awd'", "loaded 'lar' true"));
}

TEST_F(Jni, ChatResultsFollowTheirCodes) {
    EXPECT_THAT(resultsOf("sendChatSuccesses"), IsEmpty());
    listen("init", ChatSDK::_onInitResult);
    listen("join", ChatSDK::_onJoinRoomResult);
    listen("auto", ChatSDK::_onJoinAutoAddRoomResult);
    listen("leave", ChatSDK::_onLeaveRoomResult);
    listen("talk", ChatSDK::_onTalkingResult);
    listen("users", ChatSDK::_onGetUserListResult);
    listen("count", ChatSDK::_onGetUserCountResult);
    listen("history", ChatSDK::_onGetTalkHistoriesResult);
    listen("rooms", ChatSDK::_onGetRoomInfoByPrefixResult);
    listen("set", ChatSDK::_onSetCloudDataResult);
    listen("get", ChatSDK::_onGetCloudDataResult);
    listen("id", ChatSDK::_onGetSimpleIdResult);

    // A success has the code -1. The 12345678901234 does not fit into 32 bits, so it shows that
    // the number crosses as 64 bits.
    EXPECT_THAT(
        resultsOf("sendChatSuccesses"),
        ElementsAre("init 4", "join 'é😀' -1", "auto 'é😀' -1", "leave 'é😀' -1",
                    "talk 'a' 'b' false 'é😀' 12345678901234 -1", "users 'é😀' -1", "count 'é😀' 17 -1", "history 'é😀' -1",
                    "rooms 'é😀' -1", "set 'a' 'é😀' 9 -1", "get 'é😀' 'b' -1", "id 'a' 'é😀' -1"));
    // An error brings its code 5 with null texts and zero counts; init has no text and looks the
    // same either way.
    EXPECT_THAT(resultsOf("sendChatErrors"),
                ElementsAre("init 4", "join null 5", "auto null 5", "leave null 5", "talk null null true null 0 5",
                            "users null 5", "count null 0 5", "history null 5", "rooms null 5", "set null null 0 5",
                            "get null null 5", "id null null 5"));
    // A success whose texts are null must not reach its slot, so init alone is heard.
    EXPECT_THAT(resultsOf("sendChatSuccessesWithNullTexts"), ElementsAre("init 4"));
}

}  // namespace

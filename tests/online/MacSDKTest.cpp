/*
 * Rewrites raw/default.json between lookups to show when the remote config is read again, when an
 * earlier read is kept, and how keys are matched.
 */
#include "online/MacSDK.h"

#include <gmock/gmock.h>

#include "tests/support/Support.h"

namespace {

void ship(std::string_view text) {
    test::writeResource("raw/default.json", text);
}

TEST(MacSDK, ReadsUntilTheFileParsesThenFindsWholeKeysBeforePaths) {
    for (const char* unusable : {"{}", "{broken"}) {
        ship(unusable);
        EXPECT_FALSE(MacSDK::getRemoteConfig(nullptr).exists());
    }
    // The whole key "a.b" gives 1, where the path from a to b would give 2.
    ship(R"({"remoteconfig": {"a": {"b": 2, "d": 3}, "a.b": 1}})");
    EXPECT_EQ(MacSDK::getRemoteConfig("a.b").toInt(), 1);

    ship("[0]");
    // Still 3, from the earlier read.
    EXPECT_EQ(MacSDK::getRemoteConfig("a.d").toInt(), 3);
    EXPECT_FALSE(MacSDK::getRemoteConfig("a.c").exists());
    EXPECT_FALSE(MacSDK::getRemoteConfig("a.d.e").exists());
    EXPECT_TRUE(MacSDK::getRemoteConfig("").isObject());
}

TEST(MacSDK, ARootThatIsNoObjectReadsAsMissing) {
    ship(R"([{"remoteconfig": {"a": 1}}])");
    EXPECT_FALSE(MacSDK::getRemoteConfig("a").exists());
    EXPECT_FALSE(MacSDK::getRemoteConfig(nullptr).exists());
}

}  // namespace

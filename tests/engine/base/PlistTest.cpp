/*
 * Parses small property lists from text and checks the values read, their conversions and the
 * refusal of malformed input.
 */
#include <gtest/gtest.h>

#include "engine/base/Plist.h"

using namespace engine;

TEST(Plist, ReadsEveryKindOfValue) {
    const auto root = parsePlist(R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>count</key><integer>-3</integer> <!-- A remark. -->
        <key>huge</key><real> 1e300 </real>
        <key>spelt</key><string>2.5</string>
        <key>list</key><array><true/><dict><key>name</key><string>a &amp; b</string></dict></array>
    </dict></plist>)");
    ASSERT_TRUE(root);
    EXPECT_EQ((*root)["count"].asInt(), -3);
    // Beyond the range of int, so it is held at the largest one.
    EXPECT_EQ((*root)["huge"].asInt(), std::numeric_limits<int>::max());
    EXPECT_EQ((*root)["spelt"].asFloat(), 2.5f);
    EXPECT_TRUE((*root)["list"].asArray().at(0).asBool());
    EXPECT_EQ((*root)["list"].asArray().at(1)["name"].asString(), "a & b");
    // A missing key gives a value that can be asked further, down to the caller's default of 7.
    EXPECT_EQ((*root)["absent"]["deeper"].asFloat(7), 7);
}

TEST(Plist, RefusesMalformedText) {
    // 100,000 nested arrays: a parser that calls itself for each level would run out of stack
    // unless it limits the depth.
    std::string deep;
    for (const char* tag : {"<array>", "</array>"}) {
        for (int i = 0; i < 100'000; ++i) deep += tag;
    }
    for (const std::string& body :
         std::vector<std::string>{"", "<dict>", "<dict><key>a</key></dict>", "<real>nan</real>",
                                  "<dict><true/><true/></dict>", "<what/>", deep}) {
        EXPECT_FALSE(parsePlist("<plist>" + body + "</plist>")) << body.substr(0, 40);
    }
}

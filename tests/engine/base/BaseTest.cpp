/*
 * Checks writing and reading back JSON, looking up and replacing files, and work posted for a
 * later run. The file tests use real files on the resource and writable paths.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Post.h"
#include "tests/support/Support.h"

using namespace engine;
using testing::ElementsAre;

TEST(Json, WritesAnObjectOfStringsThatReadsBack) {
    EXPECT_EQ(Json::writeObject({}), "{}");
    const std::map<std::string, std::string> members{{"nick", "A \"B\"\n"}, {"head", "7"}, {"", ""}};
    const std::string text = Json::writeObject(members);
    EXPECT_EQ(text, R"({"":"","head":"7","nick":"A \"B\"\n"})");
    const auto read = Json::parse(text).members();
    ASSERT_EQ(read.size(), members.size());
    for (const auto& [name, value] : read) EXPECT_EQ(value.toString(), members.at(name)) << name;
}

TEST(Files, FindsNamesOnTheSearchPath) {
    // The length is given so that the zero byte inside the text is kept.
    const auto path = test::writeResource("notes/a.txt", std::string("a\0b", 3));
    EXPECT_EQ(files::read("notes/a.txt"), std::string("a\0b", 3));
    EXPECT_EQ(files::fullPath(path.native()), path);
    EXPECT_EQ(files::shortName("res/map/a.png"), "map/a.png");
    EXPECT_EQ(files::shortName("rescue/a.png"), "rescue/a.png");
    for (const char* missing : {"notes/A.txt", "notes", ""}) EXPECT_FALSE(files::read(missing)) << missing;
}

TEST(Files, AFailedReplacementKeepsTheOldBytes) {
    const auto file = files::writablePath() / "save";
    ASSERT_FALSE(files::replace(file, "old"));

    // A file size limit fails a write half way, as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    // Lowers the soft limit alone and keeps the hard one, so that the old limit can be set again.
    // The 1000 bytes then run into it at 100.
    const rlimit tight{100, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const std::error_code error = files::replace(file, std::string(1000, 'n'));
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_TRUE(error);
    EXPECT_EQ(files::read(file.native()), "old");
    // One entry: a failed replace leaves no half-written file beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files::writablePath()), {}), 1);
}

TEST(Posting, RunsInOrderAndWorkPostedByWorkWaitsAFrame) {
    std::vector<int> order;
    post([&] {
        order.push_back(1);
        post([&] { order.push_back(3); });
    });
    // Joined at once, so that 2 is certain to be posted after 1. The work posted from inside the
    // first piece waits for the second runPosted.
    std::jthread([&] { post([&] { order.push_back(2); }); }).join();
    EXPECT_TRUE(order.empty());
    runPosted();
    EXPECT_THAT(order, ElementsAre(1, 2));
    runPosted();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

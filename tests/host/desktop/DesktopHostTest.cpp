/*
 * Starts real DesktopHost objects and questions them mostly through the static HostBridge, so a
 * host has to be alive where those calls are made. What must last between starts is tested by
 * letting one host die and making another over the same writable directory. Video results and
 * leaderboard replies come later, so the tests wait for them.
 */
#include "host/desktop/DesktopHost.h"

#include <gmock/gmock.h>

#include "bridge/ZelSDK.h"
#include "engine/base/Files.h"
#include "online/LeaderBoard.h"
#include "tests/support/Await.h"

using namespace std::chrono_literals;
using namespace testing;
using engine::files::writablePath;
using zel::LeaderBoard;

namespace {

std::optional<std::string> idAtNextStart() {
    // The host is a temporary that dies with this statement, so each call is a full start and end,
    // and the id has to come from what the last host left behind.
    return DesktopHost({}).getConfig(HostConfigId::UserId);
}

TEST(DesktopHost, TheInstallationIdLastsAndADamagedOneIsReplaced) {
    const auto id = idAtNextStart();
    ASSERT_TRUE(id);
    EXPECT_EQ(idAtNextStart(), id);

    ASSERT_FALSE(engine::files::replace(writablePath() / "installation_id", "{}"));
    const auto replacement = idAtNextStart();
    EXPECT_THAT(replacement, AllOf(Optional(SizeIs(32)), Ne(id)));
    EXPECT_EQ(idAtNextStart(), replacement);
}

TEST(DesktopHost, TheCountryComesFromTheLocale) {
    DesktopHost host({});
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    for (const auto& [locale, country] :
         {std::pair{"pt_BR.UTF-8", "BR"}, {"de_AT@euro", "AT"}, {"C.UTF-8", "{}"}, {"x_../..", "{}"}}) {
        setenv("LANG", locale, 1);
        // The host was made before LANG was set, so the locale has to be read at each call. From
        // "pt_BR.UTF-8" the BR between the underscore and the dot is wanted; without a usable
        // country the answer is "{}".
        EXPECT_EQ(HostBridge::getConfig(HostConfigId::CountryCode), country) << locale;
    }
    setenv("LC_ALL", "ja_JP", 1);
    setenv("LANG", "en_US", 1);
    EXPECT_EQ(HostBridge::getConfig(HostConfigId::CountryCode), "JP");
}

TEST(DesktopHost, VideosEndAsConfigured) {
    using enum HostConfig::Video;
    for (const auto video : {Succeeds, Fails, Unavailable}) {
        DesktopHost host({.config = {.rewardedVideo = video}, .videoLength = 1ms});
        EXPECT_EQ(HostBridge::hasRewardAd(), video != Unavailable);

        std::vector<std::pair<bool, RewardVideoId>> results;
        ZelSDK::rewardAdCallback_ = [&](bool success, RewardVideoId id) { results.emplace_back(success, id); };
        HostBridge::showRewardAd(RewardVideoId::WheelSpin);
        HostBridge::showRewardAd(RewardVideoId::Undo);
        // Both videos are asked for before the test runs any posted work, so neither request may
        // be lost, and the results must keep the order of the requests.
        test::runPostedUntil([&] { return results.size() == 2; });
        EXPECT_THAT(results, ElementsAre(Pair(video == Succeeds, RewardVideoId::WheelSpin),
                                         Pair(video == Succeeds, RewardVideoId::Undo)));
    }
}

TEST(DesktopHost, RatesOnlyWithALinkAndQuitsEvenDuringAVideo) {
    std::vector<std::string> done;
    DesktopHost::Options options{.quit = [&] { done.push_back("quit"); },
                                 .openLink = [&](const std::string& link) { done.push_back(link); },
                                 .videoLength = 1h};
    // No link is set yet, so this call must add nothing to the list.
    DesktopHost(options).rate();
    options.config.storeLink = "https://store.invalid";
    {
        // The video lasts an hour, so the test ends soon only if neither onQuit nor the destructor
        // waits for it.
        DesktopHost host(options);
        HostBridge::rate();
        HostBridge::showRewardAd(RewardVideoId::Undo);
        HostBridge::onQuit();
    }
    EXPECT_THAT(done, ElementsAre("https://store.invalid", "quit"));
}

TEST(DesktopHost, RunsALastingLeaderboardOfItsOwnUnlessGivenOne) {
    {
        DesktopHost host({.leaderboardUrl = "https://boards.invalid"});
        EXPECT_EQ(LeaderBoard::getURL(), "https://boards.invalid");
        EXPECT_FALSE(std::filesystem::exists(writablePath() / "leaderboard.db"));
    }
    {
        DesktopHost host({});
        test::awaitReply([](auto done) { LeaderBoard::registerUser(LeaderBoard::makeUserInfo("Pip", "{}", 0), done); });
    }
    // Stays alive during the checks below, since SQLite removes the -wal file when the last
    // connection closes cleanly.
    DesktopHost host({});
    EXPECT_THAT(test::awaitReply(LeaderBoard::getUserName).body, HasSubstr("Pip"));

    // Each holds the player's user id.
    for (const char* file : {"installation_id", "leaderboard.db", "leaderboard.db-wal"}) {
        // With this mask a mode of 0600 passes and 0640 fails.
        const auto others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
        EXPECT_EQ(std::filesystem::status(writablePath() / file).permissions() & others, std::filesystem::perms::none)
            << file;
    }
}

}  // namespace

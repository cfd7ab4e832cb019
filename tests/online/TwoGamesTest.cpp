#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "host/leaderboard/Service.h"
#include "host/recording/RecordingHost.h"
#include "online/Boards.h"
#include "shell/save/uiRms.h"
#include "tests/support/Await.h"
#include "tests/support/GameRun.h"

using namespace testing;

namespace {

void awaitReplies() {
    test::runPostedUntil([] { return engine::http::pendingCount() == 0; });
}

TEST(TwoGames, SeeEachOtherOnOneService) {
    const auto service = leaderboard::Service::start({.database = engine::files::writablePath() / "boards.db"});
    // A run in a process and a data directory of its own.
    const auto runAs = [&](const std::string& player, const std::function<void()>& play) {
        test::inOwnProcess([&] {
            ASSERT_FALSE(engine::files::setWritablePath(engine::files::writablePath() / player));
            RecordingHost host;
            host.hostValues[HostConfigId::UserId] = player;
            zel::LeaderBoard::setURL(service->url());
            test::launchAt();
            play();
        });
    };
    const auto join = [](const char* name, int head, int score) {
        uiData::playerID = 1;
        uiData::PlayerName = name;
        uiData::headID = head;
        Boards::commitWeeklyScore(score);
        Boards::commitGlobalScore(score);
        awaitReplies();
        uiRms::writeRMS();
    };
    const auto expectPlace = [](const char* name, int rank) {
        Boards::fetchAll();
        awaitReplies();
        // The weekly board shows no avatars.
        EXPECT_THAT(uiData::Ins().weeklyRankList,
                    ElementsAre(FieldsAre(_, "Zoë", "US", 900, 0), FieldsAre(_, "Ann", "US", 500, 0)));
        EXPECT_THAT(uiData::Ins().globalRankList,
                    ElementsAre(FieldsAre(_, "Zoë", "US", 900, 2), FieldsAre(_, "Ann", "US", 500, 1)));
        EXPECT_THAT(std::tuple(uiData::PlayerName, uiData::theRst, uiData::theRstGlobal), FieldsAre(name, rank, rank));
    };

    runAs("first", [&] { join("Ann", 1, 500); });
    runAs("second", [&] {
        join("Zoë", 2, 900);
        expectPlace("Zoë", 1);
    });
    runAs("first", [&] { expectPlace("Ann", 2); });
}

}  // namespace

/*
 * Runs one leaderboard service and two players' games against it in processes of their own, and
 * checks that both players end up on both boards. The service starts first and hands its URL back
 * through a pipe; a game takes that URL, and a data directory and host user id named after its
 * player. What one run leaves for a later one lies in the service's database and in the player's
 * save, so the order of the three runs matters.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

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

// The service, in a process of its own. The games are forked from this one, and a fork copies the locks that the
// service's threads may hold at that moment, but not the threads that would let go of them.
class ServiceProcess {
public:
    explicit ServiceProcess(const std::filesystem::path& database) {
        int pipe[2];
        if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
        // Output still buffered here would be copied into the child and could be written twice.
        std::fflush(nullptr);
        process_ = fork();
        if (process_ == 0) {
            ::close(pipe[0]);
            const auto service = leaderboard::Service::start({.database = database});
            const std::string line = service->url() + "\n";
            if (::write(pipe[1], line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(1);
            ::close(pipe[1]);
            // Keeps the service alive as a local of this branch; the loop is there because pause
            // returns after a handled signal.
            for (;;) ::pause();
        }
        ::close(pipe[1]);
        // Blocks until the service has started, since the child writes its line after that. If the
        // child dies first, the read meets the end of the pipe and the URL stays empty, which the
        // test asserts against.
        for (char c = 0; ::read(pipe[0], &c, 1) == 1 && c != '\n';) url_ += c;
        ::close(pipe[0]);
    }
    ~ServiceProcess() {
        ::kill(process_, SIGKILL);
        ::waitpid(process_, nullptr, 0);
    }
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    const std::string& url() const { return url_; }

private:
    pid_t process_ = -1;
    std::string url_;
};

TEST(TwoGames, SeeEachOtherOnOneService) {
    const ServiceProcess service(engine::files::writablePath() / "boards.db");
    ASSERT_FALSE(service.url().empty());
    // A run in a process and a data directory of its own.
    const auto runAs = [&](const std::string& player, const std::function<void()>& play) {
        test::inOwnProcess([&] {
            // Set in the forked process alone, so the parent's path stays as it is and the second
            // run as "first" finds the directory of the first.
            ASSERT_FALSE(engine::files::setWritablePath(engine::files::writablePath() / player));
            RecordingHost host;
            host.hostValues[HostConfigId::UserId] = player;
            zel::LeaderBoard::setURL(service.url());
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
        // The last run sets no name of its own and reads Ann's from this save.
        uiRms::writeRMS();
    };
    const auto expectPlace = [](const char* name, int rank) {
        Boards::fetchAll();
        awaitReplies();
        // The weekly board shows no avatars.
        EXPECT_THAT(uiData::Ins().rankPlayersWeekly,
                    ElementsAre(FieldsAre(_, "Zoë", "US", 900, 0), FieldsAre(_, "Ann", "US", 500, 0)));
        EXPECT_THAT(uiData::Ins().rankPlayersGlobal,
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

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "tests/host/leaderboard/Players.h"

namespace {

class LeaderboardProgram : public Players {
protected:
    ~LeaderboardProgram() override {
        if (process_) end(SIGKILL);
    }

    // Starts pipwick-leaderboard, and points the client at the address that it prints.
    void start() {
        int output[2];
        ASSERT_EQ(pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const char* args[] = {PIPWICK_LEADERBOARD_PROGRAM, "--listen", "127.0.0.1:0", "--db",
                              databaseFile.c_str(),        nullptr};
        ASSERT_EQ(posix_spawn(&process_, args[0], &actions, nullptr, const_cast<char**>(args), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);

        std::string line;
        for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
        close(output[0]);
        LeaderBoard::setURL(line.substr(line.find("http")));
    }

    // Gives the wait status.
    int end(int signal) {
        int status = 0;
        kill(process_, signal);
        waitpid(std::exchange(process_, 0), &status, 0);
        return status;
    }

private:
    pid_t process_ = 0;
};

TEST_F(LeaderboardProgram, AnAcknowledgedCommitSurvivesAKill) {
    playAs("Ann");
    for (const int score : {10, 20, 30}) {
        start();
        commit(score);
        end(SIGKILL);

        start();
        EXPECT_EQ(summary(fetch()), fmt::format("#1 {0}: Ann {0}", score));
        EXPECT_EQ(end(SIGTERM), 0);
    }
}

}  // namespace

/*
 * Runs the built leaderboard program as a child process and talks to it over loopback, to test
 * what a service inside the test process could not: being killed, being asked to end, and refusing
 * to start. A test calls start before it uses the client, because every start brings a new port,
 * and then end, which also collects the exit status. What one run leaves to the next is the
 * database file alone, so a score seen after a restart must have been in it.
 */
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "host/leaderboard/Store.h"
#include "tests/host/leaderboard/Players.h"

namespace {

class LeaderboardProgram : public Players {
protected:
    ~LeaderboardProgram() override {
        // A test that stopped at a failed assertion may leave the program running; it must not
        // outlive the test.
        if (process_) end(SIGKILL);
    }

    // Starts pipwick-leaderboard, and points the client at the address that it prints.
    void start() {
        int output[2];
        ASSERT_EQ(pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        // Port 0 lets the system pick a free one, so the real address is known only from the line
        // that the program prints.
        const char* args[] = {PIPWICK_LEADERBOARD_PROGRAM, "--listen", "127.0.0.1:0", "--db",
                              databaseFile.c_str(),        nullptr};
        ASSERT_EQ(posix_spawn(&process_, args[0], &actions, nullptr, const_cast<char**>(args), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // While this process held the writing end too, the read below would never see the end of
        // the output if the program died early.
        close(output[1]);

        std::string line;
        // Blocks until the address line is complete, so a client call after start finds the
        // program's address set.
        for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
        close(output[0]);
        // If the program ended without printing an address, find gives npos and substr throws,
        // which fails the test here.
        LeaderBoard::setURL(line.substr(line.find("http")));
    }

    // Runs pipwick-leaderboard on `file` when it cannot start: gives its exit status and what it wrote.
    static std::pair<int, std::string> failToStart(const std::filesystem::path& file) {
        int output[2];
        EXPECT_EQ(pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
        const char* args[] = {PIPWICK_LEADERBOARD_PROGRAM, "--listen", "127.0.0.1:0", "--db", file.c_str(), nullptr};
        pid_t process = 0;
        EXPECT_EQ(posix_spawn(&process, args[0], &actions, nullptr, const_cast<char**>(args), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        std::string text;
        // Reads to the end before waiting, since a program blocked on a full pipe would never
        // exit. A program that did start would keep the pipe open and hold this up.
        for (char c = 0; read(output[0], &c, 1) == 1;) text += c;
        close(output[0]);
        int status = 0;
        waitpid(process, &status, 0);
        // This is the raw wait status: an exit code of 1 reads as 256, so compare it with 0 only.
        return {status, text};
    }

    // The port that the client was pointed at.
    static int port() {
        const std::string url = LeaderBoard::getURL();
        return std::stoi(url.substr(url.rfind(':') + 1));
    }

    // Gives the wait status.
    int end(int signal) {
        int status = 0;
        kill(process_, signal);
        // Zeroes process_ so that the destructor does not signal a process that is already gone. A
        // status of 0 means that the program exited by itself with 0; one that simply died of the
        // SIGTERM would give 15.
        waitpid(std::exchange(process_, 0), &status, 0);
        return status;
    }

private:
    // 0 while no program runs. It must never reach kill, where 0 means the whole process group of
    // the test.
    pid_t process_ = 0;
};

TEST_F(LeaderboardProgram, AnAcknowledgedCommitSurvivesAKill) {
    playAs("Ann");
    // The scores rise because a board keeps a player's best. The later rounds also show that a
    // file left by a kill still takes new commits.
    for (const int score : {10, 20, 30}) {
        start();
        commit(score);
        end(SIGKILL);

        start();
        EXPECT_EQ(summary(fetch()), fmt::format("#1 {0}: Ann {0}", score));
        EXPECT_EQ(end(SIGTERM), 0);
    }
}

TEST_F(LeaderboardProgram, NoAcknowledgedCommitIsLostToAKillDuringWrites) {
    constexpr int kWriters = 8;
    start();
    // Every score is another, so that the ranks need no arrivals; each writer raises its own player's.
    std::vector<std::atomic<int>> acknowledged(kWriters);
    std::vector<std::jthread> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        // The port is read once, here on the main thread, and copied into the writer.
        writers.emplace_back([&, writer, port = port()](std::stop_token stop) {
            httplib::Client client("127.0.0.1", port);
            for (int round = 1; !stop.stop_requested(); ++round) {
                // Round 3 of writer 5 gives 3 * 8 + 5 = 29. The remainder by 8 is the writer, so
                // no two writers ever tie, and each round beats the one before by 8.
                const int score = round * kWriters + writer;
                const std::string profile =
                    LeaderBoard::createJsonSentence(LeaderBoard::makeUserInfo(fmt::format("W{}", writer), "US", 1));
                // Posts by hand with a client per thread, because playAs changes the one host and
                // user info that all would share.
                const auto reply = client.Post(fmt::format(
                    "/api/index/setRaktype?appid={}&uid=secret-W{}&tag={}&score={}&type={}&country=US&uinfo={}",
                    LeaderBoard::getAppID(), writer, tag, score,
                    engine::http::percentEncode(fmt::format(R"({{"week":"{}"}})", week)),
                    engine::http::percentEncode(profile)));
                // There is no reply once the program has been killed, and that ends the writer.
                if (!reply) break;
                if (reply->body == R"({"status":1})") acknowledged[writer] = score;
            }
        });
    }
    // Waits until every writer has at least 20 rounds acknowledged: 19 * 8 + 7 is 159, still short
    // of 160. The writers keep going, so the kill falls among their commits.
    while (std::ranges::any_of(acknowledged, [](const auto& score) { return score < 20 * kWriters; }))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    end(SIGKILL);
    // Stops and joins the writers, so that nothing changes `acknowledged` while it is compared
    // below.
    writers.clear();

    start();
    playAs("W0");
    const Json data = fetch();
    ASSERT_EQ(data.size(), kWriters + 1u) << data.text();
    std::vector<int> shown;
    for (size_t i = 1; i < data.size(); ++i) shown.push_back(data[i]["s"].toInt().value());
    for (int writer = 0; writer < kWriters; ++writer) {
        playAs(fmt::format("W{}", writer));
        const Json own = fetch(false, 0, 0)[0];
        const int score = own["s"].toInt().value();
        // Not equality: the kill may come after a commit was stored but before its reply arrived.
        EXPECT_GE(score, acknowledged[writer]) << writer;
        EXPECT_EQ(own["r"].toInt(), 1 + std::ranges::count_if(shown, [&](int other) { return other > score; }));
    }
    EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater()));
    EXPECT_EQ(end(SIGTERM), 0);
}

TEST_F(LeaderboardProgram, EndsSoonOnATermWhileClientsHangAbout) {
    start();
    std::vector<int> slow;
    // Each of these sends half a request line and then stays silent, so the service has twenty
    // requests that never become complete.
    for (int i = 0; i < 20; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port()))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::send(socket, "GET /", 5, MSG_NOSIGNAL);
        slow.push_back(socket);
    }
    playAs("Ann");
    // The service must still answer a proper client while the others hang.
    commit(5);
    // Not a measure of speed: the term must not wait for the clients' time to run out.
    const auto termed = std::chrono::steady_clock::now();
    EXPECT_EQ(end(SIGTERM), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - termed, std::chrono::seconds(3));
    for (const int socket : slow) ::close(socket);
}

TEST_F(LeaderboardProgram, SaysWhatIsWrongWithAFileThatItCannotUse) {
    const auto folder = engine::files::writablePath();
    const auto make = [&](const char* name, const char* sql) {
        const auto file = folder / name;
        // The database is a temporary, closed at the end of this line, before the program opens
        // the file.
        leaderboard::Database(file).runScript(sql);
        return file;
    };
    const auto newer = [&] {
        const auto file = folder / "newer.db";
        leaderboard::Database database(file);
        // Making a Store lays out the tables; the version is raised afterwards, so that the layout
        // number is the one thing wrong with the file.
        leaderboard::Store{database};
        database.runScript("PRAGMA user_version = 99");
        return file;
    };
    ASSERT_FALSE(engine::files::replace(folder / "text.db", std::string(4096, 'x')));
    // A plain file where the path "plain/boards.db" needs a folder.
    ASSERT_FALSE(engine::files::replace(folder / "plain", "x"));
    const std::pair<std::filesystem::path, const char*> files[] = {
        {make("notes.db", "CREATE TABLE notes (text TEXT)"), "holds tables of another program (notes.text)"},
        {newer(), "was written by a newer leaderboard service (layout 99"},
        {make("other.db", "PRAGMA application_id = 7"), "belongs to another program"},
        {folder / "text.db", "is not a database"},
        {folder / "plain" / "boards.db", "cannot write"},
    };
    for (const auto& [file, why] : files) {
        const auto [status, text] = failToStart(file);
        EXPECT_NE(status, 0) << file;
        EXPECT_THAT(text, testing::HasSubstr(why));
        EXPECT_THAT(text, testing::HasSubstr("--db"));
    }
    // The refusal must leave the other program's file as it was, with no layout number written
    // into it.
    EXPECT_EQ(leaderboard::Database(folder / "notes.db").pragma("user_version"), 0);
}

TEST_F(LeaderboardProgram, SaysWhatIsWrongWithAFileOnAReadOnlyMount) {
    const auto mounted = engine::files::writablePath() / "mount";
    std::filesystem::create_directories(mounted);
    if (mount("tmpfs", mounted.c_str(), "tmpfs", 0, "size=1m") != 0) GTEST_SKIP() << "no right to mount here";
    // Declared right after the mount, so that a failed assertion, which returns early, unmounts
    // the folder too.
    struct Unmount {
        ~Unmount() { umount(folder.c_str()); }
        std::filesystem::path folder;
    } unmount{mounted};
    {
        // Closed again before the remount, which the system refuses while a file there is open for
        // writing.
        leaderboard::Database database(mounted / "boards.db");
        leaderboard::Store store(database);
    }
    ASSERT_EQ(mount(nullptr, mounted.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    // One file that exists but cannot be written, and one that cannot even be created.
    for (const char* name : {"boards.db", "new.db"}) {
        const auto [status, text] = failToStart(mounted / name);
        EXPECT_NE(status, 0);
        EXPECT_THAT(text,
                    testing::HasSubstr("(Read-only file system): give --db a file in a folder that this user may"));
    }
}

}  // namespace

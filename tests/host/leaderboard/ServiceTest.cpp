/*
 * Checks the leaderboard service over loopback connections, from LeaderBoard's client calls down
 * to raw bytes on a socket. The fixture starts a service on databaseFile and points LeaderBoard at
 * its URL, so that the client's calls reach it. statusOf builds requests by hand where a parameter
 * has to be wrong, and connectTo serves the tests whose clients send too little, too much or too
 * slowly. The tests of limits start a second service with tighter options on the same database.
 */
#include "host/leaderboard/Service.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "host/leaderboard/Database.h"
#include "tests/host/leaderboard/Players.h"

using namespace testing;
using engine::HttpMethod;
using leaderboard::Service;

namespace {

class LeaderboardService : public Players {
protected:
    // The body runs after all members are initialised, so the service is up and its URL known
    // although it is declared last.
    LeaderboardService() { LeaderBoard::setURL(service->url()); }

    using Query = std::map<std::string, std::optional<std::string>>;

    // Sends a request of a good commit's parameters, with `query` in place of some, and gives the reply's status.
    int statusOf(HttpMethod method, const char* operation, Query query) {
        // merge() takes over only the names that `query` lacks, so the caller's values win. A name
        // given as nullopt counts as present and keeps the good value out.
        query.merge(Query{{"appid", LeaderBoard::getAppID()},
                          {"uid", "secret-Ann"},
                          {"tag", tag},
                          {"score", "99"},
                          {"type", R"({"week":"202609"})"},
                          {"uinfo", R"({"head":"1","nick":"New","other":"US"})"},
                          {"country", "US"},
                          {"nick", "New"},
                          {"start", "0"},
                          {"end", "50"}});
        std::string url = fmt::format("{}/api/index/{}?", service->url(), operation);
        for (const auto& [name, value] : query) {
            // A nullopt leaves the parameter out altogether, while an empty string still sends
            // "uid=". The encoding keeps the JSON's quotes and braces from breaking the URL.
            if (value) url += name + '=' + engine::http::percentEncode(*value) + '&';
        }
        const auto reply = test::awaitReply([&](auto done) { engine::http::send({method, url}, done); });
        // A reply without a whole number as its status gives -1, so it passes neither for a
        // refusal (0) nor for a success (1).
        return Json::parse(reply.body)["status"].toInt().value_or(-1);
    }

    // A connection of its own to the service, which says nothing yet.
    static int connectTo(const Service& to) {
        const std::string url = to.url();
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // The caller owns the descriptor and has to close it.
        return socket;
    }

    // All that the service sends on the connection until it closes it.
    static std::string readToEnd(int socket) {
        std::string got;
        char buffer[4096];
        // recv() gives 0 once the other side has closed and -1 on an error; both end the loop and
        // keep what came before. It blocks for as long as the connection stays open and silent.
        for (ssize_t size = 0; (size = ::recv(socket, buffer, sizeof buffer, 0)) > 0;) got.append(buffer, size);
        return got;
    }

    // Leaves this player as the current one, so a fetch() that follows shows the board with their
    // own rank.
    void enter(const std::string& name, const std::string& country, int score) {
        playAs(name, country);
        commit(score);
    }

    const std::unique_ptr<Service> service = Service::start({.database = databaseFile});
};

TEST_F(LeaderboardService, AnyNicknameComesBackUnchanged) {
    const auto storedName = [] {
        return Json::parse(test::awaitReply(LeaderBoard::getUserName).body)["data"]["nick"].toString();
    };
    const std::string first = "a&b=c #\"d\" + é😀";
    // Besides SQL's quote it carries "%41", which would come back as "A" if it were decoded once
    // too often.
    const std::string second = "'); DROP TABLE players; --\\%41?";

    playAs(first);
    // A player who has not registered has no name to give.
    EXPECT_FALSE(accepted(LeaderBoard::getUserName));
    EXPECT_TRUE(accepted([&](auto done) { LeaderBoard::registerUser(info, done); }));
    EXPECT_EQ(storedName(), first);

    commit(5);
    EXPECT_TRUE(accepted([&](auto done) { LeaderBoard::updateUserName(second, done); }));
    EXPECT_EQ(storedName(), second);
    const std::string profile = LeaderBoard::createJsonSentence(LeaderBoard::makeUserInfo(second, "US", 7));
    // Row 0 is the asking player's own entry and the board's rows follow it. With one player both
    // carry the same profile, and the new name has to be in each.
    const Json data = fetch();
    EXPECT_EQ(data[0]["i"].toString(), profile);
    EXPECT_EQ(data[1]["i"].toString(), profile);
}

// Ann's later 20 does not lower her 50. Bob and Cy both have 40, but Bob got there first, and his
// repeated 40 does not put him behind Cy.
TEST_F(LeaderboardService, RanksBestScoresWithTiesToTheEarlier) {
    enter("Cy", "US", 10);
    enter("Ann", "US", 50);
    enter("Bob", "DE", 40);
    enter("Cy", "US", 40);
    enter("Ann", "US", 20);
    enter("Bob", "DE", 40);
    // A summary reads "#rank score: rows", and the rank is that of Bob, who entered last.
    EXPECT_EQ(summary(fetch()), "#2 40: Ann 50, Bob 40, Cy 40");
    EXPECT_EQ(summary(fetch(true)), "#1 40: Bob 40");

    playAs("Cy");
    // The rows run from 1 up to but not including 2, counted from zero, which is Bob alone. Cy's
    // own rank is still counted over the whole board.
    EXPECT_EQ(summary(fetch(false, 1, 2)), "#3 40: Bob 40");
    EXPECT_EQ(summary(fetch(true)), "#2 40: Ann 50, Cy 40");

    // Registering anew from another country moves Cy's score to that country's board without a new
    // commit.
    playAs("Cy", "DE");
    EXPECT_TRUE(accepted([&](auto done) { LeaderBoard::registerUser(info, done); }));
    EXPECT_EQ(summary(fetch(true)), "#2 40: Bob 40, Cy 40");
}

TEST_F(LeaderboardService, BoardsAndPeriodsAreApartAndStartEmpty) {
    playAs("Ann");
    // An empty board still answers with the player's own row: rank 0, score -1 and an empty
    // profile.
    EXPECT_EQ(fetch().text(), R"([{"r":0,"s":-1,"i":"{}"}])");
    commit(50);
    week = "202610";
    EXPECT_EQ(summary(fetch()), "#0 -1: ");
    // The best score is kept for each week by itself, so 5 counts here despite the 50 of the week
    // before.
    commit(5);
    EXPECT_EQ(summary(fetch()), "#1 5: Ann 5");
    tag = "another";
    EXPECT_EQ(summary(fetch()), "#0 -1: ");
}

TEST_F(LeaderboardService, RowsShowAnIdThatOpensNoAccount) {
    enter("Ann", "US", 50);
    enter("Bob", "US", 40);
    const Json data = fetch();
    EXPECT_THAT(data.text(), Not(HasSubstr("secret")));
    EXPECT_NE(data[1]["u"].toString(), data[2]["u"].toString());

    // Poses as Ann by the id that her row shows to everyone; a rename under it has to fail.
    host.hostValues[HostConfigId::UserId] = data[1]["u"].toString().value();
    EXPECT_FALSE(accepted([](auto done) { LeaderBoard::updateUserName("Mallory", done); }));
}

TEST_F(LeaderboardService, ABadRequestIsRefusedAndChangesNothing) {
    const auto status = [&](HttpMethod method, const char* operation, Query query) {
        return statusOf(method, operation, std::move(query));
    };
    enter("Ann", "US", 50);
    const std::string before = fetch().text();

    // Each entry spoils one parameter of an otherwise good commit, so the refusal can be put down
    // to it alone. 99999999999 is a proper number but does not fit in 32 bits.
    const Query::value_type badCommits[] = {
        {"appid", std::nullopt},
        {"uid", ""},
        {"uid", "{}"},
        {"tag", ""},
        {"score", "-1"},
        {"score", "99x"},
        {"score", "99999999999"},
        {"type", "{}"},
        {"type", R"({"year":"2026"})"},
        {"type", R"({"week":9})"},
        {"uinfo", "{"},
        {"uinfo", R"({"head":"x","nick":"New","other":"US"})"},
        {"uinfo", R"({"head":"1","nick":"New","other":"../x"})"},
        {"country", std::nullopt},
    };
    for (const auto& bad : badCommits)
        EXPECT_EQ(status(HttpMethod::Post, "setRaktype", {bad}), 0) << PrintToString(bad);
    for (const auto& nick : {std::string(), std::string(200, 'n')})
        EXPECT_EQ(status(HttpMethod::Post, "upNickName", {{"nick", nick}}), 0);
    // The end stays at statusOf's 50, so a start of 51 lies behind it.
    EXPECT_EQ(status(HttpMethod::Get, "getUserRakInfo", {{"start", "51"}}), 0);
    EXPECT_EQ(status(HttpMethod::Get, "getUserRakInfo", {{"end", "1000000"}}), 0);
    // The right operation by the wrong method, then an operation that the service does not have.
    EXPECT_EQ(status(HttpMethod::Get, "setRaktype", {}), 0);
    EXPECT_EQ(status(HttpMethod::Post, "deleteUser", {}), 0);

    // The profile is written before the score, so a failure here must undo it.
    leaderboard::Database database(databaseFile);
    // SQLite's FAIL stops the insert but leaves the transaction's earlier writes in place, so
    // undoing the profile is up to the service.
    database.runScript("CREATE TRIGGER full BEFORE INSERT ON scores BEGIN SELECT raise(FAIL, 'full'); END");
    EXPECT_EQ(status(HttpMethod::Post, "setRaktype", {}), 0);
    EXPECT_EQ(fetch().text(), before);

    database.runScript("DROP TRIGGER full");
    // The same parameters now succeed, which shows that the refusals above came from what was
    // changed in them.
    EXPECT_EQ(status(HttpMethod::Post, "setRaktype", {}), 1);
    // One row and not two: the commit went to Ann's own account, where it replaced both the 50 and
    // the name.
    EXPECT_EQ(summary(fetch()), "#1 99: New 99");
}

TEST_F(LeaderboardService, DoesNotStartOnATakenPortOrADamagedDatabase) {
    const std::string url = service->url();
    const auto other = engine::files::writablePath() / "other.db";
    // The database is a fresh one, so only the taken port can be the reason for not starting.
    EXPECT_FALSE(Service::start({.database = other, .port = std::stoi(url.substr(url.rfind(':') + 1))}));
    // Overwrites whatever the first attempt may have left there with 4096 bytes that are no
    // database.
    ASSERT_FALSE(engine::files::replace(other, std::string(4096, 'x')));
    EXPECT_FALSE(Service::start({.database = other}));
}

TEST_F(LeaderboardService, NamesThatAreNotCleanTextAreRefusedWhereTheyEnter) {
    // The explicit length of 7 keeps the text behind the null byte, where a plain literal would
    // end. The second row has a byte that UTF-8 never uses, an overlong form, a surrogate, a
    // sequence cut short and a code point above U+10FFFF.
    const std::string badNames[] = {
        "Ann\nBob", "Ann\tBob",    std::string("Ann\0Bob", 7), "Ann\x7f",     "Ann\xc2\x85",          // controls
        "Ann\xff",  "Ann\xc0\xaf", "Ann\xed\xa0\x80",          "Ann\xe2\x82", "Ann\xf4\x90\x80\x80",  // not UTF-8
    };
    const auto asInfo = [](const std::string& nick) {
        return LeaderBoard::createJsonSentence(LeaderBoard::makeUserInfo(nick, "US", 1));
    };
    enter("Ann", "US", 50);
    const std::string before = fetch().text();
    for (const std::string& nick : badNames) {
        const std::string shown = Json::quote(nick);
        // A name can come in by itself or inside a profile, so each operation that takes one is
        // tried.
        EXPECT_EQ(statusOf(HttpMethod::Post, "setUserInfo", {{"uinfo", asInfo(nick)}}), 0) << shown;
        EXPECT_EQ(statusOf(HttpMethod::Post, "upNickName", {{"nick", nick}}), 0) << shown;
        EXPECT_EQ(statusOf(HttpMethod::Post, "setRaktype", {{"uinfo", asInfo(nick)}}), 0) << shown;
    }
    EXPECT_EQ(fetch().text(), before);

    // Names beyond ASCII are fine. The no-break space U+00A0 lies just past the control characters
    // that end at U+009F, and it has to come back untrimmed.
    for (const std::string nick : {"Zo\u00eb", "\u00a0Pip\u00a0", "\U0001F600", "\u4e2d\u6587"}) {
        EXPECT_EQ(statusOf(HttpMethod::Post, "upNickName", {{"nick", nick}}), 1) << nick;
        EXPECT_EQ(profileOf(fetch()[1])["nick"].toString(), nick);
    }
}

TEST_F(LeaderboardService, IdleAndTricklingClientsDoNotKeepOthersWaiting) {
    enter("Ann", "US", 50);
    std::vector<int> idle;
    for (int i = 0; i < 1000; ++i) idle.push_back(connectTo(*service));
    // Each sends a byte of its head now and then, well within the time for the whole head.
    std::atomic<int> cut = 0;
    // Declared after `cut`, so the threads are joined before the counter that they refer to goes
    // away.
    std::vector<std::jthread> tricklers;
    for (int i = 0; i < 40; ++i) {
        tricklers.emplace_back([&, socket = connectTo(*service)](std::stop_token stop) {
            const std::string head = "GET /api/index/getUserRakInfo?appid=1 HTTP/1.1\r\nX-Slow: ";
            // The index wraps round at the end of the text, which has no blank line, so the head
            // never ends however long this runs.
            for (size_t sent = 0; !stop.stop_requested(); ++sent) {
                // Without MSG_NOSIGNAL, sending on a connection that the service has closed would
                // end the whole test process by SIGPIPE.
                if (::send(socket, &head[sent % head.size()], 1, MSG_NOSIGNAL) != 1) {
                    ++cut;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            ::close(socket);
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(summary(fetch()), "#1 50: Ann 50");
    // The fetches were answered alongside the slow clients, not by cutting them off.
    EXPECT_EQ(cut, 0);
    // All are told to stop before any is joined, so their pauses overlap. Stopped one by one by
    // clear(), 40 threads could take up to 40 x 0.1 s = 4 s.
    for (std::jthread& trickler : tricklers) trickler.request_stop();
    tricklers.clear();
    for (const int socket : idle) ::close(socket);
}

TEST_F(LeaderboardService, EveryRequestIsBoundedInSizeAndTime) {
    const auto other = Service::start({.database = databaseFile, .requestTime = std::chrono::milliseconds(300)});
    ASSERT_TRUE(other);
    // Sends the bytes `times` times, 50 ms apart, and gives the reply's first line, or "" if none
    // came. It returns only once the service closes the connection, so each case also checks that
    // it does.
    const auto replyTo = [&](std::string_view bytes, int times) {
        const int socket = connectTo(*other);
        for (int i = 0; i < times; ++i) {
            ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        const std::string got = readToEnd(socket);
        ::close(socket);
        return got.substr(0, got.find("\r\n"));
    };
    // Each byte comes only 50 ms after the last, but 20 of them take a second: the 300 ms are for
    // the whole request, not for each pause.
    EXPECT_EQ(replyTo("G", 20), "HTTP/1.1 408 Request Timeout");
    EXPECT_EQ(replyTo("", 0), "");
    // 4 x 3000 bytes are sent within about 200 ms, so it is the size that is refused and not the
    // time.
    EXPECT_EQ(replyTo(std::string(3000, 'x'), 4), "HTTP/1.1 431 Request Header Fields Too Large");
    // Even a body of five bytes is too large.
    EXPECT_EQ(replyTo("POST /api/index/upNickName HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", 1),
              "HTTP/1.1 413 Content Too Large");
    EXPECT_EQ(replyTo("nonsense\r\n\r\n", 1), "HTTP/1.1 400 Bad Request");
}

TEST_F(LeaderboardService, TheOldestUnfinishedConnectionMakesRoomForANewOne) {
    const auto other = Service::start({.database = databaseFile, .connections = 20});
    ASSERT_TRUE(other);
    // Moves the client from the fixture's service to this one, the one with only 20 connections.
    LeaderBoard::setURL(other->url());
    enter("Ann", "US", 50);
    std::vector<int> idle;
    for (int i = 0; i < 100; ++i) idle.push_back(connectTo(*other));
    EXPECT_EQ(summary(fetch()), "#1 50: Ann 50");
    char byte = 0;
    // A result of 0 means that the service closed the connection; -1 means that there is nothing
    // to read yet and it is still open.
    EXPECT_EQ(::recv(idle.front(), &byte, 1, MSG_DONTWAIT), 0) << "closed";
    EXPECT_EQ(::recv(idle.back(), &byte, 1, MSG_DONTWAIT), -1) << "waiting";
    for (const int socket : idle) ::close(socket);
}

}  // namespace

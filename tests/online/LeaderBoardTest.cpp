/*
 * Checks the leaderboard client against a loopback server that answers with the method and target
 * of the request it got, so a test reads what was sent out of the reply body. The fixture points
 * the client at that server and supplies the user ID through a recording host. Cases that must not
 * send compare the shared request counter with zero, and the success check is mostly fed hand-made
 * replies without the network.
 */
#include "online/LeaderBoard.h"

#include <gmock/gmock.h>

#include "host/recording/RecordingHost.h"
#include "tests/support/Await.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Support.h"

using namespace testing;
using test::awaitReply;
using zel::LeaderBoard;
using enum LeaderBoard::LeaderBoradType;

namespace {

class LeaderBoardClient : public Test {
protected:
    LeaderBoardClient() {
        host.hostValues[HostConfigId::UserId] = "secret id";
        // Even with a slash added here, the targets expected below start with a single one.
        LeaderBoard::setURL(server.url() + '/');
    }

    RecordingHost host;
    // Atomic because httplib runs handlers on its own threads. Declared before the server, so it
    // outlives the handler that writes to it.
    std::atomic<int> requests = 0;
    test::LoopbackServer<> server{[this](const httplib::Request& request, httplib::Response& response) {
        ++requests;
        response.body = request.method + ' ' + request.target;
    }};
};

TEST_F(LeaderBoardClient, WritesEachRequestAsTheServiceExpectsIt) {
    // The quote needs JSON escaping and the ampersand percent-encoding, so this name shows that
    // both are applied, in that order.
    const auto info = LeaderBoard::makeUserInfo("A&\"", "DE", 3);
    const auto sent = [](const std::function<void(LeaderBoard::Callback)>& send) { return awaitReply(send).body; };
    // The query is a template of its own: {uid} and {uinfo} are filled in first, then the result
    // goes behind the app ID. The space in "secret id" has to arrive as %20.
    const auto expected = [](const char* method, const char* operation, const char* query) {
        return fmt::format(
            "{} /api/index/{}?appid={}&{}", method, operation, LeaderBoard::getAppID(),
            fmt::format(fmt::runtime(query), fmt::arg("uid", "uid=secret%20id"),
                        fmt::arg("uinfo", "uinfo=" + engine::http::percentEncode(
                                                         R"({"head":"3","nick":"A&\"","other":"DE"})"))));
    };

    EXPECT_EQ(sent([&](auto done) { LeaderBoard::registerUser(info, done); }),
              expected("POST", "setUserInfo", "{uinfo}&{uid}&country=US"));
    EXPECT_EQ(sent(LeaderBoard::getUserName), expected("POST", "getNickName", "{uid}"));
    EXPECT_EQ(sent([](auto done) { LeaderBoard::updateUserName("é #", done); }),
              expected("POST", "upNickName", "{uid}&nick=%C3%A9%20%23"));
    EXPECT_EQ(sent([&](auto done) {
                  // Week 9 of 2026 becomes the key 202609, padded to two digits, and the encoded
                  // type reads {"week":"202609"}.
                  LeaderBoard::commitLeaderBoardData(550, LeaderBoard::getTag(), Week,
                                                     LeaderBoard::makeDateKey(2026, 9), info, done);
              }),
              expected("POST", "setRaktype",
                       "{uid}&tag=weeklycontest&score=550&{uinfo}&type=%7B%22week%22%3A%22202609%22%7D&country=US"));
    EXPECT_EQ(sent([](auto done) { LeaderBoard::getLeaderBoardsData("t", 0, 33, Day, "7", done); }),
              expected("GET", "getUserRakInfo", "{uid}&tag=t&type=%7B%22day%22%3A%227%22%7D&start=0&end=33"));
    // With AllTime the date "7" is not sent; the type is a fixed pair instead. The final true adds
    // the country.
    EXPECT_EQ(sent([](auto done) { LeaderBoard::getLeaderBoardsData("t", 0, 50, AllTime, "7", done, true); }),
              expected("GET", "getUserRakInfo",
                       "{uid}&tag=t&type=%7B%22allrak%22%3A%22allrak%22%7D&start=0&end=50&country=US"));

    EXPECT_THAT(test::takeLog(), AllOf(Contains(StartsWith("********http")), Each(Not(HasSubstr("secret")))));
}

TEST_F(LeaderBoardClient, SendsNothingWithoutAUserIdOrWithAnOverlongAddress) {
    // Each ampersand grows to %26, so 400 of them make 1200 characters. The user ID is still set
    // here, so the length alone stops the request.
    EXPECT_FALSE(awaitReply([](auto done) { LeaderBoard::updateUserName(std::string(400, '&'), done); }).succeeded());
    host.hostValues[HostConfigId::UserId] = "";
    EXPECT_FALSE(awaitReply(LeaderBoard::getUserName).succeeded());
    // A host without getConfig yields "{}" as the ID, which has to count as no ID just like the
    // empty one.
    host.missing = {"getConfig"};
    EXPECT_EQ(LeaderBoard::getUUID(), "{}");
    EXPECT_FALSE(awaitReply(LeaderBoard::getUserName).succeeded());
    EXPECT_EQ(requests, 0);
}

TEST_F(LeaderBoardClient, AsksTheHostForItsValuesOnEveryUse) {
    const std::pair<std::string (*)(), HostConfigId> values[] = {
        {&LeaderBoard::getCountryCode, HostConfigId::CountryCode},
        {&LeaderBoard::getUUID, HostConfigId::UserId},
        {&LeaderBoard::getVersion, HostConfigId::AppVersion}};
    for (const auto& [get, id] : values) {
        // Two values in turn, since a getter that kept its first answer would still pass with one.
        for (const char* value : {"first", "second"}) {
            host.hostValues[id] = value;
            EXPECT_EQ(get(), value);
        }
    }
    EXPECT_EQ(LeaderBoard::getTag() + ' ' + LeaderBoard::getGlobalTag(), "weeklycontest globalrank");
    EXPECT_EQ(LeaderBoard::createJsonSentence({}), "{}");
}

TEST_F(LeaderBoardClient, OnlyAStatusOfOneIsASuccess) {
    const auto accepted = [](const std::string& body) {
        return LeaderBoard::checkRegistOrCommitSuccess({.status = 200, .body = body});
    };
    // In an array one object with status 1 is enough; the 7 and the status 0 before it are passed
    // over.
    for (const char* body : {R"({"status":1})", R"([7,{"status":0},{"status":1}])"})
        EXPECT_TRUE(accepted(body)) << body;
    // Near misses: the wrong type, another number, an unclosed object, an object one array too
    // deep, and bodies with no status at all.
    for (const char* body : {R"({"status":"1"})", R"({"status":true})", R"({"status":2})", R"({"status":1)",
                             R"([[{"status":1}]])", "{}", "1", ""}) {
        EXPECT_FALSE(accepted(body)) << body;
    }
    // Nesting this deep has to end in a plain false, not in an exhausted stack.
    EXPECT_FALSE(accepted(std::string(500'000, '[')));
    EXPECT_FALSE(
        LeaderBoard::checkRegistOrCommitSuccess({.status = 500, .body = R"({"status":1})", .error = "Status 500"}));
    // This server's reply is no JSON.
    EXPECT_FALSE(LeaderBoard::checkRegistOrCommitSuccess(awaitReply(LeaderBoard::getUserName)));
}

}  // namespace

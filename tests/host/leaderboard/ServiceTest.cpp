#include "host/leaderboard/Service.h"

#include "host/leaderboard/Database.h"
#include "tests/host/leaderboard/Players.h"

using namespace testing;
using engine::HttpMethod;
using leaderboard::Service;

namespace {

class LeaderboardService : public Players {
protected:
    LeaderboardService() { LeaderBoard::setURL(service->url()); }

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
    const std::string second = "'); DROP TABLE players; --\\%41?";

    playAs(first);
    EXPECT_FALSE(accepted(LeaderBoard::getUserName));
    EXPECT_TRUE(accepted([&](auto done) { LeaderBoard::registerUser(info, done); }));
    EXPECT_EQ(storedName(), first);

    commit(5);
    EXPECT_TRUE(accepted([&](auto done) { LeaderBoard::updateUserName(second, done); }));
    EXPECT_EQ(storedName(), second);
    const std::string profile = LeaderBoard::createJsonSentence(LeaderBoard::makeUserInfo(second, "US", 7));
    const Json data = fetch();
    EXPECT_EQ(data[0]["i"].toString(), profile);
    EXPECT_EQ(data[1]["i"].toString(), profile);
}

TEST_F(LeaderboardService, RanksBestScoresWithTiesToTheEarlier) {
    enter("Cy", "US", 10);
    enter("Ann", "US", 50);
    enter("Bob", "DE", 40);
    enter("Cy", "US", 40);
    enter("Ann", "US", 20);
    enter("Bob", "DE", 40);
    EXPECT_EQ(summary(fetch()), "#2 40: Ann 50, Bob 40, Cy 40");
    EXPECT_EQ(summary(fetch(true)), "#1 40: Bob 40");

    playAs("Cy");
    EXPECT_EQ(summary(fetch(false, 1, 2)), "#3 40: Bob 40");
    EXPECT_EQ(summary(fetch(true)), "#2 40: Ann 50, Cy 40");

    playAs("Cy", "DE");
    EXPECT_TRUE(accepted([&](auto done) { LeaderBoard::registerUser(info, done); }));
    EXPECT_EQ(summary(fetch(true)), "#2 40: Bob 40, Cy 40");
}

TEST_F(LeaderboardService, BoardsAndPeriodsAreApartAndStartEmpty) {
    playAs("Ann");
    EXPECT_EQ(fetch().text(), R"([{"r":0,"s":-1,"i":"{}"}])");
    commit(50);
    week = "202610";
    EXPECT_EQ(summary(fetch()), "#0 -1: ");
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

    host.hostValues[HostConfigId::UserId] = data[1]["u"].toString().value();
    EXPECT_FALSE(accepted([](auto done) { LeaderBoard::updateUserName("Mallory", done); }));
}

TEST_F(LeaderboardService, ABadRequestIsRefusedAndChangesNothing) {
    using Query = std::map<std::string, std::optional<std::string>>;
    const auto status = [&](HttpMethod method, const char* operation, Query query) {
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
            if (value) url += name + '=' + engine::http::percentEncode(*value) + '&';
        }
        const auto reply = test::awaitReply([&](auto done) { engine::http::send({method, url}, done); });
        return Json::parse(reply.body)["status"].toInt();
    };
    enter("Ann", "US", 50);
    const std::string before = fetch().text();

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
    EXPECT_EQ(status(HttpMethod::Get, "getUserRakInfo", {{"start", "51"}}), 0);
    EXPECT_EQ(status(HttpMethod::Get, "getUserRakInfo", {{"end", "1000000"}}), 0);
    EXPECT_EQ(status(HttpMethod::Get, "setRaktype", {}), 0);
    EXPECT_EQ(status(HttpMethod::Post, "deleteUser", {}), 0);

    // The profile is written before the score, so a failure here must undo it.
    leaderboard::Database database(databaseFile);
    database.runScript("CREATE TRIGGER full BEFORE INSERT ON scores BEGIN SELECT raise(FAIL, 'full'); END");
    EXPECT_EQ(status(HttpMethod::Post, "setRaktype", {}), 0);
    EXPECT_EQ(fetch().text(), before);

    database.runScript("DROP TRIGGER full");
    EXPECT_EQ(status(HttpMethod::Post, "setRaktype", {}), 1);
    EXPECT_EQ(summary(fetch()), "#1 99: New 99");
}

TEST_F(LeaderboardService, DoesNotStartOnATakenPortOrADamagedDatabase) {
    const std::string url = service->url();
    const auto other = engine::files::writablePath() / "other.db";
    EXPECT_FALSE(Service::start({.database = other, .port = std::stoi(url.substr(url.rfind(':') + 1))}));
    ASSERT_FALSE(engine::files::replace(other, std::string(4096, 'x')));
    EXPECT_FALSE(Service::start({.database = other}));
}

}  // namespace

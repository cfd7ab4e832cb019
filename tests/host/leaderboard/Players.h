// Plays many players against a leaderboard service, through the game's own client.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "host/recording/RecordingHost.h"
#include "online/LeaderBoard.h"
#include "shell/Json.h"
#include "tests/support/Await.h"

// The recording host plays the device: the client takes the user id and country from its
// hostValues, so one fixture can act as many players in turn.
class Players : public testing::Test {
protected:
    using LeaderBoard = zel::LeaderBoard;
    static constexpr auto kWeek = LeaderBoard::LeaderBoradType::Week;

    // Must come before commit or fetch, which act for whoever was set last. The same name always
    // gives the same user id, so a player can be resumed later.
    void playAs(const std::string& name, const std::string& country = "US") {
        host.hostValues[HostConfigId::UserId] = "secret-" + name;
        host.hostValues[HostConfigId::CountryCode] = country;
        info = LeaderBoard::makeUserInfo(name, country, 7);
    }

    static bool accepted(const std::function<void(LeaderBoard::Callback)>& send) {
        return LeaderBoard::checkRegistOrCommitSuccess(test::awaitReply(send));
    }

    void commit(int score) {
        EXPECT_TRUE(
            accepted([&](auto done) { LeaderBoard::commitLeaderBoardData(score, tag, kWeek, week, info, done); }));
    }

    // Entry 0 of the result is the player's own, and the rows follow from entry 1. The range
    // leaves out `end`, so 0 to 0 asks for the own entry alone; `local` narrows ranks and rows to
    // the player's country.
    Json fetch(bool local = false, int start = 0, int end = 50) {
        const auto reply = test::awaitReply(
            [&](auto done) { LeaderBoard::getLeaderBoardsData(tag, start, end, kWeek, week, done, local); });
        EXPECT_TRUE(LeaderBoard::checkRegistOrCommitSuccess(reply)) << reply.body;
        return Json::parse(reply.body)["data"];
    }

    // The profile is JSON kept as a text inside the JSON, hence the second parse.
    static Json profileOf(const Json& entry) { return Json::parse(entry["i"].toString().value()); }

    // As in "#2 40: Ann 50, Bob 40": the own rank and score, then the rows.
    static std::string summary(const Json& data) {
        std::vector<std::string> rows;
        for (size_t i = 1; i < data.size(); ++i) {
            rows.push_back(profileOf(data[i])["nick"].toString().value() + ' ' + data[i]["s"].text());
        }
        return fmt::format("#{} {}: {}", data[0]["r"].text(), data[0]["s"].text(), fmt::join(rows, ", "));
    }

    const std::filesystem::path databaseFile = engine::files::writablePath() / "boards.db";
    RecordingHost host;
    LeaderBoardUserInfo info;
    std::string tag = "contest";
    std::string week = "202609";
};

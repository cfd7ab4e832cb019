/*
 * Checks how leaderboard replies end up in uiData and which board each request names, with a local
 * server in place of the service. BoardReplies scripts the answer with say(), fetches and settles,
 * then reads the player's lists, ranks and flags; BoardRequests records the parameters of what
 * arrives. In the data of a reply the first entry is the player's own and sets rank and score,
 * while the rows after it fill the list. A fetch returns before its reply is handled, so tests
 * call settle() before they look.
 */
#include "online/Boards.h"
#include "online/LayerRankList.h"

#include <mutex>

#include "map/LayerMapV.h"
#include "shell/Json.h"
#include "tests/online/OnlineTest.h"
#include "tests/support/LoopbackServer.h"

using namespace testing;
using enum Boards::Kind;

namespace {

// A service that says what the test tells it to.
class BoardReplies : public test::OnlineTest {
protected:
    BoardReplies() { zel::LeaderBoard::setURL(liar.url()); }

    // Must be called before the first request, as body holds no text until then. The new string is
    // swapped in atomically because the server's handler reads it too.
    void say(std::string text) { body = std::make_shared<std::string>(std::move(text)); }

    void fetch(Boards::Kind board, std::string_view data) {
        say(fmt::format(R"({{"status":1,"data":{}}})", data));
        Boards::fetch(board);
        settle();
    }

    // Copies the values rather than refers to them, so a snapshot taken before a fetch can be
    // compared with one taken after it.
    static auto state() {
        const uiData& player = uiData::Ins();
        return std::tuple(player.rankPlayersWeekly, player.rankPlayersGlobal, player.rankPlayersLocal, uiData::theRst,
                          uiData::theRstGlobal, uiData::theRstLocal, uiData::highScore, uiData::submitData,
                          uiData::PlayerName, uiData::headID, LayerRankList::isLoadingBoardSuccesedGlobal,
                          LayerRankList::isLoadingBoardSuccesedLocal);
    }

    std::atomic<std::shared_ptr<std::string>> body;
    // Declared after body, so it is destroyed first and its handler can't run with body gone.
    test::LoopbackServer<> liar{[this](const auto&, httplib::Response& response) { response.body = *body.load(); }};
};

TEST_F(BoardReplies, TheOwnWeeklyEntrySetsTheRankAndTheBest) {
    // The steps build on one another. A score sent as text leaves rank 4 and best 500 alone, a
    // rank of 0 becomes 9999, and a score of -1 clears the best while -2 does not.
    const std::tuple<const char*, int, int> steps[] = {
        {R"([{"r":4,"s":500}])", 4, 500},     {R"([{"r":7,"s":"9"}])", 4, 500}, {R"([{"r":0,"s":0}])", 9999, 500},
        {R"([{"r":"2","s":-2}])", 9999, 500}, {R"([{"s":-1}])", 9999, 0},
    };
    for (const auto& [data, rank, best] : steps) {
        fetch(Weekly, data);
        EXPECT_THAT(std::tuple(uiData::theRst, uiData::highScore, uiData::dayHighScore), FieldsAre(rank, best, best))
            << data;
    }
}

TEST_F(BoardReplies, MembersThatMakeNoSenseAreAbsent) {
    // 28 letters and a two-byte é make 30 bytes; names stop at 29, which would split the é, so it
    // goes whole.
    const std::string longName = std::string(28, 'a') + "é";
    // The own entry keeps only what fits: head 9 and the numeric nick are dropped, the country and
    // score are taken, and the missing rank becomes 99. After it, the 4 and the entry without a
    // score give no row.
    fetch(Global, R"([{"s":30007,"i":"{\"head\":\"9\",\"nick\":5,\"other\":\"DE\"}"}, 4, {"u":"no score"},
        {"s":3,"u":"a","i":"{\"head\":\"7\",\"nick\":\"Ann\",\"other\":\"FR\"}"},
        {"s":2,"u":1,"i":"[1]"}, {"s":1,"i":"{\"head\":\"-1\",\"nick\":\")" +
                      longName + R"(\"}"}])");
    EXPECT_THAT(uiData::Ins().rankPlayersGlobal, ElementsAre(RankPlayer{"a", "Ann", "FR", 3, 7}, RankPlayer{.score = 2},
                                                             RankPlayer{.nick = std::string(28, 'a'), .score = 1}));
    EXPECT_THAT(
        std::tuple(uiData::PlayerName, uiData::PlayerCountry, uiData::headID, uiData::theRstGlobal, uiData::submitData),
        FieldsAre("Pip", "DE", 0, 99, 30007));
}

TEST_F(BoardReplies, NamesLoseTheirControlCharacters) {
    // Control characters go before the length is cut: otherwise the 30 newlines of the last name
    // would use up its 29 bytes and leave nothing. The no-break space U+00A0 lies just past the
    // control range and stays.
    const std::pair<std::string, std::string> names[] = {
        {"Ann\nBob", "AnnBob"},
        {"\tAnn\r", "Ann"},
        {"A\u007fn\u0085n\u009f", "Ann"},
        {"Zo\u00eb\u00a0\u00e9", "Zo\u00eb\u00a0\u00e9"},
        {std::string(30, '\n') + std::string(29, 'a') + "b", std::string(29, 'a')},
    };
    for (const auto& [sent, shown] : names) {
        const std::string profile = zel::LeaderBoard::createJsonSentence({{"nick", sent}});
        // The profile is itself JSON carried in a string, so it is quoted once more. The leading
        // entry stands for the player, which makes the named one the first row.
        fetch(Global, fmt::format(R"([{{"s":1}},{{"s":3,"u":"a","i":{}}}])", Json::quote(profile)));
        ASSERT_THAT(uiData::Ins().rankPlayersGlobal, SizeIs(1));
        EXPECT_EQ(uiData::Ins().rankPlayersGlobal[0].nick, shown) << Json::quote(sent);
    }
}

TEST_F(BoardReplies, OnlyTheAllTimeBoardsReadAvatars) {
    uiData& player = uiData::Ins();
    // The weekly row is sent head 7 like the others but keeps 0.
    const std::tuple<Boards::Kind, const std::vector<RankPlayer>*, int> boards[] = {
        {Weekly, &player.rankPlayersWeekly, 0},
        {Global, &player.rankPlayersGlobal, 7},
        {Local, &player.rankPlayersLocal, 7}};
    for (const auto& [board, rows, head] : boards) {
        fetch(board, R"([{"s":1},{"s":3,"u":"a","i":"{\"head\":\"7\",\"nick\":\"Ann\",\"other\":\"FR\"}"}])");
        EXPECT_THAT(*rows, ElementsAre(RankPlayer{"a", "Ann", "FR", 3, head})) << static_cast<int>(board);
    }
}

TEST_F(BoardReplies, AReplyKeepsNoMoreRowsThanWereAskedFor) {
    std::string data = R"([{"s":1})";
    for (int i = 0; i < 1000; ++i) data += R"(,{"s":1})";
    uiData& player = uiData::Ins();
    const std::tuple<Boards::Kind, const std::vector<RankPlayer>*, size_t> boards[] = {
        {Weekly, &player.rankPlayersWeekly, 33},
        {Global, &player.rankPlayersGlobal, 50},
        {Local, &player.rankPlayersLocal, 50}};
    for (const auto& [board, rows, asked] : boards) {
        fetch(board, data + ']');
        EXPECT_THAT(*rows, SizeIs(asked)) << static_cast<int>(board);
    }
}

TEST_F(BoardReplies, OnlyAGoodReplyReplacesAList) {
    // Local is fetched twice to show that a second reply replaces the row of the first, leaving 1
    // and not 2.
    for (const auto board : {Weekly, Global, Local, Local}) fetch(board, R"([{"r":1,"s":5},{"s":5}])");
    EXPECT_THAT(uiData::Ins().rankPlayersLocal, SizeIs(1));
    // Lowered, so that a bad reply that raised one would change the snapshot.
    LayerRankList::isLoadingBoardSuccesedGlobal = LayerRankList::isLoadingBoardSuccesedLocal = false;

    const auto before = state();
    for (const char* nonsense : {"", "<html>", R"({"status":0,"data":[]})", R"({"status":1})", R"([{"status":1}])",
                                 R"({"status":1,"data":{}})", R"({"status":1,"data":[{"r":2,"s":9})"}) {
        say(nonsense);
        fetchAll();
        EXPECT_EQ(state(), before) << nonsense;
    }
    goOffline();
    fetchAll();
    EXPECT_EQ(state(), before);
}

TEST_F(BoardReplies, ALateReplyKeepsAnAvatarChosenMeanwhile) {
    say(R"({"status":1,"data":[{"r":1,"s":5,"i":"{\"head\":\"1\"}"}]})");
    Boards::fetch(Global);
    // Set between the request and its reply: the head 1 in the reply must not undo it, though the
    // rank is still taken.
    uiData::headID = 2;
    settle();
    EXPECT_EQ(uiData::headID, 2);
    EXPECT_EQ(uiData::theRstGlobal, 1);
}

// The reply handlers of the rank list and of the map read a reply as their fetch would, and raise the list's flag.
TEST_F(BoardReplies, TheHandlersOfTheRankListAndTheMapReadTheirBoards) {
    uiData& player = uiData::Ins();
    const bool noFlag = false;  // The weekly board has none.
    const struct {
        void (*handler)(const engine::HttpResponse&);
        const std::vector<RankPlayer>* rows;
        int* ownRank;
        const bool* loaded;  // The weekly board has no flag.
    } handlers[] = {
        {&LayerRankList::LoadLeaderScoreCallbackGlobal, &player.rankPlayersGlobal, &uiData::theRstGlobal,
         &LayerRankList::isLoadingBoardSuccesedGlobal},
        {&LayerRankList::LoadLeaderScoreCallbackLocal, &player.rankPlayersLocal, &uiData::theRstLocal,
         &LayerRankList::isLoadingBoardSuccesedLocal},
        {&LayerMapV::LoadLeaderScoreCallback, &player.rankPlayersWeekly, &uiData::theRst, &noFlag},
        {&LayerMapV::LoadLeaderScoreCallbackGlobal, &player.rankPlayersGlobal, &uiData::theRstGlobal,
         &LayerRankList::isLoadingBoardSuccesedGlobal},
        {&LayerMapV::LoadLeaderScoreCallbackLocal, &player.rankPlayersLocal, &uiData::theRstLocal,
         &LayerRankList::isLoadingBoardSuccesedLocal},
    };
    for (const auto& [handler, rows, ownRank, loaded] : handlers) {
        LayerRankList::isLoadingBoardSuccesedGlobal = LayerRankList::isLoadingBoardSuccesedLocal = false;
        player.rankPlayersWeekly = player.rankPlayersGlobal = player.rankPlayersLocal = {};
        *ownRank = 0;
        // An HTTP status of 200 isn't enough; the status 0 inside the body refuses the data.
        handler({.status = 200, .body = R"({"status":0,"data":[{"r":3,"s":5}]})"});
        EXPECT_EQ(*ownRank, 0);
        handler(
            {.status = 200, .body = R"({"status":1,"data":[{"r":3,"s":5},{"s":8,"u":"b","i":"{\"nick\":\"Bo\"}"}]})"});
        // The address tells the weekly board from the others: it points at the constant false, so
        // no raised flag is expected.
        EXPECT_EQ(*loaded, loaded != &noFlag);
        EXPECT_EQ(LayerRankList::isLoadingBoardSuccesedGlobal && LayerRankList::isLoadingBoardSuccesedLocal, false);
        EXPECT_EQ(*ownRank, 3);
        EXPECT_THAT(*rows, ElementsAre(RankPlayer{.uid = "b", .nick = "Bo", .score = 8}));
        // The lists were emptied at the start of the turn, so a handler that also filled another
        // board would give 2.
        const size_t filled =
            player.rankPlayersWeekly.size() + player.rankPlayersGlobal.size() + player.rankPlayersLocal.size();
        EXPECT_EQ(filled, 1u) << "one board only";
    }
}

// What the service is asked for: the board that each request names.
class BoardRequests : public test::OnlineTest {
protected:
    BoardRequests() { zel::LeaderBoard::setURL(service.url()); }

    std::vector<std::string> boardsAskedFor() {
        // Settles before taking the lock, since the server's handler needs it to record a request.
        // The list is emptied on the way out, so each call returns only what came since the last.
        settle();
        const std::lock_guard lock(mutex);
        return std::exchange(boards, {});
    }

    std::mutex mutex;
    std::vector<std::string> boards;
    std::vector<std::string> queries;  // Tag, board, rows and country of each.
    test::LoopbackServer<> service{[this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        boards.push_back(request.get_param_value("type"));
        queries.push_back(fmt::format("{} {} {}-{} {}", request.get_param_value("tag"), request.get_param_value("type"),
                                      request.get_param_value("start"), request.get_param_value("end"),
                                      request.has_param("country") ? "country" : "world"));
        response.body = R"({"status":1,"data":[{"r":1,"s":5}]})";
    }};
};

// As it opens, the map asks for this week's contest, and for the all-time boards of the world and of the country.
TEST_F(BoardRequests, TheMapsLoadersAskForTheirBoards) {
    test::setClock("2026-03-04T12:00:00");
    LayerMapV::loadLeaderScore();
    LayerMapV::loadLeaderScoreGlobal();
    LayerMapV::loadLeaderScoreLocal();
    settle();
    EXPECT_THAT(queries, ElementsAre(R"(weeklycontest {"week":"202610"} 0-33 world)",
                                     R"(globalrank {"allrak":"allrak"} 0-50 world)",
                                     R"(globalrank {"allrak":"allrak"} 0-50 country)"));
}

// Monday to Sunday of one contest, the new year's day among them, is one board: the score sent on one day is the one
// ranked on another.
TEST_F(BoardRequests, EveryDayOfAContestAsksForOneWeeklyBoard) {
    // Weeks count from the one that holds 1 January, while the label takes the year in which the
    // week's Monday falls. For 2026 week 1 starts on 29 December 2025, so 2 March, nine Mondays
    // on, is 202610.
    const std::pair<const char*, std::vector<const char*>> contests[] = {
        {"202610", {"2026-03-02", "2026-03-04", "2026-03-05", "2026-03-08"}},
        {"202611", {"2026-03-09"}},
        {"202653", {"2026-12-28", "2026-12-31", "2027-01-01", "2027-01-03"}},
        {"202702", {"2027-01-04"}},  // 2027 begins on a Friday: its first week is 2026's last contest
        {"202401", {"2024-01-01", "2024-01-07"}},
        {"202402", {"2024-01-08"}},
        {"202102", {"2021-01-04", "2021-01-10"}},
    };
    for (const auto& [board, days] : contests) {
        for (const char* day : days) {
            test::setClock(fmt::format("{}T23:59:59", day));
            Boards::fetch(Weekly);
            Boards::commitWeeklyScore(5);
            const std::string expected = fmt::format(R"({{"week":"{}"}})", board);
            // Two equal entries: the fetch and the commit must name the same board.
            EXPECT_THAT(boardsAskedFor(), ElementsAre(expected, expected)) << day;
        }
    }
}

}  // namespace

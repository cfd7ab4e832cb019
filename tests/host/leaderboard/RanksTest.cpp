/*
 * Checks the ranks and pages that the service gives against CountedBoard, a plain model that finds
 * a rank by counting. The play function sends the same random commits, in the same order, to the
 * model and to one of three targets: the store, the running service, or a file in the first
 * layout. Then expectRanksAsCounted asks the service through the game's client and compares. The
 * model lasts for the whole test, so a commit that reached just one side would spoil every later
 * comparison.
 */
#include <random>

#include "host/leaderboard/Service.h"
#include "host/leaderboard/Store.h"
#include "tests/host/leaderboard/Players.h"

using namespace testing;
using leaderboard::Service;

namespace {

// What a board must show: every player's best and its arrival, ranked by counting everyone better.
class CountedBoard {
public:
    void commit(const std::string& name, const std::string& country, int score) {
        Entry& entry = entries_[name];
        // The country follows the latest commit even if its score is no better, so a player can
        // change boards without a new best.
        entry.country = country;
        // An empty name marks a new player, whose first score counts even when it is 0. An equal
        // score changes nothing: after 30, another 30 keeps the earlier arrival, while 31 takes a
        // new one.
        if (entry.name.empty() || score > entry.score) {
            entry = {name, country, score, arrivals_++};
        }
    }

    // Best first, of everyone or of one country.
    std::vector<std::string> order(const std::optional<std::string>& country = std::nullopt) const {
        std::vector<const Entry*> entries;
        for (const auto& [name, entry] : entries_) {
            if (!country || entry.country == *country) entries.push_back(&entry);
        }
        // The swapped sides sort scores downwards and arrivals upwards: 50 from arrival 1 comes
        // before 50 from arrival 3, and both before 40 from arrival 0.
        std::ranges::sort(entries, [](const Entry* a, const Entry* b) {
            return std::tie(b->score, a->arrival) < std::tie(a->score, b->arrival);
        });
        std::vector<std::string> names;
        for (const Entry* entry : entries) names.push_back(fmt::format("{} {}", entry->name, entry->score));
        return names;
    }

    // From 1, counting those with a better score and those with the same that came earlier.
    int rank(const std::string& name, bool inCountry) const {
        const Entry& own = entries_.at(name);
        int better = 0;
        for (const auto& [other, entry] : entries_) {
            if (inCountry && entry.country != own.country) continue;
            // The player's own entry is neither better nor earlier than itself, so it adds nothing
            // and the best player gets 0 + 1.
            better += entry.score > own.score || (entry.score == own.score && entry.arrival < own.arrival);
        }
        return better + 1;
    }

    std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const auto& [name, entry] : entries_) names.push_back(name);
        return names;
    }

    const std::string& countryOf(const std::string& name) const { return entries_.at(name).country; }

private:
    struct Entry {
        std::string name;
        std::string country;
        int score = 0;
        int arrival = 0;
    };

    std::map<std::string, Entry> entries_;
    int arrivals_ = 0;
};

class LeaderboardRanks : public Players {
protected:
    static constexpr const char* kCountries[] = {"US", "DE", "FR"};

    void startService() {
        service = Service::start({.database = databaseFile});
        ASSERT_TRUE(service);
        LeaderBoard::setURL(service->url());
    }

    // Many players with few different scores, so that most of them tie; some move to another country on the way.
    void play(const std::function<void(const std::string&, const std::string&, int)>& commit, int players, int commits,
              int scores = 40) {
        // Seeding with the number of players makes each run the same, so a failure can be
        // repeated.
        std::mt19937 random(players);
        for (int i = 0; i < commits; ++i) {
            const std::string name = fmt::format("P{}", random() % players);
            const std::string country = kCountries[random() % std::size(kCountries)];
            const int score = static_cast<int>(random() % scores);
            commit(name, country, score);
            counted.commit(name, country, score);
        }
    }

    void playThroughTheStore(int players, int commits, int scores = 40) {
        leaderboard::Database database(databaseFile);
        leaderboard::Store store(database);
        // One transaction for the whole fill, as thousands of single ones would each have to reach
        // the disk.
        database.transact([&] {
            play(
                [&](const std::string& name, const std::string& country, int score) {
                    // These must be the very keys that the client's requests lead to, such as the
                    // period "week 202609", or the service would not find the scores.
                    store.commit({LeaderBoard::getAppID(), "secret-" + name}, {name, country, 7}, country,
                                 {tag, "week " + week}, score);
                },
                players, commits, scores);
        });
    }

    void playThroughTheService(int players, int commits) {
        play(
            [&](const std::string& name, const std::string& country, int score) {
                // Sets the identity that the commit on the next line is sent under.
                playAs(name, country);
                commit(score);
            },
            players, commits);
    }

    static std::vector<std::string> rowsOf(const Json& data) {
        std::vector<std::string> rows;
        for (size_t i = 1; i < data.size(); ++i)
            rows.push_back(profileOf(data[i])["nick"].toString().value() + ' ' + data[i]["s"].text());
        return rows;
    }

    // Every page, and the own rank of some players, on the board and in each country.
    void expectRanksAsCounted() {
        const std::vector<std::string> names = counted.names();
        // Takes at most 40 players spread over the board: 1000 names give a step of 26 and so 39
        // players.
        for (size_t i = 0; i < names.size(); i += names.size() / 40 + 1) {
            // Asks from the country last committed, because that is where the model counts the
            // player.
            playAs(names[i], counted.countryOf(names[i]));
            for (const bool inCountry : {false, true}) {
                EXPECT_EQ(fetch(inCountry, 0, 0)[0]["r"].toInt(), counted.rank(names[i], inCountry))
                    << names[i] << (inCountry ? " in " + counted.countryOf(names[i]) : "");
            }
        }
        for (const auto& country : {std::optional<std::string>(), std::optional<std::string>("DE")}) {
            const std::vector<std::string> order = counted.order(country);
            const int size = static_cast<int>(order.size());
            // The rows do not depend on who asks, only on the country, so any player will do.
            playAs(names[0], country.value_or("US"));
            // From size - 60 comes exactly the last full page, from size - 3 a page of three rows,
            // and from size onwards an empty one. On a board of fewer than 60 the first of these
            // is negative and is skipped.
            for (const int start : {0, 1, 2, 15, 16, 17, 100, 255, 256, 257, size - 60, size - 3, size, size + 5}) {
                if (start < 0) continue;
                const int end = start + 60;
                // Both ends are clamped to the board, so a start beyond it expects no rows instead
                // of reading past the vector.
                const auto expected =
                    std::vector(order.begin() + std::min(start, size), order.begin() + std::min(end, size));
                EXPECT_EQ(rowsOf(fetch(country.has_value(), start, end)), expected)
                    << "from " << start << " in " << country.value_or("all");
            }
        }
    }

    // As the service wrote them before its files had a layout number: arrivals counted over all boards.
    void playIntoAnOldFile(int players, int commits) {
        leaderboard::Database database(databaseFile);
        // Sets no user_version, so it stays at SQLite's default of 0, which is how the service
        // meets such a file.
        database.runScript(R"(
            CREATE TABLE players (id INTEGER PRIMARY KEY, app TEXT NOT NULL, uid TEXT NOT NULL,
                public_id TEXT NOT NULL DEFAULT (lower(hex(randomblob(8)))), nick TEXT NOT NULL, flag TEXT NOT NULL,
                head INTEGER NOT NULL, UNIQUE (app, uid));
            CREATE TABLE boards (id INTEGER PRIMARY KEY, app TEXT NOT NULL, tag TEXT NOT NULL, period TEXT NOT NULL,
                UNIQUE (app, tag, period));
            CREATE TABLE scores (arrival INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL REFERENCES players,
                board INTEGER NOT NULL REFERENCES boards, country TEXT NOT NULL, score INTEGER NOT NULL,
                UNIQUE (player, board));
            CREATE INDEX overall_order ON scores (board, score DESC);
            CREATE INDEX country_order ON scores (board, country, score DESC);
        )");
        const auto commitTo = [&](const std::string& board, const std::string& name, const std::string& country,
                                  int score) {
            const std::string uid = "secret-" + name;
            database.change(R"(INSERT INTO players (app, uid, nick, flag, head) VALUES (?1, ?2, ?3, ?4, 7)
                               ON CONFLICT DO UPDATE SET nick = ?3, flag = ?4)",
                            {LeaderBoard::getAppID(), uid, name, country});
            const std::string player = "(SELECT id FROM players WHERE uid = ?1)";
            // Moves the player's scores on all boards to the new country, whether or not the score
            // is better, just as CountedBoard does.
            database.change("UPDATE scores SET country = ?2 WHERE player = " + player + " AND country <> ?2",
                            {uid, country});
            database.change("INSERT OR IGNORE INTO boards (app, tag, period) VALUES (?1, ?2, ?3)",
                            {LeaderBoard::getAppID(), board, "week " + week});
            // REPLACE deletes the old row and inserts another, which takes the next arrival
            // number. With 30 stored, a 30 or 20 selects nothing and the old arrival stays, while
            // a 31 goes behind everyone who already has 31.
            database.change(fmt::format(R"(REPLACE INTO scores (player, board, country, score)
                SELECT {0}, (SELECT id FROM boards WHERE tag = ?2), ?3, ?4 WHERE NOT EXISTS (SELECT 1 FROM scores
                WHERE player = {0} AND board = (SELECT id FROM boards WHERE tag = ?2) AND score >= ?4))",
                                        player),
                            {uid, board, country, score});
        };
        database.transact([&] {
            play(
                [&](const std::string& name, const std::string& country, int score) {
                    commitTo(tag, name, country, score);
                    // The mirrored score stays within 0 to 39. The second board takes arrival
                    // numbers in between, so those of the tested board have gaps, and a row from
                    // the wrong board would show up.
                    commitTo("another", name, country, 39 - score);
                },
                players, commits);
        });
    }

    CountedBoard counted;
    std::unique_ptr<Service> service;
};

// Hundreds of players on each of a few scores.
TEST_F(LeaderboardRanks, RanksAndPagesOfLargeTiesAreThoseOfACount) {
    playThroughTheStore(2000, 4000, 3);
    startService();
    expectRanksAsCounted();
    // The same seed as in the fill draws the same first hundred players and countries again, now
    // with scores up to 39 instead of 2, so many climb out of the large ties.
    playThroughTheService(2000, 100);
    expectRanksAsCounted();
}

TEST_F(LeaderboardRanks, RanksAndPagesAreThoseOfACountOfEveryBetterScore) {
    playThroughTheStore(1500, 3000);
    startService();
    expectRanksAsCounted();

    // Through the service too, while it serves.
    playThroughTheService(1600, 150);
    expectRanksAsCounted();
}

TEST_F(LeaderboardRanks, AFileOfTheFirstLayoutIsBroughtUpWithNothingLost) {
    playIntoAnOldFile(700, 1400);
    startService();
    expectRanksAsCounted();

    // Commits after the upgrade must rank behind equal scores that came over from the old file.
    playThroughTheService(800, 100);
    expectRanksAsCounted();
    // Ends the service before its file is opened here to read the layout number.
    service.reset();
    EXPECT_EQ(leaderboard::Database(databaseFile).pragma("user_version"), leaderboard::kLayout);
}

}  // namespace

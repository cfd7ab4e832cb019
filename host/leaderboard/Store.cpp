#include "host/leaderboard/Store.h"

#include <fmt/format.h>

namespace leaderboard {
namespace {

// A score repeats its player's country, so that both kinds of ranking are one walk along an index.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS players (
        id        INTEGER PRIMARY KEY,
        app       TEXT NOT NULL,
        uid       TEXT NOT NULL,
        public_id TEXT NOT NULL DEFAULT (lower(hex(randomblob(8)))),
        nick      TEXT NOT NULL,
        flag      TEXT NOT NULL,
        head      INTEGER NOT NULL,
        UNIQUE (app, uid));
    CREATE TABLE IF NOT EXISTS boards (
        id     INTEGER PRIMARY KEY,
        app    TEXT NOT NULL,
        tag    TEXT NOT NULL,
        period TEXT NOT NULL,
        UNIQUE (app, tag, period));
    CREATE TABLE IF NOT EXISTS scores (
        arrival INTEGER PRIMARY KEY AUTOINCREMENT,
        player  INTEGER NOT NULL REFERENCES players,
        board   INTEGER NOT NULL REFERENCES boards,
        country TEXT NOT NULL,
        score   INTEGER NOT NULL,
        UNIQUE (player, board));
    CREATE INDEX IF NOT EXISTS overall_order ON scores (board, score DESC);
    CREATE INDEX IF NOT EXISTS country_order ON scores (board, country, score DESC);
)";

// The condition for the scores that compete, given board ?1 and country ?2. Both forms use both parameters.
const char* competing(const Store::Country& country) {
    return country ? "board = ?1 AND country = ?2" : "board = ?1 AND ?2 = ''";
}

int64_t firstNumber(Rows rows) {
    return rows.next() ? rows.number(0) : 0;
}

// From the first three columns.
Profile readProfile(const Rows& rows) {
    return {.nick = rows.text(0), .flag = rows.text(1), .head = static_cast<int>(rows.number(2))};
}

}  // namespace

Store::Store(Database& database) : database_(database) {
    database_.transact([&] { database_.runScript(kSchema); });
}

void Store::setPlayer(const Account& account, const Profile& profile, const std::string& country) {
    database_.transact([&] {
        database_.change(R"(INSERT INTO players (app, uid, nick, flag, head) VALUES (?1, ?2, ?3, ?4, ?5)
                            ON CONFLICT DO UPDATE SET nick = ?3, flag = ?4, head = ?5)",
                         {account.app, account.uid, profile.nick, profile.flag, profile.head});
        database_.change("UPDATE scores SET country = ?2 WHERE player = ?1 AND country <> ?2",
                         {playerId(account), country});
    });
}

bool Store::rename(const Account& account, const std::string& nick) {
    return database_.change("UPDATE players SET nick = ?2 WHERE id = ?1", {playerId(account), nick}) > 0;
}

void Store::commit(const Account& account, const Profile& profile, const std::string& country, const Board& board,
                   int score) {
    database_.transact([&] {
        setPlayer(account, profile, country);
        database_.change("INSERT OR IGNORE INTO boards (app, tag, period) VALUES (?1, ?2, ?3)",
                         {account.app, board.tag, board.period});
        // A better score is a new row, and so arrives after those that it equals.
        database_.change(R"(REPLACE INTO scores (player, board, country, score) SELECT ?1, ?2, ?3, ?4
                            WHERE NOT EXISTS (SELECT 1 FROM scores WHERE player = ?1 AND board = ?2 AND score >= ?4))",
                         {playerId(account), boardId(account.app, board), country, score});
    });
}

std::optional<Profile> Store::profile(const Account& account) {
    Rows found = database_.query("SELECT nick, flag, head FROM players WHERE id = ?1", {playerId(account)});
    return found.next() ? std::optional(readProfile(found)) : std::nullopt;
}

std::optional<Standing> Store::standing(const Account& account, const Board& board, const Country& country) {
    const std::string sql = fmt::format(R"(
        SELECT 1 + (SELECT count(*) FROM scores WHERE {0} AND score > own.score)
                 + (SELECT count(*) FROM scores WHERE {0} AND score = own.score AND arrival < own.arrival), score
        FROM scores AS own WHERE {0} AND player = ?3)",
                                        competing(country));
    Rows found = database_.query(sql.c_str(), {boardId(account.app, board), country.value_or(""), playerId(account)});
    return found.next() ? std::optional(Standing{.rank = found.number(0), .score = found.number(1)}) : std::nullopt;
}

std::vector<Row> Store::rows(const std::string& app, const Board& board, const Country& country, int start, int end) {
    const std::string sql = fmt::format(R"(
        SELECT nick, flag, head, public_id, score FROM scores JOIN players ON players.id = player
        WHERE {} ORDER BY score DESC, arrival LIMIT ?3 OFFSET ?4)",
                                        competing(country));
    Rows found = database_.query(sql.c_str(), {boardId(app, board), country.value_or(""), end - start, start});
    std::vector<Row> rows;
    while (found.next())
        rows.push_back({.publicId = found.text(3), .profile = readProfile(found), .score = found.number(4)});
    return rows;
}

int64_t Store::playerId(const Account& account) {
    return firstNumber(
        database_.query("SELECT id FROM players WHERE app = ?1 AND uid = ?2", {account.app, account.uid}));
}

int64_t Store::boardId(const std::string& app, const Board& board) {
    return firstNumber(database_.query("SELECT id FROM boards WHERE app = ?1 AND tag = ?2 AND period = ?3",
                                       {app, board.tag, board.period}));
}

}  // namespace leaderboard

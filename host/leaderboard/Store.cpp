#include "host/leaderboard/Store.h"

#include <fmt/format.h>

#include <limits>

namespace leaderboard {
namespace {

// Marks the file as a leaderboard's ("Pipw").
constexpr int64_t kApplicationId = 0x50697077;

// A board's order is one number for each player, its place: higher is better. The score fills the high bits, and
// the player's arrival at that score on that board the low ones, reversed, so that of equal scores the earlier stands
// higher. A player reaches a score at most once, since a best only rises, so a score's arrivals never run out.
constexpr int kArrivalBits = 32;
constexpr int64_t kArrivals = int64_t{1} << kArrivalBits;

// Ranks are counted in a tree of counts kept beside the places, in the same transaction: a node counts the places
// that begin with its prefix of 4-bit digits, and has the prefix place >> (4 * level). Above a place there are 15
// levels, so that a rank adds at most 15 siblings on each, and a change touches one node on each: both in time that
// grows with the logarithm of the board. None is kept with a count of 0.
constexpr int kDigitBits = 4;
constexpr int64_t kLastDigit = (1 << kDigitBits) - 1;
constexpr int kLevels = 15;
// Levels from this one up count scores; those below, the arrivals at one score. A score that has had no more than
// 16^L arrivals keeps no nodes at level L below this, since all its places share that digit: there the nodes would
// only repeat their parent. So most scores, held by a few players, cost one node on each level above.
constexpr int kScoreLevel = kArrivalBits / kDigitBits;
// The counts of all of a board's players go under this in place of a country, which has letters and digits only.
constexpr std::string_view kAllCountries = "*";

// Whether a score with `arrivals` so far keeps nodes at `level`, in SQL.
const std::string kKeptLevel = fmt::format("(level >= {} OR {{}} > (1 << ({} * level)))", kScoreLevel, kDigitBits);

// What the service wrote before the file had a layout number.
constexpr const char* kFirstLayout = R"(
    CREATE TABLE players (
        id        INTEGER PRIMARY KEY,
        app       TEXT NOT NULL,
        uid       TEXT NOT NULL,
        public_id TEXT NOT NULL DEFAULT (lower(hex(randomblob(8)))),
        nick      TEXT NOT NULL,
        flag      TEXT NOT NULL,
        head      INTEGER NOT NULL,
        UNIQUE (app, uid));
    CREATE TABLE boards (
        id     INTEGER PRIMARY KEY,
        app    TEXT NOT NULL,
        tag    TEXT NOT NULL,
        period TEXT NOT NULL,
        UNIQUE (app, tag, period));
    CREATE TABLE scores (
        arrival INTEGER PRIMARY KEY AUTOINCREMENT,
        player  INTEGER NOT NULL REFERENCES players,
        board   INTEGER NOT NULL REFERENCES boards,
        country TEXT NOT NULL,
        score   INTEGER NOT NULL,
        UNIQUE (player, board));
)";

// Its columns, as `columns()` gives them.
constexpr std::string_view kFirstLayoutColumns =
    "boards.id boards.app boards.tag boards.period players.id players.app players.uid players.public_id players.nick "
    "players.flag players.head scores.arrival scores.player scores.board scores.country scores.score";

// The arrivals of the first layout ran over all boards; here each score of each board counts its own.
const std::string kFromFirstLayout =
    fmt::format(R"(
    CREATE TABLE places (
        player  INTEGER NOT NULL REFERENCES players,
        board   INTEGER NOT NULL REFERENCES boards,
        country TEXT NOT NULL,
        score   INTEGER NOT NULL,
        place   INTEGER NOT NULL,
        PRIMARY KEY (player, board)) WITHOUT ROWID;
    INSERT INTO places (player, board, country, score, place)
        SELECT player, board, country, score,
               score * {0} + {0} - row_number() OVER (PARTITION BY board, score ORDER BY arrival) FROM scores;
    DROP TABLE scores;
    ALTER TABLE places RENAME TO scores;
    CREATE INDEX overall_order ON scores (board, place);
    CREATE INDEX country_order ON scores (board, country, place);
    CREATE TABLE arrivals (
        board    INTEGER NOT NULL,
        score    INTEGER NOT NULL,
        arrivals INTEGER NOT NULL,
        PRIMARY KEY (board, score)) WITHOUT ROWID;
    INSERT INTO arrivals SELECT board, score, count(*) FROM scores GROUP BY board, score;
    CREATE TABLE place_counts (
        board   INTEGER NOT NULL,
        country TEXT NOT NULL,
        level   INTEGER NOT NULL,
        prefix  INTEGER NOT NULL,
        players INTEGER NOT NULL,
        PRIMARY KEY (board, country, level, prefix)) WITHOUT ROWID;
    WITH RECURSIVE levels (level) AS (SELECT 1 UNION ALL SELECT level + 1 FROM levels WHERE level < {1})
    INSERT INTO place_counts
        SELECT places.board, country, level, place >> ({2} * level), count(*)
        FROM (SELECT board, score, '{3}' AS country, place FROM scores
              UNION ALL SELECT board, score, country, place FROM scores) AS places
        JOIN arrivals USING (board, score) JOIN levels WHERE {4}
        GROUP BY 1, 2, 3, 4;
)",
                kArrivals, kLevels, kDigitBits, kAllCountries, fmt::format(fmt::runtime(kKeptLevel), "arrivals"));

const std::string kLevelList = fmt::format(
    "WITH RECURSIVE levels (level) AS (SELECT 1 UNION ALL SELECT level + 1 FROM levels WHERE level < {})", kLevels);

// The condition for the scores that compete, given board ?1 and country ?2. Both forms use both parameters.
const char* competing(const Store::Country& country) {
    return country ? "board = ?1 AND country = ?2" : "board = ?1 AND ?2 <> ''";
}

std::string_view countsOf(const Store::Country& country) {
    return country ? std::string_view(*country) : kAllCountries;
}

int64_t firstNumber(Rows rows) {
    return rows.next() ? rows.number(0) : 0;
}

std::string firstText(Rows rows) {
    return rows.next() ? rows.text(0) : "";
}

// From the first three columns.
Profile readProfile(const Rows& rows) {
    return {.nick = rows.text(0), .flag = rows.text(1), .head = static_cast<int>(rows.number(2))};
}

}  // namespace

Store::Store(Database& database) : database_(database) {
    database_.transact([&] { prepareLayout(); });
}

void Store::prepareLayout() {
    const std::string file = database_.file().string();
    const auto refuse = [&](std::string_view why) {
        return DatabaseError(fmt::format("{} {}: give --db a leaderboard database, or a new file", file, why));
    };
    const int64_t owner = database_.pragma("application_id");
    if (owner != 0 && owner != kApplicationId) throw refuse("belongs to another program");
    const int64_t layout = database_.pragma("user_version");
    if (layout > kLayout) {
        throw DatabaseError(fmt::format(
            "{} was written by a newer leaderboard service (layout {}, and this one knows up to {}): run that "
            "service, or give --db another file",
            file, layout, kLayout));
    }
    if (layout == kLayout) return;

    const std::string found = firstText(database_.query(R"(
        SELECT group_concat(name, ' ') FROM (
            SELECT tables.name || '.' || columns.name AS name
            FROM sqlite_schema AS tables JOIN pragma_table_info(tables.name) AS columns
            WHERE tables.type = 'table' AND tables.name NOT LIKE 'sqlite%' ORDER BY tables.name, columns.cid))",
                                                        {}));
    if (layout != 0 || (!found.empty() && found != kFirstLayoutColumns)) {
        throw refuse(fmt::format("holds tables of another program ({})", found.substr(0, 200)));
    }
    if (found.empty()) database_.runScript(kFirstLayout);
    database_.runScript(kFromFirstLayout.c_str());
    database_.runScript(
        fmt::format("PRAGMA user_version = {}; PRAGMA application_id = {};", kLayout, kApplicationId).c_str());
}

void Store::count(int64_t board, std::string_view country, int64_t place, int players, int64_t arrivals) {
    static const std::string add = fmt::format(R"({}
        INSERT INTO place_counts (board, country, level, prefix, players)
        SELECT ?1, ?2, level, ?3 >> ({} * level), ?4 FROM levels WHERE {}
        ON CONFLICT DO UPDATE SET players = players + excluded.players)",
                                               kLevelList, kDigitBits, fmt::format(fmt::runtime(kKeptLevel), "?5"));
    database_.change(add, {board, country, place, players, arrivals});
    // A node that comes to count nobody has only such nodes below it, so the empty ones end at the first that is not.
    for (int level = 1; players < 0 && level <= kLevels; ++level) {
        if (level < kScoreLevel && arrivals <= int64_t{1} << (kDigitBits * level)) continue;
        const int removed = database_.change(
            "DELETE FROM place_counts WHERE board = ?1 AND country = ?2 AND level = ?3 AND prefix = ?4 AND players = 0",
            {board, country, level, place >> (kDigitBits * level)});
        if (removed == 0) break;
    }
}

int64_t Store::arrivalsAt(int64_t board, int64_t score) {
    return firstNumber(
        database_.query("SELECT arrivals FROM arrivals WHERE board = ?1 AND score = ?2", {board, score}));
}

int64_t Store::countAbove(int64_t board, const Country& country, int64_t place) {
    // The places that share all but the last digit are read themselves; above them, the nodes count.
    const std::string sql = fmt::format(R"({0}
        SELECT (SELECT count(*) FROM scores WHERE {1} AND place > ?3 AND place <= (?3 | {2}))
             + (SELECT coalesce(sum(players), 0) FROM levels JOIN place_counts AS node
                ON node.board = ?1 AND node.country = ?4 AND node.level = levels.level
                AND node.prefix > (?3 >> ({3} * levels.level)) AND node.prefix <= ((?3 >> ({3} * levels.level)) | {2})))",
                                        kLevelList, competing(country), kLastDigit, kDigitBits);
    return firstNumber(database_.query(sql, {board, country.value_or("*"), place, countsOf(country)}));
}

void Store::setPlayer(const Account& account, const Profile& profile, const std::string& country) {
    database_.transact([&] {
        database_.change(R"(INSERT INTO players (app, uid, nick, flag, head) VALUES (?1, ?2, ?3, ?4, ?5)
                            ON CONFLICT DO UPDATE SET nick = ?3, flag = ?4, head = ?5)",
                         {account.app, account.uid, profile.nick, profile.flag, profile.head});
        const int64_t player = playerId(account);
        struct Moved {
            int64_t board;
            std::string country;
            int64_t place;
            int64_t score;
        };
        std::vector<Moved> moved;
        Rows found = database_.query(
            "SELECT board, country, place, score FROM scores WHERE player = ?1 AND country <> ?2", {player, country});
        while (found.next()) moved.push_back({found.number(0), found.text(1), found.number(2), found.number(3)});
        for (const Moved& score : moved) {
            const int64_t arrivals = arrivalsAt(score.board, score.score);
            count(score.board, score.country, score.place, -1, arrivals);
            count(score.board, country, score.place, 1, arrivals);
        }
        database_.change("UPDATE scores SET country = ?2 WHERE player = ?1 AND country <> ?2", {player, country});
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
        const int64_t player = playerId(account);
        const int64_t id = boardId(account.app, board);
        std::optional<std::pair<int64_t, int64_t>> best;  // The score and its place.
        if (Rows found =
                database_.query("SELECT score, place FROM scores WHERE player = ?1 AND board = ?2", {player, id});
            found.next()) {
            best.emplace(found.number(0), found.number(1));
        }
        if (best && best->first >= score) return;

        // A better score arrives anew, and so after those that it equals.
        const int64_t arrival = firstNumber(database_.query(R"(INSERT INTO arrivals VALUES (?1, ?2, 1)
            ON CONFLICT DO UPDATE SET arrivals = arrivals + 1 RETURNING arrivals - 1)",
                                                            {id, score}));
        if (arrival >= kArrivals) throw DatabaseError("A score has had more arrivals than there are players");
        const int64_t lowest = score * kArrivals;
        const int64_t highest = lowest + kArrivals - 1;
        const int64_t place = highest - arrival;
        for (int level = 1; level < kScoreLevel; ++level) {
            if (arrival != int64_t{1} << (kDigitBits * level)) continue;
            // The score's arrivals begin to differ at this level, so from now on it keeps its nodes there.
            database_.change(R"(
                INSERT INTO place_counts (board, country, level, prefix, players)
                SELECT ?1, ?2, ?3, ?4, count(*) FROM scores WHERE board = ?1 AND place BETWEEN ?5 AND ?6
                HAVING count(*) > 0
                UNION ALL
                SELECT ?1, country, ?3, ?4, count(*) FROM scores WHERE board = ?1 AND place BETWEEN ?5 AND ?6
                GROUP BY country)",
                             {id, kAllCountries, level, highest >> (kDigitBits * level), lowest, highest});
        }
        database_.change("REPLACE INTO scores (player, board, country, score, place) VALUES (?1, ?2, ?3, ?4, ?5)",
                         {player, id, country, score, place});
        const int64_t oldArrivals = best ? arrivalsAt(id, best->first) : 0;
        for (const std::string_view counts : {kAllCountries, std::string_view(country)}) {
            if (best) count(id, counts, best->second, -1, oldArrivals);
            count(id, counts, place, 1, arrival + 1);
        }
    });
}

std::optional<Profile> Store::profile(const Account& account) {
    Rows found = database_.query("SELECT nick, flag, head FROM players WHERE id = ?1", {playerId(account)});
    return found.next() ? std::optional(readProfile(found)) : std::nullopt;
}

std::optional<Standing> Store::standing(const Account& account, const Board& board, const Country& country) {
    const int64_t id = boardId(account.app, board);
    Rows found =
        database_.query(fmt::format("SELECT score, place FROM scores WHERE {} AND player = ?3", competing(country)),
                        {id, country.value_or("*"), playerId(account)});
    if (!found.next()) return std::nullopt;
    return Standing{.rank = 1 + countAbove(id, country, found.number(1)), .score = found.number(0)};
}

std::vector<Row> Store::rows(const std::string& app, const Board& board, const Country& country, int start, int end) {
    const int64_t id = boardId(app, board);
    // The places from the one at `start` down: walked to from the top of the tree, a digit on each level.
    int64_t highest = std::numeric_limits<int64_t>::max();
    int64_t skipped = start;
    if (start > 0) {
        int64_t prefix = 0;
        for (int level = kLevels; level >= 1; --level) {
            Rows nodes = database_.query(
                R"(SELECT prefix, players FROM place_counts
                WHERE board = ?1 AND country = ?2 AND level = ?3 AND prefix BETWEEN ?4 AND ?5 ORDER BY prefix DESC)",
                {id, countsOf(country), level, prefix << kDigitBits, (prefix << kDigitBits) | kLastDigit});
            bool isFound = false;
            bool isAny = false;
            while (!isFound && nodes.next()) {
                isAny = true;
                isFound = skipped < nodes.number(1);
                if (isFound)
                    prefix = nodes.number(0);
                else
                    skipped -= nodes.number(1);
            }
            // A score of few arrivals keeps no node here: its places all go on by the last digit.
            if (!isAny && level < kScoreLevel) {
                prefix = (prefix << kDigitBits) | kLastDigit;
                continue;
            }
            if (!isFound) return {};
        }
        highest = (prefix << kDigitBits) | kLastDigit;
    }
    const std::string sql = fmt::format(R"(
        SELECT nick, flag, head, public_id, score FROM scores JOIN players ON players.id = player
        WHERE {} AND place <= ?3 ORDER BY place DESC LIMIT ?4 OFFSET ?5)",
                                        competing(country));
    Rows found = database_.query(sql, {id, country.value_or("*"), highest, end - start, skipped});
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

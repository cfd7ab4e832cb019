// The players and their best scores. One thread at a time; everything here may throw a DatabaseError, and then has
// changed nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/leaderboard/Database.h"

namespace leaderboard {

struct Account {
    std::string app;
    std::string uid;  // The credential. It never leaves the store.
};

// What other players see.
struct Profile {
    std::string nick;
    std::string flag;
    int head = 0;
};

struct Board {
    std::string tag;
    std::string period;  // As in "week 202609".
};

struct Standing {
    int64_t rank = 0;  // From 1. Of equal scores the earlier ranks higher, so no two players share a rank.
    int64_t score = 0;
};

// The layout of the tables that this service reads and writes; the file keeps the number of its own.
inline constexpr int64_t kLayout = 2;

struct Row {
    std::string publicId;
    Profile profile;
    int64_t score = 0;
};

class Store {
public:
    // When set, only this country's players count.
    using Country = std::optional<std::string>;

    // Brings the file up to kLayout, all at once or not at all. Refuses one of a newer service or of another program.
    explicit Store(Database& database);

    // Adds the player, or replaces what is known of them.
    void setPlayer(const Account& account, const Profile& profile, const std::string& country);
    // False for an unknown player.
    bool rename(const Account& account, const std::string& nick);
    // Does what setPlayer does, and keeps the score if it beats the player's best on that board.
    void commit(const Account& account, const Profile& profile, const std::string& country, const Board& board,
                int score);

    std::optional<Profile> profile(const Account& account);
    std::optional<Standing> standing(const Account& account, const Board& board, const Country& country);
    // Best first, from place `start` (0 is the best) up to `end`.
    std::vector<Row> rows(const std::string& app, const Board& board, const Country& country, int start, int end);

private:
    void prepareLayout();
    // Takes `place` into the counts of one board's players (with kAllCountries) or one country's, or with -1 out.
    // `arrivals` is the number that the place's score has had on the board.
    void count(int64_t board, std::string_view country, int64_t place, int players, int64_t arrivals);
    int64_t arrivalsAt(int64_t board, int64_t score);
    // How many players of the board, or of the country, stand above `place`.
    int64_t countAbove(int64_t board, const Country& country, int64_t place);

    // 0, which matches no row, when there is none.
    int64_t playerId(const Account& account);
    int64_t boardId(const std::string& app, const Board& board);

    Database& database_;
};

}  // namespace leaderboard

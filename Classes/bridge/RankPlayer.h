// One row of a leaderboard.
#pragma once

#include <cstdint>
#include <string>

struct RankPlayer {
    std::string uid;  // The service's public id for the player, not their credential.
    std::string nick;
    std::string country;
    int32_t score = 0;
    int32_t head = 0;  // Avatar id.

    bool operator==(const RankPlayer&) const = default;
};

// A rank beyond this is shown as a dash.
inline constexpr int kLastShownRank = 99;

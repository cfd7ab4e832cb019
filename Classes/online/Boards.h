// The player's three leaderboards. A fetch fills one of uiData's rank lists and the player's own standing; only a good
// reply changes anything, and none needs the screen that asked for it. Engine thread only.
#pragma once

#include <string>
#include <string_view>

#include "online/LeaderBoard.h"

class Boards {
public:
    enum class Kind { Weekly, Global, Local };  // this week's contest; all time; all time, in the player's country

    static constexpr int kMaxNameBytes = 29;
    // An all-time score is the levels unlocked times this, plus their stars.
    static constexpr int kScorePerLevel = 10000;

    static void fetch(Kind board);
    static void fetchAll();
    // What a fetch does with its reply. A fetch passes the profile that it was sent with; without one, the player's
    // profile as it is now is taken.
    static void readReply(Kind board, const engine::HttpResponse& response);
    static void readReply(Kind board, const engine::HttpResponse& response,
                          const LeaderBoardUserInfo& profileWhenAsked);

    static void commitWeeklyScore(int score);
    static void commitGlobalScore(int score);

    // Asks the host for the player's country, and sends it with their name and avatar.
    static void registerPlayer();
    // The whole characters that fit in kMaxNameBytes, with no control characters.
    static std::string cutName(std::string_view name);
};

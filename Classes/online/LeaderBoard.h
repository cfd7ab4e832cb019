// The client of the leaderboard service (docs/online.md has the protocol). Engine thread only. Every request answers
// its callback, which may be empty, exactly once on a later frame; one that cannot be sent answers with a failure.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/net/Http.h"

// A player's profile: "head" (the avatar id in decimal), "nick" and "other" (the country code).
using LeaderBoardUserInfo = std::map<std::string, std::string>;
// The period of a board as sent: a JSON object of one member, such as {"week":"202609"}.
using LeaderBoardTypeParam = std::string;
// The date text of a week's board: the year, then the week in two digits.
using LeaderBoardDateKey = std::string;

namespace zel {

class LeaderBoard {
public:
    // The period that a board covers. All but AllTime go with a date text.
    enum class LeaderBoradType { AllTime, Month, Week, Day };

    using Callback = engine::HttpCallback;

    // The service's base address: a build setting, until a host sets another. Nothing is sent while it is empty.
    static std::string getURL();
    static void setURL(std::string_view url);
    static std::string getAppID();
    static std::string getTag() { return "weeklycontest"; }
    static std::string getGlobalTag() { return "globalrank"; }

    // Asked of the host on every use.
    static std::string getCountryCode();
    static std::string getUUID();
    static std::string getVersion();

    static LeaderBoardUserInfo makeUserInfo(std::string_view nick, std::string_view country, int head);
    // 2026 and 9 give "202609".
    static LeaderBoardDateKey makeDateKey(int year, int week);

    static void registerUser(const LeaderBoardUserInfo& userInfo, Callback callback);
    static void getUserName(Callback callback);
    static void updateUserName(std::string_view nick, Callback callback);
    static void commitLeaderBoardData(int score, std::string_view tag, LeaderBoradType type, std::string_view date,
                                      const LeaderBoardUserInfo& userInfo, Callback callback);
    // Fetches the player's own entry and the rows from `start` (0 is the best) up to `end`; with `local`, those of
    // the player's country only.
    static void getLeaderBoardsData(std::string_view tag, int start, int end, LeaderBoradType type,
                                    std::string_view date, Callback callback, bool local = false);

    // A one-level JSON object, in key order.
    static std::string createJsonSentence(const std::map<std::string, std::string>& members);

    // Whether the service accepted the request. Every reply handler asks this first.
    static bool checkRegistOrCommitSuccess(const engine::HttpResponse& response);
};

}  // namespace zel

/*
 * Turns each leaderboard operation into one HTTP request whose parameters all travel in the
 * address, for POST as well as GET. The public methods only fill in a Request; send checks the
 * service address, the user id and the length, then hands the request to the HTTP layer. The user
 * id stays out of the Request until send, so that the address can be logged without it. Replies
 * pass through noticingSilence on their way to the caller, who judges them with
 * checkRegistOrCommitSuccess.
 */
#include "online/LeaderBoard.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "bridge/HostBridge.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "shell/Json.h"

using engine::HttpMethod;

namespace zel {
namespace {

// Counted after percent-encoding, which lengthens the text: a character of three UTF-8 bytes takes
// nine.
constexpr size_t kMaxAddressLength = 1023;

struct Settings {
    std::string url = PIPWICK_LEADERBOARD_URL;
    bool unreachable = false;  // since the last reply from the service
};

struct Request {
    HttpMethod method;
    std::string_view operation;
    std::vector<std::pair<std::string_view, std::string>> parameters;  // Those after "appid".

    // Everything but the value of "uid" is known when a request is written down.
    std::string address(std::string_view encodedUid) const {
        // Supplies the slash after the base address, which is why setURL strips those at its end.
        std::string text = fmt::format("{}/api/index/{}?appid={}", LeaderBoard::getURL(), operation,
                                       engine::http::percentEncode(LeaderBoard::getAppID()));
        for (const auto& [name, value] : parameters) {
            // Only the values are encoded. The names are literals from this file, and the uid
            // arrives already encoded, so encoding it here would do so twice.
            text += fmt::format("&{}={}", name, name == "uid" ? encodedUid : engine::http::percentEncode(value));
        }
        return text;
    }
};

// Marks the place of the user id among a request's parameters.
const std::pair<std::string_view, std::string> kUid = {"uid", ""};

// Without a network the game plays on and the boards stay as they were. The log says so once, until the service
// answers again.
LeaderBoard::Callback noticingSilence(LeaderBoard::Callback callback) {
    return [callback = std::move(callback)](const engine::HttpResponse& response) {
        // A status of 0 means that no reply came. An error status such as 500 is still an answer
        // and ends the silence.
        const bool answered = response.status != 0;
        // The exchange sets the flag and tells whether it was set before. Over fail, fail, reply,
        // fail, the warning is logged at the first and the fourth.
        if (!answered && !std::exchange(engine::lasting<Settings>().unreachable, true)) {
            engine::log::warning("The leaderboards at {} cannot be reached, so they show what they last had: {}",
                                 LeaderBoard::getURL(), response.error);
        }
        if (answered) engine::lasting<Settings>().unreachable = false;
        if (callback) callback(response);
    };
}

void send(const Request& request, LeaderBoard::Callback callback) {
    // Moves the callback away, so each use has to return at once. A refusal bypasses
    // noticingSilence and leaves the unreachable flag as it was.
    const auto refuse = [&](const char* reason) { engine::http::refuse(reason, std::move(callback)); };
    if (LeaderBoard::getURL().empty()) return refuse("No leaderboard service is set");

    // All players without an id would share one account.
    const std::string uid = LeaderBoard::getUUID();
    // The host may report a missing id either as empty text or as its kNoConfig marker.
    if (uid.empty() || uid == HostBridge::kNoConfig) return refuse("The host gives no user id");

    std::string address = request.address(engine::http::percentEncode(uid));
    // An address of 1023 bytes is sent and one of 1024 is refused. Long names and profiles count
    // towards this, since they are part of the address.
    if (address.size() > kMaxAddressLength) return refuse("The address is too long");
    engine::http::send({.method = request.method, .url = std::move(address)}, noticingSilence(std::move(callback)));
}

LeaderBoardTypeParam periodParameter(LeaderBoard::LeaderBoradType type, std::string_view date) {
    using enum LeaderBoard::LeaderBoradType;
    const auto object = [](const char* name, std::string_view value) {
        return LeaderBoard::createJsonSentence({{name, std::string(value)}});
    };
    switch (type) {
        // The date is ignored here, as this board has no period. The other cases put it under
        // their own name: Week with 202609 gives {"week":"202609"}.
        case AllTime: return object("allrak", "allrak");
        case Month: return object("month", date);
        case Week: return object("week", date);
        case Day: return object("day", date);
    }
    // Reached only by a value outside the enumeration.
    return "{}";
}

}  // namespace

std::string LeaderBoard::getURL() {
    return engine::lasting<Settings>().url;
}

void LeaderBoard::setURL(std::string_view url) {
    while (url.ends_with('/')) url.remove_suffix(1);
    engine::lasting<Settings>().url = url;
}

std::string LeaderBoard::getAppID() {
    return PIPWICK_LEADERBOARD_APP_ID;
}

std::string LeaderBoard::getCountryCode() {
    return HostBridge::getConfig(HostConfigId::CountryCode);
}

std::string LeaderBoard::getUUID() {
    return HostBridge::getConfig(HostConfigId::UserId);
}

std::string LeaderBoard::getVersion() {
    return HostBridge::getConfig(HostConfigId::AppVersion);
}

LeaderBoardUserInfo LeaderBoard::makeUserInfo(std::string_view nick, std::string_view country, int head) {
    // The country goes under "other", and the avatar id as text, because the map holds only
    // strings.
    return {{"nick", std::string(nick)}, {"other", std::string(country)}, {"head", std::to_string(head)}};
}

LeaderBoardDateKey LeaderBoard::makeDateKey(int year, int week) {
    // The padding keeps the key at six characters for a four-digit year, so week 9 sorts before
    // week 10.
    return fmt::format("{}{:02}", year, week);
}

void LeaderBoard::registerUser(const LeaderBoardUserInfo& userInfo, Callback callback) {
    // The country goes along as a parameter of its own, asked of the host, whatever the profile
    // holds under "other".
    send({HttpMethod::Post,
          "setUserInfo",
          {{"uinfo", createJsonSentence(userInfo)}, kUid, {"country", getCountryCode()}}},
         std::move(callback));
}

void LeaderBoard::getUserName(Callback callback) {
    send({HttpMethod::Post, "getNickName", {kUid}}, std::move(callback));
}

void LeaderBoard::updateUserName(std::string_view nick, Callback callback) {
    send({HttpMethod::Post, "upNickName", {kUid, {"nick", std::string(nick)}}}, std::move(callback));
}

void LeaderBoard::commitLeaderBoardData(int score, std::string_view tag, LeaderBoradType type, std::string_view date,
                                        const LeaderBoardUserInfo& userInfo, Callback callback) {
    const Request request{HttpMethod::Post,
                          "setRaktype",
                          {kUid,
                           {"tag", std::string(tag)},
                           {"score", std::to_string(score)},
                           {"uinfo", createJsonSentence(userInfo)},
                           {"type", periodParameter(type, date)},
                           {"country", getCountryCode()}}};
    send(request, std::move(callback));
}

void LeaderBoard::getLeaderBoardsData(std::string_view tag, int start, int end, LeaderBoradType type,
                                      std::string_view date, Callback callback, bool local) {
    Request request{HttpMethod::Get,
                    "getUserRakInfo",
                    {kUid,
                     {"tag", std::string(tag)},
                     {"type", periodParameter(type, date)},
                     {"start", std::to_string(start)},
                     {"end", std::to_string(end)}}};
    // The presence of the country parameter is what limits the rows to one country.
    if (local) request.parameters.emplace_back("country", getCountryCode());
    // Builds the address a second time with a marker for the id, so the player's id does not reach
    // the log.
    engine::log::debug("********{}", request.address("<hidden>"));
    send(request, std::move(callback));
}

std::string LeaderBoard::createJsonSentence(const std::map<std::string, std::string>& members) {
    return Json::writeObject(members);
}

bool LeaderBoard::checkRegistOrCommitSuccess(const engine::HttpResponse& response) {
    // A reply that failed at the HTTP level is turned down before its body is parsed.
    if (!response.succeeded()) return false;
    const auto accepted = [](const Json& reply) { return reply["status"].toDouble() == 1; };
    const Json root = Json::parse(response.body);
    // The status may stand in the reply itself or in one of its elements, so both {"status":1} and
    // [{"status":1}] are accepted.
    return accepted(root) || std::ranges::any_of(root.elements(), accepted);
}

}  // namespace zel

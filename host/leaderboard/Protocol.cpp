/*
 * Answers one request by finding its path in kOperations, reading the account and running the
 * operation. The readers check each parameter and throw a Refusal, which answer turns into a 400
 * or 404 reply; a DatabaseError becomes a 500. An operation reads all its parameters before it
 * changes the Store, so a refused request leaves the boards as they were. Nothing is kept here
 * between requests.
 */
#include "host/leaderboard/Protocol.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "host/leaderboard/Store.h"

namespace leaderboard {

using engine::Json;

namespace {

// Counts bytes, not characters: a name in a script of three-byte characters has room for 42.
constexpr size_t kMaxTextBytes = 128;
constexpr size_t kMaxCountryBytes = 8;
constexpr int kMaxRows = 100;
// What a game sends for a value that its host could not give.
constexpr std::string_view kUnknown = "{}";

enum HttpStatus { Ok = 200, BadRequest = 400, NotFound = 404, ServerError = 500 };

// Thrown before anything has changed.
struct Refusal {
    HttpStatus status;
    std::string reason;
};

[[noreturn]] void refuse(std::string_view what) {
    throw Refusal{BadRequest, fmt::format("Missing or bad: {}", what)};
}

void require(bool condition, std::string_view what) {
    if (!condition) refuse(what);
}

[[noreturn]] void refusePlayer() {
    throw Refusal{NotFound, "No such player"};
}

void requirePlayer(bool known) {
    if (!known) refusePlayer();
}

// A parameter given twice is refused like a missing one, so no reader has to choose between two
// values. The reference points into `query`.
const std::string& parameter(const Query& query, const std::string& name) {
    require(query.count(name) == 1, name);
    return query.find(name)->second;
}

// Exactly 128 bytes pass, and so does an empty text: a caller that needs content tests for it.
std::string shortText(const std::optional<std::string>& text, std::string_view what) {
    if (!text || text->size() > kMaxTextBytes) refuse(what);
    return *text;
}

// Whether `text` is UTF-8 in its shortest form, with no surrogate and nothing past U+10FFFF, and holds no control
// character: other players' games draw it, and JSON readers refuse anything else.
bool isCleanName(std::string_view text) {
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // A lead byte from 0x80 to 0xbf only continues a character, 0xc0 and 0xc1 could only begin
        // an overlong one, and from 0xf5 on the result would pass U+10FFFF. All of these get
        // length 0.
        const size_t length = lead < 0x80                   ? 1
                              : lead >= 0xc2 && lead < 0xe0 ? 2
                              : lead >= 0xe0 && lead < 0xf0 ? 3
                              : lead >= 0xf0 && lead < 0xf5 ? 4
                                                            : 0;
        if (length == 0 || length > text.size()) return false;
        // The shift leaves the lead byte's payload bits: 0x1f for two bytes, 0x0f for three, 0x07
        // for four. For 0xc3 0xa9 that is 3, then 3 << 6 | 0x29, which is U+00E9.
        char32_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[i]);
            if ((next & 0xc0) != 0x80) return false;
            point = point << 6 | (next & 0x3f);
        }
        // The smallest code point that needs each length. The bytes 0xe0 0x80 0x80 give 0, below
        // 0x800, and are refused.
        constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
        const bool isControl = point < 0x20 || (point >= 0x7f && point < 0xa0);
        const bool isSurrogate = point >= 0xd800 && point < 0xe000;
        if (point < kShortest[length] || point > 0x10ffff || isControl || isSurrogate) return false;
        text.remove_prefix(length);
    }
    return true;
}

// An empty nick passes, as a profile may have none; setNickName refuses it by itself.
std::string readNick(const std::optional<std::string>& text) {
    std::string nick = shortText(text, "nick");
    require(isCleanName(nick), "nick");
    return nick;
}

std::string readName(const Query& query, const std::string& name) {
    const std::string text = shortText(parameter(query, name), name);
    require(!text.empty(), name);
    return text;
}

// The whole text must be one number that fits an int: "", "12a", "+5" and "99999999999" are
// refused. "-5" passes here, and readCount refuses it.
int toNumber(const std::string& text, std::string_view what) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    require(error == std::errc() && end == text.data() + text.size(), what);
    return number;
}

int readCount(const Query& query, const std::string& name) {
    const int number = toNumber(parameter(query, name), name);
    require(number >= 0, name);
    return number;
}

// Other players' games make a file name of it.
std::string toCountry(const std::optional<std::string>& text) {
    // Takes an unsigned char because std::isalnum is undefined for negative values.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) != 0; };
    // kUnknown is let through by name, since its braces would fail isPlain. An empty text passes
    // as well.
    if (!text || (text != kUnknown && (text->size() > kMaxCountryBytes || !std::ranges::all_of(*text, isPlain)))) {
        refuse("country");
    }
    return *text;
}

std::string readCountry(const Query& query) {
    return toCountry(parameter(query, "country"));
}

Account readAccount(const Query& query) {
    Account account{.app = readName(query, "appid"), .uid = readName(query, "uid")};
    // Players whose host gave no id would otherwise all share one account.
    require(account.uid != kUnknown, "uid");
    return account;
}

Profile readProfile(const Query& query) {
    const Json info = Json::parse(parameter(query, "uinfo"));
    return {.nick = readNick(info["nick"].toString()),
            .flag = toCountry(info["other"].toString()),
            .head = toNumber(shortText(info["head"].toString(), "head"), "head")};
}

Board readBoard(const Query& query) {
    const auto members = Json::parse(parameter(query, "type")).members();
    // The kind of board is the name of the object's only member. With {"week":"7"} the period
    // becomes "week 7", and with {"allrak":""} it is "allrak".
    require(members.size() == 1, "type");
    const auto& [kind, value] = members.front();
    const std::string date = shortText(value.toString(), "type");
    const bool dated = kind == "month" || kind == "week" || kind == "day";
    // Only a dated kind needs a date. For "allrak" the value is not used, though it must still be
    // a short text.
    require(dated ? !date.empty() : kind == "allrak", "type");
    return {.tag = readName(query, "tag"), .period = dated ? kind + ' ' + date : kind};
}

// A JSON string that holds the profile's JSON object.
std::string quoted(const std::optional<Profile>& profile) {
    if (!profile) return Json::quote("{}");
    return Json::quote(Json::writeObject(
        {{"nick", profile->nick}, {"other", profile->flag}, {"head", std::to_string(profile->head)}}));
}

// Each operation gives the JSON of its reply's "data", or "" for none.

std::string setUserInfo(Store& store, const Account& account, const Query& query) {
    // All the readers finish before setPlayer is entered, in whatever order they run.
    store.setPlayer(account, readProfile(query), readCountry(query));
    return {};
}

std::string getNickName(Store& store, const Account& account, const Query&) {
    const auto profile = store.profile(account);
    if (!profile) refusePlayer();
    return Json::writeObject({{"nick", profile->nick}});
}

std::string setNickName(Store& store, const Account& account, const Query& query) {
    const std::string nick = readNick(parameter(query, "nick"));
    require(!nick.empty(), "nick");
    requirePlayer(store.rename(account, nick));
    return {};
}

std::string commitScore(Store& store, const Account& account, const Query& query) {
    // readCount lets no negative score in, which keeps -1 free for fetchBoard's kNotOnBoard.
    store.commit(account, readProfile(query), readCountry(query), readBoard(query), readCount(query, "score"));
    return {};
}

std::string fetchBoard(Store& store, const Account& account, const Query& query) {
    // The score of -1 tells the game to forget the best score that it knows, as it must when a new week begins.
    constexpr Standing kNotOnBoard{.rank = 0, .score = -1};

    const Board board = readBoard(query);
    // Without the parameter the board is not narrowed to a country. One that is present must be
    // valid.
    const Store::Country country = query.contains("country") ? Store::Country(readCountry(query)) : std::nullopt;
    const int start = readCount(query, "start");
    const int end = readCount(query, "end");
    // Both ends are at least 0, so the subtraction cannot overflow. From 0 to 100 passes, from 0
    // to 101 does not.
    require(start <= end && end - start <= kMaxRows, "end");

    const Standing own = store.standing(account, board, country).value_or(kNotOnBoard);
    // The array begins with the caller's own standing, the only element with a rank "r". It is
    // there even when the player is not on the board.
    std::string data = fmt::format(R"([{{"r":{},"s":{},"i":{}}})", own.rank, own.score, quoted(store.profile(account)));
    for (const Row& row : store.rows(account.app, board, country, start, end)) {
        // Other players are named by publicId; their uid does not go out.
        data += fmt::format(R"(,{{"s":{},"u":{},"i":{}}})", row.score, Json::quote(row.publicId), quoted(row.profile));
    }
    return data + ']';
}

struct Operation {
    std::string_view method;
    std::string_view path;
    std::string (*run)(Store&, const Account&, const Query&);
    bool changes;
};

// The search takes the first entry with the path, so each path may stand here once. The last field
// must be true for an operation that writes, because changesBoards hands it on.
constexpr Operation kOperations[] = {
    {"POST", "/api/index/setUserInfo", setUserInfo, true},   {"POST", "/api/index/getNickName", getNickName, false},
    {"POST", "/api/index/upNickName", setNickName, true},    {"POST", "/api/index/setRaktype", commitScore, true},
    {"GET", "/api/index/getUserRakInfo", fetchBoard, false},
};

std::string percentDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        // Both characters after the percent sign must exist and be hexadecimal, or the sign stays
        // as it is: "%41" becomes "A", while "%4" and "%zz" are kept.
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(text.data() + i + 1, text.data() + i + 3, byte, 16).ptr == text.data() + i + 3) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

Reply failure(HttpStatus status, std::string_view reason) {
    return {status, fmt::format(R"({{"status":0,"error":{}}})", Json::quote(reason))};
}

}  // namespace

bool changesBoards(std::string_view path) {
    const auto operation = std::ranges::find(kOperations, path, &Operation::path);
    // An unknown path counts as changing, the stricter of the two answers.
    return operation == std::end(kOperations) || operation->changes;
}

Query parseQuery(std::string_view text) {
    Query query;
    while (!text.empty()) {
        const std::string_view pair = text.substr(0, text.find('&'));
        // The last pair has no "&" after it, so the removal is capped at what is left.
        text.remove_prefix(std::min(text.size(), pair.size() + 1));
        if (pair.empty()) continue;
        // Splitting comes before decoding, so an encoded "&" or "=" stays inside its value.
        // "a=1&&b" gives a as "1" and b as an empty text.
        const size_t equals = pair.find('=');
        query.emplace(percentDecode(pair.substr(0, equals)),
                      equals == pair.npos ? std::string() : percentDecode(pair.substr(equals + 1)));
    }
    return query;
}

Reply answer(Store& store, std::string_view method, std::string_view path, const Query& query) {
    const auto operation = std::ranges::find(kOperations, path, &Operation::path);
    if (operation == std::end(kOperations) || operation->method != method)
        return failure(NotFound, "No such operation");
    try {
        // The account is read for every operation, so appid and uid are needed even where only the
        // boards are read.
        const std::string data = operation->run(store, readAccount(query), query);
        return {Ok, data.empty() ? R"({"status":1})" : fmt::format(R"({{"status":1,"data":{}}})", data)};
    } catch (const Refusal& refusal) {
        return failure(refusal.status, refusal.reason);
    } catch (const DatabaseError& error) {
        // SQLite's own words go to the log, and the client gets a general text.
        engine::log::error("Leaderboard database: {}", error.what());
        return failure(ServerError, "The database failed");
    }
}

}  // namespace leaderboard

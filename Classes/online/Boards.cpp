#include "online/Boards.h"

#include <charconv>
#include <numeric>

#include "engine/base/Log.h"
#include "online/LayerRankList.h"
#include "shell/Json.h"
#include "shell/player/uiData.h"
#include "shell/time/Dates.h"
#include "shell/ui/TextInputAction.h"

using zel::LeaderBoard;
using Kind = Boards::Kind;
using Period = LeaderBoard::LeaderBoradType;

namespace {

constexpr int kWeeklyRows = 33;
constexpr int kAllTimeRows = 50;
constexpr int kNoWeeklyRank = 9999;
constexpr int kNoAllTimeRank = 99;
constexpr int kNotOnBoard = -1;  // in place of the own score

// A contest runs from Monday to Sunday on one board, also when a new year begins during it: its board is named after
// its Monday.
std::string thisWeek() {
    const MyDate monday = uiTools::mondayOf(uiTools::getcurrTime());
    return LeaderBoard::makeDateKey(monday.year, uiTools::GetYWeek(monday));
}

LeaderBoardUserInfo ownProfile() {
    return LeaderBoard::makeUserInfo(uiData::PlayerName, uiData::PlayerCountry, uiData::headID);
}

// Anything but the number of an avatar gives the first one.
int avatarOf(std::string_view text) {
    int head = 0;
    std::from_chars(text.data(), text.data() + text.size(), head);
    return head >= 0 && head < uiData::kAvatarCount ? head : 0;
}

// Overwrites what the entry's profile has, and leaves the rest. Without `head`, the avatar is not read.
void readProfile(const Json& entry, std::string& nick, std::string& country, int* head) {
    const Json profile = Json::parse(entry["i"].toString().value_or(""));
    if (const auto text = profile["nick"].toString()) nick = Boards::cutName(*text);
    if (const auto text = profile["other"].toString()) country = *text;
    if (const auto text = profile["head"].toString(); text && head) *head = avatarOf(*text);
}

void readOwnEntry(Kind board, const Json& entry, const LeaderBoardUserInfo& profileWhenAsked) {
    const auto score = entry["s"].toInt();
    if (!score) return;
    const int rank = entry["r"].toInt().value_or(0);
    switch (board) {
        case Kind::Weekly:
            uiData::theRst = rank > 0 ? rank : kNoWeeklyRank;
            if (*score > 0 || *score == kNotOnBoard) uiData::highScore = uiData::dayHighScore = std::max(*score, 0);
            break;
        case Kind::Global:
            uiData::theRstGlobal = rank > 0 ? rank : kNoAllTimeRank;
            if (*score > 0) uiData::submitData = *score;
            // A slow reply must not undo a name or an avatar that was chosen while it was on its way.
            if (ownProfile() == profileWhenAsked) {
                readProfile(entry, uiData::PlayerName, uiData::PlayerCountry, &uiData::headID);
            }
            break;
        case Kind::Local: uiData::theRstLocal = rank > 0 ? rank : kNoAllTimeRank; break;
    }
}

size_t rowsAsked(Kind board) {
    return board == Kind::Weekly ? kWeeklyRows : kAllTimeRows;
}

// The rows follow the own entry; those beyond what was asked for are not kept. The weekly board shows no avatars, and
// its rows keep the first one.
std::vector<RankPlayer> readRows(Kind board, const Json& entries) {
    std::vector<RankPlayer> rows;
    for (size_t i = 1; i < entries.size() && rows.size() < rowsAsked(board); ++i) {
        const Json entry = entries[i];
        const auto score = entry["s"].toInt();
        if (!score) continue;
        RankPlayer& row = rows.emplace_back();
        row.uid = entry["u"].toString().value_or("");
        row.score = *score;
        readProfile(entry, row.nick, row.country, board == Kind::Weekly ? nullptr : &row.head);
    }
    return rows;
}

std::vector<RankPlayer>& rowsOf(Kind board) {
    uiData& player = uiData::Ins();
    switch (board) {
        case Kind::Weekly: return player.rankPlayersWeekly;
        case Kind::Global: return player.rankPlayersGlobal;
        case Kind::Local: break;
    }
    return player.rankPlayersLocal;
}

}  // namespace

void Boards::readReply(Kind board, const engine::HttpResponse& response) {
    readReply(board, response, ownProfile());
}

void Boards::readReply(Kind board, const engine::HttpResponse& response, const LeaderBoardUserInfo& profileWhenAsked) {
    if (!LeaderBoard::checkRegistOrCommitSuccess(response)) return;
    const Json entries = Json::parse(response.body)["data"];
    if (!entries.isArray()) return;

    readOwnEntry(board, entries[0], profileWhenAsked);
    rowsOf(board) = readRows(board, entries);
    if (board == Kind::Global) LayerRankList::isLoadingBoardSuccesedGlobal = true;
    if (board == Kind::Local) LayerRankList::isLoadingBoardSuccesedLocal = true;
}

void Boards::fetch(Kind board) {
    const auto onReply = [board, profile = ownProfile()](const engine::HttpResponse& response) {
        readReply(board, response, profile);
    };
    const int end = static_cast<int>(rowsAsked(board));
    if (board == Kind::Weekly) {
        LeaderBoard::getLeaderBoardsData(LeaderBoard::getTag(), 0, end, Period::Week, thisWeek(), onReply);
    } else {
        LeaderBoard::getLeaderBoardsData(LeaderBoard::getGlobalTag(), 0, end, Period::AllTime, {}, onReply,
                                         board == Kind::Local);
    }
}

void Boards::fetchAll() {
    for (const Kind board : {Kind::Weekly, Kind::Global, Kind::Local}) fetch(board);
}

void Boards::commitWeeklyScore(int score) {
    LeaderBoard::commitLeaderBoardData(score, LeaderBoard::getTag(), Period::Week, thisWeek(), ownProfile(), {});
}

void Boards::commitGlobalScore(int score) {
    LeaderBoard::commitLeaderBoardData(
        score, LeaderBoard::getGlobalTag(), Period::AllTime, {}, ownProfile(),
        [](const engine::HttpResponse& response) {
            engine::log::debug("Commit {}",
                               LeaderBoard::checkRegistOrCommitSuccess(response) ? "Successfully" : "Failed");
        });
}

void Boards::registerPlayer() {
    uiData::PlayerCountry = LeaderBoard::getCountryCode();
    LeaderBoard::registerUser(ownProfile(), {});
}

std::string Boards::cutName(std::string_view name) {
    // A line break, a tab or another control character would split or shift the row that shows the name.
    const auto isControl = [](std::string_view character) {
        const auto first = static_cast<unsigned char>(character.front());
        const bool isLatinControl =
            first == 0xc2 && character.size() == 2 && static_cast<unsigned char>(character[1]) < 0xa0;
        return first < 0x20 || first == 0x7f || isLatinControl;
    };
    std::vector<std::string> characters;
    TextInputAction::utf8_to_charset(name, characters, static_cast<int>(name.size()));
    std::string cut;
    for (const std::string& character : characters) {
        if (isControl(character)) continue;
        if (cut.size() + character.size() > kMaxNameBytes) break;
        cut += character;
    }
    return cut;
}

// The leaderboard both ways: the game reading what a service replies, and the service answering what a game asks.
#include <httplib.h>

#include <mutex>
#include <thread>

#include "engine/base/Post.h"
#include "engine/net/Http.h"
#include "host/leaderboard/Database.h"
#include "host/leaderboard/Protocol.h"
#include "host/leaderboard/Store.h"
#include "host/recording/RecordingHost.h"
#include "online/Boards.h"
#include "online/LeaderBoard.h"
#include "shell/Json.h"
#include "shell/player/uiData.h"
#include "tests/fuzz/Fuzz.h"

namespace {

enum Reader { Replies, Requests, Count };

// A service on loopback that replies whatever it is told to, to every request.
class Liar {
public:
    Liar() {
        server_.Get(".*", reply).Post(".*", reply);
        const int port = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
        zel::LeaderBoard::setURL(fmt::format("http://127.0.0.1:{}", port));
    }
    ~Liar() { server_.stop(); }

    static void say(std::string_view text) {
        const std::lock_guard lock(mutex_);
        body_ = text;
    }

private:
    static void reply(const httplib::Request&, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        response.body = body_;
    }

    static inline std::mutex mutex_;
    static inline std::string body_;

    httplib::Server server_;
    std::jthread thread_;
};

void readReplies(std::string_view bytes) {
    static Liar liar;
    static RecordingHost host;
    Liar::say(bytes);
    uiData::Ins();
    uiData::playerID = 1;
    uiData::PlayerName = "Pip";

    Boards::fetchAll();
    Boards::registerPlayer();
    Boards::commitWeeklyScore(5);
    zel::LeaderBoard::getUserName(
        [](const engine::HttpResponse& response) { zel::LeaderBoard::checkRegistOrCommitSuccess(response); });
    while (engine::http::pendingCount() > 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        engine::runPosted();
    }
    engine::runPosted();
    host.takeCalls();
}

// Requests are joined by the separator. Each is a line "METHOD PATH", then a line "name=value" for each parameter.
void answerRequests(std::string_view bytes) {
    leaderboard::Database database(":memory:");
    leaderboard::Store store(database);
    for (size_t end = 0; !bytes.empty(); bytes.remove_prefix(std::min(bytes.size(), end + fuzz::kSeparator.size()))) {
        end = bytes.find(fuzz::kSeparator);
        std::istringstream lines{std::string(bytes.substr(0, end))};
        std::string method, path;
        std::getline(lines, method, ' ');
        std::getline(lines, path);
        leaderboard::Query query;
        for (std::string line; std::getline(lines, line);) {
            const size_t equals = line.find('=');
            query.emplace(line.substr(0, equals), equals == line.npos ? "" : line.substr(equals + 1));
        }
        // Whatever it is asked, the service answers in JSON with a status of 1 or 0.
        const leaderboard::Reply reply = leaderboard::answer(store, method, path, query);
        const Json status = Json::parse(reply.json)["status"];
        if (status.toInt() != (reply.httpStatus == 200 ? 1 : 0)) abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin();
    const auto [reader, bytes] = fuzz::choose(data, size, Reader::Count);
    if (reader == Replies) {
        readReplies(bytes);
    } else {
        answerRequests(bytes);
    }
    return 0;
}

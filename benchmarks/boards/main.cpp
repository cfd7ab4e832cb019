// pipwick-board-bench: the leaderboard service on boards of many players. For each size it fills an all-time board
// through the store, drives the real service over loopback with many connections, and times the store's own rank
// lookup beside the same work on Redis sorted sets, on the same scores. Prints one table; asserts nothing.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "host/leaderboard/Service.h"
#include "host/leaderboard/Store.h"
#include "online/LeaderBoard.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using zel::LeaderBoard;

namespace {

// A country is drawn evenly from these ten, so one country holds about a tenth of a board's
// players.
constexpr const char* kCountries[] = {"US", "DE", "FR", "GB", "BR", "IN", "JP", "CN", "RU", "MX"};
constexpr int kLevels = 3641;
// Redis is asked for ranks 0 to 49 inclusive, which is the same 50 rows, so that literal changes
// together with this number.
constexpr int kRows = 50;
constexpr int kRounds = 2;

struct Player {
    std::string uid;
    std::string country;
    int score = 0;
};

// As the all-time board scores: the levels open times 10000, plus their stars. Many players share a score.
std::vector<Player> makePlayers(int count) {
    // Seeding with the count gives a board of one size the same players and scores in every run.
    std::mt19937 random(count);
    std::vector<Player> players;
    players.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int levels = 1 + static_cast<int>(random() % kLevels);
        // Each level open gives at most 3 stars: a player with 2 levels scores 20000 to 20006. The
        // largest score, 3641 * 10000 + 10923 = 36420923, fits an int.
        players.push_back({fmt::format("player-{}", i), kCountries[random() % std::size(kCountries)],
                           levels * 10000 + static_cast<int>(random() % (3 * levels + 1))});
    }
    return players;
}

// The store is filled under this tag and name, and the requests in driveService carry the same
// two.
const leaderboard::Board kBoard{LeaderBoard::getGlobalTag(), "allrak"};

leaderboard::Account accountOf(const Player& player) {
    return {LeaderBoard::getAppID(), player.uid};
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Takes a copy, because it sorts. The value is one of those measured, never a blend of two: half
// of four values is index 2, the upper of the middle pair. The clamp keeps a part of 1 inside the
// list, and an empty list, as when no request succeeded, gives 0.
double percentile(std::vector<double> values, double part) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<size_t>(part * values.size()))];
}

// The rate and the waits count only replies with status 200. Every other outcome goes to `failed`
// alone.
struct Load {
    double perSecond = 0;
    double p50 = 0;  // ms
    double p99 = 0;
    int failed = 0;
};

// `connections` clients, each sending one request after another for `seconds`; `path` gives a request's address.
Load drive(const std::string& url, int connections, double seconds, bool post,
           const std::function<std::string(std::mt19937&)>& path) {
    // One list for each client, so that the threads record their waits without a lock. The outer
    // vector is not resized while they run.
    std::vector<std::vector<double>> waits(connections);
    std::atomic<int> failed = 0;
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    const auto start = Clock::now();
    {
        // The end of this block joins the clients. Only then are the lists complete, and the
        // locals captured by reference free to go.
        std::vector<std::jthread> clients;
        for (int i = 0; i < connections; ++i) {
            clients.emplace_back([&, i] {
                // Each thread has a generator of its own, as the engine must not be shared without
                // a lock. `path` is shared, so whatever it changes must stand calls from several
                // threads at once.
                std::mt19937 random(i + 1);
                httplib::Client client(url);
                // Each request opens a connection of its own, and its measured wait includes the
                // connecting.
                client.set_keep_alive(false);
                // The time is checked between requests only, so the last ones may end after
                // `until`. The rate divides by the time taken up to the join, which counts that
                // overrun.
                while (Clock::now() < until) {
                    const std::string address = path(random);
                    const auto sent = Clock::now();
                    const auto reply = post ? client.Post(address) : client.Get(address);
                    if (!reply || reply->status != 200)
                        ++failed;
                    else
                        waits[i].push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                }
            });
        }
    }
    const double elapsed = secondsSince(start);
    std::vector<double> all;
    for (const auto& some : waits) all.insert(all.end(), some.begin(), some.end());
    return {all.size() / elapsed, percentile(all, 0.5), percentile(all, 0.99), failed};
}

std::string encoded(std::string_view text) {
    return engine::http::percentEncode(text);
}

// Just enough of Redis's protocol for the benchmark: one connection, commands in turn or in batches.
class Redis {
public:
    explicit Redis(int port) {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The server has just been started and may not listen yet. There are 201 waits of 25 ms,
        // so it has about 5 s to answer.
        for (int tries = 0; ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0; ++tries) {
            if (tries > 200) throw std::runtime_error("redis-server did not answer");
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            ::close(socket_);
            // A socket whose connect failed is not reliable for another try, so each try gets a
            // new one.
            socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        }
    }
    ~Redis() { ::close(socket_); }

    // Sizes are counted in bytes: {"GET", "a"} becomes *2, $3, GET, $1, a, each followed by a
    // carriage return and a line feed.
    static std::string command(std::initializer_list<std::string_view> words) {
        std::string text = fmt::format("*{}\r\n", words.size());
        for (const auto word : words) text += fmt::format("${}\r\n{}\r\n", word.size(), word);
        return text;
    }

    void send(const std::string& bytes) {
        for (size_t sent = 0; sent < bytes.size();) {
            // The kernel may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a
            // closed connection into an error here, where SIGPIPE would end the program.
            const ssize_t done = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (done <= 0) throw std::runtime_error("redis-server went away");
            sent += static_cast<size_t>(done);
        }
    }

    // Reads one reply, and gives it as text (an array's elements joined by spaces).
    std::string reply() {
        // The first byte tells the kind of reply, and with it how much more must be read.
        const std::string line = readLine();
        switch (line.at(0)) {
            case '$': {
                const int size = std::stoi(line.substr(1));
                // A negative size is Redis's null. It gives the same empty text as an empty string
                // does.
                if (size < 0) return {};
                // The two extra bytes are the line end after the text. Left in the buffer, they
                // would be read as the start of the next reply.
                std::string text = readBytes(size + 2);
                return text.substr(0, size);
            }
            case '*': {
                std::string text;
                // Elements are replies themselves, so nested arrays work too. A space follows each
                // element, the last one included.
                for (int i = std::stoi(line.substr(1)); i > 0; --i) text += reply() + ' ';
                return text;
            }
            case '-': throw std::runtime_error(line);
            // A status or an integer is the line without its first byte: ":42" gives "42".
            default: return line.substr(1);
        }
    }

    // Replies come in the order of the commands, so those of an earlier batch must all be read
    // before this is used.
    std::string call(std::initializer_list<std::string_view> words) {
        send(command(words));
        return reply();
    }

private:
    // One receive may bring several replies or a part of one. What follows the line stays in the
    // buffer for the next read.
    std::string readLine() {
        while (true) {
            if (const size_t end = buffer_.find("\r\n"); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 2);
                return line;
            }
            fill();
        }
    }
    std::string readBytes(size_t size) {
        while (buffer_.size() < size) fill();
        std::string bytes = buffer_.substr(0, size);
        buffer_.erase(0, size);
        return bytes;
    }
    void fill() {
        char chunk[65536];
        const ssize_t got = ::recv(socket_, chunk, sizeof chunk, 0);
        // Zero means that the server closed the connection, and a negative number that the receive
        // failed.
        if (got <= 0) throw std::runtime_error("redis-server went away");
        buffer_.append(chunk, static_cast<size_t>(got));
    }

    int socket_ = -1;
    // Bytes received and not yet read. All reading goes through here, never straight from the
    // socket.
    std::string buffer_;
};

// Binding to port 0 lets the kernel choose an unused port, and getsockname tells which. The socket
// is closed before the return so that the server can bind the port itself.
int freePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    return ntohs(address.sin_port);
}

// Microseconds for each of `count` runs of `work`, one after another.
double microsecondsEach(int count, const std::function<void(int)>& work) {
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) work(i);
    return secondsSince(start) * 1e6 / count;
}

// Redis's own time in a command, from its statistics, in microseconds a call.
double redisTimeOf(Redis& redis, std::string_view command) {
    const std::string stats = redis.call({"INFO", "commandstats"});
    const size_t at = stats.find(fmt::format("cmdstat_{}:", command));
    if (at == std::string::npos) return 0;
    const size_t per = stats.find("usec_per_call=", at);
    // 14 is the length of "usec_per_call=". The number is read up to the first character that
    // cannot belong to it.
    return std::stod(stats.substr(per + 14));
}

// What driveService needs later: the players, to name in its requests, and the file, for the
// service to open.
struct Built {
    int size = 0;
    std::vector<Player> players;
    fs::path file;
};

// Fills the board, and measures the store's lookups and Redis on its scores.
Built build(int size, const fs::path& folder, const std::string& redisServer) {
    std::vector<Player> players = makePlayers(size);
    const fs::path file = folder / fmt::format("board-{}.db", size);

    // The board, through the store, in transactions of many commits.
    auto start = Clock::now();
    {
        // This block ends the first database object before the file's size is read and before the
        // lookups open the file anew.
        leaderboard::Database database(file);
        leaderboard::Store store(database);
        constexpr size_t kBatch = 20000;
        // A board of 100,000 takes five transactions; one of 1,000 takes a single short one.
        for (size_t first = 0; first < players.size(); first += kBatch) {
            database.transact([&] {
                for (size_t i = first; i < std::min(players.size(), first + kBatch); ++i) {
                    const Player& player = players[i];
                    store.commit(accountOf(player), {fmt::format("Player{}", i), player.country, 1}, player.country,
                                 kBoard, player.score);
                }
            });
        }
    }
    const double built = secondsSince(start);
    const double megabytes = static_cast<double>(fs::file_size(file)) / 1e6;

    // The store's own lookups, in this process, on a connection of their own.
    double rankMicros = 0;
    double countryRankMicros = 0;
    double rowsMicros = 0;
    double pageMicros = 0;
    {
        leaderboard::Database database(file);
        leaderboard::Store store(database);
        // The Redis part starts from the same seed and also looks up ranks first, so both sides
        // look up the same players in the same order.
        std::mt19937 random(7);
        constexpr int kLookups = 20000;
        rankMicros = microsecondsEach(kLookups, [&](int) {
            // Every player was committed above. A missing one would mean that the times measure
            // something else, so the run ends at once.
            if (!store.standing(accountOf(players[random() % players.size()]), kBoard, std::nullopt)) std::abort();
        });
        countryRankMicros = microsecondsEach(kLookups, [&](int) {
            const Player& player = players[random() % players.size()];
            if (!store.standing(accountOf(player), kBoard, player.country)) std::abort();
        });
        rowsMicros =
            microsecondsEach(2000, [&](int) { store.rows(LeaderBoard::getAppID(), kBoard, std::nullopt, 0, kRows); });
        pageMicros = microsecondsEach(2000, [&](int) {
            // The page may start at any player, so one that starts near the end reaches past it:
            // on 1,000 players, from 951 on.
            const int from = static_cast<int>(random() % players.size());
            store.rows(LeaderBoard::getAppID(), kBoard, std::nullopt, from, from + kRows);
        });
    }

    // Redis, on the same scores. Its ties go by member name, not by arrival.
    double zadd = 0, zrevrank = 0, zrevrange = 0, zaddServer = 0, zrevrankServer = 0, zrevrangeServer = 0;
    {
        const int port = freePort();
        const std::string portText = std::to_string(port);
        // The empty --save and the "no" for --appendonly keep Redis from writing to disk. Without
        // daemonizing, the server stays the process started here, so that its id can be used to
        // stop it and wait for it. The list must end with a null.
        const char* args[] = {
            redisServer.c_str(), "--bind", "127.0.0.1",   "--port", portText.c_str(), "--save",  "",
            "--appendonly",      "no",     "--daemonize", "no",     "--loglevel",     "warning", nullptr};
        pid_t process = 0;
        // posix_spawnp looks the program up in PATH, and returns its error instead of setting
        // errno.
        if (posix_spawnp(&process, args[0], nullptr, nullptr, const_cast<char**>(args), environ) != 0)
            throw std::runtime_error(redisServer + " did not start: install the redis-server package");
        // Whatever throws from here on, the server is stopped and waited for before the exception
        // goes further.
        try {
            Redis redis(port);
            constexpr size_t kBatch = 5000;
            for (size_t first = 0; first < players.size(); first += kBatch) {
                std::string batch;
                const size_t last = std::min(players.size(), first + kBatch);
                for (size_t i = first; i < last; ++i)
                    batch += Redis::command({"ZADD", "board", std::to_string(players[i].score), players[i].uid});
                redis.send(batch);
                // One reply is read for each command sent. One left over would be taken for the
                // answer to a later command.
                for (size_t i = first; i < last; ++i) redis.reply();
            }
            // Clears the statistics of the filling, so that the server's own time for ZADD covers
            // only the measured calls.
            redis.call({"CONFIG", "RESETSTAT"});
            std::mt19937 random(7);
            constexpr int kLookups = 20000;
            zrevrank = microsecondsEach(kLookups, [&](int) {
                redis.call({"ZREVRANK", "board", players[random() % players.size()].uid});
            });
            zrevrange = microsecondsEach(2000, [&](int) {
                redis.call({"ZREVRANGE", "board", "0", "49", "WITHSCORES"});
            });
            // Runs last, as it changes the scores that the lookups above read. The growing `i`
            // makes a player's later score higher than any before, so GT lets it through; only run
            // 0 sends the score already stored.
            zadd = microsecondsEach(kLookups, [&](int i) {
                const Player& player = players[random() % players.size()];
                redis.call({"ZADD", "board", "GT", std::to_string(player.score + i), player.uid});
            });
            zrevrankServer = redisTimeOf(redis, "zrevrank");
            zrevrangeServer = redisTimeOf(redis, "zrevrange");
            zaddServer = redisTimeOf(redis, "zadd");
        } catch (...) {
            kill(process, SIGTERM);
            waitpid(process, nullptr, 0);
            throw;
        }
        // Waiting also reaps the process, so no server still runs while the next measurements are
        // made.
        kill(process, SIGTERM);
        waitpid(process, nullptr, 0);
    }

    fmt::print("\n{} players (board built through the store in {:.1f} s, a file of {:.1f} MB)\n", size, built,
               megabytes);
    fmt::print(
        "  store, in process: rank {:.1f} us, country rank {:.1f} us, top 50 rows {:.1f} us, 50 rows anywhere "
        "{:.1f} us\n",
        rankMicros, countryRankMicros, rowsMicros, pageMicros);
    fmt::print("  redis, one connection, round trip: ZREVRANK {:.1f} us, ZREVRANGE 50 {:.1f} us, ZADD {:.1f} us\n",
               zrevrank, zrevrange, zadd);
    fmt::print("  redis, its own time a call: ZREVRANK {:.2f} us, ZREVRANGE 50 {:.2f} us, ZADD {:.2f} us\n",
               zrevrankServer, zrevrangeServer, zaddServer);
    // Below 1 the store is quicker. The store is called in this process, while the time for Redis
    // includes a round trip over a socket.
    fmt::print("  store rank / redis ZREVRANK round trip: {:.2f}x\n", rankMicros / zrevrank);
    std::fflush(stdout);
    return {size, std::move(players), file};
}

// The real service, over loopback: the map's fetch of its own entry and 50 rows, then commits.
std::pair<Load, Load> driveService(const Built& board, int connections, double seconds) {
    const std::vector<Player>& players = board.players;
    Load fetches;
    Load commits;
    {
        // One service answers both loads, and it ends with this block, before the next board's is
        // started.
        const auto service = leaderboard::Service::start({.database = board.file});
        if (!service) throw std::runtime_error("the service did not start");
        const std::string type = encoded(R"({"allrak":"allrak"})");
        // Fetches go first, so in the first round they read the board as it was built. The client
        // threads share the players and only read them.
        fetches = drive(service->url(), connections, seconds, false, [&](std::mt19937& random) {
            const Player& player = players[random() % players.size()];
            return fmt::format("/api/index/getUserRakInfo?appid={}&uid={}&tag={}&type={}&start=0&end={}",
                               LeaderBoard::getAppID(), player.uid, LeaderBoard::getGlobalTag(), type, kRows);
        });
        // Shared by all the clients, hence atomic. Each commit takes the next number, so the
        // scores sent for one player rise during the load.
        std::atomic<int> raised = 0;
        commits = drive(service->url(), connections, seconds / 2, true, [&](std::mt19937& random) {
            const Player& player = players[random() % players.size()];
            // The profile is JSON, whose quotes and braces cannot stand in an address as they are.
            // The uid and country are plain letters, digits and hyphens and need no encoding.
            const std::string profile =
                LeaderBoard::createJsonSentence(LeaderBoard::makeUserInfo("Player", player.country, 1));
            return fmt::format("/api/index/setRaktype?appid={}&uid={}&tag={}&score={}&type={}&country={}&uinfo={}",
                               LeaderBoard::getAppID(), player.uid, LeaderBoard::getGlobalTag(),
                               player.score + ++raised, type, player.country, encoded(profile));
        });
    }

    return {fetches, commits};
}

}  // namespace

int main(int argc, char** argv) try {
    std::vector<int> sizes = {1000, 100'000, 1'000'000};
    int connections = 64;
    double seconds = 5;
    std::string redisServer = "redis-server";
    CLI::App app("Measures the leaderboard service on boards of many players, beside Redis");
    // Given as one list, such as 1000,50000. The first size is the one that the closing
    // percentages compare with.
    app.add_option("--sizes", sizes, "Players on each board")->delimiter(',')->capture_default_str();
    app.add_option("--connections", connections, "Clients at once")->capture_default_str();
    app.add_option("--seconds", seconds, "How long fetches are driven; commits half as long")->capture_default_str();
    app.add_option("--redis-server", redisServer, "The Redis server program")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // The process id keeps the files of two runs at once apart.
    const fs::path folder = fs::temp_directory_path() / fmt::format("pipwick-board-bench-{}", getpid());
    fs::create_directories(folder);
    const auto started = Clock::now();
    // The boards' files can be large, so the folder is removed on failure too, before the message
    // is printed by the handler of main.
    try {
        std::vector<Built> boards;
        for (const int size : sizes) boards.push_back(build(size, folder, redisServer));
        // In turn over the sizes, so that a change in the machine's load falls on all of them alike.
        fmt::print("\nThe service, {} connections, {} rounds in turn:\n", connections, kRounds);
        std::vector<double> perSecond(boards.size());
        for (int round = 1; round <= kRounds; ++round) {
            for (size_t i = 0; i < boards.size(); ++i) {
                const auto [fetches, commits] = driveService(boards[i], connections, seconds);
                // Each round adds its share of the mean: with two rounds, 900 and 1100 fetches/s
                // add 450 and 550, which gives 1000.
                perSecond[i] += fetches.perSecond / kRounds;
                fmt::print(
                    "  {} players, round {}: {:.0f} fetches/s, p50 {:.2f} ms, p99 {:.2f} ms, {} failed; {:.0f} "
                    "commits/s, p50 {:.2f} ms, p99 {:.2f} ms, {} failed\n",
                    boards[i].size, round, fetches.perSecond, fetches.p50, fetches.p99, fetches.failed,
                    commits.perSecond, commits.p50, commits.p99, commits.failed);
                std::fflush(stdout);
            }
        }
        for (size_t i = 0; i < boards.size(); ++i) {
            fmt::print("  {} players: {:.0f} fetches/s over the rounds, {:.0f}% of those at {} players\n",
                       boards[i].size, perSecond[i], 100 * perSecond[i] / perSecond[0], boards[0].size);
        }
    } catch (...) {
        fs::remove_all(folder);
        throw;
    }
    fs::remove_all(folder);
    fmt::print("\nThe whole run took {:.0f} s\n", secondsSince(started));
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}

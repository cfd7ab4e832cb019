// The leaderboard service: plain HTTP in front of a database file. It serves, on threads of its own, while it lives.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace leaderboard {

class Service {
public:
    struct Options {
        std::filesystem::path database;
        std::string host = "127.0.0.1";
        int port = 0;  // 0 takes a free one.
        // How long a client has to send the whole head of a request, and again to take the reply.
        std::chrono::milliseconds requestTime{5000};
        // Past this many open connections, the oldest that has not finished its request is closed for a new one.
        int connections = 10000;
    };

    // Logs why, and gives null, when the database or the address cannot be used.
    static std::unique_ptr<Service> start(const Options& options);

    // Finishes the requests that are being answered, and sends their replies; closes the others unanswered.
    virtual ~Service() = default;

    // The base address to give to a game.
    virtual std::string url() const = 0;
};

}  // namespace leaderboard

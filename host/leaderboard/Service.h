// The leaderboard service: plain HTTP in front of a database file. It serves, on threads of its own, while it lives.
#pragma once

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
    };

    // Logs why, and gives null, when the database or the address cannot be used.
    static std::unique_ptr<Service> start(const Options& options);

    // Finishes the requests under way.
    virtual ~Service() = default;

    // The base address to give to a game.
    virtual std::string url() const = 0;
};

}  // namespace leaderboard

// pipwick-leaderboard: runs the leaderboard service alone, until it is interrupted or terminated.

#include <fmt/format.h>

#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <regex>

#include "host/leaderboard/Service.h"

namespace {

void setAddress(leaderboard::Service::Options& options, const std::string& address) {
    constexpr int kHighestPort = 65535;
    std::smatch parts;
    if (!std::regex_match(address, parts, std::regex(R"(\[?([^\[\]]+)\]?:(\d{1,5}))")) ||
        std::stoi(parts[2]) > kHighestPort) {
        throw CLI::ValidationError("--listen", "expected HOST:PORT");
    }
    options.host = parts[1];
    options.port = std::stoi(parts[2]);
}

}  // namespace

int main(int argc, char** argv) try {
    leaderboard::Service::Options options{.database = "leaderboard.db", .port = 8470};
    CLI::App app("Pipwick's leaderboard service");
    app.add_option_function<std::string>(
           "--listen", [&](const std::string& address) { setAddress(options, address); },
           "Where to listen; port 0 takes a free one")
        ->type_name("HOST:PORT")
        ->default_str(fmt::format("{}:{}", options.host, options.port));
    app.add_option("--db", options.database, "The database, created if missing")
        ->type_name("FILE")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // Blocked before the service's threads start, so that only sigwait receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // Every open connection takes a descriptor; the usual soft limit of 1024 would close waiting ones early.
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    const auto service = leaderboard::Service::start(options);
    if (!service) return EXIT_FAILURE;
    fmt::print("Listening on {}\n", service->url());
    std::fflush(stdout);

    int received = 0;
    sigwait(&endings, &received);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}

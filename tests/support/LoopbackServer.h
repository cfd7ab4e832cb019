// A real HTTP or HTTPS server on a free loopback port, with one handler for every request.
#pragma once

#include <fmt/format.h>
#include <httplib.h>

namespace test {

template <class Server = httplib::Server>
class LoopbackServer {
public:
    // The further arguments are the server's.
    template <class... Args>
    explicit LoopbackServer(const httplib::Server::Handler& handler, Args... args) : server_(args...) {
        server_.Get(".*", handler).Post(".*", handler);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~LoopbackServer() { server_.stop(); }

    std::string url() const {
        return fmt::format("{}://127.0.0.1:{}", std::is_same_v<Server, httplib::Server> ? "http" : "https", port_);
    }

private:
    Server server_;
    int port_ = 0;
    std::jthread thread_;
};

}  // namespace test

#include "host/leaderboard/Service.h"

#include <fcntl.h>
#include <httplib.h>

#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "host/leaderboard/Protocol.h"
#include "host/leaderboard/Store.h"

namespace leaderboard {
namespace {

class HttpService final : public Service {
public:
    explicit HttpService(const Options& options) : database_(options.database), host_(options.host) {
        // Answering ahead of the library's routing means that no body is ever read: the protocol has none.
        server_.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(storeMutex_);
            const Reply reply = answer(store_, request.method, request.path, request.params);
            response.status = reply.httpStatus;
            response.set_content(reply.json, "application/json");
            return httplib::Server::HandlerResponse::Handled;
        });
        server_.set_keep_alive_max_count(1);
        server_.set_tcp_nodelay(true);
        bind(options.port);

        thread_ = std::jthread([this] {
            server_.listen_after_bind();
            ended_ = true;
        });
        // A server cannot be stopped before it runs.
        while (!server_.is_running() && !ended_) std::this_thread::yield();
    }

    ~HttpService() override { server_.stop(); }

    std::string url() const override {
        const bool isIpv6 = host_.find(':') != std::string::npos;
        return fmt::format("http://{}:{}", isIpv6 ? '[' + host_ + ']' : host_, port_);
    }

private:
    void bind(int port) {
        // The library's own options would let two services share a port, each with half of the requests.
        server_.set_socket_options([this](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            fcntl(socket, F_SETFD, FD_CLOEXEC);
            socket_ = socket;
        });
        port_ = port == 0 ? server_.bind_to_any_port(host_) : server_.bind_to_port(host_, port) ? port : -1;
        if (port_ < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host_, port));
        listen(socket_, SOMAXCONN);  // The library queues only five connections.
    }

    Database database_;
    Store store_{database_};
    std::mutex storeMutex_;

    httplib::Server server_;
    std::string host_;
    int port_ = 0;
    int socket_ = -1;
    std::atomic<bool> ended_ = false;
    std::jthread thread_;
};

}  // namespace

std::unique_ptr<Service> Service::start(const Options& options) {
    try {
        return std::make_unique<HttpService>(options);
    } catch (const std::runtime_error& error) {
        engine::log::error("The leaderboard service for {} did not start: {}", options.database.string(), error.what());
        return nullptr;
    }
}

}  // namespace leaderboard

/*
 * Sends HTTP requests from the engine thread through one background thread and brings each answer
 * back to the engine thread. send() checks the address, files the callback under a ticket and
 * hands a Transfer with that ticket to the Worker. The worker thread drives the transfers through
 * libcurl, and finish() passes the outcome to answer(), which posts it back to where the callback
 * waits. Only the queue of new transfers, the stop flag and libcurl's wake-up are shared between
 * the threads. The map of callbacks has no lock, so it may be touched on the engine thread only.
 */
#include "engine/net/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/Lasting.h"
#include "engine/base/Post.h"

namespace engine::http {
namespace {

// Deletes through the given C function; a null pointer is never passed to it.
template <class T, auto cleanUp>
using Owned = std::unique_ptr<T, decltype([](T* object) { cleanUp(object); })>;

// Callbacks hold nodes, whose reference counts belong to the engine thread. So they stay here, and only a ticket
// travels to the worker and back.
using Ticket = uint64_t;

struct Callbacks {
    Ticket lastTicket = 0;
    std::map<Ticket, HttpCallback> waiting;
};

// The number goes up before use, so the first ticket is 1.
Ticket keep(HttpCallback callback) {
    auto& callbacks = lasting<Callbacks>();
    callbacks.waiting[++callbacks.lastTicket] = std::move(callback);
    return callbacks.lastTicket;
}

// May be called on either thread, since the map is touched only inside the posted function.
void answer(Ticket ticket, HttpResponse response) {
    post([ticket, response = std::move(response)] {
        // The entry leaves the map before the callback runs, so a callback may send another
        // request, and pendingCount() no longer counts this one.
        const auto entry = lasting<Callbacks>().waiting.extract(ticket);
        if (entry.mapped()) entry.mapped()(response);
    });
}

// Gives an empty string for a part that the address lacks. The text is copied before the temporary
// owner frees it at the end of the statement.
std::string urlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
    return Owned<char, curl_free>(text).get();
}

bool isLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

class Transfer {
public:
    Transfer(Ticket ticket, const HttpRequest& request, std::string server, bool loopback)
        : ticket_(ticket), server_(std::move(server)), maxReplyBytes_(request.maxReplyBytes) {
        CURL* const curl = handle();
        curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
        // Makes the request a POST with an empty body. libcurl keeps this pointer without copying
        // the text, which a literal allows.
        if (request.method == HttpMethod::Post) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "");
        // An empty proxy overrides any proxy set in the environment, which could not reach this
        // machine's own loopback address.
        if (loopback) curl_easy_setopt(curl, CURLOPT_PROXY, "");
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        // Without this, libcurl may use signals for time-outs, which does not go with running off
        // the main thread.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // Requests are rare, and an idle connection would tie up one of the server's threads.
        curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
        // A name look-up that hangs must hold up neither the time-out nor the end of the program.
        curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        // libcurl keeps this address, so a Transfer must stay where it was built; the queue and
        // the map therefore move only the pointer to it.
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    }

    CURL* handle() const { return handle_.get(); }
    const std::string& server() const { return server_; }

    // Runs on the worker thread, once for a transfer, because it moves the body out. A 404 still
    // delivers its body, along with the error "Status 404".
    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.status = static_cast<int>(status)};
        if (result != CURLE_OK) {
            response.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
        } else {
            response.body = std::move(body_);
            if (status / 100 != 2) response.error = fmt::format("Status {}", status);
        }
        answer(ticket_, std::move(response));
    }

private:
    static size_t receive(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than were offered makes libcurl stop with CURLE_WRITE_ERROR, which
        // finish() reports as too large. A reply of exactly maxReplyBytes_ still passes.
        if (transfer.body_.size() + count > transfer.maxReplyBytes_) return 0;
        transfer.body_.append(bytes, count);
        return count;
    }

    Owned<CURL, curl_easy_cleanup> handle_{curl_easy_init()};
    Ticket ticket_;
    std::string server_;  // Host and port.
    size_t maxReplyBytes_;
    std::string body_;
};

// One thread runs the transfers, one at a time for each server. It starts with the first request, and at exit drops
// those under way.
class Worker {
public:
    static Worker& instance() {
        static Worker worker;
        return worker;
    }

    ~Worker() {
        stopping_ = true;
        // Without the wake-up, the join could wait as long as the poll sleeps, up to a minute.
        curl_multi_wakeup(multi_.get());
        thread_.join();
        // The handles must leave the multi handle before running_ destroys them. Reading running_
        // here needs no lock, as its thread has ended.
        for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_.get(), handle);
    }

    void start(std::unique_ptr<Transfer> transfer) {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(transfer));
        // A wake-up sent while the worker is not polling makes its next poll return at once, so
        // the new transfer is not left waiting.
        curl_multi_wakeup(multi_.get());
    }

private:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_.reset(curl_multi_init());
        // Comes last, because run() uses the other members from its first moment.
        thread_ = std::thread(&Worker::run, this);
    }

    void run() {
        constexpr int kLongestSleepMs = 60'000;
        while (!stopping_) {
            int count = 0;
            curl_multi_perform(multi_.get(), &count);
            while (const CURLMsg* done = curl_multi_info_read(multi_.get(), &count)) {
                // The extracted entry keeps the transfer alive until the end of this turn. The
                // result is read before the handle is removed, since removal invalidates `done`.
                const auto entry = running_.extract(done->easy_handle);
                entry.mapped()->finish(done->data.result);
                curl_multi_remove_handle(multi_.get(), entry.key());
            }
            // Follows the clearing of finished transfers, so that the next request to the same
            // server can start in this same turn.
            startWhatMayGo();
            curl_multi_poll(multi_.get(), nullptr, 0, kLongestSleepMs, nullptr);
        }
    }

    void startWhatMayGo() {
        const std::lock_guard lock(mutex_);
        // With A1, A2 and B1 waiting for servers A and B, and nothing running, A1 and B1 start and
        // A2 stays. Started and failed entries become null and are erased afterwards, which keeps
        // the rest in order.
        for (auto& transfer : waiting_) {
            const auto sameServer = [&](const auto& entry) { return entry.second->server() == transfer->server(); };
            if (std::ranges::any_of(running_, sameServer)) continue;
            CURL* const handle = transfer->handle();
            if (curl_multi_add_handle(multi_.get(), handle) == CURLM_OK) {
                running_[handle] = std::move(transfer);
            } else {
                std::exchange(transfer, nullptr)->finish(CURLE_FAILED_INIT);
            }
        }
        std::erase(waiting_, nullptr);
    }

    Owned<CURLM, curl_multi_cleanup> multi_;
    std::map<CURL*, std::unique_ptr<Transfer>> running_;  // The worker thread's own.
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> waiting_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace

void send(HttpRequest request, HttpCallback callback) {
    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    if (curl_url_set(url.get(), CURLUPART_URL, request.url.c_str(), 0) != CURLUE_OK) {
        return refuse("The address is malformed", std::move(callback));
    }
    const std::string scheme = urlPart(url.get(), CURLUPART_SCHEME);
    const std::string host = urlPart(url.get(), CURLUPART_HOST);
    const bool loopback = isLoopback(host);
    if (scheme != "https" && !(scheme == "http" && loopback)) {
        return refuse("Only HTTPS may leave this machine", std::move(callback));
    }
    const std::string server = host + ':' + urlPart(url.get(), CURLUPART_PORT);
    Worker& worker = Worker::instance();  // Sets up libcurl, which a transfer needs.
    worker.start(std::make_unique<Transfer>(keep(std::move(callback)), request, server, loopback));
}

void refuse(std::string reason, HttpCallback callback) {
    // Takes the same road as a real reply, so the callback runs later and not inside this call.
    answer(keep(std::move(callback)), {.error = std::move(reason)});
}

// Counts queued and running requests, and also finished ones whose posted answer has not run yet.
int pendingCount() {
    return static_cast<int>(lasting<Callbacks>().waiting.size());
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        if (kUnreserved.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // A space becomes %20. The cast keeps bytes above 0x7F from being formatted as
            // negative numbers where char is signed.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}  // namespace engine::http

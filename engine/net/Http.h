// Asynchronous HTTP. A request belongs to no scene: its callback must keep alive, or check for, whatever it uses.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;                           // HTTPS; plain HTTP reaches this machine only.
    std::chrono::milliseconds timeout{15000};  // For the whole exchange, once its turn has come.
    size_t maxReplyBytes = 1 << 20;
};

struct HttpResponse {
    int status = 0;  // 0 when no server answered.
    std::string body;
    std::string error;  // Why the exchange failed; a status outside 2xx is a failure. It never holds the query.

    bool succeeded() const { return status != 0 && error.empty(); }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

namespace http {

// Calls `callback`, which may be empty, exactly once: on the engine thread, and never before returning. Certificate
// and host name are verified, and redirects are not followed. Requests to one server go out one after another, so a
// read sees the writes sent before it. Engine thread only.
void send(HttpRequest request, HttpCallback callback);

// Answers as send() does for a request that fails, without sending anything.
void refuse(std::string reason, HttpCallback callback);

// How many requests have not been answered yet.
int pendingCount();

// Escapes all but the unreserved characters of RFC 3986.
std::string percentEncode(std::string_view text);

}  // namespace http
}  // namespace engine

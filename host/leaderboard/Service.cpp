/*
 * Serves the leaderboard over HTTP with one epoll thread and a few workers. The loop in serve
 * accepts, reads and writes; a complete head becomes a Job in jobs_, a worker answers it on its
 * own database, and the Answer returns through answers_ with a wake-up. Connections belong to the
 * loop alone, while the queues and stopping_ are shared under jobsMutex_. A connection passes
 * through Reading, Answering, Writing and Lingering, and stands in line_ in all but Answering. At
 * the end the workers stop first, so that the loop can still send their replies.
 */
#include "host/leaderboard/Service.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <list>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "host/leaderboard/Protocol.h"
#include "host/leaderboard/Store.h"

namespace leaderboard {
namespace {

using Clock = std::chrono::steady_clock;

// The game's addresses have at most 1023 characters; the rest is room for its headers.
constexpr size_t kMaxHeadBytes = 8192;
// Readers work side by side, each on a connection of its own; writers take turns.
constexpr int kWorkers = 4;
// How long the replies of the requests under way may take to leave when the service ends.
constexpr auto kEndingTime = std::chrono::milliseconds(1000);
// How long a client that sent more than its request has to stop sending, once it has its reply.
constexpr auto kLingerTime = std::chrono::milliseconds(1000);

std::string_view reasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 408: return "Request Timeout";
        case 413: return "Content Too Large";
        case 431: return "Request Header Fields Too Large";
        default: return "Internal Server Error";
    }
}

// Every reply closes its connection, so a connection carries one request. Content-Length counts
// bytes, as json.size() does.
std::string httpReply(int status, std::string_view json) {
    return fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
        "Connection: close\r\n\r\n{}",
        status, reasonOf(status), json.size(), json);
}

// The reason goes into the JSON as it is, so it must hold no quotes, backslashes or control
// characters.
std::string refusal(int status, std::string_view reason) {
    return httpReply(status, fmt::format(R"({{"status":0,"error":"{}"}})", reason));
}

// A request as the reading thread found it.
struct Request {
    std::string method;
    std::string path;
    std::string query;
};

// The request line, or nothing when the head is not one of HTTP/1 without a body.
std::optional<Request> parseHead(std::string_view head) {
    // "GET /a?b=1 HTTP/1.1" gives the method "GET", the path "/a" and the query "b=1", still
    // encoded.
    const std::string_view line = head.substr(0, head.find("\r\n"));
    const size_t first = line.find(' ');
    const size_t second = line.find(' ', first + 1);
    // The order of the tests matters: the text after the second space is cut out only once both
    // spaces are known to exist.
    if (first == line.npos || second == line.npos || !line.substr(second + 1).starts_with("HTTP/1.")) return {};
    const std::string_view target = line.substr(first + 1, second - first - 1);
    const size_t question = target.find('?');
    return Request{.method = std::string(line.substr(0, first)),
                   .path = std::string(target.substr(0, question)),
                   .query = question == target.npos ? std::string() : std::string(target.substr(question + 1))};
}

// The protocol has no bodies: a head that announces one is refused.
bool announcesBody(std::string_view head) {
    std::string lower(head);
    // Header names ignore case. The line break in front of each name searched for below keeps it
    // from matching in the middle of a line.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.find("\r\ntransfer-encoding:") != lower.npos) return true;
    const size_t length = lower.find("\r\ncontent-length:");
    if (length == lower.npos) return false;
    // 17 is the length of "\r\ncontent-length:".
    const size_t value = lower.find_first_not_of(' ', length + 17);
    // Only a plain 0 announces no body; "05" counts as one. The head ends in a line break, so
    // there is a character after the digit.
    return value == lower.npos || lower[value] != '0' || std::isdigit(static_cast<unsigned char>(lower[value + 1]));
}

class HttpService final : public Service {
public:
    explicit HttpService(const Options& options) : options_(options) {
        // One connection brings the file up to date first; the others find it so.
        const int workers = options.database == ":memory:" ? 1 : kWorkers;
        // Each worker opens the database for itself. One in memory belongs to a single connection,
        // so it gets one worker.
        for (int i = 0; i < workers; ++i) workers_.push_back(std::make_unique<Worker>(options.database));
        listen();
        epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
        wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (epoll_ < 0 || wake_ < 0) throw std::runtime_error(std::strerror(errno));
        watch(listener_, EPOLLIN, EPOLL_CTL_ADD);
        watch(wake_, EPOLLIN, EPOLL_CTL_ADD);
        // The threads start last, when the sockets and descriptors that they use exist.
        for (auto& worker : workers_) {
            worker->thread = std::jthread([this, &worker = *worker] { work(worker); });
        }
        loop_ = std::jthread([this] { serve(); });
    }

    ~HttpService() override {
        {
            // Set under the lock, or a worker that has just tested it and is about to wait would
            // miss the notification and sleep on.
            const std::lock_guard lock(jobsMutex_);
            stopping_ = true;
        }
        jobsReady_.notify_all();
        for (auto& worker : workers_) worker->thread.join();
        // Set only after the workers have joined: by then every reply that they made is in
        // answers_, where the loop looks for it before it closes anything unanswered.
        workersEnded_ = true;
        wakeUp();
        loop_.join();
        // The loop has closed the listener by now and left -1 in its place.
        for (const int descriptor : {listener_, epoll_, wake_})
            if (descriptor >= 0) ::close(descriptor);
    }

    std::string url() const override {
        // An IPv6 address needs brackets to keep its colons apart from the port's: "::1" becomes
        // "[::1]".
        const bool isIpv6 = options_.host.find(':') != std::string::npos;
        return fmt::format("http://{}:{}", isIpv6 ? '[' + options_.host + ']' : options_.host, port_);
    }

private:
    struct Worker {
        explicit Worker(const std::filesystem::path& file) : database(file), store(database) {}
        // The store works on this database, so the database is declared first and destroyed after
        // it.
        Database database;
        Store store;
        std::jthread thread;
    };

    enum class Stage { Reading, Answering, Writing, Lingering };

    struct Connection {
        int socket = -1;
        // The system gives a closed socket's number to a later connection. The serial tells the
        // two apart when a reply comes back.
        uint64_t serial = 0;
        Stage stage = Stage::Reading;
        std::string bytes;  // What came in while reading; what goes out while writing.
        size_t written = 0;
        Clock::time_point deadline;
        std::list<int>::iterator inLine;  // In `line_`, unless it is being answered.
    };

    struct Job {
        int socket;
        uint64_t serial;
        Request request;
    };

    struct Answer {
        int socket;
        uint64_t serial;
        std::string reply;
    };

    void listen() {
        // The host must be a numeric address: no name is looked up, so "localhost" is refused.
        addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICHOST, .ai_socktype = SOCK_STREAM};
        addrinfo* found = nullptr;
        const std::string port = std::to_string(options_.port);
        if (::getaddrinfo(options_.host.c_str(), port.c_str(), &hints, &found) != 0 || !found)
            throw std::runtime_error(fmt::format("{} is not an address to listen on", options_.host));
        const std::unique_ptr<addrinfo, void (*)(addrinfo*)> address(found, freeaddrinfo);
        // Non-blocking, because accept() goes on until no client is left and must then return
        // instead of waiting.
        listener_ = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const int on = 1;
        // Not SO_REUSEPORT, which would let two services share a port, each with half of the requests.
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (listener_ < 0 || ::bind(listener_, found->ai_addr, found->ai_addrlen) != 0 ||
            ::listen(listener_, SOMAXCONN) != 0) {
            throw std::runtime_error(
                fmt::format("cannot listen on {}:{} ({})", options_.host, options_.port, std::strerror(errno)));
        }
        // Asks for the port that was really bound, which differs from the option when that is 0
        // and the system chooses.
        sockaddr_storage bound{};
        socklen_t length = sizeof bound;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&bound), &length);
        port_ = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                                  : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    }

    void watch(int socket, uint32_t events, int operation) const {
        // Without EPOLLET an event is told again for as long as it holds, so a handler need not
        // take everything in one go.
        epoll_event event{.events = events, .data = {.fd = socket}};
        ::epoll_ctl(epoll_, operation, socket, &event);
    }

    void wakeUp() const {
        // Wake-ups that come before the loop reads add up to one event, so takeAnswers empties the
        // whole queue each time.
        const uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
    }

    // The workers: each answers one request at a time, on its own connection to the file.
    void work(Worker& worker) {
        while (true) {
            Job job;
            {
                std::unique_lock lock(jobsMutex_);
                jobsReady_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
                // Tested before the queue, so jobs that nobody has taken are left behind when the
                // service ends. The loop closes their connections.
                if (stopping_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            const Request& request = job.request;
            const Query query = parseQuery(request.query);
            // Stands when the transaction fails before answer has given a reply.
            Reply reply{500, R"({"status":0,"error":"The database failed"})"};
            try {
                if (changesBoards(request.path)) {
                    // Writers queue here instead of meeting SQLite's lock on the file. The lock
                    // covers the whole answer, which may read before it writes.
                    const std::lock_guard lock(writesMutex_);
                    reply = answer(worker.store, request.method, request.path, query);
                } else {
                    // All that a fetch reads is of one moment.
                    worker.database.transact(
                        [&] { reply = answer(worker.store, request.method, request.path, query); });
                }
            } catch (const DatabaseError& error) {
                engine::log::error("Leaderboard database: {}", error.what());
            }
            {
                const std::lock_guard lock(jobsMutex_);
                answers_.push_back({job.socket, job.serial, httpReply(reply.httpStatus, reply.json)});
            }
            // Comes after the push, so that the loop finds the answer when it wakes.
            wakeUp();
        }
    }

    // The reading thread: it accepts, reads and writes for every connection, and never waits for one.
    void serve() {
        std::vector<epoll_event> events(256);
        std::optional<Clock::time_point> ending;
        while (true) {
            // Happens once, after the workers have ended. Replies still being written go on, but
            // clients that are sending or lingering are dropped.
            if (workersEnded_ && !ending) {
                ending = Clock::now() + kEndingTime;
                ::close(std::exchange(listener_, -1));
                // Goes over a copy, because close erases from connections_.
                for (auto& [socket, connection] : std::unordered_map(connections_)) {
                    if (connection.stage == Stage::Reading || connection.stage == Stage::Lingering) close(socket);
                }
            }
            if (ending) {
                // Comes before the closing below, so that finished replies move on to Writing and
                // are spared.
                takeAnswers();
                // Requests that no worker took have no reply.
                for (auto& [socket, connection] : std::unordered_map(connections_)) {
                    if (connection.stage == Stage::Answering) close(socket);
                }
                if (connections_.empty() || Clock::now() > *ending) break;
            }
            // Wakes at least every 100 ms, so deadlines and the end are noticed even when no
            // socket stirs.
            const int count = ::epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), 100);
            const Clock::time_point now = Clock::now();
            for (int i = 0; i < count; ++i) {
                const int socket = events[i].data.fd;
                if (socket == listener_) {
                    accept(now);
                } else if (socket == wake_) {
                    uint64_t ignored = 0;
                    [[maybe_unused]] const auto read = ::read(wake_, &ignored, sizeof ignored);
                    takeAnswers();
                } else if (const auto found = connections_.find(socket); found != connections_.end()) {
                    step(found->second, events[i].events, now);
                }
            }
            while (!line_.empty() && connections_.at(line_.front()).deadline < now) {
                Connection& late = connections_.at(line_.front());
                // A client that has sent part of a request gets a 408, and goes to the end of the
                // line with a new deadline. One that has sent nothing is closed without a word, as
                // are those that take their reply or linger too long.
                if (late.stage == Stage::Reading && !late.bytes.empty()) {
                    // It may still read why.
                    startWriting(late, refusal(408, "The request came too slowly"), now);
                } else {
                    close(late.socket);
                }
            }
        }
        for (auto& [socket, connection] : std::unordered_map(connections_)) close(socket);
    }

    void accept(Clock::time_point now) {
        while (true) {
            const int socket = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) {
                // Out of descriptors: the oldest waiting connection makes room, and the next round takes this one.
                const bool isOutOfDescriptors = errno == EMFILE || errno == ENFILE;
                if (isOutOfDescriptors && closeOldest()) continue;
                // Every connection is being answered: the listener waits for one of them to end.
                if (isOutOfDescriptors) {
                    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, listener_, nullptr);
                    // A listener that stayed watched would be reported again at once, over and
                    // over. close() watches it again when a descriptor comes free.
                    isListenerResting_ = true;
                }
                return;
            }
            // At the limit a new client takes the place of the oldest in line. If all are being
            // answered, the line is empty and the new one is turned away.
            if (static_cast<int>(connections_.size()) >= options_.connections && !closeOldest()) {
                ::close(socket);
                continue;
            }
            const int on = 1;
            ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            Connection& connection = connections_[socket];
            connection.socket = socket;
            connection.serial = ++serials_;
            // Set once for the whole request and not moved by later reads, so a client that sends
            // byte by byte gains no time.
            connection.deadline = now + options_.requestTime;
            connection.inLine = line_.insert(line_.end(), socket);
            watch(socket, EPOLLIN, EPOLL_CTL_ADD);
        }
    }

    // Of those in line, the first is the one that came longest ago.
    bool closeOldest() {
        if (line_.empty()) return false;
        close(line_.front());
        return true;
    }

    void close(int socket) {
        const auto found = connections_.find(socket);
        if (found == connections_.end()) return;
        // A connection that is being answered has left the line, so its inLine points to nothing
        // that may be erased.
        if (found->second.stage != Stage::Answering) line_.erase(found->second.inLine);
        ::close(socket);
        // The Connection is destroyed here: a caller that holds a reference to it must not use it
        // afterwards.
        connections_.erase(found);
        if (isListenerResting_ && listener_ >= 0) {
            watch(listener_, EPOLLIN, EPOLL_CTL_ADD);
            isListenerResting_ = false;
        }
    }

    void step(Connection& connection, uint32_t events, Clock::time_point now) {
        switch (connection.stage) {
            case Stage::Reading: return read(connection, now);
            case Stage::Writing: return write(connection, now);
            case Stage::Lingering: {
                char ignored[4096];
                const ssize_t got = ::recv(connection.socket, ignored, sizeof ignored, 0);
                // Ends when the client has closed its side or the connection fails; otherwise the
                // deadline ends it.
                if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) close(connection.socket);
                return;
            }
            case Stage::Answering:
                // It went away: what it asked is still done, but nobody takes the reply.
                if (events & (EPOLLHUP | EPOLLERR)) close(connection.socket);
                return;
        }
    }

    void read(Connection& connection, Clock::time_point now) {
        char buffer[4096];
        const ssize_t got = ::recv(connection.socket, buffer, sizeof buffer, 0);
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
        // A client that closes before its head is complete gets no reply.
        if (got <= 0) return close(connection.socket);
        // The blank line may be split between two reads, so the search begins three bytes back:
        // with 100 bytes held, at 97.
        const size_t searchFrom = connection.bytes.size() < 3 ? 0 : connection.bytes.size() - 3;
        connection.bytes.append(buffer, static_cast<size_t>(got));
        const size_t end = connection.bytes.find("\r\n\r\n", searchFrom);
        if (end == std::string::npos) {
            if (connection.bytes.size() > kMaxHeadBytes)
                startWriting(connection, refusal(431, "The request is too long"), now);
            return;
        }
        // Keeps the last header's line break, which announcesBody relies on. It is a view into
        // connection.bytes, so parseHead must copy its parts before the bytes are cleared.
        const std::string_view head = std::string_view(connection.bytes).substr(0, end + 2);
        // Needed besides the test above, because the read that passes the limit may also bring the
        // end of the head.
        if (head.size() > kMaxHeadBytes) return startWriting(connection, refusal(431, "The request is too long"), now);
        if (announcesBody(head)) return startWriting(connection, refusal(413, "A request has no body"), now);
        std::optional<Request> request = parseHead(head);
        if (!request) return startWriting(connection, refusal(400, "Not a request"), now);

        connection.stage = Stage::Answering;
        // Out of the line, the connection can neither time out nor make room for another while a
        // worker has its request.
        line_.erase(connection.inLine);
        connection.bytes.clear();
        watch(connection.socket, 0, EPOLL_CTL_MOD);  // Only a hang-up or an error, which are always told.
        {
            const std::lock_guard lock(jobsMutex_);
            jobs_.push_back({connection.socket, connection.serial, std::move(*request)});
        }
        jobsReady_.notify_one();
    }

    void takeAnswers() {
        std::deque<Answer> answers;
        {
            const std::lock_guard lock(jobsMutex_);
            // Takes the whole queue in one swap, so that the workers are not held up while replies
            // are sent.
            answers.swap(answers_);
        }
        const Clock::time_point now = Clock::now();
        for (Answer& answer : answers) {
            const auto found = connections_.find(answer.socket);
            // If socket 9 hung up as serial 40 and came back as serial 41, the reply for 40 is
            // dropped instead of going to the wrong client.
            if (found == connections_.end() || found->second.serial != answer.serial) continue;
            startWriting(found->second, std::move(answer.reply), now);
        }
    }

    void startWriting(Connection& connection, std::string reply, Clock::time_point now) {
        if (connection.stage != Stage::Answering) line_.erase(connection.inLine);
        connection.stage = Stage::Writing;
        connection.bytes = std::move(reply);
        connection.written = 0;
        connection.deadline = now + options_.requestTime;
        connection.inLine = line_.insert(line_.end(), connection.socket);
        // Watched before the first try, so that whatever does not fit now is sent when the socket
        // has room.
        watch(connection.socket, EPOLLOUT, EPOLL_CTL_MOD);
        // May close the connection and destroy it, so nothing may touch `connection` after this
        // call.
        write(connection, now);
    }

    void write(Connection& connection, Clock::time_point now) {
        while (connection.written < connection.bytes.size()) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise the
            // signal would end the whole program.
            const ssize_t sent = ::send(connection.socket, connection.bytes.data() + connection.written,
                                        connection.bytes.size() - connection.written, MSG_NOSIGNAL);
            // `written` keeps the place, and the next event goes on from there.
            if (sent < 0 && (errno == EAGAIN || errno == EINTR)) return;
            if (sent <= 0) return close(connection.socket);
            connection.written += static_cast<size_t>(sent);
        }
        // Whatever the client still sends is read and dropped for a moment, so that closing does not reset the
        // connection before it has read the reply.
        ::shutdown(connection.socket, SHUT_WR);
        connection.stage = Stage::Lingering;
        connection.bytes.clear();
        // Joins the line again at its end, now with the short time for lingering.
        line_.erase(connection.inLine);
        connection.deadline = now + kLingerTime;
        connection.inLine = line_.insert(line_.end(), connection.socket);
        watch(connection.socket, EPOLLIN, EPOLL_CTL_MOD);
    }

    Options options_;
    std::vector<std::unique_ptr<Worker>> workers_;
    int listener_ = -1;
    int epoll_ = -1;
    int wake_ = -1;
    int port_ = 0;

    // The reading thread's own.
    std::unordered_map<int, Connection> connections_;
    std::list<int> line_;  // The connections that wait for a client, by deadline.
    uint64_t serials_ = 0;
    bool isListenerResting_ = false;

    // Guards jobs_, answers_ and stopping_. It is never held during database work, so the loop
    // does not wait for a slow query.
    std::mutex jobsMutex_;
    std::condition_variable jobsReady_;
    std::deque<Job> jobs_;
    std::deque<Answer> answers_;
    bool stopping_ = false;
    // Atomic because the loop reads it without a lock.
    std::atomic<bool> workersEnded_ = false;

    std::mutex writesMutex_;
    std::jthread loop_;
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

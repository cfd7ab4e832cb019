/*
 * Serves wall time and a count of running seconds, from the device or from a simulation once one
 * is set. On the device a background thread raises the count; in a simulation, advancing the time
 * does. The count is atomic because that thread shares it with the caller who takes it.
 */
#include "shell/time/Clock.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Clock {
namespace {

using namespace std::chrono_literals;
using Microseconds = std::chrono::microseconds;
using Seconds = std::chrono::duration<double>;

// Its time zone is UTC, so that a run is the same everywhere.
struct Simulation {
    Microseconds time;
    // The part of a second that has passed but is not yet in the count.
    Microseconds uncounted{};
};

std::optional<Simulation> simulation;
std::atomic<int> elapsedSeconds = 0;

void countSeconds(std::stop_token stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any sleeper;
    // Each deadline follows from the previous one, not from the time of waking, so late wake-ups
    // do not add up.
    for (auto next = std::chrono::steady_clock::now() + 1s;; next += 1s) {
        if (sleeper.wait_until(lock, stop, next, [&] { return stop.stop_requested(); })) return;
        ++elapsedSeconds;
    }
}

}  // namespace

double now() {
    if (simulation) return Seconds(simulation->time).count();
    return Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

MyDate localDate() {
    const auto time = static_cast<std::time_t>(now());
    std::tm date{};
    if (simulation) {
        gmtime_r(&time, &date);
    } else {
        tzset();  // the player may have travelled
        localtime_r(&time, &date);
    }
    return {date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_hour,
            date.tm_min,         date.tm_sec,     date.tm_yday, date.tm_wday};
}

void start() {
    if (simulation) return;
    // Being static, the thread starts once however often this is called, and is stopped and joined
    // at exit.
    static const std::jthread counter(countSeconds);
}

int takeElapsedSeconds() {
    // Reading and clearing in one step loses no second that the thread adds meanwhile.
    return elapsedSeconds.exchange(0);
}

bool simulate(std::string_view localTime) {
    const std::string text(localTime);
    std::tm date{};
    // The parse must end exactly at the end of the text, which rejects trailing characters as well
    // as a failed parse, where the result is null.
    if (strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &date) != text.c_str() + text.size()) return false;
    simulation = Simulation{std::chrono::seconds(timegm(&date))};
    return true;
}

void advance(double seconds) {
    if (!simulation || seconds <= 0) return;
    const auto step = std::chrono::round<Microseconds>(Seconds(seconds));
    simulation->time += step;
    simulation->uncounted += step;
    // Two steps of 0.6 seconds count 0 and then 1, and leave 0.2 for the next.
    elapsedSeconds += static_cast<int>(simulation->uncounted / 1s);
    simulation->uncounted %= 1s;
}

}  // namespace Clock

#include "engine/platform/QuitSignals.h"

#include <semaphore.h>

#include <csignal>

namespace engine {
namespace {

// Posting to a semaphore is among the few things that a signal handler may do.
sem_t signalled;

void handleWith(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace

QuitSignals::QuitSignals(void (*onSignal)()) {
    sem_init(&signalled, 0, 0);
    handleWith([](int) { sem_post(&signalled); });
    watcher_ = std::jthread([onSignal](std::stop_token stop) {
        while (!stop.stop_requested()) {
            if (sem_wait(&signalled) == 0 && !stop.stop_requested()) onSignal();
        }
    });
}

QuitSignals::~QuitSignals() {
    handleWith(SIG_DFL);
    watcher_.request_stop();
    sem_post(&signalled);
}

}  // namespace engine

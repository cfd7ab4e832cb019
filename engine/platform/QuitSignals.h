// While one of these lives, the signals that ask a program to end call a function instead, on a thread of its own.
#pragma once

#include <thread>

namespace engine {

class QuitSignals {
public:
    explicit QuitSignals(void (*onSignal)());
    QuitSignals(const QuitSignals&) = delete;
    ~QuitSignals();

private:
    std::jthread watcher_;
};

}  // namespace engine

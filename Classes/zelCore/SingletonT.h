// One object of T for the whole process, built on first use and destroyed at exit.
#pragma once

namespace cc {

template <class T>
class SingletonT {
public:
    static T& getInstance() {
        static T instance;
        return instance;
    }
};

}  // namespace cc

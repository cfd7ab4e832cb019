// The standard creators: what each id of an action file means.
#pragma once

#include <functional>

#include "zelCore/SingletonT.h"

namespace cc {

class ActionCreater : public SingletonT<ActionCreater> {
public:
    // Registers them all with ActionDataManager.
    void init();

    // Hears the number of each "call" record (id 43) as it is reached. May be empty.
    std::function<void(int)> callFuncHandler;
};

}  // namespace cc

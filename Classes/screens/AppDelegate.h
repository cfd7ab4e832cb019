// The game as the engine sees it: its launch, and its trips to the background and back.
#pragma once

#include "engine/platform/Application.h"

class AppDelegate final : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

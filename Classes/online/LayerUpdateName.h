// Changes the name that the weekly contest shows.
#pragma once

#include "online/LayerNameEntry.h"

class LayerUpdateName : public LayerNameEntry {
public:
    static engine::Scene* createScene();
    bool init() override;

    static void showTopLineBannerCallback();

private:
    void leave(bool sendName);
};

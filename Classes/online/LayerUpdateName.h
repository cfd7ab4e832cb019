// Changes the name that the weekly contest shows.
#pragma once

#include "online/LayerNameEntry.h"

class LayerUpdateName : public LayerNameEntry {
public:
    static engine::Scene* createScene();
    bool init() override;

    static void showTopLineBannerCallback();
    // Sends what the field holds as the player's new name. An accepted name shows on the weekly board.
    bool CommitYourName();

    // The name that was sent last.
    static inline std::string PrePlayerName;

private:
    void leave(bool sendName);
};

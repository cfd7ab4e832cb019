// The weekly contest's board, as last fetched: the best players, the player's own row, and the time that is left.
#pragma once

#include "engine/ui/ScrollView.h"
#include "shell/ui/LayerBase.h"

class LayerTop : public LayerBase {
public:
    bool init() override;
    void update(float dt) override;

    // The service has accepted a new name. It waits here until a board is open to show it.
    static inline bool isUpdateNameSuccesed = false;

private:
    void fillOwnRow();
    void addRows();
    void placeOwnRow();
    void showNewName();
    void updateShowData();

    engine::ScrollView* list_ = nullptr;  // Its rows are tagged with their ranks.
    engine::Node* ownRow_ = nullptr;
};

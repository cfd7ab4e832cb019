// The weekly contest's board, as last fetched: the best players, the player's own row, and the time that is left.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/ScrollView.h"
#include "shell/ui/LayerBase.h"

class LayerTop : public LayerBase {
public:
    static engine::Scene* createScene();
    bool init() override;
    void update(float dt) override;

    // The best ranks show a medal in place of their number.
    static void ReloadTopShow(int rank, engine::Sprite& medal, engine::AtlasLabel& number);

    void ShowLayerWeeklyInfo();
    void ShowUpdateNameLayer();
    // Shows a node file's own animation at `position` for a while.
    void addShowGetSuccess(engine::Vec2 position, std::string_view file);
    // For this week's contest.
    static void commitScore(int score);
    void uiExitAction() { uiExitActionEnd(this); }
    void uiExitActionEnd(engine::Node* /*sender*/) { close(); }

    // The service has accepted a new name. It waits here until a board is open to show it.
    static inline bool isUpdateNameSuccesed = false;

private:
    void scrollTopCallback(engine::TouchEvent event);
    void menuUpdatenameCallback(engine::TouchEvent event);
    void fillOwnRow();
    void addRows();
    void placeOwnRow();
    void showNewName();
    void updateShowData();

    engine::ScrollView* list_ = nullptr;  // Its rows are tagged with their ranks.
    engine::Node* ownRow_ = nullptr;
};

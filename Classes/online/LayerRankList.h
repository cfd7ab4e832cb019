// The all-time boards of the world and of the player's country, in two tabs over one podium, with the player's own row.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "online/RankPlayer.h"
#include "shell/ui/LayerBase.h"

class LayerRankList : public LayerBase {
public:
    bool init() override;
    void update(float dt) override;

private:
    enum TabId { Global, Local };

    struct Tab {
        std::vector<RankPlayer>* players = nullptr;
        const int* ownRank = nullptr;
        engine::Node* container = nullptr;  // of the rows below the podium
        // By rank, from the podium down. They are made on opening: a later reply fills only those that there are.
        std::vector<engine::Node*> rows;
    };

    Tab makeTab(std::vector<RankPlayer>& players, const int& ownRank);
    void selectTab(TabId tab);
    void modifyPagePic();
    void updateShowCurPage();
    void updateShowPlayerMeInfo();
    void updateShowPlayerName();
    void showRefreshed();
    void BtUpdateName();

    std::array<Tab, 2> tabs_;
    TabId tab_ = Global;
    engine::ScrollView* list_ = nullptr;
    engine::Node* ownRow_ = nullptr;
};

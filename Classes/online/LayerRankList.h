// The all-time boards of the world and of the player's country, in two tabs over one podium, with the player's own row.
#pragma once

#include <array>
#include <vector>

#include "bridge/RankPlayer.h"
#include "engine/net/Http.h"
#include "engine/ui/ScrollView.h"
#include "shell/ui/LayerBase.h"

class LayerRankList : public LayerBase {
public:
    static engine::Scene* createScene();
    bool init() override;
    void update(float /*dt*/) override { updateShowData(); }

    // What the two tab buttons do.
    void BtGlobalList() { selectTab(Global); }
    void BtLocalList() { selectTab(Local); }
    // Show the list of one board, whichever tab is chosen.
    void updateShowGlobalList() { showList(Global); }
    void updateShowLocalList() { showList(Local); }
    static void loadLeaderScoreGlobal();
    static void loadLeaderScoreLocal();
    // The replies to those two.
    static void LoadLeaderScoreCallbackGlobal(const engine::HttpResponse& response);
    static void LoadLeaderScoreCallbackLocal(const engine::HttpResponse& response);
    // Shows what came in since the last frame: a board, or a new name.
    void updateShowData();

    // Raised by a good reply to a fetch of the board. The list lowers them as it shows the news, and fetches a board
    // whose flag is down when it opens.
    static inline bool isLoadingBoardSuccesedGlobal = false;
    static inline bool isLoadingBoardSuccesedLocal = false;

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
    void updateShowCurPage() { showList(tab_); }
    void showList(TabId board);
    // The player's own row, with their rank on the all-time board or on the country's.
    void updateShowPlayerMeInfo(bool allTime);
    void updateShowPlayerName();
    void showRefreshed();
    void BtUpdateName();
    void menuUpdateNameCallback() { BtUpdateName(); }

    std::array<Tab, 2> tabs_;
    TabId tab_ = Global;
    engine::ScrollView* list_ = nullptr;
    engine::Node* ownRow_ = nullptr;
};

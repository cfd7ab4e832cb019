/*
 * Shows two boards out of uiData's rank lists. init() builds a Tab for each, both using the same
 * three podium nodes, and selectTab() fills the rows of the chosen one. Replies go through Boards
 * into uiData and raise a static flag, which update() polls each frame, so a reply never touches
 * the layer itself. The tabs point at uiData's vectors and ranks instead of copying them, so each
 * redraw reads what is there by then.
 */
#include "online/LayerRankList.h"

#include <fmt/format.h>

#include "bridge/HostBridge.h"
#include "engine/render/Sprite.h"
#include "engine/timeline/NodeFiles.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/TextLabel.h"
#include "online/Boards.h"
#include "online/LayerRankSubmit.h"
#include "shell/Numbers.h"
#include "shell/animation/ObjEffectExp.h"
#include "shell/player/uiData.h"

using namespace engine;

namespace {

constexpr int kPodiumPlaces = 3;
constexpr Size kSmallestList{700, 550};
constexpr float kRowSpacing = 100;
constexpr Vec2 kFirstRow{330, -60};  // from the list's top left

// The country comes from other players, so only two letters ever reach the picture's name.
void showFlag(Sprite& flag, std::string country) {
    // Only ASCII letters change, so "de" becomes "DE" whatever the locale is.
    for (char& letter : country) {
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    const bool isCode =
        country.size() == 2 && std::ranges::all_of(country, [](char c) { return c >= 'A' && c <= 'Z'; });
    const std::string picture = fmt::format("flag/{}@2x.png", country);
    // The order matters: a picture is looked up only for a well-formed code and set only if it
    // exists. In the other cases the flag is hidden, so a reused row does not keep the flag of an
    // earlier player.
    flag.setVisible(isCode && Picture::exists(picture) && flag.setPicture(picture));
}

void fillRow(Node& row, const RankPlayer& player) {
    row.require<Sprite>("Sprite_pic_head").setPicture(avatarPicture(player.head));
    showFlag(row.require<Sprite>("Sprite_pic_flag"), player.country);
    row.require<TextLabel>("Text_name").setString(player.nick);
    // A negative score counts as 0. A score of 250073 shows level 25 and 73 stars.
    const int score = std::max(player.score, 0);
    showNumber(row, "AtlasLabel_lv", score / Boards::kScorePerLevel);
    showNumber(row, "AtlasLabel_stars", score % Boards::kScorePerLevel);
}

RankPlayer ownEntry() {
    return {.nick = uiData::PlayerName,
            .country = uiData::PlayerCountry,
            .score = uiData::submitData,
            .head = uiData::headID};
}

}  // namespace

bool LayerRankList::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_ranklist.csb");
    topGroup().shift(spare::height());
    midGroup().shift(spare::halfHeight());
    bindButtons(topGroup(), {[this] { close(); }});
    bindButtons(midGroup().require("Node_tabs"), {[this] { BtGlobalList(); }, [this] { BtLocalList(); }});

    ownRow_ = &midGroup().require("ProjectNode_me");
    for (const char* name : {"Button_1", "Button_2", "Button_3"}) {
        bindButton(ownRow_->require<Button>(name), [this] { menuUpdateNameCallback(); });
    }

    list_ = &midGroup().require<ScrollView>("ScrollView_list");
    // makeTab() adds to list_, and selectTab() fills ownRow_ and reads tabs_, so these steps keep
    // this order.
    tabs_ = {makeTab(uiData::Ins().rankPlayersGlobal, uiData::theRstGlobal),
             makeTab(uiData::Ins().rankPlayersLocal, uiData::theRstLocal)};
    selectTab(Global);
    scheduleUpdate();

    // A flag that is still up means that a good reply came in which no list has shown yet. The
    // tabs above were built from it, and the first update() lowers the flag.
    if (!isLoadingBoardSuccesedGlobal) loadLeaderScoreGlobal();
    if (!isLoadingBoardSuccesedLocal) loadLeaderScoreLocal();
    if (uiData::submitNameState == 0) {
        uiData::submitNameState = 1;
        BtUpdateName();
    }
    return true;
}

LayerRankList::Tab LayerRankList::makeTab(std::vector<RankPlayer>& players, const int& ownRank) {
    Tab tab{&players, &ownRank, create<Node>()};
    list_->addChild(tab.container);
    for (int place = 1; place <= kPodiumPlaces; ++place) {
        tab.rows.push_back(&midGroup().require(fmt::format("Node_rst_{}", place)));
    }
    // std::ssize is signed: with 2 players the bound is -1 and no row is made, where size() would
    // wrap round to a huge number. With 50 players the loop makes 47 rows, for ranks 4 to 50.
    for (int i = 0; i < std::ssize(players) - kPodiumPlaces; ++i) {
        Node* row = loadNode("Node_ranklist_item.csb");
        row->setPosition(kFirstRow - Vec2(0, kRowSpacing * i));
        showNumber(*row, "AtlasLabel_rst", kPodiumPlaces + i + 1);
        tab.container->addChild(row, i);
        tab.rows.push_back(row);
    }
    return tab;
}

// tab_ is set first because the next two calls read it.
void LayerRankList::selectTab(TabId tab) {
    tab_ = tab;
    modifyPagePic();
    updateShowCurPage();
    updateShowPlayerMeInfo(tab == Global);
}

void LayerRankList::modifyPagePic() {
    for (const TabId tab : {Global, Local}) {
        // Buttons and pictures count from 1, and the ending 0 marks the chosen tab: with Global
        // chosen, the pictures are bt_pic_1_0 and bt_pic_2_1.
        const std::string picture = fmt::format("res/ui_ranklist/bt_pic_{}_{}.png", tab + 1, tab == tab_ ? 0 : 1);
        button(tab + 1).setNormalPicture(picture);
        button(tab + 1).setPressedPicture(picture);
    }
}

void LayerRankList::showList(TabId board) {
    const Tab& tab = tabs_[board];
    // A reply that came after opening may have changed the number of players, so neither the rows
    // nor the players may be indexed beyond the smaller count.
    const int shown = static_cast<int>(std::min(tab.rows.size(), tab.players->size()));
    const float height = std::max(kSmallestList.height, kRowSpacing * shown);
    list_->setInnerSize({kSmallestList.width, height});
    // The container sits at the top edge of the content, and its rows hang down from there. With
    // 10 players the height is max(550, 1000) = 1000, and the row of rank 4 lies at y = 1000 - 60
    // = 940.
    tab.container->setPosition({0, height});
    for (const Tab& each : tabs_) each.container->setVisible(&each == &tab);
    list_->require("Node_no_rows").setVisible(shown <= kPodiumPlaces);

    // The podium nodes belong to both tabs, so they are shown or hidden and filled anew at each
    // switch.
    for (int i = 0; i < std::ssize(tab.rows); ++i) {
        tab.rows[i]->setVisible(i < shown);
        if (i >= shown) continue;
        RankPlayer player = (*tab.players)[i];
        // Ranks count from 1 and indices from 0. The board's entry may hold an older name than
        // uiData does.
        if (i + 1 == *tab.ownRank) player.nick = uiData::PlayerName;
        fillRow(*tab.rows[i], player);
    }
}

// A "/" stands for a rank too far down to show.
void LayerRankList::updateShowPlayerMeInfo(bool allTime) {
    fillRow(*ownRow_, ownEntry());
    const int rank = *tabs_[allTime ? Global : Local].ownRank;
    ownRow_->require<AtlasLabel>("AtlasLabel_rst").setString(rank > kLastShownRank ? "/" : std::to_string(rank));
}

// Brings the player's entry on both boards up to date, and shows it.
void LayerRankList::updateShowPlayerName() {
    updateShowPlayerMeInfo(tab_ == Global);
    for (const Tab& tab : tabs_) {
        // Rank 1 is index 0. A rank beyond the list, such as 99 among 50 players, has no entry to
        // change.
        const int index = *tab.ownRank - 1;
        if (!cc::hasIndex(*tab.players, index)) continue;
        RankPlayer& entry = (*tab.players)[index];
        entry.nick = uiData::PlayerName;
        entry.head = uiData::headID;
        // Only the chosen tab is redrawn: filling a podium node for the other one would put its
        // entry on the board in view.
        if (&tab == &tabs_[tab_] && cc::hasIndex(tab.rows, index)) fillRow(*tab.rows[index], ownEntry());
    }
}

void LayerRankList::loadLeaderScoreGlobal() {
    Boards::fetch(Boards::Kind::Global);
}

void LayerRankList::loadLeaderScoreLocal() {
    Boards::fetch(Boards::Kind::Local);
}

void LayerRankList::LoadLeaderScoreCallbackGlobal(const HttpResponse& response) {
    Boards::readReply(Boards::Kind::Global, response);
}

void LayerRankList::LoadLeaderScoreCallbackLocal(const HttpResponse& response) {
    Boards::readReply(Boards::Kind::Local, response);
}

void LayerRankList::updateShowData() {
    // Read and lowered in one go, so that a rename is handled in one frame only.
    const bool renamed = std::exchange(uiData::ishasCommitPlayerName, false);
    const bool fetched = isLoadingBoardSuccesedGlobal || isLoadingBoardSuccesedLocal;
    if (!renamed && !fetched) return;

    isLoadingBoardSuccesedGlobal = isLoadingBoardSuccesedLocal = false;
    // Comes before the list is filled, so that a freshly fetched own entry already has the present
    // name and avatar when it is drawn.
    updateShowPlayerName();
    if (fetched) updateShowCurPage();
    if (renamed) {
        // The name dialog closed the banner when it opened, and this brings it back.
        HostBridge::closeBanner();
        HostBridge::showBanner();
    }
    showRefreshed();
}

// The notice stays behind the choice of avatars, which may be open.
void LayerRankList::showRefreshed() {
    ObjEffectExp::ShowExpAni(*this, EffectKind::RanksRefreshed, 1, kScreenCenter)->setZOrder(kDialogZ - 1);
}

void LayerRankList::BtUpdateName() {
    // A new avatar shows even when the service cannot be reached.
    openDialog<LayerRankSubmit>(*this)->setEndAniCallFunc([this] { updateShowPlayerName(); });
}

engine::Scene* LayerRankList::createScene() {
    return engine::sceneWith(engine::create<LayerRankList>());
}
